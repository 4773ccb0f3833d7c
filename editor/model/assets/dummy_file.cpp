#include "editor/model/assets/dummy_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "lib/core/files/path_name.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/progress.h"
#include "lib/core/system/random.h"

namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = kKilobyte * kKilobyte;
constexpr std::int64_t kLargestSize = 2048 * kMegabyte - 1;
constexpr std::int64_t kLargestMegabytes = 2047;

constexpr char kSizeRefusal[] = "出力サイズが異常です。１バイト以上、２ＧＢ未満でなければなりません。";
constexpr char kSourceSizeRefusal[] =
    "指定されたソースファイルのサイズが異常です。ソースファイルは１バイト～２ＧＢ未満でなければなりません。";

/// The chunks get smaller towards the end, down to what is left.
std::int64_t chunkSize(std::int64_t remaining) {
    for (const std::int64_t size : {kMegabyte, 64 * kKilobyte, 4 * kKilobyte, kKilobyte}) {
        if (remaining >= size)
            return size;
    }
    return remaining;
}

int chunkCount(std::int64_t size) {
    int count = 0;
    for (std::int64_t remaining = size; remaining > 0; remaining -= chunkSize(remaining))
        ++count;
    return count;
}

void fillChunk(std::vector<std::uint8_t>& buffer, std::size_t size, const DummyFileRequest& request,
               UxStaticRandom& random) {
    if (request.fill) {
        std::fill_n(buffer.begin(), size, *request.fill);
        return;
    }
    for (std::size_t at = 0; at < size; at += sizeof(std::uint32_t)) {
        const std::uint32_t value = random.next();
        std::memcpy(buffer.data() + at, &value, std::min(sizeof value, size - at));
    }
}

struct SourceEnds {
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> last;
};

SourceEnds readSourceEnds(const DummyFileRequest& request, std::int64_t size) {
    SourceEnds ends;
    if (!request.copiesEnds || request.source.empty())
        return ends;
    FCFile source;
    source.openRead(request.source);
    const std::int64_t sourceSize = static_cast<std::int64_t>(source.getSize());
    const int block = endBlockSize(std::min(sourceSize, size));
    if (block == 0)
        return ends;
    ends.first.resize(block);
    ends.last.resize(block);
    source.readFromStart(ends.first.data(), block);
    // From the end, which a source of 2 GB or more would pass from the start.
    source.seek(FILE_END, -block);
    source.read(ends.last.data(), block);
    return ends;
}

}  // namespace

DummyFileSize measureDummyFile(const DummyFileRequest& request) {
    if (request.output.empty())
        return {0, "出力するファイル名を入力して下さい。"};
    const bool hasSource = !request.source.empty();
    std::int64_t sourceSize = 0;
    if (hasSource) {
        DWORD attributes = 0;
        if (!fileExists(request.source, &attributes))
            return {0, "指定されたソースファイルがありません。"};
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return {0, "指定されたソースはフォルダです。\nファイルを指定して下さい。"};
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA(request.source.c_str(), GetFileExInfoStandard, &data))
            sourceSize = static_cast<std::int64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    }

    std::int64_t size = 0;
    switch (request.unit) {
        case DummyFileRequest::SizeUnit::Bytes: size = request.value; break;
        case DummyFileRequest::SizeUnit::Megabytes:
            size = request.value <= kLargestMegabytes ? request.value * kMegabyte : 0;
            break;
        case DummyFileRequest::SizeUnit::OfSource:
            if (!hasSource)
                return {0, kSizeRefusal};
            size = sourceSize;
            break;
    }
    if (size < 1 || size > kLargestSize)
        return {0, hasSource ? kSourceSizeRefusal : kSizeRefusal};
    return {size, {}};
}

int endBlockSize(std::int64_t bytes) {
    if (bytes > 64 * kKilobyte)
        return 16 * kKilobyte;
    if (bytes > 16 * kKilobyte)
        return 4 * kKilobyte;
    if (bytes > kKilobyte)
        return 256;
    return 0;
}

DummyFileResult writeDummyFile(const DummyFileRequest& request, std::int64_t size, UxStaticRandom& random,
                               Progress& progress) {
    try {
        // Read first, since the output may replace the source itself.
        std::vector<std::uint8_t> buffer;
        try {
            buffer.resize(kMegabyte);
        } catch (const std::bad_alloc&) {
            return DummyFileResult::NoBuffer;
        }
        const SourceEnds ends = readSourceEnds(request, size);
        SafeFile file(request.output);
        file.seek(FILE_BEGIN, static_cast<LONG>(size));
        SetEndOfFile(file.handle());
        file.seek(FILE_BEGIN, 0);

        const ProgressScope stage(progress,
                                  {"ダミーファイルの出力", "ダミーファイルを出力しています", chunkCount(size), true});
        bool cancelled = false;
        for (std::int64_t written = 0; written < size && !cancelled;) {
            const std::int64_t chunk = chunkSize(size - written);
            fillChunk(buffer, chunk, request, random);
            file.write(buffer.data(), static_cast<DWORD>(chunk));
            written += chunk;
            progress.setText(
                FCString::format("%lld/%lldKB 出力しました", written / kKilobyte, size / kKilobyte).c_str());
            cancelled = !progress.step();
        }
        if (!cancelled && !ends.first.empty()) {
            file.seek(FILE_BEGIN, 0);
            file.write(ends.first);
            file.seek(FILE_BEGIN, static_cast<LONG>(size - std::ssize(ends.last)));
            file.write(ends.last);
        }
        file.commit();
        return cancelled ? DummyFileResult::Cancelled : DummyFileResult::Written;
    } catch (const Diagnostic&) {
        return DummyFileResult::Failed;
    }
}

UxStaticRandom& dummyFileRandom() {
    static UxStaticRandom random;
    return random;
}
