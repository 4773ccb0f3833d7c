// ruzed's settings, which live in the user's registry, and the output text that they shape.
#pragma once

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

struct RuzedSettings {
    static constexpr int kLeastDragArea = 4;

    /// Stored by these numbers, which are also the ids of their radio buttons.
    enum OutputMode { Position = 1005, PositionAndSize = 1006, ClientSideMap = 1007 };

    int outputMode = PositionAndSize;
    bool bracketed = false;
    bool showsInfo = true;
    int dragArea = kLeastDragArea;  ///< half the side of the boxes that grab a corner
    int stepX = 1;
    int stepY = 1;
    FCString currentDir;

    bool operator==(const RuzedSettings&) const = default;

    void loadRegistrySettings();
    void saveRegistrySettings() const;
    void raiseToLimits();

    /// The line that goes to the clipboard.
    FCString outputText(const FCRect& area) const;
};
