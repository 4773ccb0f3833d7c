#include "tests/journeys/journey.h"

#include <shlobj.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/command_table.h"
#include "editor/lineedit/line_list.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/project/chart_geometry.h"
#include "editor/model/project/chart_node.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/system/drawing.h"
#include "lib/core/ui/window.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "lib/protocol/runtime_link.h"
#include "samples/sample_project.h"
#include "tests/editor/support/sample_lines.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"

namespace {

std::vector<HWND> visibleWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) WINAPI {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string classOf(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

Remote awaitWindow(const std::string& what, const std::function<bool(HWND)>& matches) {
    Remote found;
    await("the window " + what, [&] {
        for (const HWND window : visibleWindows()) {
            if (IsWindowEnabled(window) && matches(window))
                found.handle = window;
        }
        return found.handle != nullptr;
    });
    return found;
}

void endProcess(HANDLE process) {
    if (process && TerminateProcess(process, 1))
        WaitForSingleObject(process, INFINITE);
}

/// What the desktop shows in the rectangle.
FCVSurface24 capture(const RECT& rect) {
    FCVSurface24 picture(rect.right - rect.left, rect.bottom - rect.top);
    const FCDeviceContext screen(nullptr, FCDeviceContext::Kind::Window);
    BitBlt(SurfaceDC(picture).handle(), 0, 0, picture.width(), picture.height(), screen.handle(), rect.left, rect.top,
           SRCCOPY);
    return picture;
}

/// What the line editor answers for a command form that has no dialog, and the caption of its notices.
constexpr char kNoticeTitle[] = "derare - information";
constexpr char kNotImplemented[] = "まだ実装されていません。忘れられている可能性もあります。";

// The name that the safe replacement of a file gives the new contents until they are whole.
constexpr char kTemporaryFiles[] = ".*.tmp";

// Where the stand-in engine puts its panels on a screen of 800 x 600, and the text within the message panel.
constexpr POINT kMessageCorner{24, 575};
constexpr RECT kMessageText{48, 456, 740, 568};
constexpr POINT kChoiceEdges[] = {{133, 170}, {133, 245}};

/// Whether the left border of a panel passes through the point: a light line with the dark panel beside it.
bool hasPanelEdge(const Game& game, POINT point) {
    return GetRValue(game.colourAt(point.x, point.y)) > GetRValue(game.colourAt(point.x + 3, point.y - 3)) + 80;
}

std::vector<std::string> temporaryFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    const UniqueFindHandle search(FindFirstFileA((folder + kTemporaryFiles).c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileA(search.get(), &found))
        files.push_back(folder + std::string(found.cFileName));
    return files;
}

}  // namespace

std::string withoutMessages(const std::string& staged) {
    std::string kept;
    for (const auto& part : std::views::split(staged, '\n')) {
        const std::string_view line(part.begin(), part.end());
        if (!line.starts_with("CMD_MESSAGE`"))
            kept.append(line).append("\n");
    }
    return kept;
}

namespace {

/// The text in the program's own code page.
std::string fromUtf8(std::string_view text) {
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring characters(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), characters.data(), wide);
    const int narrow = WideCharToMultiByte(CP_ACP, 0, characters.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_ACP, 0, characters.data(), wide, converted.data(), narrow, nullptr, nullptr);
    return converted;
}

/// Runs a program of the host, and waits for its end.
void runOnHost(std::string command) {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        throw std::runtime_error("Cannot run " + command);
    // Wine gives a program of the host no process handle, and leaves in the thread's whatever its stack held there.
    // That may be a handle of this process, such as that of its window station, without which it could no longer open
    // the clipboard.
    if (!started.hProcess)
        return;
    const UniqueKernelHandle process(started.hProcess);
    CloseHandle(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
}

}  // namespace

std::string uniqueHostName(const char* what) {
    static int made = 0;
    // Runs of the same journeys started together on other desktops have the same process ids, and may make their n-th
    // name in the same millisecond: each run draws a number of its own.
    static const unsigned run = std::random_device{}();
    return std::string("quillet_") + what + "_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(run) +
           "_" + std::to_string(GetTickCount64()) + "_" + std::to_string(++made);
}

void runOnDisplay(const std::string& action) {
    runOnHost(std::string("Z:\\usr\\bin\\xdotool ") + action);
}

std::string printedOnHost(const std::string& command) {
    // What the program prints is left in a file, since a pipe of ours does not reach a program of the host. There is
    // no process of a program of the host to wait for, so the file is named only once it is whole.
    // Journeys of other prefixes have the same process ids.
    const std::string name = "/tmp/" + uniqueHostName("printed");
    runOnHost("Z:\\bin\\sh -c \"" + command + " >" + name + ".part; mv " + name + ".part " + name + "\"");
    std::string path = "Z:" + name;
    std::ranges::replace(path, '/', '\\');
    std::optional<std::string> printed;
    await("what " + command + " prints", [&] { return (printed = peek(path)).has_value(); });
    DeleteFileA(path.c_str());
    while (!printed->empty() && (printed->back() == '\n' || printed->back() == '\r'))
        printed->pop_back();
    return *printed;
}

std::string focusedOnDisplay() {
    return fromUtf8(printedOnHost("xdotool getwindowfocus getwindowname"));
}

bool hasTheKeys(const Remote& window) {
    return GetForegroundWindow() == window.handle && focusedOnDisplay() == window.text();
}

void pressOnDisplay(const char* key) {
    runOnDisplay(std::string("key ") + key);
}

bool isMenuOpen() {
    const HWND menu = FindWindowA("#32768", nullptr);
    return menu && IsWindowVisible(menu);
}

void chooseFromMenuOnDisplay(const char* menuKey, const char* commandKey) {
    pressOnDisplay(menuKey);
    await(std::string("the menu of ") + menuKey, isMenuOpen);
    pressOnDisplay(commandKey);
}

namespace {

/// A point of the window's client area, on the screen, that none of the other windows lies on.
std::optional<POINT> uncoveredPoint(HWND window, std::initializer_list<HWND> others) {
    constexpr int kStep = 8;
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (int y = client.top + kStep; y < client.bottom; y += kStep) {
        for (int x = client.left + kStep; x < client.right; x += kStep) {
            const POINT point{x, y};
            if (std::ranges::none_of(others, [point](HWND other) {
                    RECT rect{};
                    return GetWindowRect(other, &rect) && PtInRect(&rect, point);
                }))
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace

void moveToCorner(HWND window, Corner corner) {
    // A window that has just come is placed yet by the window manager as it shows it, or by its program: the author
    // moves it once it has come to rest on the display.
    RECT rect{};
    await("the window at rest before it is moved", [&] {
        RECT before{};
        GetWindowRect(window, &before);
        Sleep(kSettling);
        GetWindowRect(window, &rect);
        return EqualRect(&before, &rect) &&
               printedOnHost("xprop -id " + std::to_string(displayWindowOf(Remote{window})) + " WM_STATE")
                       .find("window state: Normal") != std::string::npos;
    });
    const POINT to{corner == Corner::BottomRight ? GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left) : 0,
                   GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)};
    SetWindowPos(window, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    await("the window in its corner", [&] {
        GetWindowRect(window, &rect);
        return rect.left == to.x && rect.top == to.y;
    });
}

void clickTitleBar(const Remote& window, std::initializer_list<HWND> others) {
    constexpr int kStep = 8;
    constexpr int kEnds = 100;
    RECT frame{};
    GetWindowRect(window.handle, &frame);
    RECT client{};
    GetClientRect(window.handle, &client);
    MapWindowPoints(window.handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int y = (std::max<int>(frame.top, 0) + client.top) / 2;
    for (int x = frame.left + kEnds; x < frame.right - kEnds; x += kStep) {
        const POINT point{x, y};
        if (std::ranges::none_of(others, [&](HWND other) {
                RECT rect{};
                return other != window.handle && GetWindowRect(other, &rect) && PtInRect(&rect, point);
            }))
            return runOnDisplay("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    ADD_FAILURE() << "a part of the title bar of " << window.text() << " that no window lies on";
}

void bringForwardFromOutside(const Remote& window) {
    runOnDisplay("windowactivate " + std::to_string(displayWindowOf(window)));
}

void minimiseFromOutside(const Remote& window) {
    runOnDisplay("windowminimize " + std::to_string(displayWindowOf(window)));
}

void turnToAnotherProgram(const Remote& other, const std::string& when) {
    bringForwardFromOutside(other);
    await("the keys with the other program" + (when.empty() ? "" : ", " + when), [&] { return hasTheKeys(other); });
}

void clickUncovered(const Remote& window, std::initializer_list<HWND> others) {
    const std::optional<POINT> free = uncoveredPoint(window.handle, others);
    ASSERT_TRUE(free) << "a part of " << window.text() << " that no window lies on";
    runOnDisplay("mousemove " + std::to_string(free->x) + " " + std::to_string(free->y) + " click 1");
}

void clickOnDisplay(const Remote& window) {
    RECT rect{};
    GetWindowRect(window.handle, &rect);
    runOnDisplay("mousemove " + std::to_string((rect.left + rect.right) / 2) + " " +
                 std::to_string((rect.top + rect.bottom) / 2) + " click 1");
}

void clickOnDisplay(const Remote& window, POINT at, int clicks) {
    ClientToScreen(window.handle, &at);
    runOnDisplay("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click --repeat " +
                 std::to_string(clicks) + " 1");
}

std::vector<unsigned long> stackedOnDisplay() {
    const std::string stacking = printedOnHost("xprop -root _NET_CLIENT_LIST_STACKING");
    std::vector<unsigned long> windows;
    for (std::size_t at = stacking.find("0x"); at != std::string::npos; at = stacking.find("0x", at + 2))
        windows.push_back(std::stoul(stacking.substr(at), nullptr, 16));
    return windows;
}

std::string stackingOnDisplay() {
    // Each with its rectangle, since a window lies over another only where the two meet.
    std::unordered_map<unsigned long, std::string> titles;
    for (const HWND window : visibleWindows()) {
        RECT rect{};
        GetWindowRect(window, &rect);
        titles[displayWindowOf(Remote{window})] = Remote{window}.text() + " " + std::to_string(rect.left) + "," +
                                                  std::to_string(rect.top) + " " + std::to_string(rect.right) + "," +
                                                  std::to_string(rect.bottom);
    }
    std::string stacking;
    for (const unsigned long window : stackedOnDisplay()) {
        const auto title = titles.find(window);
        stacking += " [" + (title == titles.end() ? "the host's" : title->second) + "]";
    }
    return "the display's windows from the bottom up:" + stacking + ", its keys with " + focusedOnDisplay();
}

bool liesOverOnDisplay(const Remote& upper, const Remote& lower) {
    const std::vector<unsigned long> windows = stackedOnDisplay();
    const auto upperAt = std::ranges::find(windows, displayWindowOf(upper));
    const auto lowerAt = std::ranges::find(windows, displayWindowOf(lower));
    RECT upperRect{};
    RECT lowerRect{};
    RECT shared{};
    return upperAt != windows.end() && lowerAt != windows.end() && upperAt > lowerAt &&
           GetWindowRect(upper.handle, &upperRect) && GetWindowRect(lower.handle, &lowerRect) &&
           IntersectRect(&shared, &upperRect, &lowerRect);
}

void placeOverMiddleOf(const Remote& window, const Remote& under, SIZE size) {
    RECT rect{};
    GetWindowRect(under.handle, &rect);
    const POINT at{(rect.left + rect.right - size.cx) / 2, (rect.top + rect.bottom - size.cy) / 2};
    const std::string shown = std::to_string(displayWindowOf(window));
    runOnDisplay("windowsize " + shown + " " + std::to_string(size.cx) + " " + std::to_string(size.cy) +
                 " windowmove " + shown + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    await(window.text() + " over " + under.text(), [&] {
        RECT placed{};
        GetWindowRect(window.handle, &placed);
        const POINT middle{at.x + size.cx / 2, at.y + size.cy / 2};
        return PtInRect(&placed, middle) && placed.right - placed.left >= size.cx && liesOverOnDisplay(window, under);
    });
}

unsigned long displayWindowOf(const Remote& window) {
    return reinterpret_cast<std::uintptr_t>(GetPropA(window.handle, "__wine_x11_whole_window"));
}

bool ownedOnDisplayBy(const Remote& window, const Remote& owner) {
    // xprop names the owner's window last, in hexadecimal: "WM_TRANSIENT_FOR(WINDOW): window id # 0xc00008".
    char ownersWindow[2 * sizeof(unsigned long) + 1]{};
    std::to_chars(std::begin(ownersWindow), std::end(ownersWindow), displayWindowOf(owner), 16);
    return printedOnHost("xprop -id " + std::to_string(displayWindowOf(window)) + " WM_TRANSIENT_FOR")
        .ends_with("# 0x" + std::string(ownersWindow));
}

namespace {

/// What the window manager says of the window's frame: its state and the states that it gives it.
std::string displayStateOf(const Remote& window) {
    return printedOnHost("xprop -id " + std::to_string(displayWindowOf(window)) + " WM_STATE _NET_WM_STATE");
}

}  // namespace

bool keptAboveOnDisplay(const Remote& window) {
    return displayStateOf(window).find("_NET_WM_STATE_ABOVE") != std::string::npos;
}

ShownOnDisplay shownOnDisplay(const Remote& window) {
    // The window manager sets these as it unmaps, maps or resizes the window's frame.
    const std::string state = displayStateOf(window);
    const auto has = [&](const char* word) { return state.find(word) != std::string::npos; };
    if (has("window state: Iconic"))
        return ShownOnDisplay::Minimised;
    if (has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"))
        return ShownOnDisplay::Maximised;
    return ShownOnDisplay::Normal;
}

void awaitShownAs(const Remote& window, WPARAM command) {
    const auto shown = [&] {
        switch (command) {
            case SC_MINIMIZE: return IsIconic(window.handle) && shownOnDisplay(window) == ShownOnDisplay::Minimised;
            case SC_MAXIMIZE: return IsZoomed(window.handle) && shownOnDisplay(window) == ShownOnDisplay::Maximised;
            default: return !IsIconic(window.handle) && shownOnDisplay(window) != ShownOnDisplay::Minimised;
        }
    };
    await(window.text() + " shown as asked", shown);
}

std::optional<std::string> peek(const std::string& path) {
    const UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return std::nullopt;
    std::string contents(GetFileSize(file.get(), nullptr), '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), contents.data(), contents.size(), &read, nullptr) || read != contents.size())
        return std::nullopt;
    return contents;
}

void await(const std::string& what, const std::function<bool()>& condition) {
    if (!eventually(condition))
        waitedInVain(what);
}

void letSettle(const std::function<bool()>& condition) {
    eventually(condition);
    Sleep(kSettling);
}

void waitedInVain(const std::string& what) {
    std::string report = "Waited in vain for " + what + ". Open windows:";
    for (const HWND window : visibleWindows())
        report += " [" + Remote{window}.text() + "]";
    Remote{GetDesktopWindow()}.photograph(testing::UnitTest::GetInstance()->current_test_info()->name());
    throw std::runtime_error(report);
}

Remote Remote::titled(const std::string& title) {
    return awaitWindow(title, [&](HWND window) { return Remote{window}.text() == title; });
}

Remote Remote::ofClass(const std::string& windowClass) {
    return awaitWindow(windowClass, [&](HWND window) { return classOf(window) == windowClass; });
}

Remote Remote::withItem(int id) {
    return awaitWindow("with item " + std::to_string(id), [&](HWND window) { return GetDlgItem(window, id); });
}

Remote Remote::matching(const std::string& what, const std::function<bool(const Remote&)>& matches) {
    return awaitWindow(what, [&](HWND window) { return matches(Remote{window}); });
}

Remote Remote::item(int id) const {
    await("item " + std::to_string(id), [&] { return GetDlgItem(handle, id) != nullptr; });
    return {GetDlgItem(handle, id)};
}

Remote Remote::child(const char* windowClass) const {
    Remote found;
    await(windowClass, [&] { return (found.handle = FindWindowExA(handle, nullptr, windowClass, nullptr)); });
    return found;
}

std::string Remote::text() const {
    char text[1024] = "";
    // Only a caption can be read without asking the other process. A window that does not answer in time, as one of
    // a box that is going away may not, reads as empty rather than holding the journey: those that wait for a text
    // ask again.
    constexpr UINT kAnswerTime = 10000;
    DWORD_PTR copied = 0;
    if (!(GetWindowLongA(handle, GWL_STYLE) & WS_CHILD))
        GetWindowTextA(handle, text, sizeof text);
    else if (!SendMessageTimeoutA(handle, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                                  kAnswerTime, &copied))
        text[0] = '\0';
    return text;
}

std::string Remote::allTexts() const {
    std::string texts = text();
    EnumChildWindows(
        handle,
        [](HWND child, LPARAM texts) WINAPI {
            *reinterpret_cast<std::string*>(texts) += "\n" + Remote{child}.text();
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::vector<std::string> Remote::rowTexts() const {
    // The list writes the text into memory of its own process.
    struct Request {
        LVITEMA item;
        char text[256];
    };
    DWORD id = 0;
    GetWindowThreadProcessId(handle, &id);
    const UniqueKernelHandle owner(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id));
    auto* const remote =
        static_cast<Request*>(VirtualAllocEx(owner.get(), nullptr, sizeof(Request), MEM_COMMIT, PAGE_READWRITE));
    if (!remote)
        throw std::runtime_error("Cannot read the rows of " + text());
    std::vector<std::string> texts;
    for (int row = 0; row < send(LVM_GETITEMCOUNT); ++row) {
        Request request{.item = {.mask = LVIF_TEXT, .pszText = remote->text, .cchTextMax = sizeof request.text}};
        WriteProcessMemory(owner.get(), &remote->item, &request.item, sizeof request.item, nullptr);
        send(LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&remote->item));
        ReadProcessMemory(owner.get(), remote->text, request.text, sizeof request.text, nullptr);
        request.text[sizeof request.text - 1] = '\0';
        texts.emplace_back(request.text);
    }
    VirtualFreeEx(owner.get(), remote, 0, MEM_RELEASE);
    return texts;
}

COLORREF Remote::colourAt(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(handle, &point);
    return GetPixel(FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(), point.x, point.y);
}

LRESULT Remote::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(handle, message, wParam, lParam);
}

void Remote::command(int id) const {
    // As a user can: not while a job or a box holds the window.
    await("input to " + text(), [&] { return IsWindowEnabled(handle); });
    PostMessageA(handle, WM_COMMAND, id, 0);
}

void Remote::press(int key) const {
    PostMessageA(handle, WM_KEYDOWN, key, 0);
}

void Remote::type(const std::string& text) const {
    // An author clicks into the box first, which gives it the focus.
    send(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    send(WM_LBUTTONUP, 0, 0);
    send(EM_SETSEL, 0, -1);
    send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Remote::tick(int id, bool checked) const {
    item(id).send(BM_SETCHECK, checked);
    send(WM_COMMAND, id, reinterpret_cast<LPARAM>(item(id).handle));
}

void Remote::drop(const std::vector<std::string>& paths) const {
    DROPFILES header{sizeof header, {2, 2}, FALSE, FALSE};
    std::string files(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::string& path : paths)
        files += path + '\0';
    files += '\0';
    // The shell gives the receiver a handle of its own. Memory placed in the receiver serves it as a fixed handle.
    DWORD id = 0;
    GetWindowThreadProcessId(handle, &id);
    const UniqueKernelHandle receiver(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, id));
    void* const memory = VirtualAllocEx(receiver.get(), nullptr, files.size(), MEM_COMMIT, PAGE_READWRITE);
    if (!memory || !WriteProcessMemory(receiver.get(), memory, files.data(), files.size(), nullptr))
        throw std::runtime_error("Cannot hand files to " + text());
    send(WM_DROPFILES, reinterpret_cast<WPARAM>(memory));
    VirtualFreeEx(receiver.get(), memory, 0, MEM_RELEASE);
}

void Remote::closeWith(int id) const {
    const std::string title = text();
    command(id);
    await("the end of " + title, [&] { return !IsWindow(handle); });
}

namespace {

/// A blinking caret may differ between two looks at a window; another window lying on it differs far more.
constexpr int kCaretPixels = 64;

/// Whether two looks at the same rectangle differ by no more than a blinking caret.
bool looksAlike(const FCVSurface24& one, const FCVSurface24& other) {
    if (one.samePixels(other))
        return true;
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differing += one.getPixel(x, y) != other.getPixel(x, y);
    }
    return differing <= kCaretPixels;
}

/// What the desktop shows of the rectangle once it has been painted: when a number of looks in a row have looked alike
/// the first of them. A caret that blinks faster than the looks come, as on a busy machine, would never let it look the
/// same; compared only with the look before, a window painted or moved a little at a time would count as steady.
FCVSurface24 steadyLook(const RECT& rect) {
    constexpr int kSteadyLooks = 10;
    FCVSurface24 first = capture(rect);
    FCVSurface24 picture = first;
    int steady = 0;
    const bool settled = eventually([&] {
        picture = capture(rect);
        if (looksAlike(picture, first))
            return ++steady == kSteadyLooks;
        first = picture;
        steady = 0;
        return false;
    });
    EXPECT_TRUE(settled) << "the desktop never showed the same at (" << rect.left << ", " << rect.top << ")-("
                         << rect.right << ", " << rect.bottom << ")";
    return picture;
}

/// Runs a Python script on the host with its arguments, and returns what it printed.
std::string printedByPythonOnHost(const char* script, const char* what, const std::string& arguments) {
    const std::string name = uniqueHostName(what) + ".py";
    std::ofstream("Z:\\tmp\\" + name, std::ios::binary) << script;
    std::string printed = printedOnHost("/usr/bin/python3 /tmp/" + name + " " + arguments);
    DeleteFileA(("Z:\\tmp\\" + name).c_str());
    return printed;
}

}  // namespace

bool Remote::isUncovered() const {
    // The display is asked what lies over the window: a window raised for a look would be raised for what the program
    // and the window manager do next too, and one of theirs may take it for kept on top, or keep it so.
    RECT client{};
    GetClientRect(handle, &client);
    MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // The author sees no more of a window than lies on the screen, and none of a minimised one.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!IntersectRect(&client, &client, &screen))
        return false;
    const std::string arguments = std::to_string(displayWindowOf(*this)) + " " + std::to_string(client.left) + " " +
                                  std::to_string(client.top) + " " + std::to_string(client.right) + " " +
                                  std::to_string(client.bottom);
    // The script says how the display is looked at.
    static const std::string script = sourceBytes("tests/journeys/uncovered_on_display.py");
    return printedByPythonOnHost(script.c_str(), "look", arguments) == "uncovered";
}

void Remote::photograph(const char* name) const {
    const char* shots = std::getenv("QUILLET_SHOTS");
    if (!shots)
        return;
    // What the author sees of the window, with whatever lies on it, such as the windows of a game that has just been
    // ended: the picture changes nothing of the windows' order.
    RECT rect{};
    GetWindowRect(handle, &rect);
    const FCVSurface24 picture = steadyLook(rect);
    EXPECT_EQ(writePngFile((FCString(shots) + "\\" + name + ".png").c_str(), picture, true), PngWriteResult::Written);
}

int clickShownRowOnDisplay(const SceneWindow& scene, int shownRow) {
    const Remote list = scene.list();
    RECT header{};
    GetWindowRect(reinterpret_cast<HWND>(list.send(LVM_GETHEADER)), &header);
    RECT client{};
    GetClientRect(list.handle, &client);
    const int headerHeight = header.bottom - header.top;
    const int rowHeight = (client.bottom - headerHeight) / std::max<int>(1, list.send(LVM_GETCOUNTPERPAGE));
    clickOnDisplay(list, POINT{client.right / 4, headerHeight + rowHeight * shownRow + rowHeight / 2});
    const int row = static_cast<int>(list.send(LVM_GETTOPINDEX)) + shownRow;
    // The row may have been selected before; a key pressed before the window manager has handed the click on would
    // reach the window that had the keys.
    await("the clicked row selected, with the keys", [&] {
        return scene.selectedRow() == row && GetForegroundWindow() == scene.handle &&
               focusedOnDisplay() == scene.text();
    });
    return row;
}

Remote paletteFromRow(const SceneWindow& scene, int shownRow) {
    clickShownRowOnDisplay(scene, shownRow);
    pressOnDisplay("Escape");
    return Remote::titled("コマンドパレット");
}

void chooseInPalette(const Remote& palette, const std::vector<std::string>& labels) {
    for (int level = 0; level < std::ssize(labels); ++level) {
        const Remote list = palette.item(CommandPalette::FirstList + level);
        const std::string& label = labels[level];
        std::vector<std::string> shown;
        await("the entry " + label, [&] {
            shown = list.rowTexts();
            return std::ranges::count(shown, label) == 1;
        });
        const auto row = std::ranges::find(shown, label) - shown.begin();
        list.send(WM_KEYDOWN, VK_HOME);
        for (int step = 0; step < row; ++step)
            list.send(WM_KEYDOWN, VK_DOWN);
        await("the entry " + label + " selected", [&] { return list.send(LVM_GETNEXTITEM, -1, LVNI_SELECTED) == row; });
        if (level < CommandPalette::kLevelCount - 1)
            list.send(WM_KEYDOWN, VK_RETURN);
    }
}

void runInPalette(const Remote& palette, const std::vector<std::string>& labels) {
    chooseInPalette(palette, labels);
    pressOnDisplay("Return");
}

Remote SceneWindow::list() const {
    return item(LineListControl::kId);
}

void expectAKeyToMoveTheTree(const Remote& tree, const std::string& after) {
    const LRESULT before = tree.send(TVM_GETNEXTITEM, TVGN_CARET);
    pressOnDisplay(before == tree.send(TVM_GETNEXTITEM, TVGN_ROOT) ? "Down" : "Home");
    await("the tree to take a key after " + after, [&] { return tree.send(TVM_GETNEXTITEM, TVGN_CARET) != before; });
}

void expectAKeyToMoveTheRows(const SceneWindow& scene, const std::string& after) {
    const int row = scene.selectedRow();
    pressOnDisplay(row == 0 ? "Down" : "Home");
    await("the rows to take a key after " + after, [&] { return scene.selectedRow() != row; });
}

int SceneWindow::selectedRow() const {
    return list().send(LVM_GETNEXTITEM, -1, LVNI_SELECTED);
}

void SceneWindow::selectRow(int row) const {
    // Keys move from the focused row: from the nearest of it and the two ends.
    const int last = static_cast<int>(list().send(LVM_GETITEMCOUNT)) - 1;
    const int focused = static_cast<int>(list().send(LVM_GETNEXTITEM, -1, LVNI_FOCUSED));
    int from = row <= last - row ? 0 : last;
    if (focused >= 0 && focused == selectedRow() && std::abs(focused - row) < std::abs(from - row))
        from = focused;
    else
        list().send(WM_KEYDOWN, from == 0 ? VK_HOME : VK_END);
    for (int at = from; at != row; at += at < row ? 1 : -1)
        list().send(WM_KEYDOWN, at < row ? VK_DOWN : VK_UP);
    await("row " + std::to_string(row), [&] { return selectedRow() == row; });
}

void SceneWindow::retype(int row, const std::string& message) const {
    constexpr int kText = 1270;
    selectRow(row);
    list().press(VK_F2);
    const Remote field = withItem(kText);
    field.item(kText).type(message);
    field.closeWith(IDOK);
    await("the next row", [&] { return selectedRow() == row + 1; });
}

void SceneWindow::save() const {
    // A save that shows a notice waits for an answer that nobody gives.
    constexpr UINT kPatience = 40000;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(handle, WM_COMMAND, static_cast<int>(ViewCommand::Save), 0, SMTO_NORMAL, kPatience,
                             &result))
        waitedInVain("the end of the save of " + text());
}

Remote SceneWindow::dialogOf(CommandType type) const {
    const std::string name = commandName(type);
    if (type == CMD_FILLLAYER) {
        return Remote::matching("the notice for " + name, [](const Remote& window) {
            return window.text() == kNoticeTitle && window.allTexts().find(kNotImplemented) != std::string::npos;
        });
    }
    return Remote::matching("the dialog of " + name, [&](const Remote& window) {
        return GetWindow(window.handle, GW_OWNER) == handle && GetDlgItem(window.handle, IDOK) &&
               window.text() != kNoticeTitle;
    });
}

void SceneWindow::confirm(int row, CommandType type) const {
    selectRow(row);
    command(static_cast<int>(ViewCommand::EditLine));
    dialogOf(type).closeWith(std::ranges::count(kCancelledOnly, type) > 0 ? IDCANCEL : IDOK);
}

void SceneWindow::saveSettled() const {
    save();
    save();
}

Game::Game(const std::string& name, Start start) {
    if (start == Start::First)
        Remote::withItem(IDYES).closeWith(IDYES);
    frame_ = Remote::ofClass(runtime_link::windowClass(name, false).c_str());
    screen_ = frame_.child("FCDesertClient").child(runtime_link::kViewportClass);
}

Game::~Game() {
    DWORD id = 0;
    GetWindowThreadProcessId(frame_.handle, &id);
    endProcess(UniqueKernelHandle(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)).get());
}

namespace {

UniqueKernelHandle startedNotepad() {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    char notepad[] = "C:\\windows\\notepad.exe";
    if (!CreateProcessA(nullptr, notepad, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("Notepad did not start: error " + std::to_string(GetLastError()));
    UniqueKernelHandle started(process.hProcess);
    const UniqueKernelHandle thread(process.hThread);
    return started;
}

}  // namespace

// Its own window: a text editor that another program left, such as one of a help page, may be open too.
AnotherProgram::AnotherProgram()
    : program(startedNotepad()), window(Remote::matching("the other program's window", [this](const Remote& shown) {
          DWORD process = 0;
          GetWindowThreadProcessId(shown.handle, &process);
          return process == program.id() && classOf(shown.handle) == "Notepad";
      })) {}

void closeFromTaskBar(const Remote& window) {
    constexpr char kScript[] = R"(import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", Message), ("size", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = int(sys.argv[1])
event.message.message_type = x.XInternAtom(display, b"_NET_CLOSE_WINDOW", 0)
event.message.format = 32
event.message.data[1] = 2  # from a pager or task bar
x.XSendEvent(display, x.XDefaultRootWindow(display), 0, (1 << 19) | (1 << 20), ctypes.byref(event))
x.XCloseDisplay(display)
)";
    printedByPythonOnHost(kScript, "close", std::to_string(displayWindowOf(window)));
}

namespace {

POINT closeBoxOnDisplay(const Remote& window) {
    std::istringstream extents(printedOnHost("xprop -id " + std::to_string(displayWindowOf(window)) +
                                             " -notype _NET_FRAME_EXTENTS | tr -dc '0-9 '"));
    int left = 0;
    int right = 0;
    int titleBar = 0;
    extents >> left >> right >> titleBar;
    // The window's rectangle takes in the frame of the window manager, and the box is about as wide as the title bar
    // is tall.
    RECT rect{};
    GetWindowRect(window.handle, &rect);
    return {rect.right - right - titleBar / 2, rect.top + titleBar / 2};
}

}  // namespace

void clickCloseBoxOnDisplay(const Remote& window) {
    clickOnCloseBox(window)();
}

std::function<void()> clickOnCloseBox(const Remote& window) {
    return [box = closeBoxOnDisplay(window)] { clickOnDisplay(Remote{GetDesktopWindow()}, box); };
}

ProgramOf::ProgramOf(const Remote& window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window.handle, &id);
    process_.reset(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
}

ProgramOf::~ProgramOf() {
    endProcess(process_.get());
}

COLORREF Game::colourAt(int x, int y) const {
    // Other windows may cover the game.
    if (GetForegroundWindow() != frame_.handle)
        frame_.send(runtime_link::kCommand, runtime_link::ComeToFront);
    return screen_.colourAt(x, y);
}

bool Game::showsMessage() const {
    return hasPanelEdge(*this, kMessageCorner);
}

bool Game::showsText() const {
    // Text is drawn in white; the panel, its border and what shows through it are darker.
    constexpr int kLightest = 0xE0;
    constexpr int kGlyphPixels = 40;
    if (!showsMessage())
        return false;
    RECT area = kMessageText;
    MapWindowPoints(screen_.handle, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const FCVSurface24 text = capture(area);
    int white = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const COLORREF colour = text.getPixel(x, y);
            white += std::min({GetRValue(colour), GetGValue(colour), GetBValue(colour)}) >= kLightest;
        }
    }
    return white >= kGlyphPixels;
}

void Game::click(int x, int y) const {
    screen_.send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    screen_.send(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void Game::readUntilChoice() const {
    await("the choices", [&] {
        click(5, 5);
        return hasPanelEdge(*this, kChoiceEdges[0]) && hasPanelEdge(*this, kChoiceEdges[1]);
    });
}

void Game::choose(int index) const {
    click(kChoiceEdges[index].x + 10, kChoiceEdges[index].y);
    await("the end of the choice", [&] { return !hasPanelEdge(*this, kChoiceEdges[0]); });
}

void Game::openLineInEditor() const {
    constexpr int kOpenInEditor = 40001;
    frame_.send(WM_SYSCOMMAND, kOpenInEditor);
}

Journey::Journey() {
    folder.makeFolder("quillet");
    EXPECT_TRUE(FCFileUty::copy(folder.path("quillet\\"), productPath("").c_str(), FCFileUty::kOverwriteOlder));
    DeleteFileA(folder.path("quillet\\derare.configuration"));
    folder.write("quillet\\derare.configuration",
                 "system.sw = 860\r\nsystem.sh = 480\r\nsystem.wEditView = 1000\r\nsystem.hEditView = 440\r\n"
                 "system.hx = 1000\r\nsystem.hy = 950\r\n");
}

void Journey::makeSample() const {
    makeSampleProject(folder.path("novel\\"), folder.path("quillet\\"));
}

UniqueKernelHandle Journey::start(const std::string& subfolder, const std::string& program) const {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(folder.path(subfolder + "\\" + program), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                        folder.path(subfolder), &startup, &started))
        throw std::runtime_error("Cannot start " + program);
    CloseHandle(started.hThread);
    return UniqueKernelHandle(started.hProcess);
}

Remote Journey::startEditorAtItsWizard() {
    editorProcess_ = start("quillet", "derare.exe");
    const Remote wizard = Remote::titled("derare 起動時ウィザード");
    editor = {GetWindow(wizard.handle, GW_OWNER)};
    return wizard;
}

void Journey::startEditor(int wizardButton) {
    startEditorAtItsWizard().closeWith(wizardButton);
}

void Journey::openLatestProject() {
    startEditor(kOpenLatest);
    Remote::titled("メッセージ情報").closeWith(IDOK);
}

void Journey::killEditor() {
    endProcess(editorProcess_.get());
    editorProcess_.reset();
    eventually([&] { return !IsWindow(editor.handle); });
}

std::vector<std::string> Journey::killEditorWhileReplacing(const std::string& file, const std::function<void()>& save) {
    const std::string folder = file.substr(0, file.rfind('\\') + 1);
    {
        // Without leave to delete it, the file cannot be replaced.
        const UniqueFileHandle held(CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!held)
            throw std::runtime_error("Cannot hold " + file);
        save();
        await("the new contents beside " + file, [&] { return !temporaryFilesIn(folder).empty(); });
        killEditor();
    }
    return temporaryFilesIn(folder);
}

void Journey::selectNode(const Scene& scene) const {
    const Remote tree = editor.child(WC_TREEVIEWA);
    LRESULT node = tree.send(TVM_GETNEXTITEM, TVGN_ROOT);
    for (const int index : {scene.group, scene.index}) {
        node = tree.send(TVM_GETNEXTITEM, TVGN_CHILD, node);
        for (int step = 0; step < index; ++step)
            node = tree.send(TVM_GETNEXTITEM, TVGN_NEXT, node);
    }
    tree.send(TVM_SELECTITEM, TVGN_CARET, node);
}

SceneWindow Journey::openScene(const Scene& scene) const {
    constexpr int kEditStaging = 40193;
    selectNode(scene);
    editor.send(WM_COMMAND, kEditStaging);
    return {Remote::titled(scene.name)};
}

namespace {

/// The chart, the largest of the main window's own panes.
HWND chartOf(const Remote& editor) {
    HWND chart = nullptr;
    LONG largest = 0;
    for (HWND pane = FindWindowExA(editor.handle, nullptr, "FCChildWindow", nullptr); pane;
         pane = FindWindowExA(editor.handle, pane, "FCChildWindow", nullptr)) {
        RECT area;
        GetClientRect(pane, &area);
        if (const LONG size = area.right * area.bottom; size > largest) {
            largest = size;
            chart = pane;
        }
    }
    if (!chart)
        throw std::runtime_error("There is no chart");
    return chart;
}

/// Where the chart shows the middle of the node at that place, at a new view's standard zoom.
FCPoint chartCentreOf(FCPoint node) {
    return ChartViewport().chartToScreen({node.x + UxChartNode::kWidth / 2, node.y + UxChartNode::kHeight / 2});
}

}  // namespace

void Journey::linkInChart(FCPoint from, FCPoint to) const {
    const HWND chart = chartOf(editor);
    const FCPoint press = chartCentreOf(from);
    const FCPoint release = chartCentreOf(to);
    PostMessageA(chart, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(press.x, press.y));
    PostMessageA(chart, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(release.x, release.y));
    PostMessageA(chart, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(release.x, release.y));
}

void Journey::doubleClickInChart(FCPoint node) const {
    const FCPoint centre = chartCentreOf(node);
    clickOnDisplay({chartOf(editor)}, {centre.x, centre.y}, 2);
}

std::string Journey::checkProject() const {
    enum { kCheck = 40430, kErrors = 1490 };
    static constexpr char kNothingFound[] = "エラー検出", kErrorList[] = "エラー一覧";
    editor.command(kCheck);
    Remote::titled("問題の検出").closeWith(IDOK);
    const Remote told = Remote::matching("the end of the check", [](const Remote& window) {
        const std::string title = window.text();
        return title == kNothingFound || title == kErrorList;
    });
    if (told.text() == kNothingFound) {
        told.closeWith(IDOK);
        return "";
    }
    std::string errors;
    for (const std::string& kind : told.item(kErrors).rowTexts())
        errors += kind + "\n";
    told.send(WM_CLOSE);
    await("the closed list of errors", [&] { return !IsWindow(told.handle); });
    return errors;
}

void Journey::numberMessages(const std::function<bool()>& numbered) const {
    enum { kNumber = 40189 };
    editor.command(kNumber);
    Remote::titled("メッセージIDの設定").closeWith(IDOK);
    await("message ids", numbered);
}

void Journey::updateScenarioData(const Scene& scene) const {
    enum { kUpdateScenarioData = 40431 };
    editor.command(kUpdateScenarioData);
    Remote::titled("全SCEのアップデート").closeWith(IDYES);
    const std::string name = scene.name;
    await("the scene's data", [&] {
        return compareFileTimes(folder.path("novel\\game\\sce\\" + name + ".sce"),
                                folder.path("novel\\ide\\data\\pln\\" + name + ".pln")) != FileAge::FirstOlder;
    });
}

int Journey::convertVoices(const std::string& recordings) const {
    enum { kConvertVoices = 40406, kWaveFiles = 1490, kConversionReport = 1455 };
    editor.command(kConvertVoices);  // into Ogg Vorbis, with the encoder beside the editor
    const Remote conversion = Remote::titled("音声コンバート");
    conversion.item(kWaveFiles).drop({folder.path(recordings + "\\")});
    conversion.command(IDOK);
    const int count = folder.list(recordings).size();
    await("the converted voices", [&] {
        return conversion.item(kConversionReport).text() == std::to_string(count) + "個のファイルを変換しました。";
    });
    conversion.closeWith(IDCANCEL);
    return count;
}

std::string Journey::listResources(const std::string& subfolder) const {
    enum { kCheckResources = 40133, kOutputFolder = 1270, kSavesList = 1083 };
    editor.command(kCheckResources);
    const Remote dialog = Remote::titled("リソースの存在チェック");
    dialog.item(kOutputFolder).type(folder.makeFolder(subfolder));
    dialog.tick(kSavesList);
    dialog.photograph("resource_check");
    dialog.command(IDOK);
    Remote::titled("存在しないリソースの通知").closeWith(IDOK);
    // The dialog stays for another run.
    dialog.closeWith(IDCANCEL);
    return folder.read(subfolder + "\\resourceList.txt");
}

std::string Journey::release(const std::string& subfolder) {
    enum { kRelease = 40132, kReleaseFolder = 1270 };
    Remote::ofClass(runtime_link::kEditorClass).command(kRelease);
    const Remote dialog = Remote::titled("リリース環境の作成");
    dialog.item(kReleaseFolder).type(folder.makeFolder(subfolder));
    dialog.command(IDOK);
    // What the release could not do is told in a box and kept in a file of the release folder.
    static constexpr struct {
        const char* box;
        const char* file;
    } kNotices[] = {{"存在しないソースファイルの通知", "NotExistSrcList.txt"}, {"ワーニングの通知", "warning.txt"}};
    std::string told;
    for (;;) {
        const auto* notice = std::end(kNotices);
        await("the release", [&] {
            notice =
                std::ranges::find_if(kNotices, [](const auto& n) { return FindWindowA(nullptr, n.box) != nullptr; });
            return !IsWindow(dialog.handle) || notice != std::end(kNotices);
        });
        if (notice == std::end(kNotices))
            break;
        told += std::string(notice->box) + ":\n" + folder.read(subfolder + "\\" + notice->file);
        Remote::titled(notice->box).closeWith(IDOK);
    }
    for (const std::string& name : folder.list(subfolder))
        if (name != "game")
            told += "Left beside the game: " + name + "\n";
    killEditor();
    if (!MoveFileA(folder.path("novel"), folder.path("unreleased")))
        throw std::runtime_error("Cannot move the project away");
    return told;
}

UniqueKernelHandle Journey::startReleased(const std::string& subfolder) const {
    const std::string searchPath = std::getenv("PATH");
    SetEnvironmentVariableA("PATH", "");
    UniqueKernelHandle game = start(subfolder + "\\game", "Stagora.exe");
    SetEnvironmentVariableA("PATH", searchPath.c_str());
    return game;
}

std::string Journey::staged(const Scene& scene) const {
    return peek(folder.path("novel\\ide\\data\\pln\\" + std::string(scene.name) + ".pln")).value_or("");
}

void Journey::confirmEveryLine(const Scene& scene) const {
    const SceneWindow window = openScene(scene);
    window.saveSettled();
    const std::string settled = staged(scene);
    const LineList lines = parseStagingText(settled).lines;
    for (int row = 0; row < std::ssize(lines); ++row) {
        if (editableForm(lines[row]))
            window.confirm(row, lines[row].type);
    }
    window.saveSettled();
    EXPECT_EQ(staged(scene), settled) << scene.name;
    window.send(WM_CLOSE);
    await("the closed view of " + std::string(scene.name), [&] { return !IsWindow(window.handle); });
}
