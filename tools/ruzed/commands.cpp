// ruzed's menus and what their items do.
#include <algorithm>

#include "lib/core/files/safe_file.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/menu.h"
#include "tools/ruzed/dialogs.h"
#include "tools/ruzed/main_window.h"

namespace {

// The menu bar, the popup and runCommand share these ids. The nine preset widths take 40030 to
// 40038 without being listed one by one, so a new command has to stay out of that range.
enum Command {
    AreaSize = 40001,
    Quit = 40002,
    Options = 40003,
    OpenBackground = 40004,
    About = 40005,
    Merge = 40006,
    CenterHorizontally = 40007,
    CenterVertically = 40008,
    MakeViewport = 40009,
    RuzedSelection = 40011,
    MakePrintArea = 40012,
    Undo = 40013,
    Help = 40014,
    SaveBackground = 40015,
    Paste = 40016,
    FullScale = 40017,
    HalfScale = 40018,
    QuarterScale = 40019,
    GrabScreen = 40020,
    FreeAspect = 40022,
    PresentAspect = 40023,
    Square = 40024,
    FourByThree = 40025,
    SixteenByNine = 40026,
    WidestPreset = 40038,  // the narrower ones count down from here
    CalledWidth = 40041,
};

// In picture pixels, widest first. The index is the distance from WidestPreset, so the order here
// decides which id stands for which width: 1600 is 40038 and 100 is 40030.
constexpr int kPresetWidths[] = {1600, 1400, 1200, 1000, 800, 600, 400, 200, 100};

struct ZoomItem {
    int id;
    int zoom;
};
// The zoom is a divisor: 4 shows the picture at a quarter of its size.
constexpr ZoomItem kZooms[] = {{FullScale, 1}, {HalfScale, 2}, {QuarterScale, 4}};

struct AspectItem {
    int id;
    FCSize ratio;
};
// An empty ratio means no lock. PresentAspect is not listed because its ratio comes from the
// selection at the moment it is chosen.
constexpr AspectItem kAspects[] = {{FreeAspect, {}}, {Square, {1, 1}}, {FourByThree, {4, 3}}, {SixteenByNine, {16, 9}}};

// Items that work on the rectangle are greyed without a selection, while undo and merge stay
// available. The called width also needs a width that came with a request.
MenuItems popupItems(bool hasSelection, bool hasCalledWidth) {
    const UINT state = hasSelection ? MF_ENABLED : MF_GRAYED;
    MenuItems items = {
        {"オブジェクト作成(&C)",
         {{MakeViewport, "ビューポート作成(&V)...", state}, {MakePrintArea, "プリントエリア作成(&P)...", state}}},
        {},
        {Undo, "選択領域を直前の状態に戻す(&U)"},
        {CenterHorizontally, "水平方向センタリング(&H)", state},
        {CenterVertically, "垂直方向センタリング(&V)", state},
        {RuzedSelection, "選択領域をruzedする(&P)", state},
        {Merge, "画像を統合して未選択状態に戻す(&X)"},
        {},
        {CalledWidth, "(&0) 呼出時の幅", hasCalledWidth ? state : MF_GRAYED},
    };
    // The first pass gives "(&1) 1600" with id 40038, the last "(&9) 100" with id 40030.
    // changeSelection undoes the same subtraction.
    for (int i = 0; i < std::ssize(kPresetWidths); ++i)
        items.emplace_back(WidestPreset - i, FCString::format("(&%d) %d", i + 1, kPresetWidths[i]).c_str(), state);
    return items;
}

void saveBitmap(const FCVSurface24& picture, TextView path) {
    SafeFile file(path);
    picture.save(file);
    file.commit();
}

/// A document installed beside the program, wherever it was started from.
void openDocument(const char* name) {
    openForUser(FCPathName(FCPathName::ProgramFolder).path() + name, OpenAs::Page);
}

template <class Snippet>
void writeSnippet(HWND owner, Snippet& snippet, const FCRect& area) {
    snippet.x = area.left;
    snippet.y = area.top;
    snippet.width = area.width();
    snippet.height = area.height();
    runSnippetDialog(owner, snippet);
}

}  // namespace

