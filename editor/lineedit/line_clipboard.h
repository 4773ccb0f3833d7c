// Copying lines, which stores them as a macro, and pasting.
#pragma once

#include "lib/core/system/clipboard.h"

class QuilletEditView;

/// Command lines that another program has put on the clipboard. The editor never writes this format.
class QuilletClipboardCommand : public FCClipboardLocalText {
public:
    QuilletClipboardCommand() : FCClipboardLocalText(nullptr, "QUILLET_PLN") {}

    bool isAvailable() const { return IsClipboardFormatAvailable(format()); }
};

/// Stores the selected lines under the name, over an older macro. False without a selection. A macro that its file
/// did not take is told of, as one that `removeMacro` could not remove is.
bool registerMacro(QuilletEditView& view, const FCString& name);
void removeMacro(QuilletEditView& view, const FCString& name);
/// False when there is no such macro.
bool insertMacro(QuilletEditView& view, int row, const FCString& name);

/// Also empties the clipboard, whose text `pasteLines` would prefer.
void copyLines(QuilletEditView& view);
/// Inserts the clipboard's text, or else the copied lines, or else a macro of the author's choice.
void pasteLines(QuilletEditView& view, int row);
void pastePlnCommands(QuilletEditView& view, int row);
/// Puts the selected lines on the clipboard as source code.
void copyScriptText(QuilletEditView& view);
