// The layout check and the screenshots of dialog_driver.h.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "lib/core/system/drawing.h"
#include "lib/core/system/geometry.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/layout_geometry.h"
#include "tests/support/dialog_driver.h"

namespace {

using Kind = Layout::Kind;
using Faults = std::set<std::string>;

constexpr FCRect kLargestDialog(0, 0, 1280, 960);

// Screen coordinates let controls of different parents be compared directly.
FCRect screenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

std::string nameOf(const Control& control) {
    return "item " + std::to_string(control.spec.id) +
           (control.spec.text.empty() ? "" : " \"" + control.spec.text + '"');
}

// Climbs the chain of parents. A control does not count as inside itself.
bool isInside(const Control& inner, const Control& outer) {
    return inner.parent && (inner.parent == &outer || isInside(*inner.parent, outer));
}

/// A list's columns must show their headings whole: the header needs 3 edges on either side of the text.
void checkColumns(const Control& control, Faults& faults) {
    char className[32] = "";
    GetClassNameA(control.window, className, sizeof className);
    if (std::string_view(className) != WC_LISTVIEWA)
        return;
    const HWND header = reinterpret_cast<HWND>(SendMessageA(control.window, LVM_GETHEADER, 0, 0));
    // With an edge of 2 pixels this makes 12, so a heading 50 pixels wide needs a column of 62.
    const int margin = 6 * GetSystemMetrics(SM_CXEDGE);
    for (int column = 0; header && column < Header_GetItemCount(header); ++column) {
        char heading[256] = "";
        LVCOLUMNA query{.mask = LVCF_TEXT | LVCF_WIDTH, .pszText = heading, .cchTextMax = sizeof heading};
        SendMessageA(control.window, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&query));
        const int needed = *heading ? static_cast<int>(SendMessageA(control.window, LVM_GETSTRINGWIDTHA, 0,
                                                                    reinterpret_cast<LPARAM>(heading))) +
                                          margin
                                    : 0;
        // A column of width 0 is hidden on purpose and passes, as does one without a heading,
        // which needs 0.
        if (query.cx > 0 && query.cx < needed)
            faults.insert(nameOf(control) + " cuts the heading \"" + std::string(heading) + "\" short");
    }
}

// Checks the controls that are visible at the moment, so pages behind the front one need a call of
// their own, which forEachPage arranges.
void checkPlaces(const LayoutDialog& dialog, Faults& faults) {
    RECT client{};
    GetClientRect(dialog.hwnd, &client);
    // A RECT is two points in a row, hence the count of 2.
    MapWindowPoints(dialog.hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);

    std::vector<std::pair<const Control*, FCRect>> earlier;
    for (const Control* control : dialog.controls().all()) {
        if (!control->window || !(control->style() & WS_VISIBLE))
            continue;
        const FCRect rect = screenRect(control->window);
        if (!FCRect(client).contains(rect))
            faults.insert(nameOf(*control) + " lies outside the dialog");
        if (const SIZE text = captionExtent(*control, rect.width()); text.cx > rect.width() || text.cy > rect.height())
            faults.insert(nameOf(*control) + " clips its text");
        checkColumns(*control, faults);
        // Each pair is compared once, the later control against the earlier. A control must lie
        // wholly within one that holds it and must not touch the area of any other. This needs a
        // container to come before its contents in all(); the other way round, the container would
        // be reported as crossing its own child.
        for (const auto& [other, otherRect] : earlier)
            if (isInside(*control, *other) ? !otherRect.contains(rect) : otherRect.intersects(rect))
                faults.insert(nameOf(*control) + " crosses " + nameOf(*other));
        earlier.emplace_back(control, rect);
    }
}

/// Calls `visit` as the dialog is, then with each other page in front.
void forEachPage(LayoutDialog& dialog, const std::function<void(const std::string& page)>& visit) {
    visit("");
    // The pages in front are noted before the first switch, since selectPage changes what is shown
    // and the end of the function has to put it back.
    std::vector<std::pair<int, int>> before;
    for (const Control* control : dialog.controls().all())
        if (control->holdsPages())
            before.emplace_back(control->spec.id, control->page);

    for (const auto& [id, shown] : before) {
        const Control& pages = *dialog.controls().find(id);
        // A tab control may sit on a page of another one. Each page around it is brought to the
        // front first, or its controls would stay hidden and go unchecked. The children of a
        // holder are its pages, stored in one array, so the distance from the array's start is the
        // page number: the third child is page 2.
        for (const Control* inner = &pages; inner->parent; inner = inner->parent)
            if (inner->parent->holdsPages())
                dialog.selectPage(inner->parent->spec.id, static_cast<int>(inner - inner->parent->children.data()));
        // Item 1100 with three pages, the first in front, leads to the visits "", "-1100.1" and
        // "-1100.2". The page that was in front is selected in its turn but not visited under a
        // name of its own.
        for (int page = 0; page < std::ssize(pages.children); ++page) {
            dialog.selectPage(id, page);
            if (page != shown)
                visit("-" + std::to_string(id) + "." + std::to_string(page));
        }
    }
    // The script that runs after the check finds the dialog on the pages it opened with.
    for (const auto& [id, shown] : before)
        dialog.selectPage(id, shown);
}

