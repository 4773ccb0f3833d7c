#include "lib/core/files/drop_files.h"

bool FCDropFiles::attach(HDROP drop) {
    constexpr UINT kAskForCount = 0xFFFFFFFF;
    drop_.reset(drop);
    count_ = DragQueryFileA(drop, kAskForCount, nullptr, 0);
    next_ = 0;
    POINT point{};
    const bool inClientArea = DragQueryPoint(drop, &point);
    point_ = point;
    return inClientArea;
}

const char* FCDropFiles::nextFile() {
    if (next_ >= count_)
        return nullptr;
    // The length may be reported in characters, of which each can take two bytes.
    name_.assign(2 * DragQueryFileA(drop_.get(), next_, nullptr, 0) + 1, '\0');
    DragQueryFileA(drop_.get(), next_++, name_.data(), static_cast<UINT>(name_.size()));
    return name_.c_str();
}

void FCDropFiles::finish() {
    drop_.reset();
    count_ = next_ = 0;
}
