#include "lib/core/system/drawing.h"

#include <type_traits>

HDC FCDeviceContext::create(HANDLE handle, Kind kind) {
    release();
    switch (kind) {
        case Kind::Window:
            window_ = static_cast<HWND>(handle);
            dc_ = GetDC(window_);
            break;
        case Kind::Memory: dc_ = CreateCompatibleDC(static_cast<HDC>(handle)); break;
        case Kind::Lent: dc_ = static_cast<HDC>(handle); break;
        case Kind::None: break;
    }
    kind_ = kind;
    return dc_;
}

void FCDeviceContext::release() {
    if (dc_) {
        GdiFlush();
        if (kind_ == Kind::Window)
            ReleaseDC(window_, dc_);
        else if (kind_ == Kind::Memory)
            DeleteDC(dc_);
    }
    kind_ = Kind::None;
    window_ = nullptr;
    dc_ = nullptr;
    for (auto& displaced : displaced_)
        displaced.reset();
}

template <class Value>
Value FCDeviceContext::remember(Selection selection, Value displaced) {
    auto& slot = displaced_[static_cast<int>(selection)];
    if constexpr (std::is_pointer_v<Value>)
        slot = reinterpret_cast<UINT_PTR>(displaced);
    else
        slot = static_cast<UINT_PTR>(displaced);
    return displaced;
}

HGDIOBJ FCDeviceContext::selectObject(Selection selection, HGDIOBJ object) {
    return dc_ ? remember(selection, SelectObject(dc_, object)) : nullptr;
}

HBITMAP FCDeviceContext::select(HBITMAP bitmap) {
    return static_cast<HBITMAP>(selectObject(Selection::Bitmap, bitmap));
}

HPALETTE FCDeviceContext::select(HPALETTE palette, bool forceBackground) {
    return dc_ ? remember(Selection::Palette, SelectPalette(dc_, palette, forceBackground)) : nullptr;
}

HPEN FCDeviceContext::select(HPEN pen) {
    return static_cast<HPEN>(selectObject(Selection::Pen, pen));
}

HBRUSH FCDeviceContext::select(HBRUSH brush) {
    return static_cast<HBRUSH>(selectObject(Selection::Brush, brush));
}

HFONT FCDeviceContext::select(HFONT font) {
    return static_cast<HFONT>(selectObject(Selection::Font, font));
}

int FCDeviceContext::setBackgroundMode(int mode) {
    return dc_ ? remember(Selection::BackgroundMode, SetBkMode(dc_, mode)) : 0;
}

COLORREF FCDeviceContext::setTextColor(COLORREF color) {
    return dc_ ? remember(Selection::TextColor, SetTextColor(dc_, color)) : 0;
}

bool FCDeviceContext::restore(Selection selection) {
    const std::optional<UINT_PTR> displaced = displaced_[static_cast<int>(selection)];
    if (!displaced)
        return false;
    switch (selection) {
        case Selection::Palette: SelectPalette(dc_, reinterpret_cast<HPALETTE>(*displaced), FALSE); break;
        case Selection::BackgroundMode: SetBkMode(dc_, static_cast<int>(*displaced)); break;
        case Selection::TextColor: SetTextColor(dc_, static_cast<COLORREF>(*displaced)); break;
        default: SelectObject(dc_, reinterpret_cast<HGDIOBJ>(*displaced)); break;
    }
    return true;
}

COLORREF blendColors(COLORREF base, COLORREF tint) {
    constexpr int kBaseWeight = 196;
    constexpr int kTintWeight = 59;
    const auto mix = [](int a, int b) { return (a * kBaseWeight + b * kTintWeight) / (kBaseWeight + kTintWeight); };
    return RGB(mix(GetRValue(base), GetRValue(tint)), mix(GetGValue(base), GetGValue(tint)),
               mix(GetBValue(base), GetBValue(tint)));
}
