// CMD_DESTROYCTRL.
#pragma once

#include "editor/model/commands/field_io.h"
#include "editor/model/scene/edit_data.h"

/// Destroys a control of the game's interface that was created while it ran.
struct DestroyControl {
    static constexpr CommandType kType = CMD_DESTROYCTRL;

    int id = 0;
    int fadeOut = 0;  ///< ms; 0 or less cuts it out

    static DestroyControl read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self) { io(self.id, field::fixed("0"), self.fadeOut); }
};
