/*
 * Walks the voice blocks one decode call at a time: a kind byte selects the coding, and the
 * payload is widened to stereo at the output rate. The ADPCM state carries on from block to block
 * until a silent block resets it, so blocks must be decoded in order. The count of blocks left
 * drops before the payload is read, and the later steps recognise the last block by a count of
 * zero.
 */
#include "lib/media/sound/voice_reader.h"

#include "lib/media/sound/pcm_format.h"

namespace {

void putMono(std::span<int16_t> out, size_t frame, int sample) {
    out[frame * kWaveChannels] = out[frame * kWaveChannels + 1] = static_cast<int16_t>(sample);
}

/// In a block whose samples each fill two frames, moves the first of the two halfway to the sample before.
void smoothDoubledMono(std::span<int16_t> out) {
    // Frame 0 has no neighbour in this block and stays as it is. With 100 before and a sample of
    // 200, the first frame becomes 150 and the second keeps 200.
    for (size_t frame = 2; frame < kWaveBlockFrames; frame += 2) {
        const int before = out[(frame - 1) * kWaveChannels];
        const int sample = out[frame * kWaveChannels];
        putMono(out, frame, sample - (sample - before) / 2);
    }
}

}  // namespace

VoiceReader::VoiceReader(ByteView stream) : reader_(stream) {
    const auto header = reader_.read<VoiceHeader>();
    blocksLeft_ = header.blockCount;
    lastLength_ = header.lastLength;
}

bool VoiceReader::decode(FCWaveBuffer& buffer) {
    if (blocksLeft_ == 0 || reader_.atEnd() || (blocksLeft_ == 1 && lastLength_ == 0))
        return false;
    --blocksLeft_;
    const uint8_t kind = reader_.u8();

    buffer.clear();
    if (VoiceKind{kind} == VoiceKind::Silent)
        adpcm_ = {};
    const VoiceCoding* coding = findVoiceCoding(kind);
    // An unknown kind also gives a silent block of full length; no payload is read for it and the
    // ADPCM state stays.
    if (!coding)
        return true;

    size_t samples = coding->blockSamples();
    // The minimum keeps a length beyond a full block from overrunning the output. For Stereo44 a
    // length of 100 means 200 samples.
    if (blocksLeft_ == 0)
        samples = std::min(samples, lastLength_ * coding->unitSamples);
    const ByteView payload = reader_.bytes(coding->payloadBytes(samples));
    if (!reader_.ok())
        return false;
    buffer.setValid(static_cast<int>(decodePayload(*coding, payload, buffer.block())) * kWaveFrameBytes);
    buffer.setSilent(false);
    return true;
}

size_t VoiceReader::decodePayload(const VoiceCoding& coding, ByteView payload, std::span<int16_t> out) {
    if (coding.adpcm)
        return decodeAdpcm(payload, coding.rate != kWaveRate, out);

    const size_t frames = PcmFormat{.rate = coding.rate, .channels = coding.channels}.convert(payload, out);
    // Smoothing runs over the whole block, so in a short last one it would reach into the zeros
    // behind the sound.
    if (coding.kind == VoiceKind::Mono22 && blocksLeft_ > 0)
        smoothDoubledMono(out);
    return frames;
}

size_t VoiceReader::decodeAdpcm(ByteView payload, bool halfRate, std::span<int16_t> out) {
    size_t frames = 0;
    for (const unsigned codes : payload) {
        // The high half of the byte comes first. At half rate each code fills two frames: going
        // from 100 to 200 gives 150, then 200.
        for (const unsigned code : {codes >> ImaAdpcm::kCodeBits, codes}) {
            const int before = adpcm_.predictor();
            const int sample = adpcm_.decode(code);
            if (halfRate)
                putMono(out, frames++, (before + sample) >> 1);
            putMono(out, frames++, sample);
        }
    }
    return frames;
}
