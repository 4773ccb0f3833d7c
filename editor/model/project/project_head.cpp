// The part of a project file before its chart. It uses no Windows header, so that it can be fuzzed natively.
#include "editor/model/project/project_head.h"

#include <algorithm>

#include "editor/model/project/setting_table.h"
#include "editor/model/project/stored_text.h"

namespace {

constexpr std::string_view kMagic = "WKSF";
// Older files have no names after their settings; looking for them there would consume the
// beginning of the chart.
constexpr int kReleaseNamesSince = 12;

/// The fields of one file version, in the file's order.
std::vector<const SettingField*> storedFields(int version) {
    std::vector<const SettingField*> fields;
    for (const SettingField& field : settingFields()) {
        // Position 0 marks a setting that the project file does not hold. A field with `since` 8
        // is left out for a version 7 file, so the reader does not expect bytes that are not
        // there.
        if (field.stored.position != 0 && field.stored.since <= version)
            fields.push_back(&field);
    }
    // The bytes carry no field names, so the order alone tells which value belongs to which
    // setting.
    std::ranges::sort(fields, {}, [](const SettingField* field) { return field->stored.position; });
    return fields;
}

// Must stay the mirror image of what `readSettings` does for the newest version: fields by
// position, then the count and the release names.
void writeSettings(ByteWriter& writer, const ProjectSettings& settings) {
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
    // The block takes 256 * 4 = 1024 bytes; for any other field or version the answer is 0 and
    // nothing is skipped.
    const bool hasBlock = version >= 7 && version <= 9 && field.is(&ProjectSettings::imageExtension);
    return hasBlock ? 256 * sizeof(std::uint32_t) : 0;
}

void readReleaseNames(ByteReader& reader, ProjectSettings& settings) {
    const std::uint32_t count = reader.count(sizeof(std::uint32_t));
    for (std::uint32_t release = 0; release < count; ++release) {
        const FCString name = readStoredText(reader);
        // Surplus names are still read, since the chart starts after the last of them. When the
        // file has fewer, the remaining entries keep their values.
        if (release < kReleaseCount)
            settings.releaseNames[release] = name;
    }
}

/// Gives a project the behaviour that the editor of its day had built in.
void upgradeSettings(ProjectSettings& settings, int version) {
    if (version < 3)
        settings.flags = 0;
    // Files before version 4 get none of the later adjustments, so for these settings they keep
    // what was read or preset.
    if (version < 4)
        return;
    if (version == 4)
        settings.backupCount = 1;
    // The steps add up: a version 5 file gets this one and the next, a version 9 file only the
    // next.
    if (version < 8) {
        settings.treeWidth = 200;
        settings.flags |= ProjectSettings::TreeOnRight | ProjectSettings::SingleExpand;
    }
    if (version < 11) {
        // The state is read before `RecordingMoved` is set and written back after it, so the
        // user's choice survives the change of flag.
        const bool recording = settings.isRecordingEnabled();
        settings.set(ProjectSettings::RecordingMoved, true);
        settings.setRecordingEnabled(recording);
    }
}

void readSettings(ByteReader& reader, int version, ProjectSettings& settings) {
    for (const SettingField* field : storedFields(version)) {
        if (field->isText())
            field->setText(settings, readStoredText(reader));
        else
            field->setNumber(settings, reader.i32());
        reader.skip(unusedBytesAfter(*field, version));
    }
    if (version >= kReleaseNamesSince)
        readReleaseNames(reader, settings);
    // Has to follow the reading, because it overrides or extends flags that have just been read.
    upgradeSettings(settings, version);
}

}  // namespace

ProjectFileStatus readProjectHead(ByteReader& reader, ProjectSettings& settings) {
    if (!reader.accept(kMagic))
        return ProjectFileStatus::NotAProject;
    const std::uint32_t version = reader.u32();
    // The comparison is unsigned, so a number with its top bit set counts as too new and the cast
    // below cannot turn negative. `settings` is still untouched at this point.
    if (version > kProjectFileVersion)
        return ProjectFileStatus::TooNew;
    readSettings(reader, static_cast<int>(version), settings);
    return reader.ok() ? ProjectFileStatus::Ok : ProjectFileStatus::Damaged;
}

void writeProjectHead(ByteWriter& writer, const ProjectSettings& settings) {
    writer.text(kMagic);
    writer.u32(kProjectFileVersion);
    writeSettings(writer, settings);
}
