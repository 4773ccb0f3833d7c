/*
 * Starts a program, then polls its top-level windows until a caller's predicate names one that has
 * finished painting, and kills the process when the measurement is over. `run` stores the process
 * handle and id, on which `await` and the calls built on it depend. `await` asks `drawnWindow`
 * again and again, which enumerates the desktop's windows and hands the visible ones of that
 * process to the predicate. `Installation` lays out the scratch folder and supplies the predicates
 * that tell when the editor and the game are up.
 */
#include "bench/started_program.h"

#include <psapi.h>

#include <algorithm>
#include <stdexcept>

#include "bench/ratios.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"
#include "lib/core/files/safe_file.h"
#include "lib/protocol/runtime_link.h"

namespace {

// In milliseconds, as GetTickCount counts: one minute.
constexpr DWORD kPatience = 60000;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr char kGameClass[] = "Probe";
constexpr char kGameClient[] = "FCDesertClient";
constexpr int kLongestClassName = 256;
constexpr int kLongestTitle = 256;

// EnumWindows passes its callback a single LPARAM, so the question and its answer travel together
// here. `shown` is a reference, good only during the call of `drawnWindow`.
struct WindowSearch {
    DWORD process;
    const ShownWindow& shown;
    HWND found = nullptr;
};

// With no rectangle to fill, GetUpdateRect just tells whether part of the window is still invalid;
// FALSE keeps it from erasing the background. A hidden window counts as not waiting.
bool waitsForPainting(HWND window) {
    return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE);
}

/// Whether the window is visible, and it and every visible window within it have been drawn.
bool isWhollyDrawn(HWND window) {
    bool painting = waitsForPainting(window);
    // EnumChildWindows also descends into children of children, so one pane deep inside that is
    // still unpainted is enough to set the flag.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM painting) WINAPI {
            *reinterpret_cast<bool*>(painting) |= waitsForPainting(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&painting));
    return IsWindowVisible(window) && !painting;
}

