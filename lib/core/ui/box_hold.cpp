#include "lib/core/ui/box_hold.h"

#include "lib/core/system/os_version.h"
#include "lib/core/ui/window_stacking_and_keys.h"

BoxHold::BoxHold(HWND owner) : opener_(owner ? GetAncestor(owner, GA_ROOT) : GetActiveWindow()) {
    others_.emplace(opener_);
}

BoxHold::~BoxHold() {
    // The other windows take input again first, so that the author can turn to one as soon as the box has gone. The
    // system gives the keys back itself where no window manager stands between. A window that the box's end has
    // closed or hidden, or that another box holds, takes no keys.
    others_.reset();
    if (runsOnWine() && takesTheKeys(opener_))
        giveTheKeys(opener_);
}
