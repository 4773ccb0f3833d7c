// CMD_SETCLIPPER and CMD_DESTROYCLIPPER, which tie a clipper of CMD_CREATECLIPPER to layers and end it.
#pragma once

#include "editor/model/commands/create_clipper.h"

/// Ties a clipper to one layer, or applies it again to the layers of its range.
struct SetClipper {
    static constexpr CommandType kType = CMD_SETCLIPPER;

    enum class Operation { TieToLayer, Reapply };

    Operation operation = Operation::TieToLayer;
    int id = 0;
    int layer = 0;                                            ///< of TieToLayer
    CreateClipper::Apply apply = CreateClipper::Apply::None;  ///< of Reapply
    bool redraws = false;

    static SetClipper read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

struct DestroyClipper {
    static constexpr CommandType kType = CMD_DESTROYCLIPPER;
    static constexpr int kAllClippers = -1;

    int id = 0;
    bool clearsLayers = false;  ///< the layers that use it forget it
    bool redraws = false;

    static DestroyClipper read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};
