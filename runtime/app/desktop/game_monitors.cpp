/*
 * Answers which monitor, display mode and Direct3D filter suit a game of a given size. The monitor
 * table is filled once, in the constructor, so the desktop modes it gives do not follow a later
 * mode change; currentBounds enumerates afresh for that reason. listDisplayModes does the
 * filtering, both choosers pick from its list, and autoConfigure turns a choice into a setting.
 */
#include "runtime/app/desktop/game_monitors.h"

#include <algorithm>
#include <bit>

#include "runtime/display/presentation/d3d_presenter.h"

namespace {

/// By filter number.
constexpr DWORD kFilterCaps[] = {
    D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MINFPOINT,
    D3DPTFILTERCAPS_MAGFLINEAR | D3DPTFILTERCAPS_MINFLINEAR,
    D3DPTFILTERCAPS_MAGFANISOTROPIC | D3DPTFILTERCAPS_MINFANISOTROPIC,
    D3DPTFILTERCAPS_MAGFPYRAMIDALQUAD | D3DPTFILTERCAPS_MINFPYRAMIDALQUAD,
    D3DPTFILTERCAPS_MAGFGAUSSIANQUAD | D3DPTFILTERCAPS_MINFGAUSSIANQUAD,
};

// The game's picture needs a texture with each side rounded up to a power of two: 800x600 needs
// 1024x1024, and 1280x720 needs 2048x1024.
bool canUseDirect3D(const D3DCAPS9& caps, FCSize game) {
    if ((caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) && !(caps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL))
        return false;
    return caps.MaxTextureWidth >= std::bit_ceil<DWORD>(game.cx) &&
           caps.MaxTextureHeight >= std::bit_ceil<DWORD>(game.cy);
}

}  // namespace

DEV_INFO_::DEV_INFO_(const DEVMODEA& mode)
    : bitsPerPixel(mode.dmBitsPerPel),
      size{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)},
      displayFlags(mode.dmDisplayFlags),
      frequency(mode.dmDisplayFrequency) {}

// The test is one-sided, so the desktop's mode belongs in the argument: a desktop rate of 0
// accepts 60 and 75 Hz alike, while a desktop at 60 accepts 60 alone.
bool DEV_INFO_::hasDepthAndRateOf(const DEV_INFO_& other) const {
    return bitsPerPixel == other.bitsPerPixel && (other.frequency <= kDefaultRate || frequency == other.frequency);
}

GameMonitors::GameMonitors(FCSize gameSize) : gameSize_(gameSize) {
    table_.enumerate(true);
}

int GameMonitors::monitorOfRect(const FCRect& rect) const {
    const RECT edges = rect;
    MONITORINFOEXA holder{};
    holder.cbSize = sizeof holder;
    // A rectangle that lies off every monitor counts as on the primary one.
    GetMonitorInfoA(MonitorFromRect(&edges, MONITOR_DEFAULTTOPRIMARY), &holder);
    for (int monitor = 1; monitor <= count(); ++monitor) {
        if (TextView(device(monitor)) == holder.szDevice)
            return monitor;
    }
    return 1;
}

FCRect GameMonitors::currentBounds(int monitor) const {
    UxMonitorManager now;
    now.enumerate(false);
    return now.records[orPrimary(monitor)].rcMonitor;
}

std::vector<DEV_INFO_> GameMonitors::listDisplayModes(int monitor, bool likeDesktop) const {
    const DEV_INFO_ desktop = desktopMode(monitor);
    std::vector<DEV_INFO_> list;
    for (const DEVMODEA& offered : MonitorService::current().modes(device(monitor))) {
        const DEV_INFO_ mode(offered);
        const bool holdsGame = mode.size.cx >= gameSize_.cx && mode.size.cy >= gameSize_.cy;
        // Duplicates are dropped only when all four fields agree, so one size can still appear at
        // several rates or depths.
        if (holdsGame && (!likeDesktop || mode.matches(desktop)) && std::ranges::find(list, mode) == list.end())
            list.push_back(mode);
    }
    return list;
}

std::optional<FCSize> GameMonitors::chooseMode(int monitor, bool likeDesktop) const {
    const std::vector<DEV_INFO_> list = listDisplayModes(monitor, likeDesktop);
    // The second call passes false, so it cannot recurse again.
    if (list.empty())
        return likeDesktop ? chooseMode(monitor, false) : std::nullopt;
    // Smallest means the least area, not the least width: for a game of 800x600, 1280x600 (768000
    // pixels) wins over 1024x768 (786432).
    return std::ranges::min(list, {}, [](const DEV_INFO_& mode) { return mode.size.cx * mode.size.cy; }).size;
}

std::optional<FCSize> GameMonitors::chooseGameWidthMode(int monitor) const {
    const std::vector<DEV_INFO_> list = listDisplayModes(monitor, false);
    if (list.empty())
        return std::nullopt;
    // The aspect goes before the height: on a 1280x1024 desktop a game of 1280x720 gets 1280x1024,
    // even if 1280x720 is offered.
    for (const DEV_INFO_& mode : list) {
        if (mode.size.cx == gameSize_.cx && isSameAspect(mode.size, desktopMode(monitor).size))
            return mode.size;
    }
    return std::ranges::min(list, {}, [](const DEV_INFO_& mode) { return std::pair(mode.size.cx, mode.size.cy); }).size;
}

WINCNF_ GameMonitors::autoConfigure(const WINCNF_& old, int monitor, int preset) const {
    using Resolution = WINCNF_::Resolution;
    WINCNF_ setting = old;
    setting.setPreset(preset);
    setting.setMonitor(monitor);
    // A resizable setting keeps the old resolution mode and needs no fitting display mode. When no
    // mode holds the game, the call starts again from `old` with the resizable preset, so a
    // Direct3D preset then ends with balanced scaling.
    if (setting.isResizable())
        setting.takeResolutionMode(old);
    else if (const auto size = chooseMode(monitor, false))
        setting.setResolution(preset == WINCNF_::GameWidthPreset ? Resolution::GameWidth : Resolution::Automatic,
                              *size);
    else
        return autoConfigure(old, monitor, WINCNF_::ResizablePreset);

    setting.setScaling(preset == WINCNF_::Direct3DPreset ? WINCNF_::Scaling::Direct3D : WINCNF_::Scaling::Balance);
    setting.computeDisplaySize(desktopMode(monitor).size, gameSize_);
    return setting;
}

std::vector<int> GameMonitors::direct3DFilters(int monitor) const {
    std::vector<int> filters;
    D3DCAPS9 caps{};
    if (!UxD3DPresenter().deviceCaps(caps, orPrimary(monitor)) || !canUseDirect3D(caps, gameSize_))
        return filters;
    for (int filter = 0; filter < std::ssize(kFilterCaps); ++filter) {
        // Both bits must be present, since a filter that only enlarges or only reduces does not
        // count.
        if ((caps.TextureFilterCaps & kFilterCaps[filter]) == kFilterCaps[filter])
            filters.push_back(filter);
    }
    return filters;
}
