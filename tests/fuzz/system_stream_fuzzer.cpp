#include "lib/media/movie/system_stream.h"
#include "lib/media/movie/video_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);
    system_stream::kindOf(bytes);
    // In two pieces, as a file is read, so that units cut between them are met too.
    system_stream::PictureGatherer gatherer;
    Bytes pictures;
    const std::size_t first = gatherer.take(bytes.first(size / 2), false, pictures);
    gatherer.take(bytes.subspan(first), true, pictures);
    // The pictures, and the bytes themselves as a stream of pictures alone.
    for (const ByteView stream : {ByteView(pictures), bytes}) {
        video_stream::PictureCounter counter;
        counter.take(stream.first(stream.size() / 3));
        counter.take(stream.subspan(stream.size() / 3));
        counter.finish();
        counter.length();
    }
    return 0;
}
