// CMD_LAYERFILTER, which runs a list of image filters over layers.
#pragma once

#include <vector>

#include "editor/model/scene/edit_data.h"

/// The filters are applied from the first to the last; each names its layer.
struct LayerFilter {
    static constexpr CommandType kType = CMD_LAYERFILTER;

    std::vector<FCString> entries;  ///< the text of a LayerFilterEntry with its layer, as stored

    static LayerFilter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// "40:ネガ,左右反転0,0-(全幅x全高),41:ネガ": each layer is named where it changes.
FCString layerFilterSummary(const std::vector<FCString>& entries);
