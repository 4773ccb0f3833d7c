// Coloured text and links in rich edit controls.
#pragma once

#include <windows.h>

#include <richedit.h>

#include <optional>

#include "lib/core/text/string.h"

/// Where `setRichEditCharFormat` puts its text.
enum RichTextMode {
    RichTextAtEnd = 0,
    RichTextAtStart = 1,
    RichTextAtSelection = 2,
    RichTextReplaceAll = 0x80,
    RichTextKeepFormat = 0x100,  ///< what is written next has the earlier format again
};

/// Writes text in a colour (CLR_INVALID: automatic) with the effects CFE_BOLD, CFE_ITALIC, CFE_UNDERLINE and
/// CFE_STRIKEOUT. Negative effects replace the whole text.
void setRichEditCharFormat(HWND richEdit, TextView text, COLORREF color, int effects = 0, int mode = RichTextAtEnd);
/// Replaces the control's text by one with colour mark-up.
void putMarkedText(HWND richEdit, TextView text, TextView open = {}, TextView close = {});
void setItemTextOrRich(HWND dialog, int item, TextView text, bool rich = true, TextView open = {}, TextView close = {});

/// Addresses become links, which report clicks with EN_LINK.
void enableRichEditLinks(HWND dialog, int item, bool on = true);
/// When the notification is a click on a link: selects the link and returns its text.
std::optional<FCString> clickedLink(const NMHDR& notification);
/// Opens a clicked link without the checks of `openLink`, so only for the program's own texts.
bool openClickedLink(HWND dialog, int item, const ENLINK* link);

/// Whether opening a file of this name would run a program or script.
bool isRunnableFile(TextView target);
/// Opens an address or a document, but never a program or script. "http://help/" leads into the help folder beside the
/// program and "file://project/" into `projectFolder`; neither can be left. False when nothing was opened.
bool openLink(TextView target, TextView projectFolder = {});
