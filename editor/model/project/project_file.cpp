#include "editor/model/project/project_file.h"

#include <algorithm>

#include "editor/model/project/chart_records.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/setting_table.h"
#include "editor/model/project/stored_text.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kMagic = "WKSF";
constexpr int kReleaseNamesSince = 12;
constexpr char kUnreadableTitle[] = "プロジェクトファイルが解析できません";

/// The fields of one file version, in the file's order.
std::vector<const SettingField*> storedFields(int version) {
    std::vector<const SettingField*> fields;
    for (const SettingField& field : settingFields()) {
        if (field.stored.position != 0 && field.stored.since <= version)
            fields.push_back(&field);
    }
    std::ranges::sort(fields, {}, [](const SettingField* field) { return field->stored.position; });
    return fields;
}

void writeProjectSettings(ByteWriter& writer, const ProjectSettings& settings) {
    for (const SettingField* field : storedFields(kProjectFileVersion)) {
        if (field->isText())
            writeStoredText(writer, field->text(settings));
        else
            writer.i32(field->number(settings));
    }
    writer.u32(kReleaseCount);
    for (const FCString& name : settings.releaseNames)
        writeStoredText(writer, name);
}

/// Versions 7 to 9 have a block of 256 words after the image extension.
std::size_t unusedBytesAfter(const SettingField& field, int version) {
    const bool hasBlock = version >= 7 && version <= 9 && field.is(&ProjectSettings::imageExtension);
    return hasBlock ? 256 * sizeof(std::uint32_t) : 0;
}

void readReleaseNames(ByteReader& reader, ProjectSettings& settings) {
    const std::uint32_t count = reader.count(sizeof(std::uint32_t));
    for (std::uint32_t release = 0; release < count; ++release) {
        const FCString name = readStoredText(reader);
        if (release < kReleaseCount)
            settings.releaseNames[release] = name;
    }
}

/// Gives a project the behaviour that the editor of its day had built in.
void upgradeSettings(ProjectSettings& settings, int version) {
    if (version < 3)
        settings.flags = 0;
    if (version < 4)
        return;
    if (version == 4)
        settings.backupCount = 1;
    if (version < 8) {
        settings.treeWidth = 200;
        settings.flags |= ProjectSettings::TreeOnRight | ProjectSettings::SingleExpand;
    }
    if (version < 11) {
        const bool recording = settings.isRecordingEnabled();
        settings.set(ProjectSettings::RecordingMoved, true);
        settings.setRecordingEnabled(recording);
    }
}

void readProjectSettings(ByteReader& reader, int version, ProjectSettings& settings) {
    for (const SettingField* field : storedFields(version)) {
        if (field->isText())
            field->setText(settings, readStoredText(reader));
        else
            field->setNumber(settings, reader.i32());
        reader.skip(unusedBytesAfter(*field, version));
    }
    if (version >= kReleaseNamesSince)
        readReleaseNames(reader, settings);
    upgradeSettings(settings, version);
}

}  // namespace

ProjectFileStatus decodeProject(ByteView bytes, ProjectData& data) {
    ByteReader reader(bytes);
    if (!reader.accept(kMagic))
        return ProjectFileStatus::NotAProject;
    const std::uint32_t version = reader.u32();
    if (version > kProjectFileVersion)
        return ProjectFileStatus::TooNew;
    readProjectSettings(reader, static_cast<int>(version), data.settings);
    data.unresolved = readChart(reader, data.chart);
    return reader.ok() ? ProjectFileStatus::Ok : ProjectFileStatus::Damaged;
}

Bytes encodeProject(const ProjectSettings& settings, const Chart& chart) {
    ByteWriter writer;
    writer.text(kMagic);
    writer.u32(kProjectFileVersion);
    writeProjectSettings(writer, settings);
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

void adoptProject(Project& project, ProjectData data, const FCString& path) {
    project.resetProject();
    project.settings() = std::move(data.settings);
    project.chart() = std::move(data.chart);
    project.markStoredIn(path);
}

std::optional<FCString> movedProjectFolder(const Project& project) {
    const FCString folder = FCPathName(project.filePath()).getFolder();
    if (project.filePath().empty() || sjis::equalsIgnoringCase(folder, project.settings().projectFolder))
        return std::nullopt;
    return folder;
}

bool writeProjectFile(Project& project, const FCString& path) {
    if (path == project.filePath() && !mayReplace(path, project.storedFile()))
        return false;
    writeWholeFile(path.c_str(), encodeProject(project.settings(), project.chart()));
    project.markStoredIn(path);
    project.definitions().macros.saveMacros();
    return true;
}

FCString projectFileName(const Project& project) {
    if (project.filePath().empty())
        return project.settings().projectName + ".wks";
    return FCPathName(project.filePath()).getFileName();
}
