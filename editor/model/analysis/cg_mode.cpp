/*
 * Reads the gallery's tables from text into three vectors that refer to one another by index. A
 * size line empties a table and sets its length; each later line that starts with a digit fills
 * the entry it names, and is dropped if there is none. Thumbnail lines copy the ids out of the
 * groups as they are read, so groups read afterwards do not reach them. Layout lines then place
 * the thumbnails on pages.
 */
#include "editor/model/analysis/cg_mode.h"

#include "editor/model/analysis/screen_values.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/text/tokens.h"

namespace {

/// Null for an index outside the table.
auto* entryAt(auto& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

}  // namespace

bool isCgModeSizeLine(const FCString& line) {
    return line[0] == 'N' || line[0] == 'n';
}

std::vector<CgModeItem> readCgModeItems(const Fields& line) {
    enum { Kind, Id, FirstValue, LastValue = 4, ItemSize };
    std::vector<CgModeItem> items;
    // An item takes five fields, so items start at fields 1, 6, 11 and so on. The fifth is read
    // twice: as the last of `values` and, split at ";", as `list`.
    for (int at = 1; line.has(at); at += ItemSize) {
        CgModeItem& item = items.emplace_back(line.toInt(at + Kind), line.toInt(at + Id));
        readNumbers(item.values, line, at + FirstValue);
        readNumbers(item.list, Fields(line[at + LastValue], ";"));
    }
    return items;
}

void CgModeManagerBase::load(Table table, const FCString& path) {
    if (const std::optional<FCString> text = loadTextIfPresent(path.c_str()))
        parse(table, *text);
}

void CgModeManagerBase::parse(Table table, TextView text) {
    for (const FCString line : KeyValueTable::contentLines(text)) {
        // Must come before the digit test, which would skip the line for its letter. "N.12" split
        // at "." gives 12 as field 1.
        if (isCgModeSizeLine(line))
            resize(table, plausibleCount(Fields(line, ".").toInt(1)));
        else if (!line.startsWithDigit())
            continue;
        else if (table == Table::Groups)
            readGroup(tokensOf(line, "\t"));
        else if (table == Table::Thumbnails)
            readThumbnail(tokensOf(line, "\t"));
        else
            readLayout(tokensOf(line, "\t"));
    }
}

const std::vector<CgModeItem>* CgModeManagerBase::group(int index) const {
    return entryAt(groups_, index);
}

void CgModeManagerBase::resize(Table table, int size) {
    switch (table) {
        case Table::Groups: return groups_.assign(size, {});
        case Table::Thumbnails: return thumbnails_.assign(size, {});
        case Table::Layout: return pages_.assign(size, {});
    }
}

// Appends, so several lines with the same index add up to one group.
void CgModeManagerBase::readGroup(const Fields& line) {
    if (auto* items = entryAt(groups_, line.toInt(0))) {
        for (const CgModeItem& item : readCgModeItems(line))
            items->push_back(item);
    }
}

void CgModeManagerBase::readThumbnail(const Fields& line) {
    CgModeThumbnail* thumbnail = entryAt(thumbnails_, line.toInt(0));
    if (!thumbnail)
        return;
    thumbnail->index = line.toInt(0);
    for (int at = 1; line.has(at); ++at) {
        const auto* items = group(line.toInt(at));
        if (!items)
            continue;
        // Only groups that exist are noted.
        thumbnail->groups.push_back(line.toInt(at));
        for (const CgModeItem& item : *items) {
            // Leaves out characters, and items whose kind is negative.
            if (item.kind > CgModeItem::Character)
                thumbnail->ids.push_back(item.id);
        }
    }
}

void CgModeManagerBase::readLayout(const Fields& line) {
    enum { Page, Thumbnail, FirstValue, FirstId = 7 };
    auto* page = entryAt(pages_, line.toInt(Page));
    CgModeThumbnail* thumbnail = entryAt(thumbnails_, line.toInt(Thumbnail));
    // Checked before anything is written, so a line with an unknown page leaves its thumbnail as
    // it was.
    if (!page || !thumbnail)
        return;
    thumbnail->page = line.toInt(Page);
    readNumbers(thumbnail->layout, line, FirstValue);
    // Fields 2 to 6 are the layout; ids from field 7 on join those that the groups gave.
    for (int at = FirstId; line.has(at); ++at)
        thumbnail->ids.push_back(line.toInt(at));
    page->push_back(line.toInt(Thumbnail));
}
