/*
 * Works out the text and the two colours of one cell of the line list, without painting anything.
 * Text comes from the line's type, summary or parameters, depending on the column. Colours start
 * from the line's own, with the usual ones where it has none, are then blended with the selection,
 * and are last checked for legibility. Only the two public flags change after construction, and
 * they affect text alone.
 */
#include "editor/lineedit/line_cells.h"

#include <algorithm>

#include "editor/model/scene/line_family.h"
#include "editor/model/scene/line_texts.h"
#include "lib/core/system/drawing.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr COLORREF kSelectedSuppressedTint = 0xE0C0F0;

// Keeps five characters from the front and at most 11 bytes from the end. A name of 24 bytes in
// double-byte characters gives 10 bytes, two dots and 10 bytes, as byte 13 is a trail byte and the
// tail starts at 14.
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
    // The tail cannot overlap the head: it starts at byte 9 or later, and if five double-byte
    // characters fill bytes 0 to 9, byte 9 is a trail byte and is skipped.
    std::size_t tailStart = text.size() - kTailBytes;
    if (sjis::isTrailAt(text, tailStart))
        ++tailStart;
    return FCString(text.substr(0, headEnd)) + ".." + text.substr(tailStart);
}

COLORREF orUsual(ListColour colour, COLORREF usual) {
    return colour == kNoListColour ? usual : colour;
}

// Weighted mean from 0 to 255 in which green counts most. kUsualBack has red 232, green 240 and
// blue 255, which gives 239.
int brightness(COLORREF colour) {
    return (3 * GetRValue(colour) + 6 * GetGValue(colour) + GetBValue(colour)) / 10;
}

/// A command's text colour is chosen for its summary cell, and can vanish on another cell or under the selection.
CellColours legible(CellColours colours) {
    constexpr int kDark = 96;
    constexpr int kLight = 160;
    constexpr int kNearlyWhite = 224;
    if (brightness(colours.text) > kNearlyWhite && brightness(colours.back) > kLight)
        colours.text = LineCells::kUsualText;
    else if (brightness(colours.text) < kDark && brightness(colours.back) < kDark)
        colours.text = RGB(0xFF, 0xFF, 0xFF);
    return colours;
}

}  // namespace

LineCells::LineCells(const LineListColours& colours) : configured_(colours) {
    palette_.messageText = colours.messageText;
    // Surplus configured shades are dropped, and where there are too few the palette keeps its own
    // for the remaining depths.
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
        return legible(own);
    // A state cell keeps its exact colour even when selected, as the colour is its only message.
    // One that merely shows a depth shade is blended like the rest.
    const bool showsState = UxQuilletEditData::columnBit(column) != 0 && palette_.findDepthColour(own.back) < 0;
    if (showsState)
        return own;

    CellColours selected{blendColors(own.back, configured_.selectedBack), configured_.selectedText};
    // Tested before the cursor, so a suppressed line stays recognisable on the cursor row too.
    if (own.back == kSuppressedBackground)
        selected = {blendColors(own.back, kSelectedSuppressedTint), configured_.cursorText};
    else if (selection == RowSelection::Cursor)
        selected = {blendColors(own.back, configured_.cursorBack), configured_.cursorText};
    if (column == kRowNumberColumn)
        selected.text = own.text;
    return legible(selected);
}