HMENU DOVaraz::menu() {
    return buildMenuBar({
        {"ファイル(&F)",
         {{OpenBackground, "背景を開く(&O)..."},
          {SaveBackground, "背景を保存(&A)..."},
          {Paste, "quilletから背景を取得(&R)"},
          {},
          {Quit, "終了(&X)"}}},
        {"編集(&E)",
         {{"&Stagora", MenuItems{{GrabScreen, "画面の取得(&V)"}}},
          {AreaSize, "設定領域のサイズ指定(&S)..."},
          {Undo, "設定領域を直前の状態に戻す(&U)"}}},
        {"オプション(&O)",
         {{Options, "オプション(&O)..."},
          {"編集比率", {{FullScale, "等倍"}, {HalfScale, "1/2倍"}, {QuarterScale, "1/4倍"}}},
          {"縦横比の維持",
           {{FreeAspect, "維持しない"},
            {PresentAspect, "現在の比率"},
            {Square, "１：１"},
            {FourByThree, "４：３"},
            {SixteenByNine, "16：９"}}}}},
        {"ヘルプ(&H)", {{About, "ruzedについて(&A)..."}, {Help, "ヘルプ(&H)"}}},
    });
}

// The ticks are worked out afresh whenever a menu opens, so they are also right after the wheel or
// a request has changed zoom or aspect. Ids are looked up from the menu bar, which reaches the
// submenus too.
LRESULT DOVaraz::onInitMenuPopup(WPARAM, LPARAM) {
    const auto tick = [bar = GetMenu(handle)](int id, bool on) {
        CheckMenuItem(bar, id, on ? MF_CHECKED : MF_UNCHECKED);
    };
    for (const auto& [id, zoom] : kZooms)
        tick(id, zoom == selection_.zoom());
    for (const auto& [id, ratio] : kAspects)
        tick(id, ratio == selection_.aspect());
    // A lock whose ratio is not in the table can only have come from the selection's own size.
    tick(PresentAspect, !std::ranges::count(kAspects, selection_.aspect(), &AspectItem::ratio));
    return 0;
}

LRESULT DOVaraz::onCommand(WPARAM w, LPARAM) {
    // A menu item arrives with a zero high word; accelerators have 1 there, and controls their
    // notification code.
    if (HIWORD(w) == 0)
        runCommand(LOWORD(w));
    return 0;
}

LRESULT DOVaraz::onRButtonDown(WPARAM, LPARAM l) {
    POINT at = FCPoint::fromLParam(l);
    // The click is given in client coordinates, but a popup menu is placed in screen coordinates.
    ClientToScreen(handle, &at);
    runCommand(chooseFromPopup(handle, popupItems(selection_.exists(), callWidth_ > 0), at));
    return 0;
}

// Zoom commands leave at once, because setZoom redraws by itself. Aspect commands set the lock and
// go on through the status bar update to the switch, where no case takes them.
void DOVaraz::runCommand(int id) {
    if (const auto item = std::ranges::find(kZooms, id, &ZoomItem::id); item != std::end(kZooms))
        return setZoom(item->zoom);
    if (const auto item = std::ranges::find(kAspects, id, &AspectItem::id); item != std::end(kAspects))
        selection_.setAspect(item->ratio);
    else if (id == PresentAspect && !selection_.rect().isEmpty())
        selection_.setAspect(selection_.rect().size());
    // Shows a lock that was just set. An aspect id then reaches changeSelection, which refuses it:
    // 40038 - 40022 is 16, past the nine presets.
    drawInfo();

    switch (id) {
        case OpenBackground: return openBackground();
        case SaveBackground: return saveBackground();
        case Paste: return pasteBackground();
        // The result is dropped: if no runtime window answers, the command has no effect.
        case GrabScreen: grabRuntimeScreen(); return;
        // Posted, so this handler returns before the window starts to close, by the same message
        // as the title bar's close button sends.
        case Quit: postMessage(WM_SYSCOMMAND, SC_CLOSE); return;
        case Options: return changeOptions();
        case About: return showAboutBox(handle);
        case Help: return openDocument("ruzed.html");
        case MakeViewport: return writeSnippet(handle, viewport_, selection_.scaleToPicture());
        case MakePrintArea: return writeSnippet(handle, printArea_, selection_.scaleToPicture());
        default:
            // copySelectionToClipboard also repaints, so the cases of changeSelection need not. A
            // cancelled or unknown command leaves the clipboard alone.
            if (changeSelection(id))
                copySelectionToClipboard();
    }
}

