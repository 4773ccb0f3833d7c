#include "runtime/app/system_menu.h"

#include "lib/core/system/services.h"
#include "lib/core/ui/menu.h"

namespace {

constexpr int kEnginePopupsResource = 110;

constexpr struct {
    int command;
    const char* caption;
    FCSize client;
    bool opensGroup = false;
} kDeveloperSizes[] = {
    {40013, "16:10 1920x1200", {1920, 1200}}, {40014, "16:10 1680x1050", {1680, 1050}},
    {40015, "16:10 1440x900", {1440, 900}},   {40016, "16:19 1366x768", {1366, 768}},
    {40017, "16:10 1280x800", {1280, 800}},   {40018, "16:9 HD 1920x1080", {1920, 1080}, true},
    {40019, "16:9 HD 1280x720", {1280, 720}}, {40020, "3:2 1440x960", {1440, 960}, true},
    {40021, "NETBOOK 1024x600", {1024, 600}},
};

MenuItems developerSizes() {
    MenuItems items;
    for (const auto& size : kDeveloperSizes) {
        if (size.opensGroup)
            items.emplace_back();
        items.emplace_back(size.command, size.caption);
    }
    return items;
}

MenuItem submenu(const char* caption, MenuItems items, bool enabled) {
    MenuItem item(caption, std::move(items));
    if (!enabled)
        item.flags |= MF_GRAYED;
    return item;
}

void enableEntry(HMENU menu, UINT item, bool enabled, UINT addressing = MF_BYCOMMAND) {
    EnableMenuItem(menu, item, addressing | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

std::optional<FCSize> SystemMenu::clientSizeOf(int command, FCSize game) {
    switch (command) {
        case FitGame:
        case StandardSize: return game;
        case DoubleSize: return FCSize{game.cx * 2, game.cy * 2};
        case HalfSize: return FCSize{game.cx / 2, game.cy / 2};
        case QuarterSize: return FCSize{game.cx / 4, game.cy / 4};
    }
    for (const auto& size : kDeveloperSizes) {
        if (size.command == command)
            return size.client;
    }
    return std::nullopt;
}

void SystemMenu::build(const StartOptions& options, bool resizable) {
    const bool hasEditor = !options.editorTitle.empty();
    const MenuItems sizes = {{StandardSize, "(&1) 標準サイズ"},
                             {DoubleSize, "(&2) ２倍サイズ"},
                             {HalfSize, "(&3) 1/2サイズ"},
                             {QuarterSize, "(&4) 1/4サイズ"}};
    MenuItems items = {
        {}, submenu("ウィンドウのサイズ (&W)indow", sizes, resizable), {Settings, "ウィンドウの設定... se(&T)tings"}};
    if (hasEditor || options.debug)
        items.emplace_back(ViewRegisters, "レジスタの参照... (&V)iew Reg");
    if (hasEditor) {
        items.emplace_back(OpenInEditor, "実行中のシナリオを開く (&E)dit");
        items.push_back(submenu("SIZE for Developer", developerSizes(), resizable));
    }
    items.emplace_back();
    items.emplace_back(About, "Stagoraについて (&A)bout");
    appendMenuItems(menu_, items);
    DrawMenuBar(window_);
}

// Other programs add entries to system menus, so the position is not fixed.
int SystemMenu::submenuPosition(int firstCommand) const {
    for (int position = 0; position < GetMenuItemCount(menu_); ++position) {
        const HMENU popup = GetSubMenu(menu_, position);
        if (popup && static_cast<int>(GetMenuItemID(popup, 0)) == firstCommand)
            return position;
    }
    return -1;
}

int SystemMenu::update(int enable, int mask) {
    const int sizeMenu = submenuPosition(StandardSize);
    if (sizeMenu < 0)
        return 0;
    const struct {
        Entry entry;
        int item;
        bool byPosition;
    } entries[] = {{SettingsEntry, Settings, false}, {SizeEntry, sizeMenu, true}, {AboutEntry, About, false}};

    int before = 0;
    for (const auto& [entry, item, byPosition] : entries) {
        if (isMenuItemEnabled(menu_, item, byPosition) > 0)
            before |= entry;
        if (mask & entry)
            enableEntry(menu_, item, enable & entry, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    }
    // The developer's sizes are greyed with the others, and say nothing of their own about the state.
    if (const int developerMenu = submenuPosition(kDeveloperSizes[0].command); developerMenu >= 0 && (mask & SizeEntry))
        enableEntry(menu_, developerMenu, enable & SizeEntry, MF_BYPOSITION);
    return before;
}

int SystemMenu::track(bool minimized, bool maximized, bool doubleClickCloses) {
    const bool normal = !minimized && !maximized;
    enableEntry(menu_, SC_RESTORE, !normal);
    enableEntry(menu_, SC_MOVE, normal);
    enableEntry(menu_, SC_SIZE, normal);
    enableEntry(menu_, SC_MINIMIZE, !minimized);
    enableEntry(menu_, SC_MAXIMIZE, !maximized);
    enableEntry(menu_, SC_CLOSE, true);

    const DWORD opened = ClockService::current().ticks();
    POINT point{};
    ClientToScreen(window_, &point);
    const int command = TrackPopupMenu(menu_, TPM_RETURNCMD, point.x, point.y, 0, window_, nullptr);
    if (command || !doubleClickCloses || ClockService::current().ticks() - opened >= GetDoubleClickTime())
        return command;
    GetCursorPos(&point);
    return SendMessageA(window_, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTSYSMENU ? SC_CLOSE : 0;
}

int trackEnginePopup(HWND owner, int popup) {
    FCMenu2 popups;
    popups.loadForOwner(owner, kEnginePopupsResource);
    POINT cursor{};
    GetCursorPos(&cursor);
    return popups.trackPopupMenu(popup, cursor.x, cursor.y, TPM_RETURNCMD | TPM_NONOTIFY);
}
