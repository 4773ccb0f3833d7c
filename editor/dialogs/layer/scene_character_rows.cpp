/*
 * Moves the poses of a scene's characters between a command and rows of dialog items. layout
 * builds the rows, show fills them from the poses, and collect reads them back, with refusal meant
 * to be asked first, because collect silently drops a row whose character is not defined. Two
 * boxes rule the rows: one turns them all on, the other narrows the lists of characters. A row
 * enters, leaves or, with neither box checked, is unused.
 */
#include "editor/dialogs/layer/scene_character_rows.h"

#include "editor/model/project/definitions.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/character_position.h"
#include "editor/widgets/dialog_fields.h"

namespace {

/// What a position box shows for kNotGiven.
constexpr char kNoPosition[] = "n/a";

}  // namespace

Layout SceneCharacterRows::sceneOnlyBox() {
    return checkBox(sceneOnly_, "登場しているキャラのみリストする").on([this] { offer(); });
}

Layout SceneCharacterRows::layout(TextView characterHeading, TextView correctionHeading) {
    Layout headings = row(label(characterHeading), blank(), blank(), "body / face", blank(), blank(), "位置", blank(),
                          blank(), label(correctionHeading), blank());
    return repeatedRows(
        std::tuple_size_v<SceneRows>, [this](int index) { return rowLayout(rows_[index]); }, std::move(headings));
}

// The conditions and handlers run long after this call, so they hold copies of the item ids and a
// reference to the dialog, which has to outlive them.
Layout SceneCharacterRows::rowLayout(const SceneRowItems& items) {
    CommandDialogBase& d = dialog_;
    const int processes = processes_;
    const auto inUse = [&d, processes, items] {
        return d.isChecked(processes) && (d.isChecked(items.enters) || d.isChecked(items.leaves));
    };
    const auto entering = [&d, processes, items] { return d.isChecked(processes) && d.isChecked(items.enters); };
    // Unchecks the other box only when the clicked one has become checked. Clearing a box leaves
    // the other alone, so both can be off, but a click never leaves both on.
    const auto exclusive = [&d](int clicked, int other) {
        return [&d, clicked, other] {
            if (d.isChecked(clicked))
                d.uncheck(other);
        };
    };
    return row(checkBox(items.enters, "登場").enabledBy(processes).on(exclusive(items.enters, items.leaves)),
               checkBox(items.leaves, "退場").enabledBy(processes).on(exclusive(items.leaves, items.enters)),
               combo(items.character).chars(14).enabledIf(inUse), number(items.body).chars(4).enabledIf(entering),
               number(items.face).chars(4).enabledIf(entering),
               button(items.pickBody, "参照...").enabledIf(entering).on([&d, items] {
                   pickBodyOfNamedCharacter(d, items.character, items.body, items.face);
               }),
               edit(items.position).chars(8).enabledIf(entering),
               button(items.pickPosition, "参照...").enabledIf(entering).on([&d, items] {
                   pickCharaPositionToItem(d, items.position, false, items.place);
               }),
               edit(items.place).readOnly().chars(16), number(items.dx).chars(5).enabledIf(entering),
               number(items.dy).chars(5).enabledIf(entering));
}

void SceneCharacterRows::offer() {
    for (const SceneRowItems& items : rows_)
        offerCharacters(dialog_, {items.character, sceneOnly_});
}

void SceneCharacterRows::show(const CharacterPoses& poses, bool processes) {
    // This box must be set before offer, which fills the lists according to it, and the lists must
    // be filled before showPose selects a character in them.
    dialog_.check(sceneOnly_, dialog_.isNewLine());
    offer();
    dialog_.check(processes_, processes);
    if (!processes)
        return;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A negative character id marks a row not in use.
        if (poses[i].characterId >= 0)
            showPose(rows_[i], poses[i]);
    }
}

void SceneCharacterRows::showPose(const SceneRowItems& items, const CharacterPose& pose) {
    selectCharacterInCombo(dialog_, items.character, pose.characterId);
    // Leaving is stored as a special body value, so body, face and position mean nothing in such a
    // pose and their fields stay empty.
    if (pose.body == CharacterPose::kLeaves) {
        dialog_.check(items.leaves);
        return;
    }
    dialog_.check(items.enters);
    dialog_.setInt(items.body, pose.body);
    dialog_.setInt(items.face, pose.face);
    // collect turns exactly this text back into kNotGiven, so both must go on using kNoPosition.
    if (pose.position == kNotGiven)
        dialog_.setText(items.position, kNoPosition);
    else
        dialog_.setInt(items.position, pose.position);
    dialog_.setText(items.place, dialog_.project().definitions().characters.positionCodeText(pose.position));
    const std::pair<int, int> corrections[] = {{items.dx, pose.correction.x}, {items.dy, pose.correction.y}};
    for (const auto& [item, value] : corrections) {
        // A correction of 0 is shown as 0, while one not given leaves the field empty; collect
        // makes the same distinction.
        if (value != kNotGiven)
            dialog_.setInt(item, value);
    }
}

// Looks the character up by the text in the list and gives null when none has that name, which
// both callers check.
const UxQuilletCharacterData* SceneCharacterRows::definedCharacter(const SceneRowItems& items) const {
    return dialog_.project().definitions().characters.findCharacterByName(dialog_.text(items.character));
}

Refusal SceneCharacterRows::refusal() const {
    // A body below 0 reads back as a character that leaves.
    constexpr int kLeastBody = 0;
    if (!dialog_.isChecked(processes_))
        return {};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const SceneRowItems& items = rows_[i];
        const bool enters = dialog_.isChecked(items.enters);
        if (!enters && !dialog_.isChecked(items.leaves))
            continue;
        // The line holds a row only by its character's id.
        if (!definedCharacter(items))
            return {FCString::format("%d 行目のキャラクターが選択されていないか、定義されていません。",
                                     static_cast<int>(i) + 1),
                    items.character};
        if (const Refusal below = dialog_.atLeast(items.body, kLeastBody, enters))
            return below;
    }
    return {};
}

// Does not look at the box that turns the rows on; only refusal does. The names are written beside
// the poses at the same index.
bool SceneCharacterRows::collect(CharacterPoses& poses, PoseNames& names) const {
    bool any = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const SceneRowItems& items = rows_[i];
        // Every row is reset first, so a row that is skipped below keeps no character or name from
        // an earlier line.
        poses[i] = {};
        names[i].clear();
        const bool enters = dialog_.isChecked(items.enters);
        const UxQuilletCharacterData* character = definedCharacter(items);
        if (!character || (!enters && !dialog_.isChecked(items.leaves)))
            continue;
        CharacterPose& pose = poses[i];
        pose.characterId = character->id;
        names[i] = character->viewName;
        any = true;
        // The other members keep their defaults for a character that leaves, whatever its disabled
        // fields still show.
        if (!enters) {
            pose.body = CharacterPose::kLeaves;
            continue;
        }
        pose.body = dialog_.textInt(items.body);
        pose.face = dialog_.textInt(items.face);
        pose.position = dialog_.text(items.position) == kNoPosition ? kNotGiven : dialog_.textInt(items.position);
        const auto correction = [this](int item) { return dialog_.hasText(item) ? dialog_.textInt(item) : kNotGiven; };
        pose.correction = {correction(items.dx), correction(items.dy)};
    }
    return any;
}
