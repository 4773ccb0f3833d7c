/*
 * Turns a stored flag word and file name into a cursor and back. A standard cursor carries no file
 * name in either direction, and flag bits other than kStandard are not kept.
 */
#include "editor/model/commands/sysscreen/mouse_cursor.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr unsigned kStandard = 0x1;

}  // namespace

MouseCursor MouseCursor::read(const UxQuilletEditData& line) {
    MouseCursor cursor;
    unsigned flags = 0;
    FieldReader{line.text}(flags, cursor.file);
    cursor.standard = (flags & kStandard) != 0;
    // Drops a name stored beside the flag, so that the file is set only for a cursor of its own.
    if (cursor.standard)
        cursor.file.clear();
    return cursor;
}

void MouseCursor::write(UxQuilletEditData& line) const {
    const FCString text = FieldWriter()(standard ? kStandard : 0u, standard ? TextView() : TextView(file)).text();
    line.set(kType, -1, text, standard ? TextView("標準矢印カーソル") : TextView(file), 0, 0);
}
