#include "lib/core/console/console_boxes.h"

#include <cstdio>

namespace {

int givingUp(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_RETRYCANCEL:
        case MB_YESNOCANCEL:
        case MB_CANCELTRYCONTINUE: return IDCANCEL;
        case MB_YESNO: return IDNO;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        default: return IDOK;
    }
}

}  // namespace

int ConsoleBoxes::show(const BoxRequest& box) {
    FCString text = box.text;
    text.replace("\n", " ");
    std::fprintf(stderr, "%s: %s\n", box.title, text.c_str());
    std::fflush(stderr);
    return givingUp(box.style);
}

int ConsoleBoxes::showDialog(const BoxRequest& box, const std::function<int()>&) {
    return show(box);
}
