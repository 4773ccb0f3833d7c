// The desktop's icons are items of a list view in the shell's process, which answers only into memory of its own.
#include <windows.h>

#include <commctrl.h>

#include "lib/core/system/handle.h"
#include "lib/core/system/os_version.h"
#include "runtime/display/presentation/monitors.h"

namespace {

constexpr DWORD kBufferBytes = 4096;
constexpr char kSharedBlockName[] = "memQuilletInfoDesertTemp";

// Goes down from the desktop window to its list view. Each step tests the one before, because
// `FindWindowExA` with a null parent would search the top-level windows instead.
HWND findDesktopListView() {
    const HWND desktop = FindWindowExA(nullptr, nullptr, kDesktopWindowClass, "Program Manager");
    const HWND view = desktop ? FindWindowExA(desktop, nullptr, "SHELLDLL_DefView", nullptr) : nullptr;
    return view ? FindWindowExA(view, nullptr, WC_LISTVIEWA, nullptr) : nullptr;
}

bool reportFailure(const FCString& text) {
    messageBox(nullptr, text, "FCString class", kFailureBoxStyle);
    return false;
}

/// On Windows 9x a mapped block has the same address in every process.
bool readThroughSharedBlock(HWND list, std::vector<POINT>& positions) {
    const UniqueKernelHandle block(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferBytes, kSharedBlockName));
    // Has to be read before another system call replaces it. When the name is in use the handle is
    // valid all the same, so only this error tells that the block is someone else's.
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    if (!block || taken) {
        return reportFailure(FCString("アイコン位置保存用のメモリがマップできません。\n") +
                             (taken ? "指定された名称は、すでに存在しています。"
                                    : FCString::format("SIZE:%lu\nNAME:%s", kBufferBytes, kSharedBlockName)));
    }
    const UniqueMappedView view(MapViewOfFile(block.get(), FILE_MAP_WRITE, 0, 0, 0));
    if (!view)
        return reportFailure(
            FCString::format("アイコン位置保存用のメモリを確保できません。\nERROR CODE:0x%08lX", GetLastError()));

    for (std::size_t icon = 0; icon < positions.size(); ++icon) {
        if (!SendMessageA(list, LVM_GETITEMPOSITION, icon, reinterpret_cast<LPARAM>(view.get())))
            return false;
        // Every answer lands at the start of the block, so it is copied out before the next
        // message overwrites it.
        positions[icon] = *static_cast<const POINT*>(view.get());
    }
    return true;
}

// The list view writes to the address it is sent, which must therefore be valid in the shell's
// process. A buffer is allocated there, and each answer is fetched from it.
bool readThroughShellMemory(HWND list, std::vector<POINT>& positions) {
    DWORD shellId = 0;
    GetWindowThreadProcessId(list, &shellId);
    const UniqueKernelHandle shell(
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, shellId));
    void* const buffer =
        shell ? VirtualAllocEx(shell.get(), nullptr, kBufferBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) : nullptr;
    if (!buffer)
        return false;

    bool read = true;
    // A failure ends the loop but does not return, so that the buffer below is still freed.
    for (std::size_t icon = 0; read && icon < positions.size(); ++icon) {
        read = SendMessageA(list, LVM_GETITEMPOSITION, icon, reinterpret_cast<LPARAM>(buffer)) &&
               ReadProcessMemory(shell.get(), buffer, &positions[icon], sizeof(POINT), nullptr);
    }
    // Closing the process handle would not free this memory. `MEM_RELEASE` requires a size of 0.
    VirtualFreeEx(shell.get(), buffer, 0, MEM_RELEASE);
    return read;
}

}  // namespace

// Gives all the positions or none, in the order of the list view's items.
std::vector<POINT> MonitorService::iconPositions() {
    const HWND list = findDesktopListView();
    const LRESULT count = list ? SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) : 0;
    if (count <= 0)
        return {};
    std::vector<POINT> positions(count);
    const bool isWin9x = UxOsVersion().isAtLeast(0, UxOsVersion::kNever);
    if (!(isWin9x ? readThroughSharedBlock : readThroughShellMemory)(list, positions))
        positions.clear();
    return positions;
}

// Positions are matched to icons by index alone. They travel inside the message, so no shared
// memory is needed, but each coordinate keeps only its low 16 bits: -20 is sent as 0xFFEC.
void MonitorService::placeIcons(const std::vector<POINT>& positions) {
    const HWND list = findDesktopListView();
    for (std::size_t icon = 0; list && icon < positions.size(); ++icon)
        SendMessageA(list, LVM_SETITEMPOSITION, icon, MAKELPARAM(positions[icon].x, positions[icon].y));
}
