/*
 * Picks the text and background colour for one cell of the line list. Once separators are dealt
 * with, backgroundColour asks the column's own rule, then the colour stored in the line, then the
 * shade of its depth, and the first to have an answer wins. An inner step that gives kNoListColour
 * therefore passes the question on; the list's default applies only when nothing is left to ask.
 * textColour settles suppressed lines and messages first, and for other commands mostly takes the
 * colour from the command table.
 */
#include "editor/model/scene/line_colours.h"

#include <algorithm>

#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/scene/line_texts.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;

constexpr ListColour kErrorBackground = 0x0000FF;
constexpr ListColour kChangedBackground = 0xC0C0FF;
constexpr ListColour kUnlinkedBackground = 0x00E0FF;
constexpr ListColour kOtherSubroutineBackground = 0x808080;

constexpr ListColour kSuppressedText = 0x00C0C0;
constexpr ListColour kSuppressedButPrintedText = 0xB0B0B0;
constexpr ListColour kUnnumberedText = 0xFF0000;
constexpr ListColour kNoWaitText = 0xA040A0;
constexpr ListColour kMessageOptionText = 0x800000;
constexpr ListColour kAutoPositionText = 0xA0A0A0;
constexpr ListColour kEmphasisedCommentText = 0xE06060;

// Indexed by the line's mark. Entry 0 stands for an unmarked line and entries 1 to 3 for the marks
// that Highlighter hands out, so a further mark would need an entry here.
constexpr ListColour kMarkColours[] = {kNoListColour, 0xFFFF00, 0x00FF00, 0x00FFFF};
constexpr ListColour kStateShades[Line::kStateColumnCount] = {
    0xCF9080, 0x80CF90, 0xE0E0A0, 0xF0A0F0, 0x8090CF, 0x80D0D0, 0x00FF00, 0x8090CF,
    0xCF9080, 0x8090CF, 0xCF9080, 0x8090CF, 0xCF9080, 0x8090CF, 0xCF9080, 0x8090CF};

constexpr unsigned kNotableMessageOptions = MessageLine::kStartsNewLine | MessageLine::kContinues |
                                            MessageLine::kNoLipMovement | MessageLine::kBalloonControlled |
                                            MessageLine::kInvertsCameraLink | MessageLine::kKeepsVoice |
                                            MessageLine::kBackChannel;

ListColour commandBackground(const Line& line, unsigned columnFlag) {
    const CommandRow* row = commandRow(line.type);
    return row && (row->flags & columnFlag) ? row->backColour : kNoListColour;
}

ListColour summaryBackground(const Line& line) {
    // Suppression is tested first, so a suppressed line with an error shows only the suppressed
    // colour in this column.
    if (line.suppressed())
        return kSuppressedBackground;
    if (line.has(Line::kError))
        return kErrorBackground;
    if (line.stateWord & Line::kUnlinkedSceneChange)
        return kUnlinkedBackground;
    return commandBackground(line, CommandRow::kShadesSummary);
}

ListColour displayBackground(const Line& line) {
    if (line.mark() != 0)
        return markColour(line);
    // The row number and summary cells turn grey for a suppressed line, but this one goes on to
    // the line's own colour or its depth shade. Marks are tested above, so they show on suppressed
    // lines too.
    if (line.suppressed())
        return kNoListColour;
    if (line.type == CMD_FUNC && !Subroutine::read(line).exported)
        return kOtherSubroutineBackground;
    return commandBackground(line, CommandRow::kShadesDisplayText);
}

ListColour columnBackground(const Line& line, int column) {
    switch (column) {
        case kRowNumberColumn:
            if (line.suppressed())
                return kSuppressedBackground;
            return line.has(Line::kChanged) ? kChangedBackground : kNoListColour;
        case kSummaryColumn: return summaryBackground(line);
        case kDisplayColumn: return displayBackground(line);
        default:
            const unsigned bit = Line::columnBit(column);
            // The same bit is looked up twice: `has` tells whether the line has this state column
            // at all, and stateWord then chooses the error colour over the column's shade. Column
            // 1 takes shade 0 and column 16 takes shade 15.
            if (!line.has(bit))
                return kNoListColour;
            return line.stateWord & bit ? kErrorBackground : kStateShades[column - 1];
    }
}

bool isUnnumberedMessage(const Line& line) {
    // From version 2 a flag decides; in older lines the message id does.
    if (line.version() >= 2)
        return line.flags & MessageLine::kIsUnnumbered;
    return MessageFields(line).messageId() == MessageLine::kUnnumbered;
}

ListColour messageTextColour(const Line& line, int column, const LinePalette& palette) {
    if (column == kRowNumberColumn && isUnnumberedMessage(line))
        return kUnnumberedText;
    if (column == kSummaryColumn) {
        const unsigned options = optionBits(line);
        // A message that has both kNoWait and a notable option gets the colour for kNoWait.
        if (options & MessageLine::kNoWait)
            return kNoWaitText;
        if (options & kNotableMessageOptions)
            return kMessageOptionText;
    }
    return palette.messageText;
}

}  // namespace

ListColour LinePalette::depthColour(int depth) const {
    return depthShades[depth >= 0 && depth <= Line::kMaxDepth ? depth : 0];
}

int LinePalette::findDepthColour(ListColour colour) const {
    // Depths can share a shade. By default 7 and 8 are both 0xC0C0B0 and the search gives 7, so a
    // depth need not survive the way to a colour and back.
    const auto found = std::ranges::find(depthShades, colour);
    return found == depthShades.end() ? -1 : static_cast<int>(found - depthShades.begin());
}

ListColour markColour(const UxQuilletEditData& line) {
    return kMarkColours[line.mark()];
}

ListColour backgroundColour(const UxQuilletEditData& line, int column, const LinePalette& palette) {
    if (line.type == CMD_SEPARATOR)
        return commandRow(line.type)->backColour;
    if (const ListColour colour = columnBackground(line, column); colour != kNoListColour)
        return colour;
    // The line stores its three colour bytes in the opposite order from ListColour. Swapping all
    // four bytes and dropping the lowest turns 0x00112233 into 0x33221100 and then into
    // 0x00332211.
    if (line.backColour != Line::kNoBackColour)
        return __builtin_bswap32(static_cast<ListColour>(line.backColour)) >> 8;
    // Depth 0 is left to the list's default, although the palette has a shade for it. The summary
    // column is never shaded by depth.
    if (line.type != CMD_FUNC && line.depth() > 0 && column != kSummaryColumn)
        return palette.depthColour(line.depth());
    return kNoListColour;
}

ListColour textColour(const UxQuilletEditData& line, int column, const LinePalette& palette) {
    const CommandRow* row = commandRow(line.type);
    if (!row)
        return kNoListColour;
    if (line.suppressed() && line.type != CMD_SEPARATOR) {
        const bool printed = line.type == CMD_MESSAGE && (line.flags & MessageLine::kPrintWhenSuppressed);
        return printed ? kSuppressedButPrintedText : kSuppressedText;
    }
    switch (line.type) {
        case CMD_MESSAGE: return messageTextColour(line, column, palette);
        case CMD_C_ENTER:
            return column == kSummaryColumn && optionBits(line) & kAutoPositionOption ? kAutoPositionText
                                                                                      : row->textColour;
        case CMD_COMMENT:
            return column == kDisplayColumn && !line.has(Line::kPlainComment) ? kEmphasisedCommentText
                                                                              : row->textColour;
        case CMD_BLOCK:
        case CMD_JUMP:
        case CMD_QUESTION: return column == kDisplayColumn ? kNoListColour : row->textColour;
        default: return row->textColour;
    }
}
