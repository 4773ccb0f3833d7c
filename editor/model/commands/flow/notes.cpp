/*
 * Reads and writes author notes, taking off and restoring a comment's mark, and unconverted source
 * lines.
 */
#include "editor/model/commands/flow/notes.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

Comment Comment::read(const UxQuilletEditData& line) {
    const std::string_view text = line.text;
    // Skips two whole characters, not bytes, without checking what they are.
    const std::string_view body = text.substr(sjis::next(text, sjis::next(text, 0)));
    // With nothing after those two characters, the whole text becomes the body.
    if (body.empty())
        return {line.text};
    // "//;abc" gives the body "abc" and is printed.
    const bool printed = body.starts_with(';');
    return {body.substr(printed ? 1 : 0), printed};
}

void Comment::write(UxQuilletEditData& line) const {
    line.set(kType, -1, body.empty() ? body : FCString(printed ? "//;" : "//") + body, {}, 0, 0);
    // A staging file keeps the mark only with a text: an empty comment reads back as a printed one.
    line.setBits(UxQuilletEditData::kPlainComment, !printed && !body.empty());
}

void DirectLine::fields(auto& io, auto& self, int version) {
    // Version 0 lines hold only the content, so both switches keep their default of false.
    if (version >= 1)
        io(field::flags(field::bit(0x1, self.converts), field::bit(0x2, self.vanishes)));
    io(field::rest(self.content));
}

DirectLine DirectLine::read(const UxQuilletEditData& line) {
    return readFields<DirectLine>(line.text, line.version());
}

void DirectLine::write(UxQuilletEditData& line) const {
    line.set(kType, -1, writeFields(*this, kVersion), content, 0, kVersion);
}
