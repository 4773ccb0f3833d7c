// A host that records what the viewer shows, and a fetcher that answers every page alike.
#pragma once

#include <string>
#include <vector>

#include "mod006/viewer/app/kestrum_viewer.h"

/// Records the loading marks and answers the screen's questions; every other call does nothing.
class RecordingHost : public ViewerHost {
public:
    std::uint32_t now = 100000;
    bool shift = false;
    std::vector<std::string> calls;

    FCScenario* scenarioPtr() override { return nullptr; }
    int cmdLid2lid(int logicalLayer) override { return logicalLayer - 700; }
    void createCgFilename(FCString&, int) override {}
    int getCgCryptParam(int, int) override { return 0; }
    void billboard(int layer, int cg, int x, int y, int, int, int, int, int, int, int, int, int, int, int,
                   int) override {
        calls.push_back("show " + std::to_string(layer) + " " + std::to_string(cg) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void billboard(int, const char*, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                   int) override {}
    void billboardSize(int, int, int, int, int, int, int, int, int, int, int, int, int) override {}
    void removeBillboardEx(int layer, unsigned long, unsigned long, const char*) override {
        calls.push_back("remove " + std::to_string(layer));
    }
    void update(int) override {}
    void tmFade(unsigned long, int, int, int, int, int, int, int, int) override {}
    void tmInitFade(int) override {}
    void tmPrepareFade(int, unsigned long, int, int, unsigned long) override {}
    void tmExecFade(int, bool) override {}
    void tmInitMove(int) override {}
    void tmPrepareMove(int, int, unsigned long, int, int, int) override {}
    void tmExecMove(int, bool) override {}
    void tmMoveEngine(int, unsigned long, const int (&)[16], bool) override {}
    void showLayer(int, int, int, int, int, int) override {}
    void hideLayer(int, int, int, int, int, int) override {}
    void openURL(const char*, const char*) override {}
    int getTwitterTimeLine(FCString&, const char*, const char*, const char*, const char*) override { return -1; }
    FCRect layerRect(int layer) override { return FCRect(layer * 10, 300, layer * 10 + 232, 366); }
    bool shiftHeld() override { return shift; }
    std::uint32_t tickCount() override { return now; }
};

/// Answers every page with the same text and counts the requests by address.
class PageFetcher : public Fetcher {
public:
    bool fetchText(const FetchRequest& request, FCString& out) override {
        urls.push_back(std::string(request.url.view()));
        out = "page";
        return true;
    }
    std::unique_ptr<UxByteStream> fetchBytes(const FetchRequest&) override { return nullptr; }
    std::vector<std::string> urls;
};
