// CMD_ACTION.
#pragma once

#include "editor/model/commands/action_call.h"
#include "editor/model/scene/edit_data.h"

class Definitions;

/// Runs one action. Unlike an attached action's text, the line's has the action's number without its name.
struct RunAction {
    static constexpr CommandType kType = CMD_ACTION;

    ActionCall call;
    FCString summary;

    static RunAction read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    /// Renews the summary. `entry` is the catalogue's text that was chosen; when empty, the number's first is taken.
    void describe(Definitions& definitions, const FCString& entry = {});
};
