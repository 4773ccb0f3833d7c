// CMD_BLOCK and CMD_FUNC: the places in a scene that other commands go to.
#pragma once

#include <optional>

#include "editor/model/scene/line_queries.h"

/// Opens a numbered part of a scene, at which the game saves.
struct Block {
    static constexpr CommandType kType = CMD_BLOCK;
    static constexpr int kVersion = 2;
    static constexpr int kNextId = -1;  ///< one more than the id of the block before

    /// Of the line's `flags`, and of the text's second field.
    enum Flag : unsigned {
        kTemporary = 0x1,
        kShowsFrame = 0x30,
        kMosaic = 0x40,
        kFrameBits = 0x00FF0000,
        kLayoutBits = 0x0F000000,
    };

    int id = kNextId;
    int otherwise = kNextId;  ///< where to go when the condition does not hold
    FCString condition;       ///< empty: always
    bool temporary = false;   ///< a mere label, at which nothing is saved
    bool mosaic = false;      ///< over the thumbnails of saved games
    bool showsFrame = false;
    int frameId = 0;
    int frameFadeTime = 0;
    FCString saveComment;
    FCString description;
    int backColour = UxQuilletEditData::kNoBackColour;

    static Block read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, auto& flags);

private:
    unsigned flagWord() const;
};

/// The head of a subroutine.
struct Subroutine {
    static constexpr CommandType kType = CMD_FUNC;
    static constexpr int kVersion = 1;
    /// The subroutine with this id runs when a saved game is loaded.
    static constexpr int kLoadRestoreId = 999999;

    int id = 0;
    bool exported = true;
    int eLine = 0;
    FCString description;

    static Subroutine read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};

/// The description of the first CMD_BLOCK or CMD_FUNC line that has the id, given or counted on.
std::optional<FCString> targetDescription(LineSpan lines, CommandType type, int id);

/// The description of the last block above the row that is not temporary, with its closing "[n]" counted on.
std::optional<FCString> nextBlockDescription(LineSpan lines, int row);
