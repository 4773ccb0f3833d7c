// Small dialogs that edit one setting. Each gives the new value on OK, and otherwise nothing.
#pragma once

#include <functional>
#include <optional>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

struct TextSetting {
    enum class Browse { None, Folder, File };

    FCString name;
    FCString help = {};
    Browse browse = Browse::None;  ///< a folder comes back with its backslash
    FCString filter = {};          ///< of the file dialog
    /// Why a typed value cannot be stored; the dialog then stays open with it. Nothing: it can.
    std::function<std::optional<FCString>(const FCString&)> refusal = {};
};
std::optional<FCString> editTextSetting(HWND owner, const TextSetting& setting, const FCString& value);

std::optional<int> editNumberSetting(HWND owner, TextView name, int value);
std::optional<bool> editCheckSetting(HWND owner, TextView name, TextView text, bool state);

struct ChoiceSetting {
    FCString name;
    FCString help;
    FCString first;   ///< the value 0
    FCString second;  ///< the value 1
};
std::optional<int> editChoiceSetting(HWND owner, const ChoiceSetting& setting, int value);

std::optional<FCSize> editViewSize(HWND owner, FCSize size);
