/*
 * Writes voice data as a header followed by blocks, each led by a byte for its kind. The input is
 * opened and, if asked for, resampled to what the mode takes; then it is read a block at a time,
 * and the output is committed only once the whole stream is written. The ADPCM state is carried
 * from block to block, so blocks must be encoded in the order of the stream.
 */
#include "tools/voxcvt/voice_encoder.h"

#include "lib/core/files/safe_file.h"
#include "lib/media/sound/wave_buffer.h"
#include "tools/voxcvt/resampled_source.h"
#include "tools/voxcvt/wav_file.h"

namespace {

// The limit is tested before adding, so the kind stays within a byte and the sum cannot overflow:
// 254 looks up kind 255, while 255 is refused.
const VoiceCoding* codingOfMode(int mode) {
    return mode < UINT8_MAX ? findVoiceCoding(mode + 1) : nullptr;
}

/// "stereo at 48000 Hz", for a wave that a mode cannot take as it stands.
FCString describe(const PcmFormat& format) {
    const FCString layout = format.channels == 1   ? FCString("mono")
                            : format.channels == 2 ? FCString("stereo")
                                                   : FCString().appendInt(format.channels) + " channels";
    return layout + " at " + FCString().appendInt(format.rate) + " Hz";
}

}  // namespace

// Returns false so that a caller can record the reason and leave in one statement.
bool FCWaveEncoder_V::fail(FCString why) {
    failure_ = std::move(why);
    return false;
}

std::unique_ptr<SampleSource> FCWaveEncoder_V::openInput(const char* path, const VoiceCoding& coding,
                                                         const VoiceSettings& settings) {
    auto file = std::make_unique<UxWavFile>();
    if (!file->open(path)) {
        fail(file->refusal());
        return nullptr;
    }
    // Comes before the comparison of formats, so raw samples are never resampled, even when the
    // settings ask for it.
    if (file->isRaw())
        return file;  // its rate and channel count are unknown, and taken to be the mode's
    const PcmFormat stored{file->sampleRate(), file->channels()};
    const PcmFormat wanted{coding.rate, coding.channels};
    if (!settings.resample) {
        if (stored == wanted)
            return file;
        fail(describe(stored) + ", but mode " + FCString().appendInt(settings.mode) + " takes " + describe(wanted) +
             ": resample it, with enableResampling 1");
        return nullptr;
    }
    auto resampled = resample(std::move(file), stored, wanted);
    if (!resampled)
        fail(FCString("only mono or stereo at ").appendInt(PcmFormat::kLowestRate) + " to " +
             FCString().appendInt(PcmFormat::kHighestRate) + " Hz can be resampled");
    return resampled;
}

bool FCWaveEncoder_V::encode(const char* outputPath, const char* inputPath, const VoiceSettings& settings) {
    // The object can be used again: counts, reason and ADPCM state of an earlier conversion must
    // not reach into this one.
    blocks_ = silentBlocks_ = 0;
    adpcm_ = {};
    failure_.clear();
    const VoiceCoding* coding = codingOfMode(settings.mode);
    if (!coding)
        return fail(FCString("there is no mode ").appendInt(settings.mode));
    const auto input = openInput(inputPath, *coding, settings);
    if (!input)
        return false;

    SafeFile output(outputPath);
    if (!writeStream(output, *input, *coding, settings.border))
        return fail("too long for voice data");
    output.commit();
    return true;
}

bool FCWaveEncoder_V::writeStream(FCFile& output, SampleSource& input, const VoiceCoding& coding, int border) {
    VoiceHeader header;
    // Holds the place only; the header is written again at the end, when the block count and last
    // length are known.
    output.writeValue(header);
    std::vector<int16_t> block(coding.blockSamples());
    // The division drops samples that do not fill a unit, and a read without one whole unit ends
    // the loop. With units of 4 samples, a read of 7 gives one unit, and 4 samples are encoded.
    while (const size_t units = input.read(block) / coding.unitSamples) {
        // Tested after the read, so a stream of exactly 65535 blocks still passes and only a
        // further one fails.
        if (header.blockCount == UINT16_MAX)
            return false;
        output.write(encodeBlock(std::span(block).first(units * coding.unitSamples), coding, border));
        header.blockCount = static_cast<uint16_t>(++blocks_);
        // Counted in units, not samples; overwritten by each block, so the last one's length
        // remains.
        header.lastLength = static_cast<uint16_t>(units);
    }
    output.writeFromStart(&header, sizeof header);
    return true;
}

Bytes FCWaveEncoder_V::encodeBlock(std::span<const int16_t> samples, const VoiceCoding& coding, int border) {
    if (samplesWithin(samples, border)) {
        ++silentBlocks_;
        // A silent block holds no codes, so the next ADPCM block starts from a fresh state.
        adpcm_ = {};
        return {static_cast<uint8_t>(VoiceKind::Silent)};
    }

    Bytes block(1 + coding.payloadBytes(samples.size()));
    block.front() = static_cast<uint8_t>(coding.kind);
    const auto payload = std::span(block).subspan(1);
    if (!coding.adpcm) {
        std::memcpy(payload.data(), samples.data(), payload.size());
        return block;
    }
    for (size_t i = 0; i < payload.size(); ++i) {
        // A statement of its own because each call advances the state and the operands of | have
        // no fixed order. The earlier sample lands in the high half: codes 3 and 10 make 0x3A.
        const uint8_t earlier = adpcm_.encode(samples[2 * i]);
        payload[i] = static_cast<uint8_t>(earlier << ImaAdpcm::kCodeBits | adpcm_.encode(samples[2 * i + 1]));
    }
    return block;
}
