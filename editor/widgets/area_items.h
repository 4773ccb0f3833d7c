// The small windows that help to fill in a rectangle.
#pragma once

#include "editor/model/project/presets.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/editor_dialog.h"

/// Offers the project's stored areas, moved by `origin`, and remembers the chosen one as recently used.
std::optional<StoredArea> editRect(EditorHost& host, HWND owner, FCPoint origin = {});
/// True when the items were written.
bool editRectFields(EditorDialog& dialog, const RectItems& items);
/// False when the author has stored that area already.
bool addUserArea(Project& project, const StoredArea& area);
/// Among the recent areas, which keep only the latest few.
void saveRecentRect(Project& project, const StoredArea& area);
/// Stores the items' area in the group, when all of them are filled, and says `done`.
void saveAreaFields(EditorDialog& dialog, const RectItems& items, AreaGroup group, TextView done);

/// "参照", which fills the items from the project's stored areas, and "保存", which stores `stored()` in the group
/// once every item has a text, and says so. By default the items' own area is stored.
Layout areaPresetButtons(EditorDialog& dialog, const RectItems& items, AreaGroup group, int pick = 1653,
                         int store = 1465, std::function<StoredArea()> stored = {});

/// While its box is checked, a rectangle's width and height keep the shape of the game's screen: the side that has the
/// focus while it changes decides the other. What the lock writes itself, or what `quietly` wraps, is not followed.
class ViewAspectLock {
public:
    ViewAspectLock(EditorDialog& dialog, int box, int width, int height)
        : dialog_(dialog), box_(box), width_(width), height_(height) {}

    /// The height from the width, while the box is checked.
    void fitHeight() { fit(width_); }
    /// For the dialog's `onChange`.
    void changed(int id);
    void quietly(const std::function<void()>& write);

private:
    void fit(int typed);

    EditorDialog& dialog_;
    int box_;
    int width_;
    int height_;
    bool writing_ = false;
};

/// Edits the margins between the rectangles, and gives the new outer one.
std::optional<FCRect> editAreaExpansion(HWND owner, const FCRect& inner, const FCRect& outer);
/// True when the enlarged items were written.
bool editEnlargementFields(FCDialogBase& dialog, const RectItems& area, const RectItems& enlarged);

/// Where a zoomed picture vanishes and appears, as the bits of a ZoomPosition. The dialog's two rectangles are shown.
std::optional<int> pickZoomPosition(EditorDialog& dialog, const RectItems& erase = {1236, 1253, 1229, 1190},
                                    const RectItems& start = {1237, 1254, 1230, 1191});
