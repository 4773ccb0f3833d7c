#include "lib/media/movie/system_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);
    system_stream::kindOf(bytes);
    // In two pieces, as a file is read, so that units cut between them are met too.
    system_stream::PictureGatherer gatherer;
    Bytes pictures;
    const std::size_t first = gatherer.take(bytes.first(size / 2), false, pictures);
    gatherer.take(bytes.subspan(first), true, pictures);
    return 0;
}
