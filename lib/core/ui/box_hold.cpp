#include "lib/core/ui/box_hold.h"

#include "lib/core/system/os_version.h"

void askUntilItHolds(const std::function<void()>& ask, const std::function<bool()>& holds) {
    constexpr DWORD kSteady = 200;
    constexpr DWORD kLongest = 1500;
    constexpr DWORD kLook = 10;
    ask();
    const DWORD start = GetTickCount();
    for (DWORD steadySince = start; GetTickCount() - steadySince < kSteady && GetTickCount() - start < kLongest;) {
        // What the window manager says comes to this thread as it waits for messages; none is taken from the queue.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kLook, QS_ALLINPUT);
        MSG waiting;
        PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE);
        if (!holds()) {
            ask();
            steadySince = GetTickCount();
        }
    }
}

BoxHold::BoxHold(HWND owner) : opener_(owner ? GetAncestor(owner, GA_ROOT) : GetActiveWindow()) {
    struct Search {
        HWND opener;
        std::vector<HWND>& held;
    } search{opener_, held_};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) WINAPI -> BOOL {
            auto& [opener, held] = *reinterpret_cast<Search*>(data);
            // The box holds its opener itself; one that is disabled already is held by another, which enables it again.
            if (window != opener && IsWindowVisible(window) && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                held.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
}

BoxHold::~BoxHold() {
    // The system gives the keys back itself where no window manager stands between. A window that the box's end has
    // closed or hidden, or that another box holds, takes no keys.
    if (runsOnWine() && IsWindow(opener_) && IsWindowVisible(opener_) && IsWindowEnabled(opener_) &&
        !IsIconic(opener_)) {
        askUntilItHolds(
            [this] {
                SetForegroundWindow(opener_);
                SetActiveWindow(opener_);
            },
            [this] { return GetForegroundWindow() == opener_; });
    }
    for (const HWND window : held_) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
}
