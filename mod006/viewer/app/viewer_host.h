// What the viewer asks of the engine that runs the game: the scenario, the screen's layers and pictures, their fades
// and moves, outside pages and the time line. The plug-in forwards each call to the engine's system object; tests
// record them.
#pragma once

#include <cstdint>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

class FCScenario;

class ViewerHost {
public:
    virtual ~ViewerHost() = default;

    virtual FCScenario* scenarioPtr() = 0;
    /// The screen layer of a logical layer; above 207 when it has none.
    virtual int cmdLid2lid(int logicalLayer) = 0;
    virtual void createCgFilename(FCString& out, int cg) = 0;
    virtual int getCgCryptParam(int cg, int zero) = 0;
    virtual void billboard(int layer, int cg, int x, int y, int a, int b, int c, int d, int e, int f, int g, int h,
                           int i, int j, int k, int l) = 0;
    virtual void billboard(int layer, const char* path, int x, int y, int a, int b, int c, int d, int e, int f, int g,
                           int h, int i, int j, int k, int l, int m) = 0;
    virtual void billboardSize(int layer, int zero1, int zero2, int x, int y, int width, int height, int a, int b,
                               int c, int d, int e, int f) = 0;
    virtual void removeBillboardEx(int layer, unsigned long mode, unsigned long zero, const char* none) = 0;
    virtual void update(int layer) = 0;
    virtual void tmFade(unsigned long ms, int layer1, int level1, int layer2, int level2, int layer3, int level3,
                        int layer4, int level4) = 0;
    virtual void tmInitFade(int group) = 0;
    virtual void tmPrepareFade(int group, unsigned long ms, int layer, int level, unsigned long zero) = 0;
    virtual void tmExecFade(int group, bool wait) = 0;
    virtual void tmInitMove(int group) = 0;
    virtual void tmPrepareMove(int group, int layer, unsigned long ms, int x, int y, int curve) = 0;
    virtual void tmExecMove(int group, bool wait) = 0;
    /// Four (layer, x, y, curve) groups; a layer of -1 is none.
    virtual void tmMoveEngine(int group, unsigned long ms, const int (&moves)[16], bool wait) = 0;
    virtual void showLayer(int l1, int l2, int l3, int l4, int l5, int l6) = 0;
    virtual void hideLayer(int l1, int l2, int l3, int l4, int l5, int l6) = 0;
    virtual void openURL(const char* address, const char* none) = 0;
    virtual int getTwitterTimeLine(FCString& out, const char* account, const char* consumerKey,
                                   const char* consumerSecret, const char* application) = 0;

    // Of the game screen itself.

    /// The screen rectangle of a layer.
    virtual FCRect layerRect(int layer) = 0;
    virtual bool shiftHeld() = 0;
    /// Milliseconds; wraps after 49 days.
    virtual std::uint32_t tickCount() = 0;
};
