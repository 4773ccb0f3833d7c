// Storing the selected lines as a macro or a Fastcard, and inserting what was stored.
#pragma once

#include "lib/core/text/string.h"

class QuilletEditView;

/// These two ask the author for the name.
void registerMacro(QuilletEditView& view);
void insertMacro(QuilletEditView& view, int row);

enum class FastcardArea { Local, Shared, Temporary };

/// Unless the area is the temporary one, the author names the file and may choose the other area.
void registerFastcard(QuilletEditView& view, FastcardArea area);

/// Asks for the values of the parameters, if there are any, and inserts the lines as one edit.
void expandFastcard(QuilletEditView& view, int row, TextView text, TextView caption = "FT展開");
void runFastcardFile(QuilletEditView& view, int row, const FCString& path);
/// One of the standard group. Without a name the author picks it.
void runFastcardByName(QuilletEditView& view, int row, FCString name = {});
