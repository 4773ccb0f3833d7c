#include "editor/lineedit/line_cells.h"

#include <algorithm>

#include "editor/model/scene/line_family.h"
#include "editor/model/scene/line_texts.h"
#include "lib/core/system/drawing.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr COLORREF kSelectedSuppressedTint = 0xE0C0F0;

FCString shortenedSpeaker(const FCString& summary) {
    constexpr std::size_t kTooLong = 20;
    constexpr int kHeadCharacters = 5;
    constexpr std::size_t kTailBytes = 11;

    const std::string_view text = summary;
    if (text.size() < kTooLong)
        return summary;
    std::size_t headEnd = 0;
    for (int taken = 0; taken < kHeadCharacters; ++taken)
        headEnd = sjis::next(text, headEnd);
    std::size_t tailStart = text.size() - kTailBytes;
    if (sjis::isTrailAt(text, tailStart))
        ++tailStart;
    return FCString(text.substr(0, headEnd)) + ".." + text.substr(tailStart);
}

COLORREF orUsual(ListColour colour, COLORREF usual) {
    return colour == kNoListColour ? usual : colour;
}

}  // namespace

LineCells::LineCells(const LineListColours& colours) : configured_(colours) {
    palette_.messageText = colours.messageText;
    std::copy_n(colours.tabBacks.begin(), std::min(colours.tabBacks.size(), palette_.depthShades.size()),
                palette_.depthShades.begin());
}

FCString LineCells::text(const UxQuilletEditData& line, int row, int column) const {
    switch (column) {
        case kRowNumberColumn: return FCString::format("%05d", row);
        case kTypeColumn: return FCString::format("%d", line.type);
        case kSummaryColumn: return line.type == CMD_MESSAGE ? shortenedSpeaker(summaryText(line)) : summaryText(line);
        case kDisplayColumn:
            if (hidesParameters && line.mark() == 0 && !isInFamily(line, kOutlineFamily))
                return {};
            return displayText(line, showRawText);
        default: return {};
    }
}

CellColours LineCells::colours(const UxQuilletEditData& line, int column, RowSelection selection) const {
    const CellColours own{orUsual(backgroundColour(line, column, palette_), kUsualBack),
                          orUsual(textColour(line, column, palette_), kUsualText)};
    if (selection == RowSelection::None)
        return own;
    const bool showsState = UxQuilletEditData::columnBit(column) != 0 && palette_.findDepthColour(own.back) < 0;
    if (showsState)
        return own;

    CellColours selected{blendColors(own.back, configured_.selectedBack), configured_.selectedText};
    if (own.back == kSuppressedBackground)
        selected = {blendColors(own.back, kSelectedSuppressedTint), configured_.cursorText};
    else if (selection == RowSelection::Cursor)
        selected = {blendColors(own.back, configured_.cursorBack), configured_.cursorText};
    if (column == kRowNumberColumn)
        selected.text = own.text;
    return selected;
}
