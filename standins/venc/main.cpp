// venc: encodes a wave file as Ogg Vorbis at the rate that the game plays. venc -q<quality> "input.wav" "output"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "lib/core/files/file.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/media/sound/resampler.h"
#include "lib/media/sound/riff_wave.h"
#include "standins/venc/ogg_vorbis_encoder.h"

namespace {

constexpr char kUsage[] = "usage: venc -q<quality -1 to 10> \"input.wav\" \"output.ogg\"\n";
constexpr char kQualitySwitch[] = "-q";
constexpr float kQualityScale = 10;
constexpr float kLowestQuality = -0.1f;
constexpr float kHighestQuality = 1;

// The quality is in the encoder's scale, a tenth of the number on the command line.
struct Arguments {
    float quality = 0;
    const char* input = nullptr;
    const char* output = nullptr;
};

// The switch may stand before, between or after the two files, and the last one counts. "-q4"
// gives 0.4, "-q-1" gives -0.1, and "-q20" gives 2, which is clamped to 1. Without a switch the
// quality is 0.
std::optional<Arguments> parseArguments(std::span<char*> arguments) {
    Arguments parsed;
    std::vector<const char*> files;
    for (const char* argument : arguments) {
        if (std::string_view(argument).starts_with(kQualitySwitch)) {
            char* end;
            // The size of the array counts its closing zero, so one is taken off to land just
            // behind "-q". Anything left after the number, as in "-q4x", refuses the whole command
            // line.
            parsed.quality = std::strtof(argument + std::size(kQualitySwitch) - 1, &end) / kQualityScale;
            if (*end != '\0')
                return std::nullopt;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2)
        return std::nullopt;
    parsed.quality = std::clamp(parsed.quality, kLowestQuality, kHighestQuality);
    parsed.input = files[0];
    parsed.output = files[1];
    return parsed;
}

/// Samples of 8 bits are unsigned, those of 16 bits signed.
std::vector<int16_t> toSamples(ByteView data, int bits) {
    constexpr int kByteMiddle = 128;
    constexpr int kByteScale = 256;
    std::vector<int16_t> samples;
    if (bits == 8) {
        // Moves the middle to 0 and widens to 16 bits: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (const uint8_t sample : data)
            samples.push_back(static_cast<int16_t>((sample - kByteMiddle) * kByteScale));
        return samples;
    }
    ByteReader reader(data);
    for (size_t left = data.size() / sizeof(int16_t); left > 0; --left)
        samples.push_back(reader.i16());
    return samples;
}

/// The game plays sound at one rate, so the input is brought to it here, once, rather than at every playing.
std::vector<float> atPlayingRate(std::vector<int16_t> samples, const PcmFormat& format) {
    constexpr float kWordScale = 32768;
    // Sound that already has the playing rate goes through unchanged.
    if (format.rate != kWaveRate) {
        RateConverter converter(format.rate, kWaveRate, format.channels);
        std::vector<int16_t> converted;
        converter.convert(samples, converted);
        converter.finish(converted);
        samples = std::move(converted);
    }
    std::vector<float> floats;
    floats.reserve(samples.size());
    // Dividing by 32768 maps -32768 to -1 and 32767 to just below 1, the range that the encoder's
    // write expects.
    for (const int16_t sample : samples)
        floats.push_back(sample / kWordScale);
    return floats;
}

// Reports an unreadable or unsuitable input itself and returns false; failures of the encoder and
// of writing arrive as exceptions in vencMain.
bool encode(const Arguments& arguments) {
    FCFile input;
    if (!input.tryOpenRead(arguments.input)) {
        std::fprintf(stderr, "venc: cannot read %s\n", arguments.input);
        return false;
    }
    const Bytes file = input.readBytes();
    const auto wave = RiffWave::read(file);
    const auto format = wave ? wave->playableFormat() : std::nullopt;
    if (!format) {
        std::fprintf(stderr, "venc: %s is no uncompressed wave file of 8 or 16 bits, mono or stereo, at %d to %d Hz\n",
                     arguments.input, PcmFormat::kLowestRate, PcmFormat::kHighestRate);
        return false;
    }
    const ByteView data = ByteView(file).subspan(wave->dataOffset, wave->dataSizeWithin(file.size()));
    // Drops a frame cut off at the end: with 4 bytes to a frame, 1003 bytes become 1000.
    const size_t wholeFrames = data.size() / format->frameBytes() * format->frameBytes();

    // Takes the playing rate, not that of the input, because the samples are converted before they
    // are written.
    OggVorbisEncoder encoder(format->channels, kWaveRate, arguments.quality);
    encoder.write(atPlayingRate(toSamples(data.first(wholeFrames), format->bits), *format));
    // The output is touched only after encoding has ended, so a refused format leaves an existing
    // file as it was.
    writeWholeFile(arguments.output, encoder.finish());
    return true;
}

int vencMain(std::span<char*> arguments) {
    const std::optional<Arguments> parsed = parseArguments(arguments);
    if (!parsed) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    try {
        return encode(*parsed) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "venc: %s\n", error.what());
    } catch (const Diagnostic&) {
        // the cause is on the console already
    }
    return EXIT_FAILURE;
}

}  // namespace

// The program's own name is left out, so that it does not count as one of the two files.
int main(int argc, char** argv) {
    return vencMain(std::span(argv, argc).subspan(1));
}
