/*
 * Gives handlers an aligned `NMHDR`: an aligned address is used directly, and a misaligned key
 * press is copied into the object's own buffer.
 */
#include "lib/core/ui/notification.h"

#include <cstring>

namespace {

bool isKeyPress(UINT code) {
    return code == LVN_KEYDOWN || code == TVN_KEYDOWN || code == TCN_KEYDOWN;
}

}  // namespace

NotificationHeader::NotificationHeader(LPARAM lParam) : header_(reinterpret_cast<NMHDR*>(lParam)) {
    const void* const sent = reinterpret_cast<const void*>(lParam);
    if (lParam % alignof(NMHDR) == 0)
        return;
    NMHDR header;
    // Copied as bytes, since reading `code` through a misaligned pointer is undefined.
    std::memcpy(&header, sent, sizeof header);
    if (!isKeyPress(header.code))
        return;
    std::memcpy(copy_, sent, sizeof copy_);
    header_ = reinterpret_cast<NMHDR*>(copy_);
}
