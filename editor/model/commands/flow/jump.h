// CMD_JUMP, CMD_CALL and CMD_RETURN. An empty condition always holds.
#pragma once

#include <optional>

#include "editor/model/scene/edit_data.h"

/// Goes to a block.
struct Jump {
    static constexpr CommandType kType = CMD_JUMP;
    static constexpr unsigned kFlags = 1;  ///< this command tells its layouts apart by `flags`

    int target = 0;
    FCString condition;
    std::optional<FCString> targetDescription;  ///< for the summary only

    static Jump read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

/// Calls a subroutine.
struct Call {
    static constexpr CommandType kType = CMD_CALL;
    static constexpr int kVersion = 1;

    int target = 0;
    FCString condition;
    FCString assignments;        ///< "R1=2;R3=R1", made before the call
    FCString targetDescription;  ///< for the summary only

    static Call read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

/// Leaves a subroutine.
struct Return {
    static constexpr CommandType kType = CMD_RETURN;
    static constexpr int kVersion = 1;

    FCString condition;

    static Return read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    /// Whether the line says that it has a condition, which the oldest layout never does.
    static bool isMarkedConditional(const UxQuilletEditData& line);
};
