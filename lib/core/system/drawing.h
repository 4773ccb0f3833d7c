// Small aids for GDI drawing: device contexts, fonts and colours.
#pragma once

#include <optional>

#include "lib/core/system/handle.h"

/// A device context that remembers what it displaced, one thing of each kind.
class FCDeviceContext {
public:
    enum class Kind { None, Window, Memory, Lent };
    enum class Selection { Bitmap, Palette, Pen, Brush, Font, BackgroundMode, TextColor };

    FCDeviceContext() = default;
    FCDeviceContext(HANDLE handle, Kind kind) { create(handle, kind); }
    FCDeviceContext(const FCDeviceContext&) = delete;
    FCDeviceContext& operator=(const FCDeviceContext&) = delete;
    ~FCDeviceContext() { release(); }

    /// `handle` is the window, the DC to be compatible with (null: the screen), or the DC that is lent.
    HDC create(HANDLE handle, Kind kind);
    /// Selections are not restored by this.
    void release();
    HDC handle() const { return dc_; }

    /// Each returns what it displaced; 0 without a DC.
    HBITMAP select(HBITMAP bitmap);
    HPALETTE select(HPALETTE palette, bool forceBackground);
    HPEN select(HPEN pen);
    HBRUSH select(HBRUSH brush);
    HFONT select(HFONT font);
    int setBackgroundMode(int mode);
    COLORREF setTextColor(COLORREF color);
    /// Puts back what the last selection of this kind displaced. False when there was none.
    bool restore(Selection selection);

private:
    static constexpr int kSelectionKinds = static_cast<int>(Selection::TextColor) + 1;

    template <class Value>
    Value remember(Selection selection, Value displaced);
    HGDIOBJ selectObject(Selection selection, HGDIOBJ object);

    Kind kind_ = Kind::None;
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    std::optional<UINT_PTR> displaced_[kSelectionKinds];
};

/// Keeps a pen, brush, font or bitmap selected while it lives.
class ScopedSelection {
public:
    [[nodiscard]] ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), displaced_(SelectObject(dc, object)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() { SelectObject(dc_, displaced_); }

private:
    HDC dc_;
    HGDIOBJ displaced_;
};

/// A font's description, and the font made from it.
class FCFont {
public:
    LOGFONTA logFont{};

    void clear() { logFont = {}; }
    /// The height of the characters in pixels, not that of their cells.
    void setHeight(int height) { logFont.lfHeight = height < 0 ? height : -height; }
    void setFaceName(const char* name) { lstrcpynA(logFont.lfFaceName, name, LF_FACESIZE); }

    /// Makes the font from `logFont`, in place of an earlier one.
    HFONT create() {
        font_.reset(CreateFontIndirectA(&logFont));
        return handle();
    }
    void release() { font_.reset(); }
    HFONT handle() const { return font_.get(); }

private:
    UniqueFont font_;
};

/// About three parts of `base` to one of `tint`.
COLORREF blendColors(COLORREF base, COLORREF tint);
