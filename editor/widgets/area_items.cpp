/*
 * Helps to fill in a rectangle through three modal windows: one picks from the project's stored
 * areas, one sets margins around an inner rectangle, and one chooses corners for a zoomed picture.
 * The functions that open them write or return a result only after OK. Areas are stored through
 * addArea, which applies the limit for recent ones. ViewAspectLock stands apart: it follows edits
 * in the caller's own dialog and needs its changed called from there.
 */
#include "editor/widgets/area_items.h"

#include <algorithm>

#include "editor/model/project/definitions.h"
#include "editor/model/project/zoom_position.h"
#include "editor/widgets/boxes.h"
#include "lib/core/ui/tree_view.h"

namespace {

constexpr int kRecentAreaLimit = 12;

// x, y, width and height become edges: {10, 20, 100, 50} gives left 10, top 20, right 110, bottom
// 70. areaOf is the way back.
FCRect rectOf(const StoredArea& area) {
    return FCRect::fromXYWH(area.x, area.y, area.width, area.height);
}

StoredArea areaOf(const FCRect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

// areas_ holds only the leaves of the tree, so a handle missing from it means a group heading or
// no selection. chosen has a meaning only after IDOK.
class AreaPickerDialog : public LayoutDialog {
public:
    AreaPickerDialog(const AreaPresets& presets, FCPoint origin)
        : LayoutDialog("領域の選択"), presets_(presets), origin_(origin) {}

    FCRect chosen;

private:
    enum Item { Tree = 1775 };

    Layout layout() override {
        return row(treeView(Tree).chars(44).lines(18),
                   column(button(IDOK, "OK").grow(), button(IDCANCEL, "キャンセル").grow()).fixedWidth());
    }

    void onInit() override {
        tree_.attach(hwnd, Tree);
        addGroup(AreaGroup::Preset, "プリセットされた領域");
        addGroup(AreaGroup::User, "ユーザーが設定した領域");
        addGroup(AreaGroup::Latest, "最近使った領域");
    }

    void addGroup(AreaGroup which, const char* caption) {
        const HTREEITEM parent = tree_.insertItem(caption, TVI_ROOT);
        for (FCRect area : presets_.of(which)) {
            // area is a copy, so the move leaves the stored preset alone. With an origin of
            // (100,50), a preset at (10,20) is listed and returned as (110,70).
            area.offset(origin_.x, origin_.y);
            const FCString text =
                FCString::format("(%d,%d) - (%dx%d)", area.left, area.top, area.width(), area.height());
            areas_[tree_.insertItem(text, parent)] = area;
        }
        tree_.expand(parent);
    }

    bool onOk() override {
        const auto selected = areas_.find(tree_.getSelection());
        if (selected != areas_.end())
            chosen = selected->second;
        return requireChoice(hwnd, selected != areas_.end());
    }

    // A double click on a group only opens it.
    void onDoubleClick(int) override {
        if (areas_.find(tree_.getSelection()) != areas_.end() && onOk())
            end(IDOK);
    }

    const AreaPresets& presets_;
    FCPoint origin_;
    FCTreeViewControl tree_;
    std::map<HTREEITEM, FCRect> areas_;
};

// Edits four margins instead of edges. Positive values reach outwards; an outer edge that lies
// inside the inner rectangle shows as a negative margin.
class AreaExpansionDialog : public LayoutDialog {
public:
    AreaExpansionDialog(const FCRect& inner, const FCRect& initial)
        : LayoutDialog("エリアの拡大設定"), outer(initial), inner_(inner) {}

    FCRect outer;

private:
    enum Item { Top = 1270, Right = 1271, Bottom = 1272, Left = 1273, MatchTop = 1052 };

    Layout layout() override {
        Layout match = button(MatchTop, "上合わせ").on([this] {
            for (const int side : {Right, Bottom, Left})
                setInt(side, textInt(Top));
        });
        return column(group("広げる幅", grid(row(blank(), blank(), "上", number(Top), blank(), blank()),
                                             row("左", number(Left), blank(), std::move(match), "右", number(Right)),
                                             row(blank(), blank(), "下", number(Bottom), blank(), blank()))),
                      okCancel());
    }

    void onInit() override {
        // For an inner rectangle from (100,100) to (200,150) and an outer one from (90,95) to
        // (220,160): top 5, right 20, bottom 10, left 10.
        setInt(Top, inner_.top - outer.top);
        setInt(Right, outer.right - inner_.right);
        setInt(Bottom, outer.bottom - inner_.bottom);
        setInt(Left, inner_.left - outer.left);
    }

    bool onOk() override {
        // Starts again from the inner rectangle, not from the old outer one, or the margins would
        // be added twice. Left and top are negated because those edges move towards smaller
        // coordinates.
        outer = inner_;
        outer.adjust(-textInt(Left), -textInt(Top), textInt(Right), textInt(Bottom));
        return true;
    }

    FCRect inner_;
};

class ZoomPositionDialog : public LayoutDialog {
public:
    explicit ZoomPositionDialog(const ZoomPosition& initial)
        : LayoutDialog("ZOOM描画の位置指定補助"), position(initial) {}

    ZoomPosition position;

private:
    enum Item { Large = 1585, Small = 1596 };

    using CornerItems = std::array<int, 5>;
    // kCorners, kEraseItems and kStartItems run in parallel, and cornerRadios relies on the same
    // order. Index 2 is Centre, thus radio 1614 in one group and 1588 in the other. Reordering one
    // array alone would swap positions silently.
    static constexpr std::array kCorners{ZoomPosition::TopLeft, ZoomPosition::TopRight, ZoomPosition::Centre,
                                         ZoomPosition::BottomLeft, ZoomPosition::BottomRight};
    static constexpr CornerItems kEraseItems{1607, 1611, 1614, 1612, 1613};
    static constexpr CornerItems kStartItems{1615, 1616, 1588, 1586, 1587};

    static Layout cornerRadios(const char* caption, const CornerItems& ids) {
        return group(caption, grid(row(radio(ids[0], "左上"), blank(), radio(ids[1], "右上")),
                                   row(blank(), radio(ids[2], "中央"), blank()),
                                   row(radio(ids[3], "左下"), blank(), radio(ids[4], "右下")))
                                  .oneChoice());
    }

    Layout layout() override {
        return column(group("サイズ", row(radio(Large, "40x20"), radio(Small, "20x15"))),
                      row(cornerRadios("消去位置", kEraseItems), cornerRadios("表示開始位置", kStartItems)),
                      okCancel());
    }

    void onInit() override {
        check(position.isSmall ? Small : Large);
        // The position must be one of the five in kCorners: for another, find would return the end
        // and the index would fall outside the item array.
        check(kEraseItems[std::ranges::find(kCorners, position.erase) - kCorners.begin()]);
        check(kStartItems[std::ranges::find(kCorners, position.start) - kCorners.begin()]);
    }

    bool onOk() override {
        // onInit has checked one radio in each group, so there is an index to look up. The size
        // needs only the Small radio, since Large is the other choice.
        position = {isChecked(Small), kCorners[checkedIndex(kEraseItems)], kCorners[checkedIndex(kStartItems)]};
        return true;
    }
};

/// The recent areas keep only the latest few.
bool addArea(Project& project, AreaGroup group, const StoredArea& area) {
    return project.definitions().areas.addArea(group, rectOf(area), group == AreaGroup::Latest ? kRecentAreaLimit : 0);
}

}  // namespace

std::optional<StoredArea> editRect(EditorHost& host, HWND owner, FCPoint origin) {
    AreaPresets& presets = host.project().definitions().areas;
    AreaPickerDialog dialog(presets, origin);
    if (dialog.doModal(owner) != IDOK)
        return std::nullopt;
    const StoredArea chosen = areaOf(dialog.chosen);
    saveRecentRect(host.project(), chosen);
    return chosen;
}

bool editRectFields(EditorDialog& dialog, const RectItems& items) {
    const std::optional<StoredArea> area = editRect(dialog.host(), dialog.hwnd);
    if (area)
        items.write(dialog, *area);
    return area.has_value();
}

bool addUserArea(Project& project, const StoredArea& area) {
    return addArea(project, AreaGroup::User, area);
}

void saveRecentRect(Project& project, const StoredArea& area) {
    addArea(project, AreaGroup::Latest, area);
}

void saveAreaFields(EditorDialog& dialog, const RectItems& items, AreaGroup group, TextView done) {
    if (!dialog.hasTexts(items.ids()))
        return;
    addArea(dialog.project(), group, items.read(dialog));
    infoBox(dialog.hwnd, done);
}

Layout areaPresetButtons(EditorDialog& dialog, const RectItems& items, AreaGroup group, int pick, int store,
                         std::function<StoredArea()> stored) {
    constexpr char kStored[] = "転送先領域を領域参照に保存しました";
    const auto keep = [&dialog, items, group, stored = std::move(stored), kStored] {
        // Without a stored function the items supply the area; with one they only decide whether
        // saving is allowed.
        if (!stored)
            return saveAreaFields(dialog, items, group, kStored);
        std::vector<int> given;
        // Places marked kNoItem are left out, so that only the items the dialog has are required
        // to hold a text.
        std::ranges::copy_if(items.ids(), std::back_inserter(given), [](int id) { return id != kNoItem; });
        if (!dialog.hasTexts(ItemIds(given)))
            return;
        addArea(dialog.project(), group, stored());
        infoBox(dialog.hwnd, kStored);
    };
    // items is captured by value because the handlers run after this call has returned; dialog is
    // captured by reference and must outlive the buttons.
    return row(button(pick, "参照").on([&dialog, items] { editRectFields(dialog, items); }),
               button(store, "保存").on(keep));
}

void ViewAspectLock::changed(int id) {
    // Only the box that the author types into drives the other: a rectangle written into both, by a tool or a
    // picker, stays as it came.
    if ((id == width_ || id == height_) && !writing_ && GetFocus() == dialog_.item(id))
        fit(id);
}

void ViewAspectLock::quietly(const std::function<void()>& write) {
    // Puts back the former value and not false, so that a quietly inside another one does not end
    // the outer silence early.
    const bool wasWriting = std::exchange(writing_, true);
    write();
    writing_ = wasWriting;
}

void ViewAspectLock::fit(int typed) {
    if (!dialog_.isChecked(box_))
        return;
    // A typed height decides the width; otherwise the width decides the height, which is also what
    // fitHeight asks for.
    const bool toWidth = typed == height_;
    quietly(
        [&] { scaleItemByView(dialog_, dialog_.project().settings(), toWidth ? width_ : height_, typed, toWidth); });
}

std::optional<FCRect> editAreaExpansion(HWND owner, const FCRect& inner, const FCRect& outer) {
    AreaExpansionDialog dialog(inner, outer);
    return dialog.doModal(owner) == IDOK ? std::optional(dialog.outer) : std::nullopt;
}

bool editEnlargementFields(FCDialogBase& dialog, const RectItems& area, const RectItems& enlarged) {
    // The enlarged items' present values give the starting margins; the area's own items are only
    // read.
    const auto outer = editAreaExpansion(dialog.hwnd, rectOf(area.read(dialog)), rectOf(enlarged.read(dialog)));
    if (outer)
        enlarged.write(dialog, areaOf(*outer));
    return outer.has_value();
}

std::optional<int> pickZoomPosition(EditorDialog& dialog, const RectItems& erase, const RectItems& start) {
    ZoomPositionDialog helper(ZoomPosition::of(rectOf(erase.read(dialog)), rectOf(start.read(dialog)),
                                               dialog.project().settings().viewWidth));
    return helper.doModal(dialog.hwnd) == IDOK ? std::optional(helper.position.code()) : std::nullopt;
}
