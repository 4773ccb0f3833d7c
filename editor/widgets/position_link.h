// Handing rectangles to the position tool, and taking them back.
#pragma once

#include "editor/widgets/dialog_items.h"
#include "editor/widgets/editor_dialog.h"
#include "lib/protocol/position_tool.h"

/// Starts or activates the tool, and makes `requestId` the pending request of `asking`. A tool that has to be started
/// without a background gets a blank one of the screen's size.
void startRuzedEditing(EditorDialog& asking, int requestId, position_tool::Request request);

/// What goes to the tool beside a dialog's rectangle.
struct PositionOptions {
    int requestId = 0;
    FCString overlay = {};  ///< a picture of the game that gives the rectangle its size; dropped when it is missing
    unsigned flags = 0;     ///< of `position_tool::Flag`
    FCSize unsetSize = {};  ///< unless empty, what a width or height below 1 is sent as
};
/// The side of the rectangle of a dialog that has no items for the size.
inline constexpr int kDefaultPositionSize = 32;
position_tool::Request requestFromItems(EditorDialog& dialog, const RectItems& items, const PositionOptions& options,
                                        const FCString& background);
void ruzedWithDialogItems(EditorDialog& dialog, const RectItems& items, const PositionOptions& options = {},
                          const FCString& background = {});
/// The request of a rectangle whose width or height may be unset: one that is not above 0 goes as the default size.
position_tool::Request requestWithDefaultSize(EditorDialog& dialog, const RectItems& items,
                                              const PositionOptions& options = {}, const FCString& background = {});
void ruzedWithDefaultSize(EditorDialog& dialog, const RectItems& items, int requestId = 0,
                          const FCString& background = {});

/// The tool's selection; nothing when it does not run. Either way no request is pending afterwards.
std::optional<StoredArea> queryRuzedValues(EditorHost& host);

/// In place of a request id: whichever request is pending, and whatever the tool shows.
inline constexpr int kAnyRequest = -1;
inline constexpr int kWithoutRequest = -2;
/// Whether the dialog, or one that it owns, asked for a position that has not been taken back: `requestId`, or any with
/// `kAnyRequest`. A request of another dialog, or of an earlier opening, is no answer to this one.
bool awaitsPosition(const EditorDialog& dialog, int requestId);
/// Takes the rectangle back if that request of the dialog is pending. True when the items were written.
bool fillItemsFromRuzed(EditorDialog& dialog, const RectItems& items, int requestId);

/// Shows an area of a CG in the layout editor; in the position tool when only that runs, when Shift is held, or when
/// the layout editor cannot be started.
void ruzedWithCg(EditorDialog& asking, int requestId, int cgId, const StoredArea& area);
/// The area from whichever of the two runs. No request is pending afterwards.
std::optional<StoredArea> takeLayoutRect(EditorHost& host);

/// The 1 to 16 values of an "@POS:count:values" text, which a game puts on the clipboard; none for any other text.
std::vector<FCString> parsePosValues(const FCString& text);
std::vector<FCString> readPosValues(EditorHost& host);
/// Empty for a value that was not given; an index that there cannot be gives a complaint.
FCString ruzedClipboardValue(const std::vector<FCString>& values, int index);
