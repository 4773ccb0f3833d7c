#include "lib/core/ui/box_hold.h"

#include "lib/core/system/os_version.h"
#include "lib/core/ui/window.h"

BoxHold::BoxHold(HWND owner) : opener_(owner ? GetAncestor(owner, GA_ROOT) : GetActiveWindow()), others_(opener_) {}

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
}
