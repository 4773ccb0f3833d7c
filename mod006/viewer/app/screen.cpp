// The viewer's screen: the map, the buttons and checks with their help texts, the link bar, the title, and how they
// come in at the start of a run and go at its end.
#include "lib/core/files/path_name.h"
#include "lib/core/text/lyt.h"
#include "mod006/lib/screen/host_screen.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "mod006/viewer/app/text_area.h"
#include "mod006/viewer/app/texts.h"
#include "mod006/viewer/data/stored_data.h"
#include "runtime/display/layers/layer.h"

namespace {

constexpr int kMapLayer = 300, kLinkBar = 302, kTitle = 303, kControlBar = 820, kHelpLayer = 854;
constexpr int kMapCg = 300, kMarkerCg = 305, kLinkBarCg = 318, kCommandCg = 321, kControlBarCg = 360;
constexpr int kTitleJapaneseCg = 335, kTitleEnglishCg = 337;
constexpr COLORREF kBackgroundColour = 0x9E4E4E;
constexpr int kMarkerSize = 14;
constexpr int kFirstCommandCode = 30, kCommandButtons = 12;
constexpr int kFirstPageCode = 70, kPageButtons = 20;
constexpr int kFirstRankingItem = 20, kLastRankingItem = 27, kFirstCategoryItem = 22;
// Entry i belongs to item kFirstCategoryItem + i, so the order has to follow items 22 to 27. With
// 0x21 stored in checks, buildScreen turns items 22 and 27 on and the four between them off.
constexpr std::uint32_t kCategoryChecks[] = {0x20, 0x10, 0x8, 0x4, 0x2, 0x1};
constexpr int kDescendingItem = 20, kAscendingItem = 21;
constexpr int kRankingPageFlags = 0x80000007, kPresetPageFlags = 7;
constexpr int kStatusPost = 99;
constexpr int kOpeningTime = 350;
constexpr int kOpeningCurve = 2;
constexpr const char* kLanguageFile = "res\\c\\language.conf";

enum class Kind { Button, Check };

/// A button or check of the screen.
struct ItemRow {
    int code;
    int logicalLayer;
    int cg;
    Kind kind;
    int states;
    // Gives a check kStepForward as its step mode. Items 20 and 21 go without it: they are two
    // sides of one choice, and buildScreen sets them to opposite states.
    bool stepsOnPress;
    int x, y;
    TextId help;
};

// The first seven rows must stay in the order of kButtonLayers, with consecutive layers, because
// buildScreen finds a button's row by the distance of its layer from 822. Layer 825 gives row 3,
// which is item 13 with picture 315.
constexpr ItemRow kItemRows[] = {
    {10, 822, 311, Kind::Button, 1, false, 0, 0, TextId::HelpReloadAll},
    {11, 823, 317, Kind::Button, 1, false, 0, 0, TextId::HelpReloadShown},
    {12, 824, 312, Kind::Check, 2, true, 0, 0, TextId::HelpShowPosts},
    {13, 825, 315, Kind::Check, 3, true, 0, 0, TextId::HelpNormalise},
    {14, 826, 314, Kind::Check, 2, true, 0, 0, TextId::HelpWind},
    {15, 827, 316, Kind::Check, 2, true, 0, 0, TextId::HelpPower},
    {16, 828, 313, Kind::Button, 1, false, 0, 0, TextId::HelpHelp},
    {17, 302, 319, Kind::Button, 1, false, 140, 0, TextId::HelpLiveCamera},
    {18, 302, 320, Kind::Button, 1, false, 108, 0, TextId::HelpSeismic},
    {19, 820, 389, Kind::Check, 2, true, 324, 0, TextId::HelpAutoLink},
    {20, 820, 390, Kind::Check, 2, false, 180, 18, TextId::HelpDescending},
    {21, 820, 391, Kind::Check, 2, false, 198, 18, TextId::HelpAscending},
    {22, 820, 392, Kind::Check, 2, true, 234, 18, TextId::HelpOutside},
    {23, 820, 393, Kind::Check, 2, true, 252, 18, TextId::HelpFukushima},
    {24, 820, 394, Kind::Check, 2, true, 270, 18, TextId::HelpPlantSite},
    {25, 820, 395, Kind::Check, 2, true, 288, 18, TextId::HelpReactor},
    {26, 820, 396, Kind::Check, 2, true, 306, 18, TextId::HelpSeawater},
    {27, 820, 397, Kind::Check, 2, true, 324, 18, TextId::HelpTapWater},
};

/// The small layers of one button each, and where the opening animation brings them.
struct ButtonLayer {
    int logicalLayer;
    int x;
};
constexpr ButtonLayer kButtonLayers[] = {{822, 758}, {823, 730}, {824, 702}, {825, 674},
                                         {826, 646}, {827, 618}, {828, 590}};
constexpr int kButtonRow = 548;
constexpr int kButtonSize = 24;

// The text holds an L where the letter belongs, and pages count from 0, so page 2 turns "preset-L"
// into "preset-C". The words searched for must match the wording of TextId::HelpPreset in both
// languages.
FCString presetHelp(int page, bool english) {
    FCString text = viewerText(TextId::HelpPreset, english);
    const char letter[] = {static_cast<char>('A' + page), '\0'};
    if (english)
        text.replace("preset-L", FCString("preset-").append(letter));
    else
        text.replace("プリセットL", FCString("プリセット").append(letter));
    return text;
}

FCString cgPath(QuilletSystem& host, int cg) {
    FCString path;
    host.createCgFilename(path, cg);
    return path;
}

}  // namespace

