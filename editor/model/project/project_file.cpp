/*
 * Turns a project into the bytes of its file and back, and moves the result between disk and the
 * open project. Opening takes two steps: `readProjectFile` decodes into a separate `ProjectData`,
 * so a refused file leaves the open project untouched, and `adoptProject` then puts the data in
 * place. Saving goes through `writeProjectFile`, which hands the stamp of the last read or write
 * to `mayReplace`, writes, and takes a new stamp.
 */
#include "editor/model/project/project_file.h"

#include <algorithm>

#include "editor/model/project/chart_records.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project_head.h"
#include "editor/model/project/questions.h"
#include "lib/core/files/replacement.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kUnreadableTitle[] = "プロジェクトファイルが解析できません";

}  // namespace

ProjectFileStatus decodeProject(ByteView bytes, ProjectData& data) {
    ByteReader reader(bytes);
    if (const ProjectFileStatus status = readProjectHead(reader, data.settings); status != ProjectFileStatus::Ok)
        return status;
    data.unresolved = readChart(reader, data.chart);
    // `readChart` returns only the number of unresolved references; whether the bytes themselves
    // were sound must be asked of the reader afterwards.
    return reader.ok() ? ProjectFileStatus::Ok : ProjectFileStatus::Damaged;
}

Bytes encodeProject(const ProjectSettings& settings, const Chart& chart) {
    ByteWriter writer;
    writeProjectHead(writer, settings);
    writeChart(writer, chart);
    return writer.take();
}

std::optional<ProjectData> readProjectFile(const Project& project, const FCString& path) {
    ProjectData data{.settings = project.defaultSettings()};
    const ProjectFileStatus status = decodeProject(readWholeFile(path.c_str()), data);
    if (status == ProjectFileStatus::TooNew) {
        QuestionService::current().versionNotice(FCString("このバージョンのderareでは読み込めないデータです。\n\n") +
                                                     path + "\n\n最新のderareは、上記URLにあります。",
                                                 kUnreadableTitle);
    } else if (status != ProjectFileStatus::Ok) {
        // An empty file, a cut one and one of another program are all refused alike.
        showNotice(FCString("ファイルが壊れているため読み込めません。\n\n") + path, kUnreadableTitle);
    }
    if (status != ProjectFileStatus::Ok)
        return std::nullopt;
    if (data.unresolved > 0)
        messageBox(nullptr, "ロード中置換できなかったアドレスがあります", "FCString class", MB_TOPMOST | MB_TASKMODAL);
    return data;
}

void removeStaleTemporaries(const Project& project) {
    const FCString& folder = project.settings().projectFolder;
    if (!folder.empty() && isFolder(folder))
        removeStaleNamesWithin(folder);
    if (!project.filePath().empty())
        removeStaleNamesBeside(FCPathName(project.filePath()));
}

void adoptProject(Project& project, ProjectData data, const FCString& path) {
    // The reset has to come first: it clears the previous project's definitions, but would also
    // wipe the settings and chart assigned below.
    project.resetProject();
    project.settings() = std::move(data.settings);
    project.chart() = std::move(data.chart);
    project.markStoredIn(path);
}

std::optional<FCString> movedProjectFolder(const Project& project) {
    const FCString folder = FCPathName(project.filePath()).getFolder();
    // Windows ignores case in paths, so a folder that differs only in case does not count as
    // moved.
    if (project.filePath().empty() || sjis::equalsIgnoringCase(folder, project.settings().projectFolder))
        return std::nullopt;
    return folder;
}

bool writeProjectFile(Project& project, const FCString& path) {
    // The stamp describes the project's own file, so it says nothing about any other path.
    if (path == project.filePath() && !mayReplace(path, project.storedFile()))
        return false;
    writeWholeFile(path.c_str(), encodeProject(project.settings(), project.chart()));
    // A failed write throws before this line, which leaves the project marked as modified and its
    // old stamp in force.
    project.markStoredIn(path);
    // The project file is already stored here, so unsaved macros bring a warning but do not turn
    // the result into false.
    if (const DefinitionWrite written = project.definitions().macros.saveMacros(); !written)
        warningBox(keptFileNotice(written, "マクロは保存されていません"));
    return true;
}

FCString projectFileName(const Project& project) {
    if (project.filePath().empty())
        return project.settings().projectName + ".wks";
    return FCPathName(project.filePath()).getFileName();
}
