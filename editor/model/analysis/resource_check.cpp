/*
 * Finds resources that a project uses but that are missing or unusable, and writes the results as
 * text files to an output folder. checkResources has the resources detected, then findMissing
 * tests each listed path: absent files go to the required or the optional list, present ones to
 * UnusableFiles. Warnings from both stages end up in one file, and a single notice names the files
 * written.
 */
#include "editor/model/analysis/resource_check.h"

#include <unordered_set>

#include "editor/model/analysis/resource_detection.h"
#include "editor/model/project/project.h"
#include "editor/model/project/questions.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/progress.h"
#include "lib/media/sound/sound_check.h"
#include "lib/media/surface/picture_check.h"

namespace {

constexpr unsigned kStandardOptions = kSkipSuppressedLines | kOpenOutputFolder | kAllResources;
constexpr const char* kSoundExtensions[] = {"wav", "ogg", "v"};
// A picture is told by its contents, whatever its name.
constexpr const char* kPictureExtensions[] = {"zup", "bmp", "png", "jpg", "jpeg"};

struct MissingFiles {
    std::string text;
    std::unordered_set<FCString> listed;
};

struct Findings {
    MissingFiles required;
    MissingFiles optional;
    // A view, so the origin text of an entry must stay alive for as long as add is being called.
    std::string_view writtenOrigin;
    FCString warnings;

    /// Each file is listed once, behind the origin of its first use.
    void add(const ListedResource& entry, const FCString& relative) {
        MissingFiles& list = entry.kind == ListedResource::Kind::Optional ? optional : required;
        // Each list has its own set, so a file that is both required and optional appears once in
        // each.
        if (!list.listed.insert(relative).second)
            return;
        if (entry.origin != writtenOrigin)
            list.text.append(writtenOrigin = entry.origin) += '\n';
        list.text.append(relative.view()) += '\n';
    }
};

/// Nothing when the user cancels.
std::optional<Findings> findMissing(const Project& project, const ResourceList& list, Progress& progress) {
    const ProjectPaths& paths = project.paths();
    const std::vector<ListedResource> entries = readResourceList(list.text);
    const ProgressScope stage(progress,
                              {"リソースの検出中", "リソースの検出中です", static_cast<int>(entries.size()), true});
    Findings findings;
    UnusableFiles unusable(project.resourceFindings());
    for (const ListedResource& entry : entries) {
        const FCString path =
            entry.kind == ListedResource::Kind::Folder ? folderPath(entry.path) : FCString(entry.path);
        const FCString relative = paths.toGameRelativePath(path);
        // Tested first, because such an entry is a line that could not be parsed and not a path to
        // look for. It skips add, so repeated ones are listed again.
        if (entry.kind == ListedResource::Kind::Unreadable)
            findings.required.text.append("解析できない行：").append(entry.path) += '\n';
        else if (!fileExists(path))
            findings.add(entry, relative);
        else
            findings.warnings += unusable.check(path);
        progress.setText(relative.c_str());
        if (!progress.step())
            return std::nullopt;
    }
    return findings;
}

FCString saveMissing(const FCString& path, const MissingFiles& missing, const char* subject) {
    // With nothing missing, no file is written, and the empty text adds nothing to the notice.
    if (missing.text.empty())
        return {};
    writeWholeFile(path, missing.text);
    return subject + path + "\nに保存しました。";
}

// A file that cannot be opened may be held by another program, and opens once it lets go: that finding is not kept.

FileFindings::Finding lookAtSound(const FCString& path) {
    const SoundVerdict sound = checkSoundFile(path.c_str());
    if (sound.playable())
        return {};
    return {"ゲームで再生できないサウンドです：" + path + "\n  " + sound.reason + "\n",
            sound.fault != SoundFault::Unreadable};
}

FileFindings::Finding lookAtPicture(const FCString& path) {
    const PictureVerdict picture = checkPictureFile(path.c_str());
    if (picture.drawable())
        return {};
    return {undrawableLine(path.c_str(), picture), picture.fault != PictureFault::Unreadable};
}

}  // namespace

