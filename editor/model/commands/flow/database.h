// The commands of the game's reference databases, and CMD_SETLOADMASK.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

inline constexpr int kDatabaseCount = 8;

/// CMD_CREATEDBINT and CMD_CREATEDB: loads a tab-separated text file as a database.
struct CreateDatabase {
    static constexpr int kMaxResourceColumns = 4;

    /// Tells the release step that a column holds ids of resources.
    struct ResourceColumn {
        enum Kind { None = -1, Cg, Dlt, Movie, Music, Wave };

        int column = 0;  ///< 0: the first value after the key
        Kind kind = Cg;
    };

    CommandType type = CMD_CREATEDB;
    int id = 0;
    std::vector<ResourceColumn> resourceColumns{};
    FCString path{};  ///< relative to the project folder

    static CreateDatabase read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_GETDBINT, CMD_GETDB, CMD_SETDBINT and CMD_SETDB: reads or writes columns of the row that has a key.
struct DatabaseAccess {
    static constexpr int kCellCount = 8;

    struct Cell {
        int column = -1;
        /// The expression to set, or the register to read into: its number for CMD_GETDBINT, else as "R12".
        FCString operand = "-1";

        bool isUsed() const { return column >= 0; }
        static void fields(auto& io, auto& self) { io(self.column, self.operand); }
    };

    CommandType type = CMD_GETDB;
    int id = 0;
    FCString key{};
    std::array<Cell, kCellCount> cells{};

    static DatabaseAccess read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);

    static bool isReading(CommandType type) { return type == CMD_GETDB || type == CMD_GETDBINT; }
};

/// The animations that cover the loading of a saved game.
struct LoadMask {
    static constexpr CommandType kType = CMD_SETLOADMASK;
    static constexpr int kVersion = 1;
    static constexpr int kPairCount = 8;
    /// Lower ids are masks that are no animation files, and are stored as -1.
    static constexpr int kFirstAnimation = 256;

    struct Pair {
        int enter = -1;
        int leave = -1;

        static void fields(auto& io, auto& self) { io(self.enter, self.leave); }
        /// A pair without an animation is not read back.
        bool namesAnimation() const { return enter >= kFirstAnimation || leave >= kFirstAnimation; }
    };

    /// Only pairs that name an animation are read.
    std::vector<Pair> pairs;

    static LoadMask read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
