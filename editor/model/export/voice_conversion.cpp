/*
 * Converts wave files into numbered voice files by running an external program for each one, and
 * packs a voice folder into archives. convertVoices() checks the setting, gathers the files, takes
 * each voice id from the start of the file name and lets convertVoice() run the program. Its
 * report keeps failed files apart from those whose names give no id. archiveVoices() is a separate
 * step that works on whatever folder it is given.
 */
#include "editor/model/export/voice_conversion.h"

#include <charconv>

#include "editor/model/project/questions.h"
#include "editor/model/project/sound_paths.h"
#include "lib/core/files/archive.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/system/command_line.h"

namespace {

constexpr unsigned kMaxThreshold = 32767;
constexpr DWORD kPauseBeforeFile = 200;

constexpr ArchiveOptions kVoiceArchive{.includeSubfolders = true,
                                       .width = kVoiceIdDigits,
                                       .maxFileSize = 0x20000000,
                                       .maxGroupSize = 0x40000000,
                                       .maxFilesPerGroup = 0x8000};

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Reads the digits at the start and ignores what follows: "00012_b.wav" gives 12. No digit at the
// start, a minus sign, or a number above the limit gives nothing. The limit must itself fit into
// an int because of the cast.
std::optional<int> leadingNumber(std::string_view text, unsigned limit) {
    unsigned number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() || number > limit)
        return std::nullopt;
    return static_cast<int>(number);
}

void collectWaveFiles(const FCPathName& input, bool includeSubfolders, std::vector<FCPathName>& files) {
    if (!isFolder(input)) {
        // Other kinds of file are passed over without a word, as are paths that do not exist.
        if (input.isExtension("wav") && input.exists())
            files.push_back(input);
        return;
    }
    for (const FCPathName& entry : listFolder(folderPath(input))) {
        // An entry without a file name is a folder. A folder named as input is always searched;
        // the flag only concerns the folders inside it.
        if (entry.hasFileName() || includeSubfolders)
            collectWaveFiles(entry, includeSubfolders, files);
    }
}

int converterMode(VoiceFormat format) {
    switch (format) {
        case VoiceFormat::Pcm22: return 3;
        case VoiceFormat::Pcm44: return 5;
        default: return 6;
    }
}

FCString parametersFor(const VoiceConversion& conversion, const FCPathName& input, const FCPathName& output) {
    // The encoder gets the full output path. The converter gets only the folder and names the file
    // itself, so its five digits must agree with the name that convertVoices() expects. The value
    // goes in without quotes and relies on the check by isVoiceValue().
    if (conversion.format == VoiceFormat::OggVorbis)
        return FCString("-q") + conversion.value + " " + quoteArgument(input) + " " + quoteArgument(output);
    // After the mode: resample, name the file with five digits, and take the input as one file.
    return FCString(" ") + quoteArgument(input) + " " + quoteArgument(output.getFolder()) + " " + conversion.value +
           FCString::format(" %d 1 %d 0", converterMode(conversion.format), kVoiceIdDigits);
}

bool hasContents(const FCPathName& path) {
    FCFile file;
    return file.tryOpenRead(path) && file.getSize() > 0;
}

/// The converter's last line, which tells why it failed: "NAME ... not converted: WHY", or a file's failure.
FCString converterReason(TextView printed) {
    static constexpr std::string_view kRefusal = " ... not converted: ";
    // Line ends at the close must go first, or the last line found would be an empty one. "a.wav
    // ... not converted: too short\r\n" then yields "too short"; a line without the marker is
    // returned whole.
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r'))
        printed.remove_suffix(1);
    const std::size_t lineStart = printed.find_last_of("\r\n");
    TextView line = lineStart == printed.npos ? printed : printed.substr(lineStart + 1);
    if (const std::size_t refusal = line.find(kRefusal); refusal != line.npos)
        line.remove_prefix(refusal + kRefusal.size());
    return FCString(line);
}

