/*
 * Carries one command line through a modal dialog. A `CommandEditParam` holds the working copy,
 * `run` turns away a second dialog of the same class and command, and `doModal` lasts until the
 * author ends it. On OK the line built from the controls ends in `store` or `refusedOrKept`, so
 * `param_.line` is replaced only by a line that passed `unstorable`. `openDialogs` is shared by
 * the dialogs of all views.
 */
#include "editor/widgets/command_dialog.h"

#include <algorithm>
#include <typeinfo>

#include "editor/model/project/chart.h"
#include "editor/model/scene/line_queries.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/boxes.h"
#include "lib/core/text/line_values.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

constexpr int kGapBelowRow = 16;

/// A dialog blocks only its own view, so several can be open.
std::vector<const CommandDialogBase*> openDialogs;

class OpenDialogScope {
public:
    explicit OpenDialogScope(const CommandDialogBase& dialog) : dialog_(&dialog) { openDialogs.push_back(dialog_); }
    ~OpenDialogScope() { std::erase(openDialogs, dialog_); }

private:
    const CommandDialogBase* dialog_;
};

}  // namespace

CommandEditParam::CommandEditParam(SceneView& view, int lineIndex, CommandType kind)
    : view(view), kind(kind), lineIndex(lineIndex) {
    if (const UxQuilletEditData* row = view.document().lineAt(lineIndex))
        row->copyColumnBitsTo(line);
}

// With a row, `kind` is the row's own type, so `isNewLine` is false after the copy. Without one,
// `kind` falls back to CMD_INIT and the line stays as constructed.
CommandEditParam CommandEditParam::forRow(SceneView& view, int lineIndex) {
    const UxQuilletEditData* row = view.document().lineAt(lineIndex);
    CommandEditParam param(view, lineIndex, row ? row->type : CMD_INIT);
    if (row)
        param.line.copyFrom(*row);
    return param;
}

FCString sceneNameOf(const SceneView& view) {
    const UxChartNode* node = view.host().project().chart().find(view.nodeSerial());
    return node ? node->name : FCString();
}

CommandDialogBase::CommandDialogBase(CommandEditParam& param, TextView title)
    : EditorDialog(param.view.host(), title), param_(param) {}

// The reference stays valid while the dialog lives, as a `std::map` does not move its elements
// when others are added.
const std::vector<int>& CommandDialogBase::sceneCharacterIds(unsigned selection) {
    auto found = characterIds_.find(selection);
    if (found == characterIds_.end())
        found = characterIds_.emplace(selection, collectCharacterIds(project(), sceneLines(), selection)).first;
    return found->second;
}

const LineList& CommandDialogBase::sceneLines() const {
    return view().document().lines();
}

// The check comes before the registration, or the dialog would find itself in `openDialogs` and
// refuse to open.
int CommandDialogBase::run(HWND callingDialog) {
    if (rejectSecondDialog())
        return IDCANCEL;
    const OpenDialogScope open(*this);
    host().showCommandHelp(param_.kind, true);
    return doModal(callingDialog ? callingDialog : view().viewWindow());
}

bool CommandDialogBase::rejectSecondDialog() const {
    const auto first = std::ranges::find_if(openDialogs, [this](const CommandDialogBase* other) {
        return typeid(*other) == typeid(*this) && other->param_.kind == param_.kind;
    });
    if (first == openDialogs.end())
        return false;
    // Read before the question is asked: the other dialog may end while the box is up, which would
    // leave `first` dangling. `IsWindow` then tests the handle afterwards.
    const HWND otherView = (*first)->view().viewWindow();
    const FCString question = sceneNameOf((*first)->view()) +
                              "が同じダイアログを開いています。\n先にそちらを終了させる必要があります。\n"
                              "当該ビューをアクティブにしますか？";
    // The other view, held by its dialog, comes in front above whatever window asked, and the dialog over it with the
    // keys.
    if (askYesNo(view().viewWindow(), question, "警告！") && IsWindow(otherView))
        bringForwardWithTheKeys(otherView);
    return true;
}

// `cellPosition` is measured from the view's window, so it only serves when that window is the
// owner: a cell at y 200 puts the dialog at 216.
void CommandDialogBase::place() {
    center(kCentered, owner == view().viewWindow() ? param_.cellPosition.y + kGapBelowRow : kCentered);
}

void CommandDialogBase::placeOnRow() {
    moveTo(param_.cellPosition.x, param_.cellPosition.y);
}

Refusal CommandDialogBase::unstorable(const UxQuilletEditData& line) {
    if (line.isStorable())
        return {};
    if (hasBrokenCharacter(line.text) || hasBrokenCharacter(line.text2))
        return "最後の文字が欠けている文字列があります。文字を入力し直してください。";
    return "このコマンドには、改行を含む文字列を保存できません。";
}

Refusal CommandDialogBase::store(const UxQuilletEditData& line) {
    if (Refusal refusal = unstorable(line))
        return refusal;
    param_.line = line;
    return {};
}

// Storing `param_.line` over itself changes nothing, but runs it through `unstorable` once more.
// If that refuses, its refusal is returned and `gaveWay_` stays unset.
Refusal CommandDialogBase::refusedOrKept(Refusal refusal) {
    if (!refusal.givesWayToStoredLine || isNewLine() || changedSinceOpening())
        return refusal;
    Refusal kept = store(param_.line);
    if (!kept)
        gaveWay_ = std::move(refusal);
    return kept;
}
