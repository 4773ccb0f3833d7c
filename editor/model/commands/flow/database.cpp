/*
 * Translates database loading, cell access and the load mask between line text and structs. A
 * line's type or version decides which layout a read expects, and a write puts the fields back in
 * that order beside a summary. Resource columns have a small text form of their own, and animation
 * pairs are filtered both on reading and on writing.
 */
#include "editor/model/commands/flow/database.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

using ResourceColumn = CreateDatabase::ResourceColumn;

/// "column.kind;column.kind"
std::vector<ResourceColumn> parseResourceColumns(const FCString& text) {
    std::vector<ResourceColumn> columns;
    for (const std::string_view item : Fields(text, ";")) {
        const Fields parts(item, ".");
        // An empty kind is caught before the conversion to a number, so "3." means column 3 with
        // None.
        const int kind = parts.view(1).empty() ? ResourceColumn::None : parts.toInt(1);
        // Empty items are skipped, and columns past the fourth are dropped.
        if (!item.empty() && std::ssize(columns) < CreateDatabase::kMaxResourceColumns)
            columns.push_back({parts.toInt(0), static_cast<ResourceColumn::Kind>(kind)});
    }
    return columns;
}

FCString resourceColumnsText(const std::vector<ResourceColumn>& columns) {
    FieldWriter writer(';');
    for (const auto& [column, kind] : columns)
        writer(kind == ResourceColumn::None ? joinFields(".", column, "") : joinFields(".", column, int{kind}));
    return writer.text();
}

// Each side is judged alone: {300, 12} becomes {300, -1}.
LoadMask::Pair onlyAnimations(const LoadMask::Pair& pair) {
    const auto checked = [](int id) { return id >= LoadMask::kFirstAnimation ? id : -1; };
    return {checked(pair.enter), checked(pair.leave)};
}

}  // namespace

CreateDatabase CreateDatabase::read(const UxQuilletEditData& line) {
    CreateDatabase command{line.type};
    FCString columns;
    FieldReader reader(line.text);
    reader(command.id);
    // A CMD_CREATEDBINT line of version 0 has no columns field; reading one would swallow the
    // path.
    if (line.type == CMD_CREATEDB || line.version() >= 1)
        reader(field::starred(columns));
    reader(field::rest(command.path));
    command.resourceColumns = parseResourceColumns(columns);
    return command;
}

void CreateDatabase::write(UxQuilletEditData& line) const {
    const FCString columns = resourceColumnsText(resourceColumns);
    const FCString text = FieldWriter()(id, field::starred(columns), field::rest(path)).text();
    // The split must know Shift-JIS, where the second byte of a character can equal a backslash.
    const std::string_view fileName = sjis::split(path, "\\/").back();
    line.set(type, -1, text, concatenate("DBID:", id, " TARGET:", fileName), 0, type == CMD_CREATEDBINT ? 1 : 0);
}

void DatabaseAccess::fields(auto& io, auto& self) {
    io(self.id, self.key);
    for (auto& cell : self.cells)
        io(field::optional(cell));
}

DatabaseAccess DatabaseAccess::read(const UxQuilletEditData& line) {
    auto command = readFields<DatabaseAccess>(line.text);
    command.type = line.type;
    return command;
}

void DatabaseAccess::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("DBID:", id, " KEY:", key);
    for (const Cell& cell : cells) {
        if (!cell.isUsed())
            continue;
        // With column 3 and operand "12", CMD_GETDBINT shows " R12=[3]" and CMD_SETDB " [3]=[12]".
        summary += isReading(type)
                       ? concatenate(type == CMD_GETDBINT ? " R" : " ", cell.operand, "=[", cell.column, "]")
                       : concatenate(" [", cell.column, "]=[", cell.operand, "]");
    }
    line.set(type, -1, writeFields(*this), summary, 0, 0);
}

LoadMask LoadMask::read(const UxQuilletEditData& line) {
    std::vector<Pair> stored;
    FieldReader reader(line.text);
    if (line.version() >= 1) {
        reader(field::list(stored, kPairCount));
    } else {
        // Version 0 holds a single id behind a switch: nonzero and 300 give {-1, 300}, zero and
        // 300 give {300, -1}.
        const bool leaves = parseInt(reader.next()) != 0;
        Pair& pair = stored.emplace_back();
        reader(leaves ? pair.leave : pair.enter);
    }

    LoadMask mask;
    for (const Pair& each : stored) {
        if (each.namesAnimation())
            mask.pairs.push_back(onlyAnimations(each));
    }
    return mask;
}

void LoadMask::write(UxQuilletEditData& line) const {
    FieldWriter writer;
    // The line has eight pairs whatever the size of `pairs`: missing ones are filled with -1,
    // later ones left out.
    for (int index = 0; index < kPairCount; ++index)
        writer(index < std::ssize(pairs) ? onlyAnimations(pairs[index]) : Pair());
    line.set(kType, -1, writer.text(), concatenate("DLTID:", writer.text()), 0, kVersion);
}
