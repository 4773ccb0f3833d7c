// Menus: built from tables, loaded from resources, changed and popped up.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "lib/core/system/services.h"

/// A line of a menu table: `{Open, "開く(&O)"}`, `{"ファイル(&F)", {...}}` for a submenu, or `{}` for a separator.
struct MenuItem {
    MenuItem() = default;
    /// `state` takes MF_GRAYED and MF_CHECKED.
    MenuItem(int command, std::string caption, UINT state = 0) : id(command), text(std::move(caption)), flags(state) {}
    MenuItem(const char* caption, std::vector<MenuItem> submenu)
        : text(caption), flags(MF_POPUP), children(std::move(submenu)) {}

    int id = 0;
    std::string text;
    UINT flags = MF_SEPARATOR;
    std::vector<MenuItem> children;
};

using MenuItems = std::vector<MenuItem>;

void appendMenuItems(HMENU menu, const MenuItems& items);
/// The caller owns the result until it gives it to a window.
HMENU buildMenuBar(const MenuItems& items);
/// Pops the items up at a screen position and returns the chosen id, or 0.
int chooseFromPopup(HWND owner, const MenuItems& items, POINT at);

/// Where `chooseFromPopup` asks, so that a context menu can be answered without a user.
class PopupService : public Service<PopupService> {
public:
    virtual int choose(HWND owner, const MenuItems& items, POINT at);
};

/// These insert before `item`, a position or a command id.
bool insertMenuText(HMENU menu, UINT id, const char* text, UINT item, bool byPosition);
HMENU insertSubMenu(HMENU menu, const char* text, UINT item, bool byPosition);
bool insertMenuSeparator(HMENU menu, UINT item, bool byPosition);
bool destroyMenuHandle(HMENU menu);
/// 1 enabled, 0 greyed, -1 when there is no such item.
int isMenuItemEnabled(HMENU menu, UINT item, bool byPosition);

/// Owns a menu, whose submenus can be popped up for `owner`.
class FCMenu {
public:
    FCMenu() = default;
    /// Holds the items as submenu 0, ready for `trackPopup`.
    FCMenu(HWND ownerWindow, const MenuItems& popup);
    FCMenu(const FCMenu&) = delete;
    FCMenu& operator=(const FCMenu&) = delete;
    virtual ~FCMenu() { destroyMenu(); }

    virtual HMENU create();
    virtual HMENU loadForOwner(HWND ownerWindow, int id);
    virtual HMENU load(int id);
    virtual HMENU loadForOwner(HWND ownerWindow, const char* name);
    /// Adopts the handle and forgets the owner.
    virtual void attach(HMENU adopted);
    virtual HMENU load(const char* name);
    virtual void setOwner(HWND ownerWindow) { owner = ownerWindow; }
    virtual bool appendPopup(HMENU popup, const char* text);
    virtual bool append(UINT id, const char* text, UINT flags = MF_STRING);
    virtual bool appendBitmap(UINT id, HBITMAP bitmap, UINT flags = 0);
    virtual bool appendMenu(UINT flags, UINT_PTR id, const char* item);
    virtual bool deleteMenu(UINT position, UINT flags);
    /// Inserts `info`, or else a text item, into `target`, or else the held menu.
    virtual bool insertItem(UINT id, const char* text, UINT position, bool byPosition,
                            const MENUITEMINFOA* info = nullptr, HMENU target = nullptr);
    virtual bool insertSubItem(int subPosition, UINT id, const char* text, UINT position, bool byPosition,
                               const MENUITEMINFOA* info = nullptr, HMENU target = nullptr);
    virtual bool insertSeparator(int subPosition, UINT item, bool byPosition);
    virtual bool deleteSubItem(int subPosition, UINT item, bool byPosition);
    /// Shows submenu 0 at a screen position; 0 without a menu or an owner.
    virtual int trackPopup(int x, int y, UINT flags = TPM_RIGHTBUTTON, const RECT* rect = nullptr);

    bool destroyMenu();

    HMENU menu = nullptr;
    HWND owner = nullptr;

protected:
    int trackSubMenu(int subPosition, POINT at, UINT flags, const RECT* rect) const;
};

/// A menu that can pop up any of its submenus.
class FCMenu2 : public FCMenu {
public:
    using FCMenu::FCMenu;

    int trackPopup(int x, int y, UINT flags = TPM_RIGHTBUTTON, const RECT* rect = nullptr) override;
    virtual int trackPopupMenu(int subPosition, int x, int y, UINT flags = TPM_RIGHTBUTTON, const RECT* rect = nullptr);
};
