#include "lib/media/sound/sound_check.h"

#include "lib/core/files/file_mapping.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"
#include "lib/media/sound/adpcm_wave.h"
#include "lib/media/sound/mp3_decoder.h"
#include "lib/media/sound/riff_wave.h"
#include "lib/media/sound/sound_signatures.h"
#include "lib/media/sound/vorbis_decoder.h"
#include "lib/media/sound/wave_decoder.h"

namespace {

using enum SoundFault;

constexpr char kNoKnownKind[] = "PCMかIMA ADPCMのwav、Ogg Vorbis、MP3、音声データ(.v)のどれでもありません";

constexpr struct {
    uint16_t tag;
    const char* name;
} kWaveEncodings[] = {
    {RiffWave::kPcm, "PCM"}, {2, "MS ADPCM"}, {3, "浮動小数点"}, {6, "A-law"}, {7, "μ-law"}, {0x55, "MP3"},
};

FCString encodingName(uint16_t tag) {
    for (const auto& encoding : kWaveEncodings) {
        if (encoding.tag == tag)
            return encoding.name;
    }
    return FCString::format("形式番号 0x%04X", tag);
}

SoundVerdict unknownContents(ByteView head) {
    const auto wave = RiffWave::readFormat(head);
    if (!wave)
        return {Unrecognised, kNoKnownKind};
    const bool extended = wave->formatTag == RiffWave::kExtensible;
    return {WaveEncoding,
            FCString::format("%s%s、%dビットのwavです（wavは、拡張形式でない8ビットか16ビットのPCMと、"
                             "IMA ADPCMだけが再生できます）",
                             extended ? "拡張形式の" : "",
                             encodingName(extended ? wave->subFormat : wave->formatTag).c_str(), wave->bitsPerSample)};
}

/// As the PCM decoder opens the file.
SoundVerdict checkPcm(ByteView head, uint64_t fileSize) {
    const auto wave = RiffWave::read(head);
    if (!wave)
        return {NoSamples, "wavのdataチャンクが見つかりません"};
    if (!wave->playableFormat()) {
        return {
            WaveLayout,
            FCString::format("%dビット、%dチャンネル、%dHzのPCMです（8ビットか16ビット、モノラルかステレオ、%d～%dHzの"
                             "ものだけが再生できます）",
                             wave->bitsPerSample, wave->channels, wave->sampleRate, PcmFormat::kLowestRate,
                             PcmFormat::kHighestRate)};
    }
    if (wave->dataOffset >= fileSize || wave->dataSizeWithin(fileSize) < wave->blockAlign)
        return {NoSamples, "ヘッダだけで、音のデータがありません"};
    return {};
}

/// Whether an opened decoder gives its first block of sound, which costs a few frames.
bool givesSound(FCWaveDecoder& decoder) {
    FCWaveBuffer block;
    return decoder.decode(block);
}

/// As the Vorbis decoder reads the headers, and then its first block of sound, since whole headers do not make a
/// stream; what the first packet holds tells why it cannot.
SoundVerdict checkVorbis(const char* path, ByteView head) {
    FCWaveDecoder_VORBIS decoder;
    decoder.open(path);
    if (decoder.failure().empty()) {
        if (givesSound(decoder))
            return {};
        return {NoSamples, "Ogg Vorbisのヘッダだけか途中で切れていて、音のデータがありません"};
    }
    switch (oggContentOf(head)) {
        case OggContent::Opus: return {Opus, "Ogg Opusです。Ogg Vorbisではありません"};
        case OggContent::NotOgg: return {NotVorbis, "Oggファイルではなく、Ogg Vorbisではありません"};
        case OggContent::OtherCodec: return {NotVorbis, "Vorbis以外の形式のOggで、Ogg Vorbisではありません"};
        case OggContent::Vorbis: break;
    }
    return {NotVorbis, "Ogg Vorbisのヘッダが壊れています"};
}

/// A frame header at the start says little: the decoder takes the stream only from frames that follow each other. The
/// first block that it gives is enough to know.
SoundVerdict checkMp3(const char* path) {
    FCWaveDecoder_MP3 decoder;
    decoder.open(path);
    if (givesSound(decoder))
        return {};
    return {NoSamples, "MP3のフレームが続かないか途中で切れていて、音のデータがありません"};
}

/// An empty file cannot be mapped, though it can be opened; one that another program holds cannot be opened at all.
bool opensAsEmpty(const char* path) {
    using enum FCFileUty::State::Access;
    const FCFileUty::State::Access access = FCFileUty::getState(path).access;
    return access == Free || access == SharedOnly;
}

}  // namespace

SoundVerdict checkSoundFile(const char* path) {
    if (isFolder(path))
        return {Folder, "ファイルではなく、フォルダです"};
    FCFileMapping file;
    if (!file.openRead(path))
        return opensAsEmpty(path) ? SoundVerdict{Empty, "0バイトの空のファイルです"}
                                  : SoundVerdict{Unreadable, "開けません"};
    const ByteView head = file.view(0, kWaveHeaderLimit);

    switch (probeWaveFileType(path)) {
        case WaveFileType::Unreadable: return {Unreadable, "開けません"};
        case WaveFileType::Unknown: return unknownContents(head);
        case WaveFileType::Pcm: return checkPcm(head, file.size());
        case WaveFileType::Adpcm:
            if (decodeAdpcmWave(file.mapAll()).samples.empty())
                return {NoSamples, "IMA ADPCMのヘッダが矛盾しているか、音のデータがありません"};
            return {};
        case WaveFileType::Wma: return {WindowsMedia, "Windows Media Audioです"};
        case WaveFileType::Vorbis: return checkVorbis(path, head);
        case WaveFileType::Voice:
            // Voice data of the Ogg kind goes to the Vorbis decoder.
            return asText(head).starts_with(kOggSignature) ? checkVorbis(path, head) : SoundVerdict{};
        case WaveFileType::Mp3: return checkMp3(path);
    }
    return {};
}
