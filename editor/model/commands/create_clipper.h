// CMD_CREATECLIPPER.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Makes a grey picture the mask of a range of layers.
struct CreateClipper {
    static constexpr CommandType kType = CMD_CREATECLIPPER;
    static constexpr int kClipperCount = 8;
    /// Names of a view-sized clipper that is filled with one value, and has no file.
    static constexpr const char* kPlainNames[] = {"0x00", "0xFF"};

    /// Which of the layers that exist already get the clipper.
    enum class Apply { None, ToUnclipped, ToClipped, ToAll };

    int id = 0;
    Apply apply = Apply::None;
    bool forEvent = false;
    bool redraws = false;
    int firstLayer = 0;
    int lastLayer = 0;
    FCString file;  ///< relative to the game, or "0x00" or "0xFF" for a plain mask

    static CreateClipper read(const UxQuilletEditData& line);
    /// Throws FieldSeparatorException for a file name that holds a comma.
    void write(UxQuilletEditData& line) const;
    bool isPlainName() const;
    static void fields(auto& io, auto& self);
};
