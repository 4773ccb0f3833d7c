// The files dropped on a window.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "lib/core/system/geometry.h"
#include "lib/core/system/handle.h"

class FCDropFiles {
public:
    /// Takes over the drop of a `WM_DROPFILES`. True when it fell on the client area.
    bool attach(HDROP drop);
    /// Null after the last one. The text lasts until the next call.
    const char* nextFile();
    void finish();

    unsigned count() const { return count_; }
    /// In client coordinates.
    FCPoint point() const { return point_; }

private:
    UniqueHandle<HDROP, DragFinish> drop_;
    unsigned count_ = 0;
    unsigned next_ = 0;
    std::string name_;
    FCPoint point_;
};
