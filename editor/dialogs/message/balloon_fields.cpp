/*
 * Edits where a message's speech balloon stands and whether the balloon before it is discarded.
 * The working state is placement_, a copy that show() takes from the command and collect() writes
 * back; the read-only Placement text only displays it. The position tool, the history list and the
 * details dialog change the copy, so each change is followed by showPlacement() or
 * showNewPlacement(). show() has to run first, since it also finds frameType_, which
 * balloonPicture() needs.
 */
#include "editor/dialogs/message/balloon_fields.h"

#include "editor/dialogs/message/balloon_position_dialog.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/search_results.h"
#include "lib/core/files/path_name.h"

namespace {

constexpr char kDiscardHelp[] =
    "このメッセージを表示する前に、直前の吹き出しを破棄します。\nフェードアウトする時間をms単位で指定します。";

/// The messages above the row that place their balloon, the nearest first.
SearchHits placedMessagesAbove(LineSpan lines, int row, NodeSerial node) {
    SearchHits hits;
    // Each hit becomes the start of the next backward search, so the list comes out nearest first.
    // Messages without a controlled balloon move the row on but add nothing.
    while (const std::optional<int> found = findLine(lines, row, SearchDirection::Backward, {CMD_MESSAGE})) {
        row = *found;
        const MessageLine earlier = MessageLine::read(lines[row]);
        if (earlier.balloon.isControlled()) {
            const FCString text = joinFields("`", earlier.message, writeFields<'`'>(earlier.balloon), earlier.socket);
            hits.push_back({node, row, CMD_MESSAGE, text});
        }
    }
    return hits;
}

}  // namespace

Layout BalloonFields::layout() {
    // Coming back to the dialog takes a position only while a request awaits one, and then resets
    // the reference points; the "<POS" button takes without that test and keeps them.
    dialog_.whenActivated([this] {
        if (awaitsPosition(dialog_, kAnyRequest))
            takePosition(true);
    });
    Layout positionTool = row(button(TakePosition, "<POS").on([this] { takePosition(false); }),
                              button(SendPosition, ">POS").on([this] { sendPosition(); }));
    return group(
        "吹き出し", checkBox(Controlled, "吹き出しスタイルを制御する").on([this] { switchControl(); }),
        form("PrintSocketID", editCombo(Socket).chars(10), "位置", edit(Placement).readOnly().grow(),
             checkBox(EventRelative, "イベント相対指定"), positionTool.enabledBy(EventRelative), blank(),
             row(button(FromHistory, "履歴参照...").on([this] { takeFromHistory(); }),
                 button(Details, "詳細設定...").on([this] { editDetails(); })))
            .indent()
            .enabledBy(Controlled),
        optionalField(Discards, "直前の吹き出しを破棄", row(number(DiscardTime), "ms")).help(paneHelp(kDiscardHelp)));
}

void BalloonFields::show(const MessageLine& command) {
    const int frame = lastMessageFrame(dialog_.sceneLines(), dialog_.lineIndex());
    frameType_ = frame == kNoMessageFrame ? 0 : frame;
    if (frameType_ != kIndirectMessageFrame)
        fillMessageFrameCombo(dialog_, Socket, frameType_);
    // A new line leaves the socket empty; switchControl() puts -1 there once the style is
    // controlled.
    if (!dialog_.isNewLine())
        dialog_.setInt(Socket, command.socket);

    placement_ = command.balloon;
    dialog_.check(Controlled, placement_.isControlled());
    showNewPlacement();
    if (command.discardTime >= 0)
        showOptional(dialog_, Discards, DiscardTime, command.discardTime);
}

// Both checks come before the first write, so a refusal leaves the command as it was.
Refusal BalloonFields::collect(MessageLine& command) const {
    // A fade time below 0 reads back as keeping the balloon.
    if (const Refusal below = dialog_.atLeast(DiscardTime, 0, dialog_.isChecked(Discards)))
        return below;
    // The line keeps no box of its own, but only a placement whose parent layers say it: one that disagrees with the
    // box would reopen with the box the other way.
    if (const Refusal disagreeing = placement_.isControlled() ? eventRelativeRefusal() : Refusal())
        return disagreeing;
    command.balloon = placement_;
    command.socket = dialog_.textInt(Socket);
    command.discardTime = optionalInt(dialog_, Discards, DiscardTime, MessageLine::kKeepBalloon);
    return {};
}