// Null for a code that has no item, which includes every code once closeScreen has cleared the
// map. The pointer is borrowed: the map keeps ownership, so it must not be held past closeScreen.
FramedPanel* KestrumViewer::item(int code) const {
    const auto found = items.find(code);
    return found == items.end() ? nullptr : found->second.get();
}

// The cast yields null for a plain button as well as for a missing item, so callers need one test
// for both cases.
FCLSIConditionPanel* KestrumViewer::check(int code) const {
    return dynamic_cast<FCLSIConditionPanel*>(item(code));
}

// A missing check reads as 0, the same as one that is off, so this can be asked before the screen
// is built.
int KestrumViewer::itemState(int code) const {
    const FCLSIConditionPanel* found = check(code);
    return found ? const_cast<FCLSIConditionPanel*>(found)->condition() : 0;
}

void KestrumViewer::setItemState(int code, int state) {
    if (FCLSIConditionPanel* found = check(code))
        found->setCondition(state, true);
}

// Covers items 20 to 27, the sort order and the categories. Item 19 sits on the same bar but is
// left out and stays usable on the preset pages.
void KestrumViewer::enableRankingOptions(bool on) {
    FCLayerViewport* screen = host_.viewportHost.viewport;
    if (!screen)
        return;
    const int layer = screenLayer(kControlBar);
    for (int code = kFirstRankingItem; code <= kLastRankingItem; ++code)
        on ? HostScreen(*screen).enableSelectItem(layer, code) : HostScreen(*screen).disableSelectItem(layer, code);
}

// The order matters: the language comes first, and the post definitions must fill posts before
// loadStoredData is handed them. Without the language file the flag keeps its value; with a file
// that lacks LANG, the default 0 selects Japanese.
void KestrumViewer::setup() {
    if (isFile(kLanguageFile)) {
        UxLyt language(kLanguageFile);
        language.markModified(false);
        flags = language.intOr("LANG", 0) == 1 ? flags | kEnglishTexts : flags & ~kEnglishTexts;
    }
    readAddresses();
    placeBackground();
    loadPostDefinitions();
    loadStoredData(posts, *this);
}

void KestrumViewer::placeBackground() {
    host_.billboard(screenLayer(kMapLayer), kMapCg, -1380, -1684, 200, 9, 16, -2, 0, 0, 0, 0, -1, -1, 0, 0);
    // The sheet is loaded once here and shared by the markers that buildScreen makes, which keep a
    // pointer to it. It therefore has to outlive them.
    const FCString sheet = cgPath(host_, kMarkerCg);
    if (isFile(sheet))
        markerSheet.loadFile(sheet.c_str(), host_.getCgCryptParam(kMarkerCg, 0));
}

