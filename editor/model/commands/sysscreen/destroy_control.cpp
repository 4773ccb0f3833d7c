/*
 * Passes a line through `DestroyControl::fields` both ways and adds a summary that gives the fade
 * in milliseconds, or a cut when it is 0 or less.
 */
#include "editor/model/commands/sysscreen/destroy_control.h"

#include "editor/model/commands/field_io.h"

DestroyControl DestroyControl::read(const UxQuilletEditData& line) {
    return readFields<DestroyControl>(line.text);
}

void DestroyControl::write(UxQuilletEditData& line) const {
    const FCString fade = fadeOut > 0 ? concatenate(", F/O:", fadeOut, "ms") : FCString(", カットアウト");
    line.set(kType, -1, writeFields(*this), concatenate("ctrlID: ", id, fade), 0, 0);
}
