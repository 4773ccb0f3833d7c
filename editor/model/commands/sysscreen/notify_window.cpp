/*
 * Reads and writes through the one field list of the type, so both directions share its order; the
 * summary is rebuilt from the fields at each write.
 */
#include "editor/model/commands/sysscreen/notify_window.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/scene/picker_rows.h"

NotifyWindow NotifyWindow::read(const UxQuilletEditData& line) {
    return readFields<NotifyWindow>(line.text);
}

void NotifyWindow::write(UxQuilletEditData& line) const {
    const FCString summary = concatenate(id, ":", notificationName(id), " (", at.x, ",", at.y, ") ", file);
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