// Returns false when the folder is not available or detection is cancelled. A cancel during the
// later search for missing files still returns true, and the warnings from detection are still
// saved.
bool checkResources(const Project& project, TextView outputFolder, unsigned options, Progress& progress) {
    // 0 stands for the standard set, so a caller cannot ask for no options at all.
    if (options == 0)
        options = kStandardOptions;
    const FCString folder =
        folderPath(outputFolder.empty() ? TextView(project.settings().projectFolder) : outputFolder);
    ResourceList list;
    // The folder is settled before detection starts, so a refusal costs no scan. Origins are
    // always requested, because the lists of missing files use them as headings.
    if (!prepareOutputFolder(folder) ||
        detectResources(project, options | kWithOrigins, list, progress) == kDetectionCancelled)
        return false;
    if (options & kSaveResourceList)
        saveResourceList(folder, list);

    FCString summary;
    // Puts a line break between notices but none for an empty one, so the summary stays empty when
    // there is nothing to tell.
    const auto tell = [&summary](const FCString& notice) {
        summary.append(summary.empty() || notice.empty() ? "" : "\n").append(notice);
    };
    if (const std::optional<Findings> findings = findMissing(project, list, progress)) {
        tell(saveMissing(folder + "NotExistResourceList.txt", findings->required,
                         "必要なのに存在していないリソースを、\n"));
        tell(saveMissing(folder + "WarnResourceList.txt", findings->optional,
                         "エラーではないが存在していないリソースを、\n"));
        openOutputFolder(folder, options);
        // Must happen before saveResourceWarnings, which writes the combined text.
        list.warnings += findings->warnings.view();
    }
    tell(saveResourceWarnings(folder, list));
    if (!summary.empty())
        showNotice(summary, "存在しないリソースの通知");
    return true;
}

// An existing folder is accepted without a question. A refusal returns false silently, while a
// failed creation shows a warning first.
bool prepareOutputFolder(const FCString& folder) {
    if (isFolder(folder))
        return true;
    if (!askYesNo(folder + "\nを作成してもよろしいですか？", "フォルダの作成"))
        return false;
    if (ensureFolder(folder))
        return true;
    warningBox(folder + "\nを作成できません。");
    return false;
}

void saveResourceList(const FCString& folder, const ResourceList& list) {
    writeWholeFile(folder + "resourceList.txt", list.text);
}

FCString saveResourceWarnings(const FCString& folder, const ResourceList& list) {
    if (list.warnings.empty())
        return {};
    const FCString path = folder + "warning.txt";
    writeWholeFile(path, list.warnings);
    return "何らかのワーニングが、\n" + path + "\nに保存されました。";
}

void openOutputFolder(const FCString& folder, unsigned options) {
    if (options & kOpenOutputFolder)
        openForUser(folder);
}

// A folder is searched through its entries, each of which comes back to this method, so subfolders
// are covered as well.
FCString UnusableFiles::check(const FCString& path) {
    if (!isFolder(path))
        return checkFile(path);
    FCString warnings;
    for (const FCPathName& entry : listFolder(path))
        warnings += check(entry.path()).view();
    return warnings;
}

FCString UnusableFiles::checkFile(const FCString& path) {
    const FCPathName name(path);
    const auto isAny = [&name](std::span<const char* const> extensions) {
        return std::ranges::any_of(extensions, [&name](const char* extension) { return name.isExtension(extension); });
    };
    // The extension decides whether a file is looked at; other kinds give no warning and are not
    // remembered.
    if (!isAny(kSoundExtensions) && !isAny(kPictureExtensions))
        return {};
    // A file used in several places, or listed both by itself and through its folder, is reported
    // once for each UnusableFiles object.
    if (!seen_.insert(path).second)
        return {};
    const bool isSound = isAny(kSoundExtensions);
    // The examination is passed as a callback, so it runs only if findings_ calls for it.
    return findings_.of(path, [&path, isSound] { return isSound ? lookAtSound(path) : lookAtPicture(path); });
}
