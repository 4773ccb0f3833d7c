// The viewer: the posts with their readings, the sixteen graph windows that show them, what it remembers between
// runs, and when it fetches.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "lib/media/surface/surface.h"
#include "mod006/lib/host/engine_system.h"
#include "mod006/lib/items/select_panels.h"
#include "mod006/viewer/data/post.h"
#include "mod006/viewer/fetch/fetch_context.h"

class KestrumViewer;
class UxLyt;
class scobjPrintArea;

/// One graph window. Its frame is on `layer` and its drawing on the layer after it.
struct GraphSlot {
    static constexpr int kWidth = 232, kHeight = 66;
    static constexpr int kFirstInfoCode = 50;

    /// Shows the frame and an empty drawing layer at (x, y).
    void create(int index, int layer, int x, int y);
    void release();
    void createInfoButton(FCPrintArea* helpArea);
    void updateInfoText();
    /// Puts the post in, or takes the shown one out; closes the detail window.
    void attach(MData* post, int fadeTime, bool fade);
    /// The latest reading, the week's graph and the status.
    void draw();
    void drawWeekGraph(const FCRect& rect);
    /// A picture post's picture, shrunk into the window over its drawing.
    void showPicture();
    const char* postName() const;
    /// The start and end of the line from the window to its post's marker; false without a post.
    bool linkLine(bool candidate, FCPoint& from, FCPoint& to) const;

    int index = -1;
    KestrumViewer* owner = nullptr;
    MData* post = nullptr;
    int layer = -2;
    std::unique_ptr<FCLSIConditionPanel> infoButton;
    MData* candidate = nullptr;
};

/// The event that the game sets as it ends, which ends a running fetch; null without a game.
HANDLE stopEventOf(QuilletSystem& host);

class KestrumViewer : public PostContext, public TimeLineSource {
public:
    static constexpr int kSlotCount = 16;
    static constexpr int kPageCount = 20;
    static constexpr int kDefaultPage = 5;
    static constexpr std::uint32_t kDefaultChecks = 32;
    /// Bits of `flags`.
    static constexpr std::uint32_t kAutoLink = 0x1, kEnglishTexts = 0x100;
    static constexpr int kNoStamp = -1;

    /// Where the viewer keeps its page, its ranking options and the outside addresses.
    static constexpr const char* kSettingsFile = "userdata\\Kestrum.settings";

    KestrumViewer(QuilletSystem& host, Fetcher& fetcher);
    ~KestrumViewer() override;

    MData* findPost(int index) override;
    UxTimeCore localNow() const override;
    UxTimeCore utc9Now() const override;
    std::uint32_t ticks() const override;
    void redrawPost(const MData& post) override;
    bool isEnglish() const override { return (flags & kEnglishTexts) != 0; }
    int getTimeLine(FCString& out, const char* account, const char* consumerKey, const char* consumerSecret,
                    const char* application) override;

    /// The page and the ranking options; a page outside the presets and rankings gives the default page.
    void loadSettings();
    /// Keeps the file's other entries.
    void saveSettings() const;
    /// The outside addresses of the settings file, which nothing writes.
    void readAddresses();

    // Fetching: posts that share a page are fetched once in a pass; the marks say which were.

    /// Fetches a post now when a slot shows it or it is always fetched, with the loading mark up meanwhile.
    void refreshPost(MData* post);
    /// Fetches the post whether shown or not, with the loading mark up meanwhile.
    void fetchWithMark(MData& post);
    /// The same as one pass of its own, so that the next single refresh fetches again.
    void refreshAlone(MData* post);
    void fetchPost(MData& post);
    void refreshAll();
    void refreshShown();
    /// The posts whose refresh interval has passed.
    void refreshDue();
    void clearFetchMarks();
    void showLoading(const MData& post);

    GraphSlot* slotOfPost(const MData* post);

    // The run: the screen is built at its start and cleaned at its end, which only the game's end brings.

    /// Reads the language, places the map, and learns the posts and their stored readings.
    void setup();
    /// The loop of input; leaves only by the exception that ends the game, after saving the settings.
    [[noreturn]] void run();
    /// One result of the input wait.
    void handleInput(int code);
    void placeBackground();
    void buildScreen();
    void closeScreen();

    // Graph windows.

    void createSlots();
    /// Flags: 1 take the post out of another slot first, 2 leave the link lines, 4 leave the windows. Returns the
    /// index of the post shown before, -1 for none.
    int assignPost(unsigned assignFlags, GraphSlot& slot, MData* post);
    GraphSlot* slotAt(int x, int y);
    void drawAllSlots();
    void showGraphs(bool on);
    /// The scale of a window's graph by the normalisation; 0: the post's own largest value.
    double graphScaleMax(const GraphSlot& slot) const;
    void drawLinks(bool candidates, const GraphSlot* highlighted);
    void drawSlotLink(const GraphSlot& slot);

    // The map.

