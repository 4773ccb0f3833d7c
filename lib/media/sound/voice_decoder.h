// The decoder of .v files, which hold either voice blocks or an Ogg Vorbis stream.
#pragma once

#include <memory>

#include "lib/media/sound/voice_reader.h"
#include "lib/media/sound/wave_decoder.h"
#include "lib/media/sound/wave_source.h"

class FCWaveDecoder_V : public FCWaveDecoder {
public:
    void open(const char* path) override;
    void openArchived(const UxArchiveEntry& entry) override;
    void rewind() override;
    bool decode(FCWaveBuffer& buffer) override;
    WaveFileType type() const override { return WaveFileType::Voice; }

private:
    /// Sets up for what the source holds; true when that is Ogg, and the delegate has yet to be opened.
    bool chooseReader();

    WaveSource source_;
    VoiceReader reader_;
    std::unique_ptr<FCWaveDecoder> vorbis_;
};