Refusal BalloonFields::eventRelativeRefusal() const {
    using enum BalloonPlacement::BoxDisagreement;
    // Only the X parent is compared with the box; the Y parent has no say.
    const BalloonPlacement::BoxDisagreement disagreement =
        BalloonPlacement::boxDisagreement(placement_.parentLayerX, dialog_.isChecked(EventRelative));
    if (disagreement == None)
        return {};
    if (disagreement == TickedForAParent)
        return {
            "イベント相対指定では、「>POS」で位置を指定するか、「詳細設定...」で親レイヤーIDに -1 を指定して下さい。",
            SendPosition};
    return {"イベント相対指定をしない場合は、「詳細設定...」で親レイヤーIDを指定して下さい。", Details};
}

void BalloonFields::showPlacement() {
    dialog_.setText(Placement, placement_.isControlled() ? writeFields(placement_) : FCString());
}

void BalloonFields::showNewPlacement() {
    showPlacement();
    // The line keeps no box of its own: a negative parent layer is the event-relative placement, and reopens so. A
    // position taken into the placement leaves the box as the author set it.
    dialog_.check(EventRelative, placement_.isControlled() && placement_.isEventRelative());
}

// Only the flag bit changes, so a position survives switching control off and on again, while the
// event-relative box is worked out anew.
void BalloonFields::switchControl() {
    if (dialog_.isChecked(Controlled)) {
        placement_.flags &= ~BalloonPlacement::kUncontrolled;
        if (!dialog_.hasText(Socket))
            dialog_.setInt(Socket, -1);
    } else {
        placement_.flags |= BalloonPlacement::kUncontrolled;
    }
    showNewPlacement();
}

position_tool::Request BalloonFields::balloonPicture() const {
    MessageAreas& areas = dialog_.project().definitions().messageAreas;
    position_tool::Request request;
    const int socket = dialog_.textInt(Socket);
    // A socket above 0 with a picture of its own wins. Otherwise the frame's size is sent even
    // where its image file is missing, and with neither the request stays at its defaults.
    if (const auto picture = socket > 0 ? areas.getMessageFrameText(frameType_, socket) : std::nullopt) {
        request.overlay = dialog_.project().paths().toGamePath(*picture);
    } else if (const auto frame = areas.getMessageFrameImage(frameType_)) {
        request.width = frame->size.cx;
        request.height = frame->size.cy;
        if (isFile(frame->path))
            request.overlay = frame->path;
    }
    return request;
}

void BalloonFields::sendPosition() {
    // The button works only with the event-relative box ticked, so setting both parents here
    // brings the placement in line with the box, and showPlacement() is enough.
    placement_.parentLayerX = placement_.parentLayerY = BalloonPlacement::kEventRelative;
    showPlacement();
    position_tool::Request request = balloonPicture();
    request.x = placement_.x;
    request.y = placement_.y;
    request.flags = position_tool::GrabScreen;
    startRuzedEditing(dialog_, 0, request);
}

void BalloonFields::takePosition(bool resetsReferences) {
    const std::optional<StoredArea> area = queryRuzedValues(dialog_.host());
    if (!area)
        return;
    placement_.x = area->x;
    placement_.y = area->y;
    // Cleared bits mean the first entry of each list in the details dialog, left or top.
    if (resetsReferences)
        placement_.flags &= ~BalloonPlacement::kReferenceBits;
    showPlacement();
}

void BalloonFields::takeFromHistory() {
    const SearchHits hits = placedMessagesAbove(dialog_.sceneLines(), dialog_.lineIndex(), dialog_.view().nodeSerial());
    const UxSCVSearch* chosen = showSearchResults(dialog_.hwnd, dialog_.project().chart(), hits);
    if (!chosen)
        return;
    // Reads the line again instead of taking the hit's text apart. The hits hold controlled
    // balloons only, so the Controlled box stays right.
    const MessageLine earlier = MessageLine::read(dialog_.sceneLines()[chosen->line]);
    placement_ = earlier.balloon;
    dialog_.setInt(Socket, earlier.socket);
    showNewPlacement();
}

void BalloonFields::editDetails() {
    // The dialog writes to placement_ only on OK, so a cancel needs no redraw.
    if (editBalloonPosition(dialog_, placement_, balloonPicture()))
        showNewPlacement();
}
