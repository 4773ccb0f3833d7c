/*
 * Copies the staging files of a project's scenes into a folder and finds the files that differ
 * between two such folders. writeSnapshot() ends with a list of scene names, by which isSnapshot()
 * knows the folder and from which snapshotNames() reads the scenes back. collectChangedFiles()
 * works from the names and folders in its comparison and does not read the list itself.
 */
#include "editor/model/export/snapshots.h"

#include "editor/model/project/file_routines.h"
#include "editor/model/project/staging_backup.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kListFile[] = "_snaplist_.txt";

void showFile(Progress& progress, const FCString& name) {
    progress.setText((name + ".plnを処理しています").c_str());
}

void copyIfChanged(const ProjectPaths& paths, const SnapshotComparison& comparison, const FCString& name) {
    const FCString stagingName = paths.getScenarioFilePath(ScenarioFile::StagingName, name);
    if (stagingName.empty())
        return;
    const FCString base = comparison.baseFolder + stagingName;
    const auto difference = compareStagingFiles(base, comparison.otherFolder + stagingName, comparison.strict);
    // A differing file is always copied. One that the other side lacks is copied only when
    // unmatched scenes are wanted, and any other result copies nothing.
    if (difference != StagingComparison::Different &&
        (difference != StagingComparison::SecondMissing || comparison.skipsUnmatched))
        return;
    // The comparison only decides whether to copy; the file copied may be the project's scenario
    // data, which was not compared.
    const FCString source = comparison.copiesScenarioData ? paths.getScenarioFilePath(ScenarioFile::Data, name) : base;
    FCFileUty::copy(comparison.outputFolder, source, FCFileUty::kOverwrite);
}

}  // namespace

const char* snapshotDescriptionRefusal(TextView description) {
    if (description.empty())
        return "永続的スナップには解説が必要です。";
    // The search has to know Shift-JIS, where the second byte of a character can equal a forbidden
    // one: 表 ends in 0x5C, the backslash.
    if (sjis::findFirstOf(description, R"(/\<>*?"|:;)") != sjis::npos || hasControlCharacter(description))
        return "ファイル名に利用できない文字は、説明に使用できません。";
    return description.ends_with(' ') ? "説明の最後に半角スペースは配置できません。" : nullptr;
}

SnapshotOutcome writeSnapshot(const Project& project, const FCString& folder, Progress& progress) {
    ensureFolder(folder);
    const NodeList nodes = collectNodes(project, NodeFilter::Files);
    // The folder exists by now but gets no list, and the result stays Done.
    if (nodes.empty())
        return {};

    FCString names;
    NodeList uncopied;
    const auto copyScene = [&](const UxChartNode& node) {
        const FCString name = node.name;
        const NodeSerial serial = node.serial();
        // The name is listed before the copy is tried, so the list also holds scenes that end up
        // in `uncopied`. A failed copy does not stop the others.
        names += name + "\n";
        showFile(progress, name);
        if (!backupStagingFileTo(project.paths(), name, folder))
            uncopied.push_back(serial);
    };
    const JobResult result = forEachNode(project.chart(), nodes, progress, "スナップショット(PLN)の作成", copyScene,
                                         "PLNのスナップショットを作成してます");
    if (result == JobResult::Done)
        writeWholeFile(folder + kListFile, names.view());
    else
        FCFileUty::remove(folder, true);
    return {result, uncopied};
}

bool isSnapshot(const FCString& folder) {
    return isFile(folder + kListFile);
}

std::vector<FCString> snapshotNames(const FCString& folder) {
    std::vector<FCString> names;
    FCString list = loadTextIfPresent((folder + kListFile).c_str()).value_or(FCString());
    // The list is ours alone, and a scene's name may begin with a blank or a ";".
    for (FCString name; list.getLine(name);) {
        if (isUsableFileName(name))
            names.push_back(name);
    }
    return names;
}

JobResult collectChangedFiles(const ProjectPaths& paths, const SnapshotComparison& comparison, Progress& progress) {
    const ProgressScope stage(progress, {"変更されたPLNの取得", "スナップショットから変更されたPLNを取得しています",
                                         std::ssize(comparison.names), true});
    for (const FCString& name : comparison.names) {
        showFile(progress, name);
        copyIfChanged(paths, comparison, name);
        // Files copied before a cancel stay in the output folder.
        if (!progress.step())
            return JobResult::Cancelled;
    }
    return JobResult::Done;
}