/// A visible window of the process that has been drawn and waits for no more painting.
HWND drawnWindow(DWORD process, const ShownWindow& shown) {
    WindowSearch search{process, shown};
    EnumWindows(
        [](HWND window, LPARAM context) WINAPI {
            auto& search = *reinterpret_cast<WindowSearch*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // The predicate may answer with another window than the one it was given, such as its
            // owner or a child.
            const HWND candidate = owner == search.process && IsWindowVisible(window) ? search.shown(window) : nullptr;
            // Both have to be painted: the top-level window itself, and the candidate with all
            // that is visible inside it.
            if (candidate && !waitsForPainting(window) && isWhollyDrawn(candidate))
                search.found = candidate;
            // FALSE stops the enumeration, so the first match wins.
            return search.found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Ignores case, as window classes do. If the name cannot be read, the buffer stays empty and
// matches no real class.
bool hasClass(HWND window, const char* name) {
    char found[kLongestClassName + 1] = "";
    GetClassNameA(window, found, sizeof found);
    return lstrcmpiA(found, name) == 0;
}

FCString benchmarkFolder() {
    return FCPathName(FCPathName::ProgramFolder).path();
}

}  // namespace

// The closure owns the titles. A disabled window, such as one behind a modal dialog, is passed
// over even if its title fits.
ShownWindow titled(std::vector<std::string> titles) {
    return [titles = std::move(titles)](HWND window) -> HWND {
        char title[kLongestTitle + 1] = "";
        GetWindowTextA(window, title, sizeof title);
        return IsWindowEnabled(window) && std::ranges::find(titles, title) != titles.end() ? window : nullptr;
    };
}

// Keeps the pointer and not a copy, so the name must outlive the returned function.
ShownWindow ofClass(const char* windowClass) {
    return [windowClass](HWND window) {
        return IsWindowEnabled(window) && hasClass(window, windowClass) ? window : nullptr;
    };
}

void StartedProgram::run() {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    const FCString folder = FCPathName(program_).getFolder();
    if (!CreateProcessA(program_.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &started))
        throw std::runtime_error("Cannot start " + std::string(program_.view()));
    // The thread handle is not needed; the process handle stays, for waiting, measuring and
    // terminating.
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
    processId_ = started.dwProcessId;
    // If this throws, the process is already held in `process_`, so `end` can still stop it.
    await("its window", shown_);
}

HWND StartedProgram::await(const std::string& what, const ShownWindow& shown) const {
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps: from 0xFFFFFFF0
    // to 0x10 gives 32 ms.
    for (const DWORD begin = GetTickCount();; Sleep(1)) {
        if (const HWND window = drawnWindow(processId_, shown))
            return window;
        // A wait of 0 merely polls. A program that has exited ends the loop at once instead of
        // using up the minute.
        if (GetTickCount() - begin > kPatience || WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0)
            throw std::runtime_error(std::string(program_.view()) + " did not show " + what);
    }
}

void StartedProgram::press(const char* title, int item) const {
    // A posted message returns before the program handles it, so what the click brings about has
    // to be awaited separately.
    PostMessageA(await(title, titled({title})), WM_COMMAND, item, 0);
}

void StartedProgram::command(const char* windowClass, int id) const {
    PostMessageA(await(windowClass, ofClass(windowClass)), WM_COMMAND, id, 0);
}

double StartedProgram::peakMegabytes() const {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    GetProcessMemoryInfo(process_.get(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / kBytesPerMegabyte;
}

// Harmless when nothing runs, so the destructor may call it after an explicit `end`.
void StartedProgram::end() {
    if (!process_)
        return;
    TerminateProcess(process_.get(), EXIT_FAILURE);
    // TerminateProcess returns before the process is gone. Without this wait its files could still
    // be in use when the scratch folder is removed.
    WaitForSingleObject(process_.get(), INFINITE);
    process_.reset();
}

// Both functions hold `this`, so the object must live until the benchmarks have run. The `::` is
// needed because the member of the same name hides the free function.
void StartedProgram::measure(const std::string& name) {
    ::measure(
        name, [this] { run(); }, [this] { end(); });
}

Installation::Installation() : root_(FCPathName(FCPathName::TemporaryFolder).path() + "started\\") {
    const FCString product = benchmarkFolder() + "..\\bin\\";
    // Clears what an interrupted earlier run may have left behind.
    removeRoot();
    // The destination comes first, the source second.
    FCFileUty::copy(editorFolder(), product, FCFileUty::kOverwriteOlder);
    // Comes before the ini file, which needs the game's folder, and matches the USER_FOLDER named
    // there.
    ensureFolder(gameFolder() + "save\\");
    writeWholeFile(gameFolder() + runtime_link::kRuntimeIniFile,
                   FCString::format("[setting]\r\nCLASS=%s\r\nTITLE=%s\r\nUSER_FOLDER=save\r\n"
                                    "[release]\r\nscenario=sc00.dll\r\nentry=start\r\n[option]\r\nNoAbortCheck=1\r\n",
                                    kGameClass, kGameClass)
                       .view());
    for (const char* file : {runtime_link::kRuntimeFile, "hostcore.dll", "sc00.dll"})
        FCFileUty::copy(gameFolder() + file, product + "data\\Stagora\\" + file, FCFileUty::kOverwriteOlder);
}

// Looks for a top-level window whose owner is the main window. The main window alone does not
// match, so the wait lasts until the wizard is there too.
StartedProgram Installation::editor() const {
    // The start wizard opens over the main window once its panes are made, and they are drawn while it waits.
    return {editorFolder() + "derare.exe", [](HWND window) -> HWND {
                const HWND main = GetWindow(window, GW_OWNER);
                return main && hasClass(main, runtime_link::kEditorClass) ? main : nullptr;
            }};
}

// Goes down from the frame to the client and to the viewport in it. While one of them is missing
// the answer is null and the wait goes on.
StartedProgram Installation::game() const {
    return {gameFolder() + runtime_link::kRuntimeFile, [](HWND window) -> HWND {
                if (!hasClass(window, runtime_link::windowClass(kGameClass, false).c_str()))
                    return nullptr;
                const HWND client = FindWindowExA(window, nullptr, kGameClient, nullptr);
                return client ? FindWindowExA(client, nullptr, runtime_link::kViewportClass, nullptr) : nullptr;
            }};
}

StartedProgram Installation::plainWindow() {
    return {benchmarkFolder() + "plain_window.exe", [](HWND window) { return window; }};
}

// Programs started from this folder must have ended first, since Windows does not delete a running
// executable. In the startup benchmark the installation is declared before them and so destroyed
// after them.
void Installation::removeRoot() const {
    if (isFolder(root_))
        FCFileUty::remove(root_, true);
}
