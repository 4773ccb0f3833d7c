/*
 * Builds the rows of a list picker, with one source for each mode. They come from the scene's
 * lines, the macro table, the template folders or a function that names the entries of a fixed
 * table. Names read from folders are sorted, while the other rows keep the order of their source.
 * Each call gathers its rows anew, so nothing has to be kept up to date.
 */
#include "editor/model/scene/picker_rows.h"

#include <algorithm>

#include "editor/model/commands/flow/block.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/text/fields.h"
#include "lib/protocol/system_sounds.h"

namespace {

using Rows = std::vector<PickerRow>;

// lineRows() asks this for blocks and subroutines only; a line that is no block is read as a
// subroutine.
bool isTarget(const UxQuilletEditData& line) {
    return line.type == CMD_BLOCK ? line.param >= 0 : Subroutine::read(line).exported;
}

Rows lineRows(LineSpan lines, const LineSelectParam& param) {
    const bool numbered = param.type == CMD_BLOCK || param.type == CMD_FUNC;
    Rows rows;
    std::int64_t id = 0;
    for (int row = 0; row < std::ssize(lines); ++row) {
        const UxQuilletEditData& line = lines[row];
        if (line.type != param.type)
            continue;
        // A line without an id is shown as the one before it plus one: params of 5, -1, -1, 9 read
        // 5, 6, 7, 9. Lines that the filter drops still count, so this must stay ahead of it. The
        // row's `number` keeps the real `param`, and 64 bits leave room for the step past the
        // largest int.
        id = line.param >= 0 ? line.param : id + 1;
        if (!numbered)
            rows.push_back({FCString().appendInt(row), line.text});
        else if (!param.targetsOnly || isTarget(line))
            rows.push_back({FCString().appendInt(row), concatenate("BID：", id, " ", line.text2), line.param});
    }
    return rows;
}

Rows macroRows(const MacroTable& macros) {
    Rows rows;
    for (const UxQuilletResData2& macro : macros.all())
        rows.push_back({{}, macro.name});
    return rows;
}

const char* areaKey(bool shared) {
    return shared ? PickerRow::kShared : PickerRow::kLocal;
}

// Sorts the new names among themselves and appends them, so rows of the shared and the local area
// never mix.
void appendSorted(Rows& rows, bool shared, std::vector<FCString> names) {
    std::ranges::sort(names);
    for (const FCString& name : names)
        rows.push_back({areaKey(shared), name});
}

Rows fastcardRows(const ProjectPaths& paths) {
    Rows rows;
    for (const bool shared : {true, false}) {
        std::vector<FCString> names;
        for (const FCPathName& file : listFolder(paths.getFastcardFolder(shared))) {
            if (file.hasFileName() && file.isExtension("zev"))
                names.push_back(file.getBaseName());
        }
        appendSorted(rows, shared, std::move(names));
    }
    return rows;
}

Rows groupRows(const ProjectPaths& paths, bool shared) {
    std::vector<FCString> names;
    for (const FCPathName& entry : listFolder(paths.getFastcardFolder(shared))) {
        const std::string_view name = entry.lastComponent();
        // An entry without a file name is taken as a folder. Its last component ends in a
        // separator, which is cut off: "face/" becomes "face".
        if (!entry.hasFileName())
            names.emplace_back(name.substr(0, name.size() - 1));
    }
    // Goes in ahead of the sorted names, so that it stays first whatever the folders are called.
    Rows rows{{areaKey(shared), PickerRow::kStandardGroup}};
    appendSorted(rows, shared, std::move(names));
    return rows;
}

// Counts up from 0 to the first empty name. A table must therefore have no gaps, since entries
// after one would not be listed, and its function must return an empty name past the end or the
// loop would not stop.
Rows fixedRows(FCString (*nameOf)(int)) {
    Rows rows;
    for (int index = 0; !nameOf(index).empty(); ++index)
        rows.push_back({FCString().appendInt(index), nameOf(index), index});
    return rows;
}

}  // namespace

std::vector<PickerRow> fillPicker(const Project& project, LineSpan lines, const LineSelectParam& param) {
    using Mode = LineSelectParam::Mode;
    switch (param.mode) {
        case Mode::Lines: return lineRows(lines, param);
        case Mode::Macros: return macroRows(project.definitions().macros);
        case Mode::Fastcards: return fastcardRows(project.paths());
        case Mode::SharedGroups: return groupRows(project.paths(), true);
        case Mode::ProjectGroups: return groupRows(project.paths(), false);
        case Mode::Notifications: return fixedRows(notificationName);
        case Mode::UserMenu: return fixedRows(userMenuEntryName);
    }
    return {};
}

FCString notificationName(int index) {
    const char* name = system_sounds::fixedSlotName(index);
    // The null for an unknown index becomes an empty string, which is what ends the loop in
    // fixedRows().
    return name ? name : "";
}

FCString userMenuEntryName(int index) {
    constexpr int kFirstReserved = 4;
    constexpr int kFirstUserDefined = 8;
    constexpr int kCount = 32;
    // Index 0 is the entry for no menu, 1 to 3 are quick saves, 4 to 7 are reserved and 8 to 31
    // are user-defined, numbered from 01 to 24.
    if (index < 0 || index >= kCount)
        return {};
    if (index >= kFirstUserDefined)
        return FCString::format("ユーザー定義 %02d", index - kFirstUserDefined + 1);
    if (index >= kFirstReserved)
        return "システム予約";
    return index > 0 ? FCString::format("クイックセーブ [%d]", index) : "右クリックメニューがない";
}
