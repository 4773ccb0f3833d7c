/*
 * Searches C++ sources for calls that name a resource by number and for paths written out in full,
 * then writes the findings to a log and, if the job asks for it, copies the files. The work runs
 * in two stages with `Findings` between them: the scan fills it, and the report goes through it
 * section by section. Both stages can be cancelled through the progress.
 */
#include "editor/model/analysis/cpp_resources.h"

#include <array>
#include <unordered_set>

#include "editor/model/project/file_routines.h"
#include "editor/model/project/sound_paths.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_checks.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

/// In the order of the report.
enum Kind { Ambient, Voice, Music, Effect, Cg, DirectPath, KindCount };

// Indexed by `Kind`, so the rows must keep the order of the enum.
constexpr struct {
    const char* heading;
    const char* none;
} kSections[KindCount] = {
    {"環境音ID 一覧 / 総数：", "環境音指定はありません\n"}, {"voiceID 一覧 / 総数：", "voiceID はありません\n"},
    {"musicID 一覧 / 総数：", "musicID はありません\n"},    {"wavID 一覧 / 総数：", "wavID はありません\n"},
    {"CGID 一覧 / 総数：", "CGID はありません\n"},          {"直接指定 一覧 / 総数：", "直接指定はありません\n"},
};

// The dot and the bracket belong to the search text: they keep ".draw(" from matching inside
// ".maskDraw(" or ".drawZoom(".
constexpr struct {
    std::string_view opening;
    Kind kind;
    bool isSecondArgument = false;
} kCalls[] = {
    {".say(", Voice},
    {".playMusic(", Music},
    {".enterLoopEffect(", Effect},
    {".enterEffect(", Effect},
    {".playLoopEffect(", Effect},
    {".playEffect(", Effect, true},
    {".playEnv(", Ambient},
    {".draw(", Cg},
    {".maskDraw(", Cg},
    {".drawZoom(", Cg},
    {".flashback2(", Cg, true},
};

/// Old titles keep all CGs in one folder, and only the last digits of a long number. Empty: never copied.
FCString relativePathOf(Kind kind, int id) {
    // Pads with zeros to the width: effect 7 becomes "res\s\e\007.wav".
    const auto numbered = [id](const char* start, int width) { return FCString(start).appendInt(id, 10, width, '0'); };
    switch (kind) {
        case Voice: return "res\\s\\v\\" + voiceSubfolder(id) + voiceFileName(id);
        case Music: return numbered("res\\s\\m\\m", 2) + ".ogg";
        case Effect: return numbered("res\\s\\e\\", 3) + ".wav";
        case Cg: return numbered("res\\g\\ev\\", 4) + ".zup";
        default: return {};
    }
}

// `text` is the line for the report and `file` the path below the game folder, which is empty
// where there is nothing to copy.
struct Use {
    FCString text;
    FCString file;
};

// Collects uses by kind across all files, so a number or path found in one file is not listed
// again for a later one; voices are the exception.
class Findings {
public:
    const std::vector<Use>& of(Kind kind) const { return uses_[kind]; }
    int count() const { return count_; }

    void scanFile(const FCString& path) {
        // A file that cannot be read counts as empty and adds nothing.
        const Bytes source = tryReadWholeFile(path).value_or(Bytes());
        int index = 0;
        for (const std::string_view indented : sjis::splitLines(asText(source))) {
            const std::string_view line = sjis::trimLeft(indented);
            if (!line.empty() && !line.starts_with("//"))
                scanLine(line, path, index);
            // Counts from 0 and passes over blank lines, but comment lines count although they are
            // not scanned. After a code line, a blank and a comment, the next code line has index
            // 2.
            index += !line.empty();
        }
    }

private:
    // Tries every opening, so a line with two different calls gives two entries; of each opening,
    // the first place in the line is taken.
    void scanLine(std::string_view line, const FCString& path, int index) {
        for (const auto& [opening, kind, isSecondArgument] : kCalls) {
            const std::size_t at = sjis::find(line, opening);
            if (at == sjis::npos)
                continue;
            std::string_view argument = line.substr(at + opening.size());
            // Goes to the first comma and strips it with the blanks: from "0, 12)" remains "12)",
            // read as 12. Without a comma, `min` gives the end of the text, since `substr` would
            // throw on `npos`.
            if (isSecondArgument)
                argument = sjis::trimLeft(argument.substr(std::min(argument.find(','), argument.size())), ", \t");
            const int id = parseInt(argument);
            // Negative CG numbers are dropped. Voices are tested before the set, so every voice
            // line is listed, even with a number seen before; other kinds are listed once per
            // number.
            if ((kind != Cg || id >= 0) && (kind == Voice || ids_[kind].insert(id).second))
                add(kind, {concatenate(path, "(", index, "): ", line), relativePathOf(kind, id)});
        }
        if (const std::size_t at = sjis::find(line, "res\\"); at != sjis::npos) {
            // The path ends before the next comma or quote. With neither, the length is larger
            // than what is left, and `substr` stops at the end of the line.
            const FCString file = line.substr(at, line.find_first_of(",\"", at) - at);
            if (paths_.insert(file).second)
                add(DirectPath, {file, file});
        }
    }

