// CMD_CTRLLAYER and CMD_INPUTLAYER, which change how an existing layer behaves.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Adds attributes to a layer, or removes them.
struct LayerAttributes {
    static constexpr CommandType kType = CMD_CTRLLAYER;
    /// The low half of `attributes` adds these, the high half removes them.
    enum Attribute : unsigned {
        kAdditive = 0x1,
        kMask17 = 0x2,
        kMask256 = 0x4,
        kRankMask17 = 0x8,
        kRankMask256 = 0x10,
        kTransform = 0x20,
    };
    static constexpr int kRemovedShift = 16;
    static constexpr unsigned kAddedBits = 0xFFFF;
    /// One of them at most, on each side.
    static constexpr Attribute kMasks[] = {kMask17, kMask256, kRankMask17, kRankMask256};

    int layer = 0;
    unsigned attributes = 0;

    static constexpr unsigned removed(unsigned attribute) { return attribute << kRemovedShift; }

    static LayerAttributes read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Allows or forbids input for a range of layers, or for the layers outside it.
struct LayerInput {
    static constexpr CommandType kType = CMD_INPUTLAYER;
    /// For `first`, the smallest layer; for `last`, the largest.
    static constexpr int kEnd = -1;

    int first = 0;
    int last = 0;
    bool allows = true;
    bool excludesRange = false;

    static void fields(auto& io, auto& self) { io(self.first, self.last, self.allows, self.excludesRange); }
    static LayerInput read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
