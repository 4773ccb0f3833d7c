// Pictures on the clipboard.
#pragma once

#include "lib/core/system/clipboard.h"
#include "lib/media/image/dib.h"

class FCVSurface24;

class FCClipboardData {
public:
    explicit FCClipboardData(HWND owner = nullptr) : clipboard_(owner) {}

    /// As CF_DIB. Without `emptyFirst` the picture goes beside the formats already there.
    bool putSurface(const FCVSurface24& surface, bool emptyFirst = true);
    /// Empty when the clipboard holds no picture. The DIB lasts until the next call.
    const FCDib& getDib();

private:
    FCClipboard clipboard_;
    FCDib dib_;
};
