/*
 * Reads and writes the block and subroutine lines of a scenario, and searches the lines for
 * descriptions. A block's flag word carries the number of its text layout, so older layouts can
 * still be read, while a subroutine relies on the line's version. Descriptions are kept in the
 * line's second text, outside the fields.
 */
#include "editor/model/commands/flow/block.h"

#include <bit>

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

// "AB[3]" becomes "AB[4]", and whatever follows the number is dropped. A description without a
// bracket, or with fewer than two bytes before it, is returned unchanged.
FCString countOn(const FCString& description) {
    constexpr std::size_t kShortestTitle = 2;
    const std::string_view text = description;
    // The search must know Shift-JIS, where the byte of "[" can also be the second half of a
    // character.
    const std::size_t bracket = sjis::findLastChar(text, '[');
    if (bracket == sjis::npos || bracket < kShortestTitle)
        return description;
    const std::int64_t number = parseInt(sjis::trimLeft(text.substr(bracket + 1), " "));
    return concatenate(text.substr(0, bracket), "[", number + 1, "]");
}

}  // namespace

void Block::fields(auto& io, auto& self, auto& flags) {
    io(self.id, flags);
    // The flags were filled by the call above when reading, but must already hold the layout when
    // writing.
    const unsigned layout = (flags & kLayoutBits) >> std::countr_zero<unsigned>(kLayoutBits);
    if (layout == 0) {
        io(self.saveComment, field::starred(self.condition));
        return;
    }
    io(self.otherwise, field::starred(self.condition));
    if (layout >= 2)
        io(self.frameId, self.frameFadeTime);
    // Goes last because it takes the whole remainder, separators included.
    io(field::starredRest(self.saveComment));
}

Block Block::read(const UxQuilletEditData& line) {
    Block block;
    // Layouts 0 and 1 have no frame fields, so their blocks keep this -1.
    block.frameId = -1;
    unsigned flags = 0;
    FieldReader reader(line.text);
    fields(reader, block, flags);
    block.temporary = flags & kTemporary;
    block.mosaic = flags & kMosaic;
    block.showsFrame = flags & kShowsFrame;
    block.description = line.text2;
    block.backColour = line.backColour;
    return block;
}

void Block::write(UxQuilletEditData& line) const {
    // A copy, so that clearing the fields of a hidden frame leaves this block as it is.
    Block stored = *this;
    if (!showsFrame)
        stored.frameId = stored.frameFadeTime = 0;
    const unsigned flags = flagWord();
    line.set(kType, id, writeFields(stored, flags), description, flags, kVersion);
    line.backColour = backColour;
}

unsigned Block::flagWord() const {
    constexpr int kHighestFrame = 0xFE;
    // Caps the frame number kept in the flags: 300 becomes 254.
    const int frame = showsFrame ? std::min(frameId, kHighestFrame) : 0;
    // Temporary wins when both are set, and the mosaic bit is then not stored.
    const unsigned kind = temporary ? kTemporary : mosaic ? kMosaic : 0u;
    return kind | (showsFrame ? kShowsFrame : 0u) | field::bit(kFrameBits, frame).packed() |
           field::bit(kLayoutBits, kVersion).packed();
}

void Subroutine::fields(auto& io, auto& self, int version) {
    io(self.id);
    if (version >= 1)
        io(field::flags(field::bit(0x1, self.exported)));
}

Subroutine Subroutine::read(const UxQuilletEditData& line) {
    auto subroutine = readFields<Subroutine>(line.text, line.version());
    subroutine.eLine = static_cast<int>(line.flags);
    subroutine.description = line.text2;
    return subroutine;
}

void Subroutine::write(UxQuilletEditData& line) const {
    line.set(kType, id, writeFields(*this, kVersion), description, eLine, kVersion);
}

std::optional<FCString> targetDescription(LineSpan lines, CommandType type, int id) {
    std::int64_t current = 0;
    for (const UxQuilletEditData& line : lines) {
        if (line.type != type)
            continue;
        // A negative param means one more than the previous ID, counting from 0. Params of -1, 5
        // and -1 give the IDs 1, 5 and 6.
        current = line.param >= 0 ? line.param : current + 1;
        if (current == id)
            return line.text2;
    }
    return std::nullopt;
}

std::optional<FCString> nextBlockDescription(LineSpan lines, int row) {
    // Searches upwards from the line before `row`, and a row past the end starts at the last line.
    // Temporary blocks are skipped, so they don't advance the numbering.
    for (row = std::min<int>(row, std::ssize(lines)) - 1; row >= 0; --row) {
        if (lines[row].type == CMD_BLOCK && !(lines[row].flags & Block::kTemporary))
            return countOn(lines[row].text2);
    }
    return std::nullopt;
}
