// The report of how many of each character's messages have a voice id.
#pragma once

#include <windows.h>

#include <functional>

#include "lib/core/text/string.h"

/// Whom the report lists. The last two narrow the first.
enum MessageInfoFlag : unsigned {
    kReportSpeakers = 0x1,
    kReportSilent = 0x2,
    kReportDefinedIds = 0x10,
    kReportUndefinedIds = 0x20,
};

struct MessageInfoSource {
    /// Takes MessageInfoFlags, and gives a text with colour mark-up.
    std::function<FCString(unsigned flags)> report;
    /// Counts the project's messages again; false when that did not finish.
    std::function<bool(HWND owner)> survey;
};

void showMessageInfo(HWND owner, const MessageInfoSource& source);