/// True when the command has coordinates to put out.
bool DOVaraz::changeSelection(int id) {
    const FCRect area = selection_.rect();
    const auto setWidth = [&](int width) {
        // Widths are given in picture pixels and the selection is kept in window pixels: 800 at
        // zoom 2 becomes 400. An uneven called width is rounded down, so 101 becomes 50.
        selection_.setSelection(area.left, area.top, width / selection_.zoom(), area.height());
    };
    switch (id) {
        case Undo: selection_.undo(); return true;
        case CenterHorizontally: selection_.centerHorizontally(pictures_.shownBackground().width()); return true;
        case CenterVertically: selection_.centerVertically(pictures_.shownBackground().height()); return true;
        case RuzedSelection: ruzedSelection(); return true;
        case CalledWidth: setWidth(callWidth_); return true;
        case Merge:
            // With nothing selected there is no place to merge at, and false keeps the clipboard
            // from being overwritten.
            if (selection_.state() == Selection::State::None)
                return false;
            mergeOverlay();
            return true;
        case AreaSize: {
            const std::optional<FCSize> size = askAreaSize(handle, area.size());
            if (size)
                selection_.resizeAsTyped(size->cx, size->cy);
            return size.has_value();
        }
        default:
            // Id 40036 gives 2, the width 1200. Ids above WidestPreset turn negative and those
            // below 40030 run past the table; both are refused, and so is 0.
            const int preset = WidestPreset - id;
            if (preset < 0 || preset >= std::ssize(kPresetWidths))
                return false;
            setWidth(kPresetWidths[preset]);
            return true;
    }
}

void DOVaraz::openBackground() {
    FCFileDialog dialog(FCFileDialog::Open, handle);
    dialog.setFilter("クイレットＣＧファイル(.zup .bmp), *.zup;*.bmp, すべてのファイル, *.*");
    if (!dialog.run())
        return;
    pictures_.loadBackground(dialog.fileBuffer);
    fitWindow();
}

void DOVaraz::saveBackground() {
    FCFileDialog dialog(FCFileDialog::Save, handle);
    dialog.setFilter("ruzed背景ファイル(.bmp), *.bmp, すべてのファイル, *.*");
    if (dialog.run())
        saveBitmap(pictures_.background(), dialog.fileBuffer);
}

// The dialog changes settings_ directly, so the steps are compared with a copy taken before. Only
// a new step moves an existing selection; a new output form alone shows at the next copy.
void DOVaraz::changeOptions() {
    const RuzedSettings before = settings_;
    editOptions(handle, settings_);
    if (selection_.exists() && (settings_.stepX != before.stepX || settings_.stepY != before.stepY)) {
        selection_.snapToSteps();
        copySelectionToClipboard();
    }
}

// Opens the selected part in a second instance of this program. The prefix tells that instance, in
// onCreated, that the bitmap is temporary, and its onClose deletes the file; this instance does
// not touch it again.
void DOVaraz::ruzedSelection() {
    const FCPathName file(FCString::format("%lu.bmp", ClockService::current().ticks()));
    // The file has to be complete before the start below, since the new instance loads it while
    // its window is being created.
    saveBitmap(pictures_.cutOut(selection_.rect()), file);
    const FCString parameters = FCString(kTemporaryPrefix) + file.path();
    LaunchService::current().start(
        {.file = FCPathName(FCPathName::ProgramFile).c_str(), .parameters = parameters.c_str(), .verb = nullptr});
}