// Empty when the variable is not set, which turns the screenshots off.
FCString shotFolder() {
    char folder[MAX_PATH] = "";
    GetEnvironmentVariableA("QUILLET_SHOTS", folder, sizeof folder);
    return folder;
}

// Copies the area from the screen into a 24-bit bitmap and writes it as a BMP file. The positive
// height makes the rows run from the bottom up, the usual order in such a file, so the pixels can
// be written as they lie in memory.
void writeBitmap(const FCString& path, HDC screen, const FCRect& area) {
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), area.width(), area.height(), 1, 24, BI_RGB}};
    void* pixels = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(screen, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    const UniqueMemoryDc dc(CreateCompatibleDC(screen));
    const ScopedSelection selection(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, area.width(), area.height(), screen, area.left, area.top, SRCCOPY);
    // GDI may still hold the copy in its batch; the pixels must not be read directly before it is
    // carried out.
    GdiFlush();

    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const DWORD size = (area.width() * 3 + 3) / 4 * 4 * area.height();
    constexpr DWORD kOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER header{MAKEWORD('B', 'M'), kOffset + size, 0, 0, kOffset};
    std::ofstream file(path.c_str(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&format.bmiHeader), sizeof format.bmiHeader);
    file.write(static_cast<const char*>(pixels), size);
}

}  // namespace

// A window that is not a LayoutDialog, such as a dialog of the system, has no layout to examine
// and yields no faults. The faults are gathered in a set, so one that shows on several pages is
// reported once, and the result is sorted.
std::vector<std::string> layoutFaults(HWND window) {
    LayoutDialog* dialog = LayoutDialog::from(window);
    if (!dialog)
        return {};
    Faults faults;
    std::set<int> ids;
    for (const Control* control : dialog->controls().all()) {
        // Controls without an id share kNoItem, which may occur any number of times.
        if (control->spec.id != kNoItem && !ids.insert(control->spec.id).second)
            faults.insert("id " + std::to_string(control->spec.id) + " occurs twice");
        if (control->spec.kind == Kind::Radio && !control->radioGroup)
            faults.insert(nameOf(*control) + " is a radio button on its own");
    }
    // The minimum size is that of the contents, so the frame on both sides and the caption are
    // added before it is compared.
    const SIZE least = dialog->controls().minimumSize();
    if (least.cx + 2 * GetSystemMetrics(SM_CXFRAME) > kLargestDialog.width() ||
        least.cy + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) > kLargestDialog.height())
        faults.insert("the dialog is too large: " + std::to_string(least.cx) + " x " + std::to_string(least.cy));
    forEachPage(*dialog, [&](const std::string&) { checkPlaces(*dialog, faults); });
    return {faults.begin(), faults.end()};
}

void checkLayout(HWND window) {
    for (const std::string& fault : layoutFaults(window))
        ADD_FAILURE() << DrivenDialog(window).title().c_str() << ": " << fault;
    // The page's name becomes the suffix of the picture's file name, which keeps the pages of one
    // dialog apart.
    if (LayoutDialog* dialog = LayoutDialog::from(window); dialog && !shotFolder().empty())
        forEachPage(*dialog, [&](const std::string& page) { saveScreenshot(window, page); });
}

void saveScreenshot(HWND window, TextView suffix) {
    FCString name = DrivenDialog(window).title() + suffix;
    for (const char* forbidden : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|", " "})
        name.replace(forbidden, "_");
    // A dialog that many tests open is taken once; another of the same title but a different size gets a number.
    static std::map<std::string, std::set<std::pair<int, int>>> taken;
    const FCString folder = shotFolder();
    const FCRect area = screenRect(window);
    std::set<std::pair<int, int>>& sizes = taken[name.c_str()];
    // The folder is tested first, so nothing is marked as taken while screenshots are off.
    if (folder.empty() || !sizes.insert({area.width(), area.height()}).second)
        return;
    // A dialog "Setup" met at 400 x 300 and then at 500 x 300 gives Setup.bmp and Setup_2.bmp.
    if (sizes.size() > 1)
        name.append("_").appendInt(static_cast<int>(sizes.size()));

    // The window manager needs a moment to show the window. Input and timers stay in the queue meanwhile.
    constexpr int kRounds = 3;
    constexpr DWORD kPause = 100;
    for (int round = 0; round < kRounds; ++round) {
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(kPause);
        MSG message;
        // Peeking without removing lets messages sent by other threads through while posted ones
        // stay for the dialog. The three rounds add 300 ms to each picture.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    // A path of the host, too, is a path from the root of the current drive.
    CreateDirectoryA(folder.c_str(), nullptr);
    // The picture is copied from the screen, so anything that covers the window appears in it.
    const FCDeviceContext screen(GetDesktopWindow(), FCDeviceContext::Kind::Window);
    writeBitmap(folder + "\\" + name + ".bmp", screen.handle(), screenRect(window));
}
