// One monitor's window and full-screen setting, with its stored form and its description.
#pragma once

#include <array>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"
#include "runtime/display/presentation/display_settings.h"
#include "runtime/display/presentation/monitors.h"

struct WINCNF_ : DisplaySettings {
    enum class Resolution { Unchanged, Automatic, GameWidth, Chosen };
    enum class Scaling { Speed, Balance, Quality, Direct3D };
    /// The values of DPMODE. Any other is an empty setting.
    enum Preset { FixedPreset = -1, ResizablePreset = 1, GameWidthPreset = 2, Direct3DPreset = 3 };

    /// The format's version, then flags, monitor, width, height, filter, the display size and `reserved`.
    void fromText(const FCString& text);
    FCString toText() const;

    /// Keeps `reserved`.
    void clear() { static_cast<DisplaySettings&>(*this) = {}; }
    void setPreset(int preset);

    bool isSet() const { return flags & kMonitorSet; }
    bool isResizable() const { return flags & kResizable; }
    bool keepsAspect() const { return flags & kKeepAspect; }
    void setFlag(unsigned flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
    void setMonitor(int number);

    FCSize resolution() const { return {width, height}; }
    Resolution resolutionMode() const;
    void setResolution(Resolution mode, FCSize size = {});
    void takeResolutionMode(const WINCNF_& other) { setResolution(other.resolutionMode(), resolution()); }
    Scaling scalingKind() const;
    void setScaling(Scaling kind, unsigned direct3DFilter = 0);

    bool needsModeChange(FCSize monitorSize) const;
    /// Settles when the picture is scaled, and to what size so that it keeps its shape in a mode of another aspect.
    void computeDisplaySize(FCSize monitorSize, FCSize gameSize);
    FCString describe(int gameWidth, FCSize monitorSize, bool noShrink) const;

    unsigned reserved = 0;
};

/// By monitor number; entry 0 is unused.
using MonitorSettings = std::array<WINCNF_, UxMonitorManager::kMaxMonitors + 1>;

bool isSameAspect(FCSize a, FCSize b);
/// "800 x 600"
FCString resolutionText(FCSize size);