void KestrumViewer::buildScreen() {
    FCLayerViewport* screen = host_.viewportHost.viewport;
    const int helpLayer = screenLayer(kHelpLayer);
    // The help layer doubles as the sign that the screen is built, so a second call does nothing.
    // closeScreen tests the same layer and removes it, which lets the screen be built again.
    if (!screen || screen->usedLayer(helpLayer))
        return;
    if (screen->background)
        screen->background->fill(kBackgroundColour);
    const bool english = isEnglish();

    host_.billboardSize(helpLayer, 0, 0, 502, 466, 288, 88, 0, 255, 16, -2, 0x10000020, 0);
    // The help area has to exist before any item is made, since buttons, checks, info buttons and
    // markers are all bound to it for their help texts.
    helpArea_ = std::make_unique<scobjPrintArea>("pa.onMouse", 1);
    dressTextArea(*helpArea_,
                  {.clip = FCRect::fromXYWH(0, 0, 288, 88),
                   .position = {0, 0},
                   .lineHeight = 18,
                   .fontHeight = 14,
                   .weight = english ? 600 : 400,
                   .pitch = 2,
                   .englishFace = "Tahoma",
                   .japaneseFace = "ＭＳ Ｐゴシック"},
                  english, host_.viewportHost, helpLayer, {});
    FCPrintArea* help = helpArea_->area();

    for (const ButtonLayer& button : kButtonLayers) {
        const ItemRow& row = kItemRows[button.logicalLayer - kButtonLayers[0].logicalLayer];
        // The bars and buttons start at y = 600, below the 576 pixel high screen, and the opening
        // move brings them up. A button then covers y 548 to 571.
        host_.billboard(screenLayer(button.logicalLayer), row.cg, 590, 600, 0, 255, 16, -2, 0, 0, 0, 0, kButtonSize,
                        kButtonSize, 0, 0);
    }
    host_.billboard(screenLayer(kControlBar), kControlBarCg, 242, 600, 0, 255, 16, -2, 0, 0, 0, 0, -1, -1, 0, 0);
    host_.billboard(screenLayer(kLinkBar), kLinkBarCg, 590, 600, 0, 255, 16, -2, 0, 0, 0, 0, -1, -1, 0, 0);
    HostScreen on(*screen);
    // The screen is given the raw pointer while the map takes ownership. Moving the unique_ptr
    // leaves the panel at the same address, so the registered pointer stays good until the entry
    // is replaced or cleared.
    const auto add = [&](int code, int logicalLayer, std::unique_ptr<FramedPanel> panel, int x, int y,
                         TextView helpText) {
        panel->bind(help, FCString(helpText).c_str());
        on.addSelectItem(screenLayer(logicalLayer), code, panel.get(), x, y, 0);
        items[code] = std::move(panel);
    };
    for (const ItemRow& row : kItemRows) {
        std::unique_ptr<FramedPanel> panel;
        if (row.kind == Kind::Check) {
            auto made = std::make_unique<FCLSIConditionPanel>();
            made->load(cgPath(host_, row.cg).c_str(), row.states, host_.getCgCryptParam(row.cg, 0), kNoColorKey);
            if (row.stepsOnPress)
                made->stepMode = FCLSIConditionPanel::kStepForward;
            panel = std::move(made);
        } else {
            auto made = std::make_unique<FCLSIPanel2>();
            made->load(cgPath(host_, row.cg).c_str(), host_.getCgCryptParam(row.cg, 0), kNoColorKey);
            panel = std::move(made);
        }
        add(row.code, row.logicalLayer, std::move(panel), row.x, row.y, viewerText(row.help, english));
    }
    // Page p gets code 70 + p and picture 361 + p. Preset pages fill the upper row of the control
    // bar in steps of 18 pixels; ranking pages start again at x = 0 in the row below.
    for (int page = 0; page < kPageButtons; ++page) {
        auto button = std::make_unique<FCLSIPanel2>();
        const int cg = 361 + page;
        button->load(cgPath(host_, cg).c_str(), host_.getCgCryptParam(cg, 0), kNoColorKey);
        const bool ranking = page >= kFirstRankingPage;
        const FCString helpText =
            ranking ? FCString(viewerText(
                          page == kFirstRankingPage ? TextId::HelpRankByValue : TextId::HelpRankByChange, english))
                    : presetHelp(page, english);
        add(kFirstPageCode + page, kControlBar, std::move(button),
            ranking ? 18 * (page - kFirstRankingPage) : 18 * page, ranking ? 18 : 0, helpText);
    }
    setItemState(kFirstCategoryItem, 1);
    setItemState(kDescendingItem, 1);
    setItemState(12, 1);
    enableRankingOptions(false);

    // Info buttons can only follow createSlots: creating a slot drops its old button, and
    // createInfoButton returns early while a slot has no layer.
    createSlots();
    for (GraphSlot& slot : slots)
        slot.createInfoButton(help);

    for (const auto& [code, link] : commandLinks) {
        if (link->first < 0 || link->first >= kCommandButtons)
            continue;
        auto button = std::make_unique<FCLSIPanel2>();
        button->load(cgPath(host_, kCommandCg).c_str(), host_.getCgCryptParam(kCommandCg, 0), kNoColorKey);
        add(code, kLinkBar, std::move(button), link->fourth, link->fifth,
            english ? link->eighth.view() : link->sixth.view());
    }

    markers.clear();
    for (auto& [code, link] : mapLinks) {
        auto marker = std::make_unique<FCLSISharePanel>();
        // The sheet holds two sets of three 14 pixel frames side by side. A link whose second is 0
        // uses the frames at x 0, 14 and 28; the others use 42, 56 and 70.
        const int left = link->second == 0 ? 0 : 3 * kMarkerSize;
        const auto frame = [&](int n) { return FCRect::fromXYWH(left + n * kMarkerSize, 0, kMarkerSize, kMarkerSize); };
        marker->setImage(&markerSheet, frame(0), frame(1), frame(2));
        marker->bind(help, (english ? link->eighth : link->sixth).c_str());
        on.addSelectItem(screenLayer(kMapLayer), code, marker.get(), link->fourth, link->fifth, 0);
        // The link only borrows the marker, which the markers vector owns. Growth of the vector
        // moves the unique_ptrs, not the panels, so the pointer holds until closeScreen sets it to
        // null.
        link->marker = marker.get();
        markers.push_back(std::move(marker));
    }

    host_.billboard(screenLayer(kTitle), english ? kTitleEnglishCg : kTitleJapaneseCg, 256, -60, 0, 255, 16, -2,
                    0x10000000, 0, 0, 0, -1, -1, 0, 0);

    // The moves are gathered first and started together by tmExecMove, so the parts arrive at the
    // same time.
    host_.tmInitMove(0);
    const auto move = [&](int logicalLayer, int x, int y) {
        host_.tmPrepareMove(0, screenLayer(logicalLayer), kOpeningTime, x, y, kOpeningCurve);
    };
    for (const ButtonLayer& button : kButtonLayers)
        move(button.logicalLayer, button.x, kButtonRow);
    for (int k = 0; k < kSlotCount; ++k) {
        // The first half of the slots forms the left column and the rest the right one. With
        // sixteen slots, k = 10 is third on the right: x = 788, y = 10 + 70 * 2 = 150. Frame and
        // drawing layer get the same target so that they stay aligned.
        const int x = k < kSlotCount / 2 ? 4 : 788, y = 10 + 70 * (k % (kSlotCount / 2));
        host_.tmPrepareMove(0, slots[k].layer, kOpeningTime, x, y, kOpeningCurve);
        host_.tmPrepareMove(0, slots[k].layer + 1, kOpeningTime, x, y, kOpeningCurve);
    }
    move(kControlBar, 242, 538);
    move(kLinkBar, 590, 508);
    move(kTitle, 256, 11);
    host_.tmExecMove(0, false);

    loadSettings();
    // The loaded page number is set aside and page put to -1 before selectPage is asked for it. A
    // negative page also tells closeScreen that there are no settings to save.
    const int stored = page;
    page = -1;
    // The stored checks set the options, on or off, so that the user's choice survives the run.
    for (std::size_t i = 0; i < std::size(kCategoryChecks); ++i)
        setItemState(kFirstCategoryItem + static_cast<int>(i), (checks & kCategoryChecks[i]) ? 1 : 0);
    // One stored bit drives both items, so exactly one of the two is on afterwards. This replaces
    // the provisional states set when the items were made.
    const bool ascending = (checks & kCheckAscending) != 0;
    setItemState(kAscendingItem, ascending ? 1 : 0);
    setItemState(kDescendingItem, ascending ? 0 : 1);
    const bool ranking = stored >= kFirstRankingPage;
    if (ranking)
        enableRankingOptions(true);
    selectPage(ranking ? kRankingPageFlags : kPresetPageFlags, stored, 50);
    drawAllSlots();
    if (MData* status = findPost(kStatusPost))
        refreshPost(status);
}

