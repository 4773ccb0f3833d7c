/*
 * Sorts a scene's lines into fixed categories by command type and keeps one line for each distinct
 * label. buildReuseIndex() calls entriesOf() once per category and leaves out the empty ones.
 */
#include "editor/model/scene/reuse_index.h"

#include <algorithm>
#include <unordered_set>

#include "editor/model/scene/line_texts.h"

namespace {

struct Category {
    const char* title;
    std::initializer_list<CommandType> types;
};

// The groups come out in this order. A command in no category is not offered, and one in two
// categories would be listed under both.
const Category kCategories[] = {
    {"> ＣＧ表示", {CMD_DRAW, CMD_DRAWLAYER, CMD_DRAWZOOM}},
    {"> レイヤー処理",
     {CMD_ENTERHANDYCAM, CMD_LEAVEHANDYCAM, CMD_CTRLHANDYCAM, CMD_BILLBOARD, CMD_STILL, CMD_ENTERSTILL, CMD_LEAVESTILL,
      CMD_ENTERMOVE, CMD_LEAVEMOVE, CMD_ZOOMSNAP}},
    {"> ブロック/シーン移動", {CMD_BLOCK, CMD_JUMP, CMD_CALL, CMD_FUNC}},
    {"> キャラ表示",
     {CMD_ENTERCHARACTERS, CMD_PREPAREMOVECHARACTERS, CMD_EXECMOVECHARACTERS, CMD_EXITMOVECHARACTERS, CMD_C_ENTER,
      CMD_C_MOVE, CMD_LOCALPOSCORRECT, CMD_CORRECTCHARACTER, CMD_SETDONEFLAG}},
    {"> カメラ関連",
     {CMD_ENTERCLIPVIEW, CMD_LEAVECLIPVIEW, CMD_ENTERCAMERA, CMD_LEAVECAMERA, CMD_ENTERMESLINK, CMD_LEAVEMESLINK,
      CMD_SETCAMERA}},
};

std::vector<ReuseEntry> entriesOf(const Category& category, std::span<const UxQuilletEditData> lines) {
    std::vector<ReuseEntry> entries;
    std::unordered_set<FCString> labels;
    for (const UxQuilletEditData& line : lines) {
        if (std::ranges::count(category.types, line.type) == 0)
            continue;
        // The label decides what counts as the same, so lines that differ only in something
        // describe() doesn't show become one entry.
        if (const FCString label = describe(line); labels.insert(label).second)
            entries.push_back({label, line});
    }
    // Sorting comes after the duplicates are dropped, so that scene order decides which line
    // stays. Labels are unique by then, and an unstable sort can't change the result.
    std::ranges::sort(entries, {}, &ReuseEntry::label);
    return entries;
}

}  // namespace

std::vector<ReuseGroup> buildReuseIndex(std::span<const UxQuilletEditData> lines) {
    std::vector<ReuseGroup> groups;
    for (const Category& category : kCategories) {
        std::vector<ReuseEntry> entries = entriesOf(category, lines);
        // Taken before the entries are moved into the group.
        const int count = static_cast<int>(entries.size());
        if (count > 0)
            groups.push_back({FCString::format("%s(%d)", category.title, count), std::move(entries)});
    }
    return groups;
}
