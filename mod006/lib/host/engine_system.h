// The engine's system object, as the plug-in sees it: the engine builds it over the running game and passes it in
// the plug-in's entry block. The plug-in and the engine are built from this header with one compiler, and the plug-in
// calls these methods through their virtual table.
#pragma once

#include "lib/core/text/string.h"
#include "mod006/lib/host/viewport_host.h"

class FCScenario;

/// Fades, moves, showing, hiding and redrawing of screen layers.
class UxAsyncSubsystem {
public:
    virtual ~UxAsyncSubsystem() = default;

    /// Shows what was drawn into the layer's surface.
    virtual void update(int layer) = 0;
    /// Four (layer, level 0..16) pairs; a layer of -1 is none.
    virtual void tmFade(unsigned long ms, int layer1, int level1, int layer2, int level2, int layer3, int level3,
                        int layer4, int level4) = 0;
    /// A group's fades are prepared one by one and start together.
    virtual void tmInitFade(int group) = 0;
    virtual void tmPrepareFade(int group, unsigned long ms, int layer, int level, unsigned long options) = 0;
    virtual void tmExecFade(int group, bool wait) = 0;
    virtual void tmInitMove(int group) = 0;
    virtual void tmPrepareMove(int group, int layer, unsigned long ms, int x, int y, int curve) = 0;
    virtual void tmExecMove(int group, bool wait) = 0;
    /// Four (layer, x, y, curve) groups; a layer of -1 is none.
    virtual void tmMoveEngine(int group, unsigned long ms, int layer1, int x1, int y1, int curve1, int layer2, int x2,
                              int y2, int curve2, int layer3, int x3, int y3, int curve3, int layer4, int x4, int y4,
                              int curve4, bool wait) = 0;
    /// Up to six layers; -1 is none.
    virtual void showLayer(int layer1, int layer2, int layer3, int layer4, int layer5, int layer6) = 0;
    virtual void hideLayer(int layer1, int layer2, int layer3, int layer4, int layer5, int layer6) = 0;
};

/// The running game, its pictures and its layers.
class UxAdvSystem {
public:
    virtual ~UxAdvSystem() = default;

    virtual FCScenario* scenarioPtr() = 0;
    virtual void createCgFilename(FCString& out, int cg) = 0;
    /// Shows the picture on the layer with its top left at (x, y): after x and y, the fade time, the transition, the
    /// level 0..16, the colour key, the load flags and seven options.
    virtual void billboard(int layer, int cg, int x, int y, int time, int effect, int level, int colourKey, int flags,
                           int option1, int option2, int option3, int width, int height, int option4, int option5) = 0;
    virtual void billboard(int layer, const char* path, int x, int y, int time, int effect, int level, int colourKey,
                           int flags, int option1, int option2, int option3, int width, int height, int option4,
                           int option5, int decode) = 0;
    /// An empty drawable layer of that size; flag 0x20 gives it an 8-bit surface, which text areas draw into.
    virtual void billboardSize(int layer, int cg, int option, int x, int y, int width, int height, int time, int effect,
                               int level, int colourKey, int flags, int option2) = 0;
    virtual void removeBillboardEx(int layer, unsigned long redraw, unsigned long time, const char* effect) = 0;
};

class QuilletSystem : public UxAdvSystem, public UxAsyncSubsystem {
public:
    /// Layers above this are none.
    static constexpr int kLastScreenLayer = 207;

    /// The screen layer of a logical layer number.
    virtual int cmdLid2lid(int logicalLayer) = 0;
    /// What the picture's file is decoded with, passed on unread with its path.
    virtual int getCgCryptParam(int cg, int option) = 0;
    /// Opens the page or file outside the game.
    virtual void openURL(const char* address, const char* options) = 0;
    /// The account's time line of the service, in `out`.
    virtual int getTwitterTimeLine(FCString& out, const char* account, const char* consumerKey,
                                   const char* consumerSecret, const char* application) = 0;

    /// The game screen's holder.
    UxViewportHost viewportHost;
};

/// What the engine passes to the plug-in's `entry`: four 32-bit words.
struct EntryBlock {
    enum Command { Start = 0, Stop = 1, Run = 2 };
    static constexpr int kVersion = 1;

    QuilletSystem* host;
    int unread;
    int version;
    int command;
};
static_assert(sizeof(EntryBlock) == 16);

using PlugInEntry = int (*)(EntryBlock* block);
