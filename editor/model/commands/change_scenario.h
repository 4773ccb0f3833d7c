// CMD_CHANGESCENARIO.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Moves the game to another scene, if the condition holds.
struct ChangeScenario {
    static constexpr CommandType kType = CMD_CHANGESCENARIO;
    static constexpr unsigned kFlags = 2;  ///< this command tells its layouts apart by `flags`
    static constexpr int kVersion = 2;

    enum class Mode { Name, StringRegister, Database, Unknown };

    Mode mode = Mode::Name;
    FCString target;
    FCString condition;  ///< empty: always

    static ChangeScenario read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, unsigned layout);

    /// The layout that holds nothing but the target, with a note after ";".
    static bool hasOldestLayout(const UxQuilletEditData& line) { return static_cast<int>(line.flags) <= 0; }
    FCString shownCondition() const;
};