/// True when the voice was written; otherwise `reason` may say why.
bool convertVoice(const VoiceConversion& conversion, const FCPathName& input, const FCPathName& output,
                  FCString& reason) {
    ClockService::current().sleep(kPauseBeforeFile);
    // This return and the next leave `reason` empty, so the report lists the file without an
    // explanation.
    if (!ensureFolder(output.getFolder()))
        return false;
    const bool encoder = conversion.format == VoiceFormat::OggVorbis;
    const FCString program = findProgram(encoder ? kVoiceEncoderFile : kVoiceConverterFile);
    if (program.empty())
        return false;
    const FCString parameters = parametersFor(conversion, input, output);
    FCString printed;
    // Only the converter's output is captured. After a failed encoder run `printed` is empty, and
    // so is the reason.
    const std::optional<DWORD> exitCode = LaunchService::current().run({.file = program.c_str(),
                                                                        .parameters = parameters.c_str(),
                                                                        .verb = nullptr,
                                                                        .owner = conversion.owner,
                                                                        .show = SW_HIDE,
                                                                        .output = encoder ? nullptr : &printed});
    // Exit code 0 alone is not enough: the output must also exist and have contents. An empty exit
    // code compares unequal to 0 and counts as a failure.
    if (exitCode == 0u && hasContents(output))
        return true;
    reason = converterReason(printed);
    return false;
}

}  // namespace

bool isVoiceValue(VoiceFormat format, TextView value) {
    // Both tests are needed: leadingNumber() alone would accept "12ab". Its result is tested for
    // presence, so a value of 0 is valid.
    if (format != VoiceFormat::OggVorbis)
        return isDigits(value) && leadingNumber(value, kMaxThreshold);
    if (value.starts_with('-') || value.starts_with('+'))
        value.remove_prefix(1);
    // Digits are required on both sides of a point: "-1.5" and "3" pass, "5." and ".5" do not.
    const std::size_t point = value.find('.');
    return isDigits(value.substr(0, point)) && (point == value.npos || isDigits(value.substr(point + 1)));
}

std::optional<VoiceConversionReport> convertVoices(const VoiceConversion& conversion,
                                                   const std::vector<FCString>& inputs, Progress& progress) {
    // No result means that the value was refused, before any file was looked at. A cancelled run
    // still returns its report.
    if (!isVoiceValue(conversion.format, conversion.value))
        return std::nullopt;
    std::vector<FCPathName> files;
    for (const FCString& input : inputs)
        collectWaveFiles(FCPathName(input), conversion.includeSubfolders, files);

    VoiceConversionReport report;
    const ProgressScope stage(progress,
                              {.title = "音声変換中", .steps = static_cast<int>(files.size()), .cancellable = true});
    for (auto file = files.begin(); file != files.end() && !report.cancelled; ++file) {
        if (const std::optional<int> id = leadingNumber(file->getFileName(), ProjectPaths::kLastVoiceId)) {
            // The path depends on the number alone, so "12.wav" and "00012.wav" lead to the same
            // output.
            const FCPathName output(folderPath(conversion.outputFolder) + voiceSubfolder(*id) + voiceFileName(*id));
            progress.setText((file->path() + "\n↓\n" + output.path()).c_str());
            if (FCString reason; convertVoice(conversion, *file, output, reason))
                ++report.converted;
            else
                report.failed.push_back({file->path(), std::move(reason)});
        } else {
            report.misnamed.push_back(file->path());
        }
        // Misnamed files count as steps too, to match the total given above. After a cancel, the
        // files not yet reached appear in none of the lists.
        report.cancelled = !progress.step();
    }
    return report;
}

bool archiveVoices(const FCString& voiceFolder, const FCString& archiveFolder, bool ask, Progress& progress) {
    // False is returned for a "no" as well as for a failed build. With `ask` off, the build starts
    // at once.
    if (ask && !askYesNo("音声データ(.v)をアーカイブします。\n"
                         "すでにアーカイブファイルが作られている場合、すべて上書きされます。\n"
                         "アーカイブを開始してもよろしいですか？",
                         "音声データのアーカイブ"))
        return false;
    UxArchiveIdFile archive;
    archive.setProgress(progress);
    // A negative result from build() is the failure; zero still counts as success.
    return archive.build(archiveFolder, ArchiveKind::Voice, voiceFolder, kVoiceArchive) >= 0;
}
