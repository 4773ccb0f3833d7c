// What the command line and Stagora.ini say about this run.
#pragma once

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

struct StartOptions {
    enum LayoutMode { NoLayout, PositionLayout, Layouter };
    enum class ImeControl { Detach, Disable, HideStatus, Leave };
    static constexpr int kLargestView = 16384;

    static StartOptions read(TextView commandLine);

    bool isLayoutEditor() const { return layoutMode != NoLayout; }
    FCString instanceName() const;
    FCString windowClass() const;
    FCString systemDataFile() const { return instanceName() + ".system.dat"; }
    /// Empty without a user folder.
    FCString configPath() const;

    int layoutMode = NoLayout;  ///< the switch E; numbers beyond the named ones run the entry of PositionLayout
    int editorKind = 0;         ///< the switch P
    FCString editorTitle;       ///< the switch C
    FCString userFolder;        ///< empty, or with its backslash

    FCString gameClass;
    FCString title;
    FCSize viewSize{800, 600};
    int snapDistance = 0;
    int displayPreset = 0;
    bool quiet = false;
    bool debug = false;

    FCString scenario;
    FCString entry;
    unsigned scenarioStackBytes = 0;

    ImeControl imeControl = ImeControl::HideStatus;
    bool remembersMaximized = false;
    bool resizable = false;
    int resizeMode = 0;
    bool asksBeforeClosing = true;

    FCString productTitle;
    FCString productUrl;
    FCString copyright;
};