    // The only way in, which keeps `count_` equal to the entries of all kinds; the copying stage
    // takes it as its number of steps.
    void add(Kind kind, Use use) {
        uses_[kind].push_back(std::move(use));
        ++count_;
    }

    std::array<std::vector<Use>, KindCount> uses_;
    std::array<std::unordered_set<int>, KindCount> ids_;
    std::unordered_set<FCString> paths_;
    int count_ = 0;
};

/// False when the user cancels.
bool scanFiles(Findings& findings, const std::vector<std::string_view>& files, Progress& progress) {
    const ProgressScope stage(
        progress, {"CPP内リソースの検出", "CPP内のリソースを検出しています。", static_cast<int>(files.size()), true});
    for (const FCString path : files) {
        progress.setText((FCString(FCPathName(path).getFileName()) + "を処理しています").c_str());
        findings.scanFile(path);
        if (!progress.step())
            return false;
    }
    return true;
}

void copyResource(const CppResourceJob& job, const FCString& file) {
    // A direct path is taken as it stands in the source, so one that would lead out of the folder
    // is not copied.
    if (!file.empty() && staysInsideFolder(file)) {
        FCFileUty::copy(normalizedPath(folderPath(job.outputFolder) + file), folderPath(job.sourceGameFolder) + file,
                        FCFileUty::kOverwrite);
    }
}

std::string reportAndCopy(const Findings& findings, const CppResourceJob& job, Progress& progress) {
    const ProgressScope stage(progress,
                              {"CPP内リソースのコピー", "CPP内のリソースをコピーしています。", findings.count(), true});
    std::string report;
    bool cancelled = false;  // every later section still shows its first entry
    for (int kind = 0; kind < KindCount; ++kind) {
        const std::vector<Use>& uses = findings.of(static_cast<Kind>(kind));
        // The heading gives the full number found, even if a cancel cuts the list below it short.
        report += uses.empty() ? kSections[kind].none : kSections[kind].heading + std::to_string(uses.size()) + "\n";
        for (const Use& use : uses) {
            report.append(use.text.view()) += '\n';
            if (job.copies)
                copyResource(job, use.file);
            // `|=` keeps an earlier cancel, whatever later steps return.
            cancelled |= !progress.step();
            if (cancelled)
                break;
        }
        if (kind == Ambient && !uses.empty())
            report += "環境音は、使用されているwavを調べて自分でコピーして下さい。\n";
    }
    return report;
}

}  // namespace

// Without source files it returns before writing, and a log from an earlier run stays. A cancelled
// scan does replace the log, with an empty one.
void detectCppResources(const CppResourceJob& job, Progress& progress) {
    FCString files;
    if (listSourceFiles(files, job.cppFolder) == 0)
        return;
    Findings findings;
    // The list holds views into `files`, which must stay alive and unchanged during the scan.
    const bool scanned = scanFiles(findings, sjis::splitLines(files), progress);
    const std::string report = scanned ? reportAndCopy(findings, job, progress) : "";
    // Needed for the log even when nothing was copied.
    ensureFolder(folderPath(job.outputFolder));
    writeWholeFile(folderPath(job.outputFolder) + "reslog.txt", report);
}
