/*
 * Runs the modal dialog that edits a balloon's parent layers, offsets and reference points one by
 * one. onInit() spreads the caller's placement over the items, and nothing is written back until
 * accept() has passed its check, so a cancel or a refusal leaves that placement as it was. The
 * position tool works on the items alone: it gets the current X and Y with the caller's picture,
 * and its answer goes back into X and Y.
 */
#include "editor/dialogs/message/balloon_position_dialog.h"

#include "editor/model/commands/field_io.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"

namespace {

class BalloonPositionDialog : public EditorDialog {
public:
    BalloonPositionDialog(SceneView& view, BalloonPlacement& placement, const position_tool::Request& picture)
        : EditorDialog(view.host(), "吹き出し位置詳細設定"), view_(view), placement_(placement), picture_(picture) {}

private:
    enum Item {
        ParentX = 1273,
        PickParentX = 1052,
        ParentReferenceX = 1146,
        X = 1275,
        ReferenceX = 1148,
        ParentY = 1274,
        PickParentY = 1053,
        ParentReferenceY = 1147,
        Y = 1276,
        ReferenceY = 1149,
        EventRelative = 1084,
        TakePosition = 1435,
        SendPosition = 1668,
    };

    struct Reference {
        int combo;
        unsigned bits;
    };
    // Each list index has four bits of the placement's flags to itself. Right, top, centre, top,
    // for instance, are the indexes 1, 0, 2, 0 and pack to 0x1020. The order of a list's entries
    // is therefore stored data: reordering them would change what existing placements mean.
    static constexpr Reference kReferences[] = {
        {ParentReferenceX, 0xF000}, {ParentReferenceY, 0xF00}, {ReferenceX, 0xF0}, {ReferenceY, 0xF}};

    Layout layout() override {
        // A position that arrives on activation puts all four reference points back to left and
        // top, the first entries; the "<POS" button fills X and Y and leaves the lists alone.
        whenActivated([this] {
            if (!fillItemsFromRuzed(*this, {X, Y}, kAnyRequest))
                return;
            for (const Reference& reference : kReferences)
                setCbCurSel(reference.combo, 0);
        });
        return column(
            row(group("横方向", form("親レイヤーID指定X", layerField(*this, ParentX, PickParentX, &view_),
                                     "親の基準位置X", combo(ParentReferenceX, {"左", "右", "中央"}), "相対位置指定X",
                                     number(X), "基準位置X", combo(ReferenceX, {"左", "右", "中央", "線対称"}))),
                group("縦方向", form("親レイヤーID指定Y", layerField(*this, ParentY, PickParentY, &view_),
                                     "親の基準位置Y", combo(ParentReferenceY, {"上", "下", "中央"}), "相対位置指定Y",
                                     number(Y), "基準位置Y", combo(ReferenceY, {"上", "下", "中央", "線対称"})))),
            row(checkBox(EventRelative, "イベント相対指定"), button(TakePosition, "<POS").on([this] {
                fillItemsFromRuzed(*this, {X, Y}, kWithoutRequest);
            }),
                button(SendPosition, ">POS").on([this] { sendPosition(); })));
    }

    int hintLines() const override { return 0; }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    void onInit() override {
        setInt(ParentX, placement_.parentLayerX);
        setInt(ParentY, placement_.parentLayerY);
        setInt(X, placement_.x);
        setInt(Y, placement_.y);
        check(EventRelative, placement_.isEventRelative());
        for (const Reference& reference : kReferences) {
            int index = 0;
            field::bit(reference.bits, index).unpack(placement_.flags);
            setCbCurSel(reference.combo, index);
        }
    }

    Refusal accept() override {
        // The placement keeps no box of its own: a negative parent layer X is the event-relative placement, and a box
        // that it contradicts would come back the other way.
        if (const Refusal disagreeing = eventRelativeRefusal())
            return disagreeing;
        // The flags start at 0, which drops kUncontrolled as well as the old reference bits, so
        // what OK stores is a controlled placement.
        placement_ = {0, textInt(ParentX), textInt(ParentY), textInt(X), textInt(Y)};
        for (const Reference& reference : kReferences) {
            // With no entry selected the index is below 0 and would spoil the bits; it counts as
            // the first entry.
            const int index = std::max(cbCurSel(reference.combo), 0);
            placement_.flags |= field::bit(reference.bits, index).packed();
        }
        return {};
    }

    Refusal eventRelativeRefusal() const {
        using enum BalloonPlacement::BoxDisagreement;
        const BalloonPlacement::BoxDisagreement disagreement =
            BalloonPlacement::boxDisagreement(textInt(ParentX), isChecked(EventRelative));
        if (disagreement == None)
            return {};
        if (disagreement == TickedForAParent)
            return {"イベント相対指定では、親レイヤーID指定Xに -1 を指定するか、「>POS」で位置を指定して下さい。",
                    ParentX};
        return {"イベント相対指定をしない場合は、親レイヤーID指定Xに親レイヤーのIDを指定して下さい。", ParentX};
    }

    // Setting both parents and the box together keeps them in agreement, so accept() does not
    // refuse them. The caller's overlay and size stay in picture_; only the position is replaced.
    void sendPosition() {
        setInt(ParentX, BalloonPlacement::kEventRelative);
        setInt(ParentY, BalloonPlacement::kEventRelative);
        check(EventRelative);
        picture_.x = textInt(X);
        picture_.y = textInt(Y);
        startRuzedEditing(*this, 0, picture_);
    }

    SceneView& view_;
    // The caller's own placement, written by accept() alone.
    BalloonPlacement& placement_;
    position_tool::Request picture_;
};

}  // namespace

bool editBalloonPosition(CommandDialogBase& caller, BalloonPlacement& placement,
                         const position_tool::Request& picture) {
    return BalloonPositionDialog(caller.view(), placement, picture).doModal(caller.hwnd) == IDOK;
}
