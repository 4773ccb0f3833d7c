// The report of how many of each character's messages have a voice id.
#pragma once

#include <windows.h>

#include <functional>

#include "editor/model/analysis/message_id_usage.h"

struct MessageInfoSource {
    /// Takes MessageInfoFlags, and gives a text with colour mark-up.
    std::function<FCString(unsigned flags)> report;
    /// Counts the project's messages again; false when that did not finish.
    std::function<bool(HWND owner)> survey;
};

void showMessageInfo(HWND owner, const MessageInfoSource& source);
