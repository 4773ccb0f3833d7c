/*
 * Reads 16-bit samples from the data part of a file, which is found from its first bytes. Opening
 * settles whether there is a header, checks it, and moves to the first sample; reading then counts
 * down the bytes left, so chunks that follow the data are not taken for sound.
 */
#include "tools/voxcvt/wav_file.h"

namespace {

constexpr DWORD kHeaderLimit = 8192;
constexpr uint16_t kSampleBits = 16;
// The data size sets no limit itself; rewind fits it to the size of the file.
constexpr RiffWave kRawHeader = {
    .formatTag = RiffWave::kPcm,
    .channels = 1,
    .sampleRate = kWaveRate / 2,
    .bitsPerSample = kSampleBits,
    .dataSize = SIZE_MAX,
};

/// What keeps the file from being read; empty when nothing does. Only PCM is read: the extensible format, which may
/// hold PCM too, names its samples by a GUID that is not looked at.
FCString refusalOf(std::span<const uint8_t> head, const std::optional<RiffWave>& wave) {
    if (!RiffWave::hasSignature(head))
        return "no wave file, nor one named .raw or .pcm";
    // Must precede the checks below, which look into the wave.
    if (!wave)
        return FCString("no format chunk with a data chunk after it in the first ").appendInt(kHeaderLimit) + " bytes";
    if (wave->formatTag == RiffWave::kExtensible)
        return "a wave file of the extensible format, which is not read: save it as PCM (format 1)";
    if (wave->formatTag != RiffWave::kPcm)
        return FCString("samples of format ").appendInt(wave->formatTag) + ": only PCM (format 1) is read";
    if (wave->bitsPerSample != kSampleBits)
        return FCString("samples of ").appendInt(wave->bitsPerSample) + " bits: only 16 bits are read";
    return {};
}

}  // namespace

bool UxWavFile::open(const char* path) {
    // After a failed open this makes read return 0 without touching the closed file.
    unreadBytes_ = 0;
    file_.openRead(path);
    const Bytes head = file_.readBytes(kHeaderLimit);
    const FCPathName name(path);
    // The signature outweighs the name: a .raw file that starts with a wave header is read as a
    // wave.
    raw_ = !RiffWave::hasSignature(head) && (name.isExtension("raw") || name.isExtension("pcm"));
    const std::optional<RiffWave> wave = raw_ ? kRawHeader : RiffWave::read(head);
    refusal_ = raw_ ? FCString() : refusalOf(head, wave);
    if (!refusal_.empty()) {
        file_.close();
        return false;
    }
    header_ = *wave;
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
    // Bytes become samples here: 5 bytes left and room for 4 samples give 2, the odd byte not
    // being counted.
    return wanted == 0 ? 0 : file_.read(samples.data(), wanted) / sizeof(int16_t);
}
