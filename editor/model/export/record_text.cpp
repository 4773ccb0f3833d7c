/*
 * Produces the text that a record is cut from: by default the line's own text, for a few commands
 * a text built with the contents of files they name. recordText picks a helper by type, and the
 * helpers find their files through embeddedLines or checkExportFile, which tells the user of a
 * missing one. The separators they put in have to match the layout that recordLayout gives the
 * command; the database commands, for one, write a form feed because their layout cuts there.
 */
#include "editor/model/export/record_text.h"

#include "editor/model/commands/change_scenario.h"
#include "editor/model/project/definition_folder.h"
#include "editor/model/project/questions.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/lyt.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

constexpr int kAutoLinkAction = 347;
constexpr int kFirstInlineKeyMode = 10;

std::optional<DefinitionLines> embeddedLines(const ProjectPaths& paths, TextView name, const char* commandTitle) {
    const FCString path = paths.toProjectPath(name);
    if (!checkExportFile(path, commandTitle))
        return std::nullopt;
    return readDefinitionLines(path);
}

/// The first fields, each followed by the separator.
FCString leadingFields(const Fields& fields, int count, char separator) {
    FCString text;
    for (int i = 0; i < count; ++i)
        text.append(fields.view(i)).appendChar(separator);
    return text;
}

// Each line gets the ending, the last one included: "7," with the lines a and b and the ending ;
// becomes "7,a;b;".
FCString withLines(FCString text, const DefinitionLines& lines, char lineEnd) {
    for (const FCString& line : lines)
        text.append(line).appendChar(lineEnd);
    return text;
}

/// The oldest layout has a note after the target.
FCString sceneChangeText(const Line& line) {
    // With flags outside 1 to kFlags, the target ends at the first semicolon: "s2;note" gives
    // "s2".
    return line.flags > 0 && line.flags <= ChangeScenario::kFlags ? line.text : Fields(line.text, ";")[0];
}

std::optional<FCString> databaseText(const Line& line, const ProjectPaths& paths) {
    const bool isInt = line.type == CMD_CREATEDBINT;
    const Fields fields(line.text, ",", 3);
    // The file name is in field 1 only for a CMD_CREATEDBINT of version 0; otherwise it is in
    // field 2. Field 0 alone goes before the form feed, as the layout expects one integer and one
    // string.
    const auto lines =
        embeddedLines(paths, fields.view(isInt && line.version() == 0 ? 1 : 2),
                      isInt ? "データベースの設定(CMD_CREATEDBINT)" : "データベースの設定(CMD_CREATEDB)");
    if (!lines)
        return std::nullopt;
    return withLines(leadingFields(fields, 1, '\f'), *lines, '\n');
}

// Drops empty cells and closes the row with @, so that a, two tabs and b become a, one tab, b and
// @. The first exchange yields the empty separator, later ones a tab.
void appendCgModeRow(FCString& text, const FCString& row) {
    const char* separator = "";
    for (const std::string_view item : sjis::split(row, "\t")) {
        if (!item.empty())
            text.append(std::exchange(separator, "\t")).append(item);
    }
    text += '@';
}

std::optional<FCString> cgModeText(const Line& line, const ProjectPaths& paths) {
    constexpr int kFileCount = 3;
    if (line.param != 0)
        return line.text;

    const Fields fields(line.text);
    FCString text = fields[0];
    for (int file = 1; file <= kFileCount; ++file) {
        const FCString path = paths.toProjectPath(fields.view(file));
        if (!checkExportFile(path, "ＣＧモードの設定(CMD_CGMODE)"))
            return std::nullopt;
        // Written before the file is read, so the three parts keep their places even when one
        // stays empty after the warning.
        text += ',';
        if (const auto rows = readDefinitionLines(path)) {
            for (const FCString& row : *rows)
                appendCgModeRow(text, row);
        } else {
            warningBox("ＣＧモードの設定ファイルがありません。\n" + path);
        }
    }
    return text;
}

FCString actionRecordText(const Line& line, const ProjectPaths& paths) {
    constexpr int kModeField = 2;
    constexpr int kFileField = 6;
    const Fields fields(line.text, ",", kFileField + 1);
    // Only this action with mode 0 has a file to embed; other actions pass through unchanged.
    if (fields.toInt(0) != kAutoLinkAction || fields.toInt(kModeField) != 0)
        return line.text;
    const auto lines = embeddedLines(paths, fields.view(kFileField), "オートリンクの設定(CMD_ACTION:347-0)");
    return lines ? withLines(leadingFields(fields, kFileField, ','), *lines, '\f') : line.text;
}

std::optional<FCString> keyListText(const Line& line, const ProjectPaths& paths) {
    constexpr int kFileField = 5;
    const Fields fields(line.text);
    if (fields.toInt(0) >= kFirstInlineKeyMode)
        return line.text;
    const auto keys = embeddedLines(paths, fields.view(kFileField), "復号化キーの一括設定(CMD_DEFCRYPTKEY)");
    if (!keys)
        return std::nullopt;

    // The last kept field has no comma after it, because each key brings its own in front. Fields
    // 1,2,3,4,5 with the keys A and B give 1,2,3,4,5,A,B, and without keys no comma is left at the
    // end.
    FCString text = leadingFields(fields, kFileField - 1, ',') + fields.view(kFileField - 1);
    for (const FCString& key : *keys) {
        if (!key.startsWith("#"))
            text.appendChar(',').append(key);
    }
    return text;
}

FCString viewText(const Line& line, const ProjectPaths& paths) {
    enum ViewField { Id, Options, Definition };
    constexpr int kDefinitionIsFile = 0x1;
    if (line.version() == 0)
        return line.text;

    const Fields fields(line.text, ",", Definition + 1);
    FCString text = leadingFields(fields, Definition, '\f');
    if (!(fields.toInt(Options) & kDefinitionIsFile))
        return text + fields.view(Definition);

    const FCString path = paths.toProjectPath(fields.view(Definition));
    if (checkExportFile(path, "選択用VIEWの設定(CMD_PREPAREVIEW)")) {
        UxLyt view(path);
        view.markModified(false);
        view.appendAll(text);
    }
    return text;
}

}  // namespace

bool checkExportFile(const FCString& path, TextView commandTitle) {
    if (isFile(path.c_str()))
        return true;
    showNotice(concatenate(commandTitle, "で指定されたファイル\n", path,
                           "\nが、存在しないため、このコマンドはSCEに出力されません。ご注意下さい。"),
               kExportErrorTitle);
    return false;
}

std::optional<FCString> recordText(const UxQuilletEditData& line, const ProjectPaths& paths) {
    switch (line.type) {
        // An empty CMD_WAIT takes its number from param; recordLayout gives the line with empty
        // text the matching layout of one integer.
        case CMD_WAIT: return line.text.empty() ? FCString().appendInt(line.param) : line.text;
        case CMD_CTRLVIEW: return FCString().appendInt(line.param);
        case CMD_CHANGESCENARIO: return sceneChangeText(line);
        case CMD_CREATEDBINT:
        case CMD_CREATEDB: return databaseText(line, paths);
        case CMD_CGMODE: return cgModeText(line, paths);
        case CMD_ACTION: return actionRecordText(line, paths);
        case CMD_DEFCRYPTKEY: return keyListText(line, paths);
        case CMD_PREPAREVIEW: return viewText(line, paths);
        default: return line.text;
    }
}
