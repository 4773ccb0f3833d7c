/*
 * Copies the files that a project uses into a folder laid out like a project, or only saves the
 * list of them when kSaveResourceList is set. buildRelease detects the resources, has a Release
 * copy them, and then runs the steps that work on the copies: the ini, the check for the program,
 * the list of missing files and the packing of voices. Warnings gather in one ResourceList and are
 * saved at the end, even after a cancelled copy.
 */
#include "editor/model/export/release_folder.h"

#include <unordered_set>

#include "editor/model/analysis/resource_check.h"
#include "editor/model/analysis/resource_detection.h"
#include "editor/model/export/voice_conversion.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/project.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/runtime_ini.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_checks.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/shift_jis.h"
#include "lib/protocol/runtime_link.h"

namespace {

/// The target folder is laid out as a project is.
class Release {
public:
    // Keeps a reference to the project's paths, so the project must outlive the Release.
    Release(const Project& source, TextView folder) : source_(source.paths()), unusable_(source.resourceFindings()) {
        settings_.projectFolder = folderPath(normalizedPath(folder));
    }

    const FCString& folder() const { return settings_.projectFolder; }
    // Compares the two game folders, as files are copied from one into the other; a target equal
    // to the project's game folder, or below it, counts.
    bool overlapsProject() const { return liesWithin(gameFolder(target_), gameFolder(source_)); }

    /// False when the user cancels.
    bool copyAll(ResourceList& list, Progress& progress) {
        const std::vector<ListedResource> entries = readResourceList(list.text);
        const ProgressScope stage(
            progress, {"リソースのコピー", "リソースのコピー中です", static_cast<int>(entries.size()), true});
        for (const ListedResource& entry : entries) {
            // Unreadable entries are not copied but still take a step, as the stage was opened
            // with the count of all entries.
            if (entry.kind != ListedResource::Kind::Unreadable)
                list.warnings += copyEntry(entry).view();
            progress.setText(source_.toGameRelativePath(entry.path).c_str());
            // Files copied before a cancel stay in the target folder.
            if (!progress.step())
                return false;
        }
        return true;
    }

    void reportMissing() const {
        if (missing_.empty())
            return;
        const FCString path = folder() + "NotExistSrcList.txt";
        writeWholeFile(path, missing_);
        showNotice("存在しないソースファイルを、\n" + path + "\nに保存しました。", "存在しないソースファイルの通知");
    }

    /// The released game's ini gets the project's settings, which it may never have had if the project was never
    /// played, and loses the scene that test play last began with, so that the game begins at its own start.
    void settleRuntimeIni(const Project& project) const {
        // Works on the copy in the target, so copyAll must have run; a release without an ini gets
        // none.
        const FCString ini = target_.getRuntimeIniPath();
        if (fileExists(ini))
            writeRuntimeIniTo(ini, project);
    }

    /// Returns the lines of a warning when the released game folder holds no program that starts the game.
    FCString checkRuntime() const {
        if (fileExists(target_.getRuntimePath()))
            return {};
        return "ゲームを起動するプログラムがありません：" + gameFolder(target_) + runtime_link::kRuntimeFile +
               "\n  このリリースからはゲームを起動できません。「定義系コマンド」-「リリース時の追加ソース」で、"
               "プロジェクトのgameフォルダにある実行ファイル、iniファイルとDLLを指定して下さい。\n";
    }

    void packVoices(Progress& progress) const {
        const FCString voices = target_.getVoiceFolder();
        // The order matters: the folder is removed only once archiveVoices has reported success.
        // It is the released copy, so the project's own voices are not touched.
        if (isFolder(voices) &&
            archiveVoices(voices, target_.getProjectPath(ProjectFolder::GameResources), true, progress))
            FCFileUty::remove(voices, true);
    }

private:
    static FCString gameFolder(const ProjectPaths& paths) { return paths.getProjectPath(ProjectFolder::Game); }