// Saving comes before the test for a built screen, so settings are kept even if the viewport is
// already gone. The map and the graph windows' own layers are not removed here.
void KestrumViewer::closeScreen() {
    // Before the screen has read them, the settings in memory are not the user's.
    if (page >= 0)
        saveSettings();
    FCLayerViewport* screen = host_.viewportHost.viewport;
    if (!screen || !screen->usedLayer(screenLayer(kHelpLayer)))
        return;
    // Panels go before the layers they were registered on, and the help area goes last because the
    // panels are bound to it. The links' marker pointers are cleared at once, as they would
    // otherwise dangle.
    markers.clear();
    for (auto& [code, link] : mapLinks)
        link->marker = nullptr;
    items.clear();
    for (const ButtonLayer& button : kButtonLayers)
        host_.viewportHost.removeLayer(screenLayer(button.logicalLayer), true);
    host_.viewportHost.removeLayer(screenLayer(kControlBar), true);
    host_.viewportHost.removeLayer(screenLayer(kLinkBar), true);
    for (GraphSlot& slot : slots)
        slot.infoButton.reset();
    host_.viewportHost.removeLayer(screenLayer(kTitle), true);
    host_.viewportHost.removeLayer(screenLayer(kHelpLayer), true);
    if (helpArea_)
        helpArea_->release();
    helpArea_.reset();
}
