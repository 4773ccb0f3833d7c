// Lines that only say something to the author: comments, separators, system texts and unconverted source.
#pragma once

#include "editor/model/scene/edit_data.h"

struct Comment {
    static constexpr CommandType kType = CMD_COMMENT;

    FCString body;
    bool printed = false;  ///< in the screenplay

    static Comment read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct Separator {
    static constexpr CommandType kType = CMD_SEPARATOR;

    FCString description;

    static Separator read(const UxQuilletEditData& line) { return {line.text}; }
    void write(UxQuilletEditData& line) const { line.set(kType, -1, description, description, 0, 0); }
};

/// The one kind of CMD_SYSTEM line that authors write.
struct SystemText {
    static constexpr CommandType kType = CMD_SYSTEM;

    FCString text;

    static SystemText read(const UxQuilletEditData& line) { return {line.param == 0 ? line.text : FCString()}; }
    void write(UxQuilletEditData& line) const { line.set(kType, 0, text, {}, 0, 0); }
};

/// A line of an old source that could not be converted.
struct DirectLine {
    static constexpr CommandType kType = CMD_DIRECT;
    static constexpr int kVersion = 1;

    bool converts = false;  ///< when its dialog is confirmed
    bool vanishes = false;  ///< once it is converted
    FCString content;

    static DirectLine read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};
