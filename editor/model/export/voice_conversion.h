// Turning wave files into voice files through the converter programs, and packing voices into an archive.
#pragma once

#include <optional>
#include <vector>

#include "lib/core/system/diagnostic.h"
#include "lib/core/text/string.h"

class Progress;

inline constexpr char kVoiceEncoderFile[] = "venc.exe";
inline constexpr char kVoiceConverterFile[] = "voxcvt.exe";

/// The first is the encoder's work, the others are the converter's.
enum class VoiceFormat { OggVorbis, Adpcm44, Pcm44, Pcm22 };

struct VoiceConversion {
    FCString outputFolder;
    VoiceFormat format = VoiceFormat::OggVorbis;
    FCString value;  ///< the encoder's quality, or the converter's silence threshold
    bool includeSubfolders = true;
    HWND owner = nullptr;
};

struct FailedVoice {
    FCString path;
    FCString reason;  ///< as the converter gave it; empty when it gave none

    bool operator==(const FailedVoice&) const = default;
};

struct VoiceConversionReport {
    int converted = 0;
    std::vector<FCString> misnamed;  ///< left out, since the name does not begin with a voice id
    std::vector<FailedVoice> failed;
    bool cancelled = false;
};

/// Whether the text is a number that the format's program takes.
bool isVoiceValue(VoiceFormat format, TextView value);

/// Converts the wave files among `inputs`, which are files and folders. Nothing, with no program started, for a value
/// that fails `isVoiceValue`.
std::optional<VoiceConversionReport> convertVoices(const VoiceConversion& conversion,
                                                   const std::vector<FCString>& inputs, Progress& progress);

/// True when the archive was built. Otherwise an older archive is still whole.
bool archiveVoices(const FCString& voiceFolder, const FCString& archiveFolder, bool ask, Progress& progress);
