#include "tools/voxcvt/wav_file.h"

namespace {

constexpr DWORD kHeaderLimit = 8192;
constexpr uint16_t kSampleBits = 16;
constexpr RiffWave kRawHeader = {
    .formatTag = RiffWave::kPcm,
    .channels = 1,
    .sampleRate = kWaveRate / 2,
    .bitsPerSample = kSampleBits,
    .dataSize = SIZE_MAX,
};

}  // namespace

bool UxWavFile::open(const char* path) {
    unreadBytes_ = 0;
    file_.openRead(path);
    const Bytes head = file_.readBytes(kHeaderLimit);
    const FCPathName name(path);
    raw_ = !RiffWave::hasSignature(head) && (name.isExtension("raw") || name.isExtension("pcm"));
    header_ = raw_ ? kRawHeader : RiffWave::read(head).value_or(RiffWave());
    if (header_.formatTag != RiffWave::kPcm || header_.bitsPerSample != kSampleBits) {
        file_.close();
        return false;
    }
    rewind();
    return true;
}

void UxWavFile::rewind() {
    file_.seek(FILE_BEGIN, static_cast<LONG>(header_.dataOffset));
    unreadBytes_ = header_.dataSizeWithin(file_.getSize());
}

size_t UxWavFile::read(std::span<int16_t> samples) {
    const size_t wanted = std::min(samples.size_bytes(), unreadBytes_);
    unreadBytes_ -= wanted;
    return wanted == 0 ? 0 : file_.read(samples.data(), wanted) / sizeof(int16_t);
}
