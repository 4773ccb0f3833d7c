/*
 * Tells the format of a sound file, makes the decoder for it, and undoes the scrambling at the
 * start of a stream. The probe's result is what the factory takes; the factory itself looks at no
 * file, so an unknown type has to be probed first.
 */
#include "lib/media/sound/wave_decoder.h"

#include <bit>
#include <cstring>

#include "lib/core/files/file_mapping.h"
#include "lib/core/files/path_name.h"
#include "lib/media/sound/mp3_decoder.h"
#include "lib/media/sound/pcm_decoders.h"
#include "lib/media/sound/riff_wave.h"
#include "lib/media/sound/sound_signatures.h"
#include "lib/media/sound/voice_decoder.h"
#include "lib/media/sound/vorbis_decoder.h"

namespace {

constexpr int kScrambleRotations[] = {3, 11, 19, 7, 29, 13, 23, 5};
constexpr DWORD kProbeBytes = 1024;

constexpr struct {
    std::string_view bytes;
    WaveFileType type;
} kSignatures[] = {
    {"\x30\x26\xB2\x75", WaveFileType::Wma},
    {kOggSignature, WaveFileType::Vorbis},
};

template <class ViewAt>
WaveFileType typeOfContents(ByteView head, ViewAt&& at) {
    if (const auto wave = RiffWave::readFormat(head)) {
        // A wave header with any other format tag is no failure: the contents go on to the
        // signature and Layer 3 tests below.
        if (wave->formatTag == RiffWave::kPcm)
            return WaveFileType::Pcm;
        if (wave->formatTag == RiffWave::kImaAdpcm)
            return WaveFileType::Adpcm;
    }
    for (const auto& signature : kSignatures) {
        if (asText(head).starts_with(signature.bytes))
            return signature.type;
    }
    return isLayer3Stream(head, at) ? WaveFileType::Mp3 : WaveFileType::Unknown;
}

}  // namespace

// Works in place on whole words; one to three bytes left over at the end stay as they are. The
// rotations repeat after eight words, so word 9 uses entry 1, a turn of 11 bits. Rotation comes
// before the XOR, and swapping the two would give other data.
void FCWaveDecoder::descramble(std::span<uint8_t> head) const {
    if (scramble_.key == 0 || scramble_.off)
        return;
    const int words = std::min(scramble_.words, static_cast<int>(head.size() / sizeof(uint32_t)));
    for (int i = 0; i < words; ++i) {
        // Copied out and back because the bytes need not be aligned for a 32-bit access.
        uint32_t word;
        std::memcpy(&word, &head[i * sizeof word], sizeof word);
        word = std::rotl(word, kScrambleRotations[i % std::size(kScrambleRotations)]) ^ scramble_.key;
        std::memcpy(&head[i * sizeof word], &word, sizeof word);
    }
}

WaveFileType probeWaveFileType(const char* path) {
    const FCPathName name(path);
    // These two answers come without opening the file, so even a missing file gets its type here
    // and never counts as Unreadable.
    if (name.isExtension(kVoiceExtension))
        return WaveFileType::Voice;
    if (name.isExtension("ogg"))
        return WaveFileType::Vorbis;

    FCFileMapping file;
    if (!file.openRead(path))
        return WaveFileType::Unreadable;
    return typeOfContents(file.view(0, kProbeBytes), [&file](size_t offset) { return file.view(offset, kProbeBytes); });
}

std::unique_ptr<FCWaveDecoder> createWaveDecoder(WaveFileType type) {
    switch (type) {
        case WaveFileType::Pcm: return std::make_unique<FCWaveDecoder_PCM>();
        case WaveFileType::Adpcm: return std::make_unique<FCWaveDecoder_ADPCM>();
        case WaveFileType::Mp3: return std::make_unique<FCWaveDecoder_MP3>();
        case WaveFileType::Wma: return std::make_unique<FCWaveDecoder_WMA>();
        case WaveFileType::Vorbis: return std::make_unique<FCWaveDecoder_VORBIS>();
        case WaveFileType::Voice: return std::make_unique<FCWaveDecoder_V>();
        default: return nullptr;
    }
}
