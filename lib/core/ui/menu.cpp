#include "lib/core/ui/menu.h"

namespace {

MENUITEMINFOA textItem(UINT id, const char* text) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_TYPE;
    info.fType = MFT_STRING;
    info.wID = id;
    info.dwTypeData = const_cast<char*>(text);
    info.cch = lstrlenA(text);
    return info;
}

UINT addressing(bool byPosition) {
    return byPosition ? MF_BYPOSITION : MF_BYCOMMAND;
}

}  // namespace

void appendMenuItems(HMENU menu, const MenuItems& items) {
    for (const MenuItem& item : items) {
        UINT_PTR target = item.id;
        if (item.flags & MF_POPUP) {
            const HMENU popup = CreatePopupMenu();
            appendMenuItems(popup, item.children);
            target = reinterpret_cast<UINT_PTR>(popup);
        }
        AppendMenuA(menu, item.flags, target, item.text.c_str());
    }
}

HMENU buildMenuBar(const MenuItems& items) {
    const HMENU bar = CreateMenu();
    appendMenuItems(bar, items);
    return bar;
}

int chooseFromPopup(HWND owner, const MenuItems& items, POINT at) {
    return PopupService::current().choose(owner, items, at);
}

int PopupService::choose(HWND owner, const MenuItems& items, POINT at) {
    return FCMenu(owner, items).trackPopup(at.x, at.y, TPM_RIGHTBUTTON | TPM_RETURNCMD);
}

bool insertMenuText(HMENU menu, UINT id, const char* text, UINT item, bool byPosition) {
    const MENUITEMINFOA info = textItem(id, text);
    return menu && InsertMenuItemA(menu, item, byPosition, &info);
}

HMENU insertSubMenu(HMENU menu, const char* text, UINT item, bool byPosition) {
    MENUITEMINFOA info = textItem(0, text);
    info.fMask |= MIIM_SUBMENU;
    info.hSubMenu = CreatePopupMenu();
    if (info.hSubMenu && InsertMenuItemA(menu, item, byPosition, &info))
        return info.hSubMenu;
    destroyMenuHandle(info.hSubMenu);
    return nullptr;
}

bool insertMenuSeparator(HMENU menu, UINT item, bool byPosition) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.fType = MFT_SEPARATOR;
    return menu && InsertMenuItemA(menu, item, byPosition, &info);
}

bool destroyMenuHandle(HMENU menu) {
    return menu && DestroyMenu(menu);
}

int isMenuItemEnabled(HMENU menu, UINT item, bool byPosition) {
    const UINT state = GetMenuState(menu, item, addressing(byPosition));
    if (state == static_cast<UINT>(-1))
        return -1;
    return state & (MF_GRAYED | MF_DISABLED) ? 0 : 1;
}

FCMenu::FCMenu(HWND ownerWindow, const MenuItems& popup)
    : menu(buildMenuBar({MenuItem("", popup)})), owner(ownerWindow) {}

bool FCMenu::destroyMenu() {
    return destroyMenuHandle(std::exchange(menu, nullptr));
}

HMENU FCMenu::create() {
    destroyMenu();
    return menu = CreateMenu();
}

HMENU FCMenu::loadForOwner(HWND ownerWindow, int id) {
    return loadForOwner(ownerWindow, MAKEINTRESOURCEA(id));
}

HMENU FCMenu::load(int id) {
    return load(MAKEINTRESOURCEA(id));
}

HMENU FCMenu::loadForOwner(HWND ownerWindow, const char* name) {
    owner = ownerWindow;
    return load(name);
}

void FCMenu::attach(HMENU adopted) {
    destroyMenu();
    owner = nullptr;
    menu = adopted;
}

HMENU FCMenu::load(const char* name) {
    destroyMenu();
    return menu = LoadMenuA(GetModuleHandleA(nullptr), name);
}

bool FCMenu::appendPopup(HMENU popup, const char* text) {
    return appendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
}

bool FCMenu::append(UINT id, const char* text, UINT flags) {
    return appendMenu(flags, id, text);
}

bool FCMenu::appendBitmap(UINT id, HBITMAP bitmap, UINT flags) {
    return appendMenu(flags | MF_BITMAP, id, reinterpret_cast<const char*>(bitmap));
}

bool FCMenu::appendMenu(UINT flags, UINT_PTR id, const char* item) {
    return menu && AppendMenuA(menu, flags, id, item);
}

bool FCMenu::deleteMenu(UINT position, UINT flags) {
    return menu && DeleteMenu(menu, position, flags);
}

bool FCMenu::insertItem(UINT id, const char* text, UINT position, bool byPosition, const MENUITEMINFOA* info,
                        HMENU target) {
    if (!target)
        target = menu;
    if (!info)
        return insertMenuText(target, id, text, position, byPosition);
    return target && InsertMenuItemA(target, position, byPosition, info);
}

bool FCMenu::insertSubItem(int subPosition, UINT id, const char* text, UINT position, bool byPosition,
                           const MENUITEMINFOA* info, HMENU target) {
    const HMENU submenu = GetSubMenu(target ? target : menu, subPosition);
    return submenu && insertItem(id, text, position, byPosition, info, submenu);
}

bool FCMenu::insertSeparator(int subPosition, UINT item, bool byPosition) {
    return insertMenuSeparator(GetSubMenu(menu, subPosition), item, byPosition);
}

bool FCMenu::deleteSubItem(int subPosition, UINT item, bool byPosition) {
    const HMENU submenu = GetSubMenu(menu, subPosition);
    return submenu && DeleteMenu(submenu, item, addressing(byPosition));
}

int FCMenu::trackPopup(int x, int y, UINT flags, const RECT* rect) {
    return trackSubMenu(0, {x, y}, flags, rect);
}

int FCMenu::trackSubMenu(int subPosition, POINT at, UINT flags, const RECT* rect) const {
    return menu && owner ? TrackPopupMenu(GetSubMenu(menu, subPosition), flags, at.x, at.y, 0, owner, rect) : 0;
}

int FCMenu2::trackPopup(int x, int y, UINT flags, const RECT* rect) {
    return trackPopupMenu(0, x, y, flags, rect);
}

int FCMenu2::trackPopupMenu(int subPosition, int x, int y, UINT flags, const RECT* rect) {
    return trackSubMenu(subPosition, {x, y}, flags, rect);
}
