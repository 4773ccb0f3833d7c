// The lists from which control and shortcut definitions choose keys, actions and kinds. Each entry begins with the
// number that a line stores and a ".", and a number may stand in a list twice.
#pragma once

#include <span>

#include "lib/core/text/string.h"

using NumberedList = std::span<const char* const>;

/// "0.panel", "1.togglePanel", "2.slider".
NumberedList controlKinds();
/// The keys that open a control's property panel.
NumberedList propertyKeys();
/// The actions of a control's property rows: those of the first form of controls, "1.CALL", then the system actions.
NumberedList systemActions();
/// The keys of shortcuts.
NumberedList shortcutKeys();
/// "-1.無効", then the system actions from "1.CALL" on; without "1.CALL" for the lines that define several keys.
NumberedList shortcutActions(bool withCall);

/// The number at the start of an entry.
int entryNumber(TextView entry);
/// The text after the entry's first ".".
FCString entryName(TextView entry);
/// The index of the first entry with the number, or -1.
int findEntry(NumberedList list, int number);
/// The name of the number's first entry; the bare number when the list has none.
FCString entryNameOf(NumberedList list, int number);
