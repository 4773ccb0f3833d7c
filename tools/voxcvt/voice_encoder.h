// Writes .v voice data.
#pragma once

#include "lib/core/files/file.h"
#include "lib/media/sound/ima_adpcm.h"
#include "lib/media/sound/voice_format.h"
#include "tools/voxcvt/sample_source.h"

struct VoiceSettings {
    int mode = 0;      ///< one less than the kind of the blocks
    int border = 128;  ///< a block with no sample beyond this is stored as silence
    /// Without it, a wave of another rate or channel count than the mode's is refused.
    bool resample = false;
};

class FCWaveEncoder_V {
public:
    /// False for an unknown mode and for an input that is unusable or too long. Throws when the user gives up on a
    /// file failure. Either way the output path is left as it was.
    bool encode(const char* outputPath, const char* inputPath, const VoiceSettings& settings);

    /// The counts of the last conversion.
    int blocks() const { return blocks_; }
    int silentBlocks() const { return silentBlocks_; }
    /// Why the last conversion failed.
    const FCString& failure() const { return failure_; }

private:
    std::unique_ptr<SampleSource> openInput(const char* path, const VoiceCoding& coding, const VoiceSettings& settings);
    bool writeStream(FCFile& output, SampleSource& input, const VoiceCoding& coding, int border);
    bool fail(FCString why);
    Bytes encodeBlock(std::span<const int16_t> samples, const VoiceCoding& coding, int border);

    int blocks_ = 0;
    int silentBlocks_ = 0;
    ImaAdpcm adpcm_;
    FCString failure_;
};