    /// Returns the lines of a warning, if there is one.
    FCString copyEntry(const ListedResource& entry) {
        const FCString path = entry.path;
        const FCString game = gameFolder(source_);
        FCString relative = source_.toGameRelativePath(path);
        // The prefix test alone would accept a path that starts with the game folder and climbs
        // out through "..", so the relative path is tested too.
        if (!sjis::equalsIgnoringCase(entry.path.substr(0, game.size()), game) || !staysInsideFolder(relative))
            return "gameフォルダの外にあるためコピーされません：" + path + "\n";
        if (!fileExists(path)) {
            // A file listed more than once is reported once. An optional entry is not put in
            // listed_, so a later required entry for the same file is still reported.
            if (entry.kind != ListedResource::Kind::Optional && listed_.insert(relative).second)
                missing_.append(relative.view()) += '\n';
            return {};
        }
        const bool isWholeFolder = isFolder(path);
        if (isWholeFolder && entry.kind != ListedResource::Kind::Folder) {
            return "意図しないフォルダがコピーされようとしています：" + path +
                   "\n  "
                   "フォルダのコピーは行われません。必要なら「定義系コマンド」-"
                   "「リリース時の追加ソース」でフォルダを明示的に選択して下さい。\n";
        }
        const FCString destination = normalizedPath(gameFolder(target_) + relative);
        if (!FCFileUty::copy(isWholeFolder ? folderPath(destination) : destination, path, FCFileUty::kOverwriteOlder))
            return "コピーに失敗しました：" + path + "\n";
        return unusable_.check(path);
    }

    const ProjectPaths& source_;
    // Must be declared before target_, which is initialised from it; members are initialised in
    // the order of declaration.
    ProjectSettings settings_;
    ProjectPaths target_{settings_};
    std::string missing_;
    std::unordered_set<FCString> listed_;
    UnusableFiles unusable_;
};

/// Returns the lines of a warning for each released scene whose scenario data was built before its staging file
/// last changed: the game would play the scene as it was then. Numbering the messages, for one, rewrites only
/// the staging files.
FCString checkScenarioData(const Project& project, unsigned options) {
    FCString warnings;
    if (!(options & kScenarioDataResources))
        return warnings;
    const ProjectPaths& paths = project.paths();
    for (const NodeSerial serial : collectNodes(project, NodeFilter::Files)) {
        const UxChartNode* node = project.chart().find(serial);
        if (!node || node->isExcludedFromAny(options & kAllReleases) ||
            compareFileTimes(paths.getScenarioFilePath(ScenarioFile::Data, node->name),
                             paths.getScenarioFilePath(ScenarioFile::Staging, node->name)) != FileAge::FirstOlder)
            continue;
        warnings += "PLNより古いSCEです：" + node->name +
                    "\n  PLNへの変更がゲームに入りません。「更新が必要なSCEの作成」でSCEを作り直して下さい。\n";
    }
    return warnings;
}

}  // namespace

bool buildRelease(const Project& project, TextView targetFolder, unsigned options, Progress& progress) {
    const bool listsOnly = options & kSaveResourceList;
    Release release(project, targetFolder);
    // Tested before prepareOutputFolder, so that a refused target is not prepared for output.
    // Saving a list copies no game files, so the overlap does not matter there.
    if (!listsOnly && release.overlapsProject()) {
        warningBox(highlighted(release.folder()) +
                   "\nにはリリースできません。\nコピー先がプロジェクトのgameフォルダ、またはその中になります。");
        return false;
    }
    ResourceList list;
    if (!prepareOutputFolder(release.folder()) ||
        detectResources(project, listsOnly ? options | kWithOrigins : options, list, progress) == kDetectionCancelled)
        return false;
    // Added before copying, so that these warnings are saved even if the user cancels the copy.
    list.warnings += checkScenarioData(project, options).view();

    const bool completed = listsOnly || release.copyAll(list, progress);
    if (listsOnly) {
        saveResourceList(release.folder(), list);
    } else if (completed) {
        // The ini, the program and the voice folder arrive with the copied resources, so these
        // steps have to follow copyAll and are left out after a cancel.
        release.settleRuntimeIni(project);
        list.warnings += release.checkRuntime().view();
        release.reportMissing();
        if (options & kArchiveVoices)
            release.packVoices(progress);
    }
    if (completed)
        openOutputFolder(release.folder(), options);
    if (const FCString notice = saveResourceWarnings(release.folder(), list); !notice.empty())
        showNotice(notice, "ワーニングの通知");
    return completed;
}
