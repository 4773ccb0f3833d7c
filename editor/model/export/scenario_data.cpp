#include "editor/model/export/scenario_data.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/commands/message_markup.h"
#include "editor/model/export/record_layout.h"
#include "editor/model/export/record_text.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/model/project/questions.h"
#include "editor/model/scene/staging_file.h"
#include "editor/model/scene/system_lines.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/memory_crypto.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

constexpr std::uint32_t kMagic = 0x53434500;
constexpr int kFileVersion = 3;
constexpr int kStatedHeaderSize = 272;  // four short of the truth, and what the engine expects
constexpr std::size_t kLibraryTextSize = 256;
constexpr std::size_t kMaxLibraryText = 254;

constexpr int kMaxLibraries = 8;
constexpr int kNoLibrary = -1;

void writeRecord(ByteWriter& out, CommandType type, const RecordLayout& layout, const FCString& text) {
    out.u16(static_cast<std::uint16_t>(type));
    out.u8(static_cast<std::uint8_t>(layout.intCount));
    out.u8(static_cast<std::uint8_t>(layout.version << 4 | layout.stringCount));

    // A NUL from a damaged file would end a string early and throw the engine off all later records.
    FieldReader fields(text.c_str(), layout.separator);
    for (int i = 0; i < layout.intCount; ++i)
        out.i32(parseInt(fields.next()));
    for (int i = 1; i <= layout.stringCount; ++i) {
        const bool isMessage = type == CMD_MESSAGE && i == layout.stringCount;
        out.text(isMessage ? fields.takeRest() : fields.next());
        out.u8(0);
    }
}

/// What the engine reads of a message line: flags that describe the text, and "*" for the character's own name. The
/// line keeps what the author wrote, since the next save would otherwise store the added flag and lose the name.
Line exportedMessage(const Line& line, CharacterTable& characters) {
    MessageFields fields(line);
    const FCString message = fields.message();
    unsigned flags = fields.displayFlags();
    if (hasMessageMarkup(message))
        flags |= MessageLine::kHasMarkup;
    if (message.contains("＄Ｎ"))
        flags |= MessageLine::kHasNameMacro;
    if (!(flags & (MessageLine::kHasMarkup | MessageLine::kHasNameMacro)))
        flags |= MessageLine::kPlainText;
    fields.setDisplayFlags(flags);

    const UxQuilletCharacterData* speaker = characters.findCharacterById(fields.characterId());
    if (speaker && !speaker->viewName.empty() && fields.displayName() == speaker->viewName)
        fields.setDisplayName(field::kNone);
    Line exported(line);
    exported.setText(fields.text());
    return exported;
}

void setLibraries(ScenarioDataHeader& header, const Line& line) {
    FieldWriter list;
    int count = 0;
    FieldReader in(line.text);
    for (int i = 0; i < kMaxLibraries && !in.atEnd(); ++i) {
        const std::string_view library = in.next();
        if (parseInt(library) != kNoLibrary) {
            list.add(library);
            ++count;
        }
    }
    if (!header.setLibraries(count, list.text()))
        showNotice("共有ライブラリの指定(CMD_DEFLIB)が長すぎるため、途中までしか出力されません。", kExportErrorTitle);
}

void scramble(Bytes& file, const FCString& sceneName, const ProjectSettings& settings) {
    const bool isSystemScene = sjis::equalsIgnoringCase(sceneName, "def") || sceneName.startsWith("$");
    const auto key =
        settings.projectValue(isSystemScene ? ProjectSettings::Key::System : ProjectSettings::Key::Scenario);
    if (!key)
        return;
    const auto body = std::span(file).subspan(ScenarioDataHeader::kPlainSize);
    UxMemoryCrypto().apply(0, body.data(), body.size(), static_cast<int>(*key));
}

}  // namespace

bool ScenarioDataHeader::setLibraries(int count, TextView list) {
    const std::string_view wanted = count != 0 ? list : TextView();
    libraryCount_ = count;
    libraries_ = wanted.substr(0, kMaxLibraryText);
    return wanted.size() <= kMaxLibraryText;
}

void ScenarioDataHeader::write(ByteWriter& out) const {
    out.u32(kMagic);
    out.i32(kFileVersion);
    out.i32(kStatedHeaderSize);
    out.i32(recordCount_);
    out.i32(libraryCount_);
    out.text(libraries_);
    out.zeros(kLibraryTextSize - libraries_.size());
}

Bytes buildScenarioData(std::span<const UxQuilletEditData> lines, const Project& project) {
    ByteWriter records;
    int recordCount = 0;
    const Line* libraries = nullptr;
    const auto write = [&](const Line& line) {
        const std::optional<RecordLayout> layout = recordLayout(line);
        const std::optional<FCString> text = layout ? recordText(line, project.paths()) : std::nullopt;
        if (text) {
            writeRecord(records, line.type, *layout, *text);
            ++recordCount;
        }
    };
    walkLines(lines, kWalkRowsInForce, [&](const Line& line, int) {
        if (line.type == CMD_DEFLIB)
            libraries = &line;
        if (line.type == CMD_MESSAGE)
            write(exportedMessage(line, project.definitions().characters));
        else
            write(line);
    });

    ScenarioDataHeader header;
    header.setCount(recordCount);
    if (libraries)
        setLibraries(header, *libraries);
    ByteWriter file;
    header.write(file);
    file.bytes(records.data());
    return file.take();
}

bool checkSceneName(const ProjectPaths& paths, TextView name) {
    if (isUsableFileName(name) && paths.fitsPathLimit(name))
        return true;
    warningBox(concatenate("シーン名「", name, "」はファイル名に使用できないため、保存できません。"));
    return false;
}

bool exportSce(std::span<const UxQuilletEditData> lines, const Project& project, bool askBeforeOverwrite) {
    if (lines.empty())
        return false;
    if (!isSystemLine(lines.front(), kEntryLine)) {
        warningBox("１行目にエントリー指定がありません");
        return false;
    }
    const FCString name = lines.front().text;
    if (!checkSceneName(project.paths(), name))
        return false;
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Data, name);
    if (askBeforeOverwrite && fileExists(path.c_str()) &&
        !askYesNo(name + ".sce\nは、存在しています。上書きしますか？", {}))
        return false;

    Bytes file = buildScenarioData(lines, project);
    scramble(file, name, project.settings());
    ensureFolder(project.paths().getProjectPath(ProjectFolder::ScenarioData).c_str());
    writeWholeFile(path.c_str(), file);
    return true;
}