    FCPoint mapOrigin() const;
    MData* postAt(int x, int y);
    void showPopup(const MData& post);
    /// Without `now`, only after the hide delay.
    void hidePopup(bool now);
    void scrollMap(int x, int y, unsigned scrollFlags, int time, int curve, const GraphSlot* slot);
    void centerOnSlot(const GraphSlot& slot, int time, const FCRect& rect);
    void dragMap(int dx, int dy);
    FCRect visibleMapRect() const;
    void findAutoLinks(const FCRect& visible);
    void applyAutoLinks();
    void showWindOverlay(bool on);
    void clickWindCheck();
    void clearWindCheck();
    void showBarPicture();
    void showPowerGraph(bool on);
    void clearPowerCheck(bool onlyWithoutPowerPost);

    // The detail window.

    void openDetail(int slot);
    void closeDetail();
    void drawDetail(const GraphSlot& slot, int textLayer);

    QuilletSystem& host() const { return host_; }
    /// The screen layer of a logical layer.
    int screenLayer(int logicalLayer) const { return host_.cmdLid2lid(logicalLayer); }
    /// The screen rectangle of a layer; empty when it is not on the screen.
    FCRect layerRect(int layer) const;
    static bool shiftHeld();

    // Views: which post each slot shows and where the map is scrolled, by page.

    enum PageFlag : std::uint32_t {
        kRedrawSlots = 0x1,
        kDrawLinksAtOnce = 0x2,
        kScrollToView = 0x4,
        kRankByValue = 0x100,
        kRankByChange = 0x200,
        kAscending = 0x8000,
        kCategoryFirst = 0x10000,  ///< categories 0..4 take this bit and the four above it
        kTapWater = 0x800000,
        kRankingRequest = 0x80000000,
    };
    /// Bits of `checks`: items 22..27 from 0x20 down to 0x1, and the ascending order.
    static constexpr std::uint32_t kCheckAscending = 0x10000;
    static constexpr int kFirstRankingPage = 18;

    static FCString viewPath(int page, bool user);
    bool isRankingPage() const { return page == kFirstRankingPage || page == kFirstRankingPage + 1; }
    /// The posts of a ranking in slot order, at most one for each slot.
    std::vector<MData*> rankedPosts(std::uint32_t flags) const;
    void selectPage(std::uint32_t flags, int page, int fadeTime);
    void applyView(const FCString& path, std::uint32_t flags, int fadeTime, int x, int y);
    void saveView(int page) const;
    void fillSlot(GraphSlot& slot, MData* post, std::uint32_t viewFlags, int fadeTime);
    /// A click on a ranking option, items 20..27: the order or a category, then the ranking again.
    void clickRankingOption(int code);
    /// Moves the map so that (x, y) of it is the screen's top left, and makes that the page's position.
    void scrollMapTo(int x, int y, int time);

    /// The posts and links of the factory file, the user's map links instead of its own when the user has a file;
    /// sixteen built-in posts without a factory file.
    void loadPostDefinitions();

    std::array<GraphSlot, kSlotCount> slots;
    PostMap posts;
    std::map<int, std::unique_ptr<LData>> mapLinks;
    std::map<int, std::unique_ptr<LData>> commandLinks;
    std::uint32_t flags = 0;
    int page = -1;
    std::uint32_t checks = kDefaultChecks;
    int fetchStamp = kNoStamp;
    std::array<POINT, kPageCount> pageScroll{};
    FetchSettings fetchSettings;
    /// The addresses of the built-in posts, by index.
    std::map<int, FCString> builtInUrls, builtInPages;
    /// The other outside pages: the help's, the camera's, the seismic map's, and the default update page.
    FCString liveCameraPage, seismicPage, updatePage;

    std::vector<std::unique_ptr<FCLSISharePanel>> markers;
    FCVSurface markerSheet{NoPicture{}};
    /// The screen's buttons and checks by item code.
    std::map<int, std::unique_ptr<FramedPanel>> items;
    int detailSlot = -1;
    std::array<std::unique_ptr<FCLSIPanel2>, 3> detailButtons;
    int savedSlot7Post = -1;
    const GraphSlot* highlightedSlot = nullptr;
    std::uint32_t popupHideTick = 0;
    int popupState = -1;

private:
    FetchContext fetchContext();

    void createBuiltInPosts();

    FramedPanel* item(int code) const;
    FCLSIConditionPanel* check(int code) const;
    int itemState(int code) const;
    void setItemState(int code, int state);
    void enableRankingOptions(bool on);
    /// The current page's button is disabled, so that it cannot be clicked again.
    void enablePageButton(int pageOfButton, bool on);
    void onPointer();
    void onItem(int code);

    enum class Drag { None, Post, Map };
    Drag drag_ = Drag::None;
    MData* draggedPost_ = nullptr;
    FCPoint lastPointer_;
    int idleCount_ = 0;

    QuilletSystem& host_;
    Fetcher& fetcher_;
    std::unique_ptr<scobjPrintArea> helpArea_;
};
