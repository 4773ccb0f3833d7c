// One filter of a layer filter command, and lists of them.
#pragma once

#include <span>
#include <vector>

#include "lib/core/text/string.h"

struct LayerFilterEntry {
    enum Type : int { Negative, FlipHorizontally, FlipVertically, Monotone, Blur, Mosaic, SourceColour };

    int id = 0;
    Type type = Negative;
    int first = 0;  ///< what these two mean depends on the type
    int second = 0;
    int width = 0;  ///< not above 0: the whole layer's
    int height = 0;

    bool operator==(const LayerFilterEntry&) const = default;

    static void fields(auto& io, auto& self, bool withId = true) {
        if (withId)
            io(self.id);
        io(self.type, self.first, self.second, self.width, self.height);
    }
    static LayerFilterEntry fromText(TextView text, bool withId);
    FCString toText(bool withId) const;
    /// As a list of filters shows it.
    FCString describe() const;
    /// As the surface copy shows its post filters; empty for an unknown type.
    FCString describeShortly() const;
};

/// "N,entry,...,entry": the count, then the entries' texts. However many the count claims, no more are read than the
/// text holds, and a negative count is none.
std::vector<FCString> readLayerFilterList(TextView text);
/// Throws FieldSeparatorException for an entry with a comma.
FCString layerFilterListText(std::span<const FCString> entries);
/// The short descriptions of a list's entries, joined by ",".
FCString describeLayerFilters(TextView listText, bool withId);
