// A host that records what the viewer shows, and a fetcher that answers every page alike.
#pragma once

#include <string>
#include <vector>

#include "mod006/viewer/app/kestrum_viewer.h"
#include "tests/support/services.h"

/// Records the loading marks, pictures, moves and glides; every other call does nothing. The clock and the keys are
/// scripted.
class RecordingHost : public QuilletSystem {
public:
    // Both ends belong to the map, so the range covers 13 layers.
    static constexpr int kFirstMapLayer = 300, kLastMapLayer = 312;
    // One line of text for each recorded call, in the order the calls came; nothing here clears
    // it, so entries from a set-up step stay in front of later ones.
    std::vector<std::string> calls;
    ManualClock clock;
    ScriptedInput input;

    RecordingHost() { clock.now = 100000; }
    // The key is erased by its value, so letting go of a key that is not held does nothing.
    void holdShift(bool held) {
        if (held)
            input.held.insert(VK_SHIFT);
        else
            input.held.erase(VK_SHIFT);
    }

    FCScenario* scenarioPtr() override { return nullptr; }
    /// The map's layers, 300 to 312, are on the screen from 190; the others are not.
    int cmdLid2lid(int logicalLayer) override {
        // Layer 300 gives 190 and 312 gives 202, while 299 gives -401 and 313 gives -387: outside
        // the map, a layer below 700 comes out negative.
        return logicalLayer >= kFirstMapLayer && logicalLayer <= kLastMapLayer ? logicalLayer - kFirstMapLayer + 190
                                                                               : logicalLayer - 700;
    }
    void createCgFilename(FCString&, int) override {}
    int getCgCryptParam(int, int) override { return 0; }
    void billboard(int layer, int cg, int x, int y, int, int, int, int, int, int, int, int, int, int, int,
                   int) override {
        // The layer is written as it was passed in, not mapped through `cmdLid2lid`: layer 190
        // with picture 5 at (10, 20) reads "show 190 5 10,20".
        calls.push_back("show " + std::to_string(layer) + " " + std::to_string(cg) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void billboard(int layer, const char* path, int x, int y, int, int, int, int, int, int, int, int, int, int, int,
                   int, int) override {
        // The path is joined on as a C string, so it must not be null.
        calls.push_back("picture " + std::to_string(layer) + " " + path + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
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
    void tmPrepareMove(int, int layer, unsigned long, int x, int y, int) override {
        // A glide is recorded as it is prepared, so its entry stands whether or not `tmExecMove`
        // follows.
        calls.push_back("glide " + std::to_string(layer) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void tmExecMove(int, bool) override {}
    void tmMoveEngine(int, unsigned long, int layer, int x, int y, int, int, int, int, int, int, int, int, int, int,
                      int, int, int, bool) override {
        calls.push_back("move " + std::to_string(layer) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void showLayer(int, int, int, int, int, int) override {}
    void hideLayer(int, int, int, int, int, int) override {}
    void openURL(const char*, const char*) override {}
    // The timeline text is left as the caller passed it.
    int getTwitterTimeLine(FCString&, const char*, const char*, const char*, const char*) override { return -1; }
};

/// Answers every page with the same text and counts the requests by address.
class PageFetcher : public Fetcher {
public:
    bool fetchText(const FetchRequest& request, FCString& out) override {
        // The address is copied, so the entry outlives the request; a page asked for twice is
        // listed twice.
        urls.push_back(std::string(request.url.view()));
        out = "page";
        return true;
    }
    // Requests for bytes get no stream and leave no entry in `urls`.
    std::unique_ptr<UxByteStream> fetchBytes(const FetchRequest&) override { return nullptr; }
    std::vector<std::string> urls;
};
