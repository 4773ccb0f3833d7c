/*
 * Builds the block of a WM_DROPFILES message by hand, a header followed by the paths, and sends it
 * to the dialog.
 */
#include "tests/support/dropping.h"

#include <shlobj.h>

#include <cstring>

void dropFiles(DrivenDialog& dialog, const std::vector<std::string>& paths, int item) {
    DROPFILES header{sizeof header, {}, FALSE, FALSE};
    if (item != kNoItem) {
        // A point just inside the item, converted to the dialog's client coordinates.
        header.pt = {2, 2};
        MapWindowPoints(dialog.item(item), dialog.hwnd, &header.pt, 1);
    }
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::string& path : paths)
        block += path + '\0';
    // Each path ends in a zero; the extra byte, zeroed by GHND, ends the list.
    const HGLOBAL drop = GlobalAlloc(GHND, block.size() + 1);
    std::memcpy(GlobalLock(drop), block.data(), block.size());
    GlobalUnlock(drop);
    SendMessageA(dialog.hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}
