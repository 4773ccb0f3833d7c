/*
 * Passes 24-bit surfaces to the clipboard as packed DIBs, and copies a clipboard DIB into dib_.
 */
#include "lib/media/image/clipboard_data.h"

#include "lib/media/image/surface_files.h"

bool FCClipboardData::putSurface(const FCVSurface24& surface, bool emptyFirst) {
    return clipboard_.setData(CF_DIB, packSurface(surface), emptyFirst);
}

const FCDib& FCClipboardData::getDib() {
    dib_.create(clipboard_.getData(CF_DIB));
    return dib_;
}
