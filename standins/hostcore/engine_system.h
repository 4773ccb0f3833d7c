// The engine's system object over the running game, which it hands to a plug-in.
#pragma once

#include <map>
#include <vector>

#include "mod006/lib/host/engine_system.h"

class EngineSystem final : public QuilletSystem {
public:
    explicit EngineSystem(FCScenario& scenario);

    FCScenario* scenarioPtr() override { return &scenario_; }
    void createCgFilename(FCString& out, int cg) override;
    void billboard(int layer, int cg, int x, int y, int time, int effect, int level, int colourKey, int flags,
                   int option1, int option2, int option3, int width, int height, int option4, int option5) override;
    void billboard(int layer, const char* path, int x, int y, int time, int effect, int level, int colourKey, int flags,
                   int option1, int option2, int option3, int width, int height, int option4, int option5,
                   int decode) override;
    void billboardSize(int layer, int cg, int option, int x, int y, int width, int height, int time, int effect,
                       int level, int colourKey, int flags, int option2) override;
    void removeBillboardEx(int layer, unsigned long redraw, unsigned long time, const char* effect) override;

    void update(int layer) override;
    void tmFade(unsigned long ms, int layer1, int level1, int layer2, int level2, int layer3, int level3, int layer4,
                int level4) override;
    void tmInitFade(int group) override;
    void tmPrepareFade(int group, unsigned long ms, int layer, int level, unsigned long options) override;
    void tmExecFade(int group, bool wait) override;
    void tmInitMove(int group) override;
    void tmPrepareMove(int group, int layer, unsigned long ms, int x, int y, int curve) override;
    void tmExecMove(int group, bool wait) override;
    void tmMoveEngine(int group, unsigned long ms, int layer1, int x1, int y1, int curve1, int layer2, int x2, int y2,
                      int curve2, int layer3, int x3, int y3, int curve3, int layer4, int x4, int y4, int curve4,
                      bool wait) override;
    void showLayer(int layer1, int layer2, int layer3, int layer4, int layer5, int layer6) override;
    void hideLayer(int layer1, int layer2, int layer3, int layer4, int layer5, int layer6) override;

    int cmdLid2lid(int logicalLayer) override;
    int getCgCryptParam(int, int) override { return 0; }
    void openURL(const char* address, const char* options) override;
    int getTwitterTimeLine(FCString& out, const char* account, const char* consumerKey, const char* consumerSecret,
                           const char* application) override;

private:
    struct Fade {
        int layer, level;
    };
    struct Move {
        int layer, x, y;
    };

    /// Shows a loaded picture as the options ask: cut to a size, at a level.
    void place(int layer, int x, int y, int effect, int level, int width, int height);
    void fadeTo(int layer, int level);
    void moveTo(int layer, int x, int y);
    void redraw();

    FCScenario& scenario_;
    std::map<int, std::vector<Fade>> fades_;
    std::map<int, std::vector<Move>> moves_;
};
