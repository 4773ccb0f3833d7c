// refresher's question, message and about boxes.
#pragma once

#include <windows.h>

#include "tools/refresher/update_list.h"

struct UpdateMessage {
    HWND owner = nullptr;
    FCString title;
    FCString body;
    SiteLink site;  ///< empty: the built-in help link
};

bool askYesNo(HWND owner, const FCString& question, const char* title);
void showMessageBox(const UpdateMessage& message);
void showAboutBox(HWND owner, const SiteLink& site);
