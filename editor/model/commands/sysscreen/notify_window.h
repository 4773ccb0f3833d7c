// CMD_DEFNOTIFY.
#pragma once

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// The picture that one of the game's notify windows shows, and where.
struct NotifyWindow {
    static constexpr CommandType kType = CMD_DEFNOTIFY;

    int id = 0;  ///< 0 to 31, as the list of notify windows has them
    StoredPoint at;
    FCString file;

    static NotifyWindow read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self) { io(self.id, self.at, field::rest(self.file)); }
};
