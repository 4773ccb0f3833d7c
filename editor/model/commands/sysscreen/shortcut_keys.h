// The game's keyboard shortcuts: sixteen on one line, or one with its parameters.
#pragma once

#include <array>
#include <limits>

#include "editor/model/scene/edit_data.h"

/// Up to sixteen keys, each with an action and an operation mask.
struct DefineKeys {
    static constexpr CommandType kType = CMD_DEFKEY;
    static constexpr int kRows = 16;

    struct Row {
        int key = -1;
        int action = -1;
        int mask = 1;

        bool operator==(const Row&) const = default;
        static void fields(auto& io, auto& self) { io(self.key, self.action, self.mask); }
    };

    std::array<Row, kRows> rows;

    static DefineKeys read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// One key, with the parameters of its action and the situations in which it works.
struct DefineKey {
    static constexpr CommandType kType = CMD_DEFKEY1;
    static constexpr int kVersion = 2;
    static constexpr int kCallBase = 1000000;                                       ///< plus the block that is called
    static constexpr int kLastBlock = std::numeric_limits<int>::max() - kCallBase;  ///< that a call can name

    enum Option : unsigned {
        WhileMessageWaits = 0x1,
        WhileStringSelect = 0x2,
        WhileItemSelect = 0x4,
        ClearsShortcuts = 0x80,
    };

    int key = -1;
    int action = -1;
    unsigned options = WhileMessageWaits;
    std::array<int, 4> parameters{};
    FCString text;  ///< stored with ";" in place of ","

    bool callsBlock() const { return action >= kCallBase; }
    /// The action that calls the block; the largest blocks share the largest action.
    static int callAction(int block);

    static DefineKey read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};
