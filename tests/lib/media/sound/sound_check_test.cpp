/*
 * Writes good and bad sound files into a temporary folder and compares the fault and a part of the
 * reason that checkSoundFile gives with the expected ones. The same file then goes through
 * probeWaveFileType, createWaveDecoder and drain, so a verdict has to agree with what really
 * plays. A folder, a missing file and a file held open come last, without a decoder.
 */
#include "lib/media/sound/sound_check.h"

#include <gmock/gmock.h>

#include <random>

#include "lib/core/files/file.h"
#include "tests/lib/media/sound/sound_test_aids.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;
using enum SoundFault;

std::string fixtureBytes(const std::string& name) {
    return std::string(asText(readWholeFile(soundFixture(name).c_str())));
}

// The fixed seed gives the same bytes in every run, so a row with noise cannot pass once and fail
// the next time.
std::string noise(size_t bytes) {
    std::minstd_rand generator(7);
    std::string text(bytes, 0);
    for (char& byte : text)
        byte = static_cast<char>(generator());
    return text;
}

// A file is called playable exactly when its decoder gives sound, and the reason names what is wrong.
TEST(SoundCheck, RefusesWhatTheDecodersCannotPlayAndSaysWhy) {
    TempFolder folder;
    std::string adpcmWithoutAlignment = fixtureBytes("adpcm_stereo44.wav");
    // Bytes 32 and 33 of the wave header are the block alignment. The s suffix keeps both zeros,
    // where a plain C string would end at the first.
    adpcmWithoutAlignment.replace(32, 2, "\0\0"s);
    const std::string mp3 = fixtureBytes("layer3.mp3");
    // Its first frame header stays; nothing after it is a frame.
    const std::string garbledMp3 = mp3.substr(0, 4) + noise(mp3.size() - 4);
    // The three headers of a Vorbis stream lie on its first two pages; the sound follows them.
    const std::string vorbis = fixtureBytes("vorbis_stereo.ogg");
    // The inner search starts at 1 to pass the first page and finds the second; the outer one
    // starts a byte behind that and finds the third, where the text is cut.
    const std::string vorbisHeaders = vorbis.substr(0, vorbis.find("OggS", vorbis.find("OggS", 1) + 1));
    // The name counts as well as the bytes: those of stereo44.wav are playable under their own
    // name, but NotVorbis as wave.ogg.
    const struct {
        const char* name;
        std::string bytes;
        SoundFault fault;
        const char* said;
    } cases[] = {
        {"stereo44.wav", fixtureBytes("stereo44.wav"), None, ""},
        {"8 bits at 22 kHz.wav", fixtureBytes("mono22_8bit.wav"), None, ""},
        {"adpcm.wav", fixtureBytes("adpcm_mono22.wav"), None, ""},
        {"vorbis.ogg", fixtureBytes("vorbis_stereo.ogg"), None, ""},
        {"mp3 as a wave.wav", fixtureBytes("layer3.mp3"), None, ""},
        {"voice.v", fixtureBytes("vorbis_mono.ogg"), None, ""},
        {"24 bits.wav", fixtureBytes("deep24.wav"), WaveEncoding, "拡張形式のPCM、24ビット"},
        {"24 bits plain.wav", waveFile(level(100, 9), {.bits = 24}), WaveLayout, "24ビット、2チャンネル、44100Hz"},
        {"2 kHz.wav", waveFile(level(100, 8), {.rate = 2000}), WaveLayout, "2000Hz"},
        {"float.wav", fixtureBytes("float32.wav"), WaveEncoding, "浮動小数点、32ビット"},
        {"header.wav", waveFile({}), NoSamples, "ヘッダだけ"},
        {"adpcm without alignment.wav", adpcmWithoutAlignment, NoSamples, "IMA ADPCM"},
        {"empty.wav", "", Empty, "0バイト"},
        {"noise.wav", noise(5000), Unrecognised, "どれでもありません"},
        {"opus.ogg", fixtureBytes("opus.ogg"), Opus, "Ogg Opusです。Ogg Vorbisではありません"},
        {"opus voice.v", fixtureBytes("opus.ogg"), Opus, "Ogg Opus"},
        {"wave.ogg", fixtureBytes("stereo44.wav"), NotVorbis, "Oggファイルではなく"},
        {"media.wma", "\x30\x26\xB2\x75"s + std::string(100, 0), WindowsMedia, "Windows Media"},
        {"tagged mp3.wav", fixtureBytes("tagged.mp3"), None, ""},
        {"mp3 cut to 64.wav", mp3.substr(0, 64), NoSamples, "MP3のフレームが続かないか途中で切れていて"},
        {"garbled mp3.wav", garbledMp3, NoSamples, "MP3"},
        {"vorbis headers.ogg", vorbisHeaders, NoSamples, "Ogg Vorbisのヘッダだけか途中で切れていて"},
        {"vorbis cut short.ogg", vorbis.substr(0, vorbisHeaders.size() + 100), NoSamples, "音のデータがありません"},
        {"vorbis headers voice.v", vorbisHeaders, NoSamples, "Ogg Vorbisのヘッダだけ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* path = folder.write(c.name, c.bytes);
        const SoundVerdict verdict = checkSoundFile(path);
        EXPECT_EQ(verdict.fault, c.fault);
        EXPECT_THAT(verdict.reason.c_str(), testing::HasSubstr(c.said));
        // A playable file must give at least one sample and an unplayable one none. Where probing
        // leads to no decoder, the file must not be called playable.
        const auto decoder = createWaveDecoder(probeWaveFileType(path));
        if (decoder) {
            decoder->open(path);
            EXPECT_EQ(drain(*decoder).empty(), !verdict.playable());
        } else {
            EXPECT_FALSE(verdict.playable());
        }
    }
    EXPECT_EQ(checkSoundFile(folder.makeFolder("folder.wav")).fault, Folder);
    EXPECT_EQ(checkSoundFile(folder.path("missing.wav")).fault, Unreadable);
    // A wave that another program holds is not called empty.
    const char* held = folder.write("held.wav", fixtureBytes("stereo44.wav"));
    // Share mode 0 makes other attempts to open the file fail for as long as holder lives, so it
    // has to outlast the check below.
    const UniqueFileHandle holder(CreateFileA(held, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);
    EXPECT_EQ(checkSoundFile(held).fault, Unreadable);
}

}  // namespace
