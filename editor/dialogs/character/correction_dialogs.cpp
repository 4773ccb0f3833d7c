/*
 * Edits two commands: a correction of a character's focus point and display position, and a colour
 * filter for the standing characters. Both dialogs follow one path: layout builds the controls
 * with the conditions that enable them, show fills them from the command, and collect reads them
 * back or returns a refusal. What a line does is packed into bits, operation for the correction
 * and options for the filter, so show and collect must agree on each bit. Points and colours that
 * the chosen operation does not use are dropped when the line is stored.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/correction.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/position_pictures.h"

namespace {

using enum CorrectCharacter::Operation;

// The three operations Sets, Deletes and ClearsDatabase decide which controls matter. The rule is
// written twice, as enabling conditions in layout and as branches in show and collect, and the two
// have to be kept in step: points, for example, are enabled, shown and stored only for Sets.
class CorrectCharacterDialog : public CommandDialog<CorrectCharacter> {
public:
    explicit CorrectCharacterDialog(CommandEditParam& param) : CommandDialog(param, "キャラ補正値の設定") {}

private:
    // Nested in the class, so that names such as OnStage can have another id in the other dialog:
    // 1085 here, 1079 there.
    enum Item {
        ForBody = 1083,
        Body = 1047,
        PickBody = 1624,
        InDatabase = 1084,
        OnStage = 1085,
        Sets = 1585,
        Deletes = 1596,
        ClearsDatabase = 1607,
        Focuses = 1081,
        ResetsFocus = 1082,
        FocusX = 1777,
        FocusY = 1778,
        Corrects = 1079,
        ResetsCorrection = 1080,
        CorrectX = 1169,
        CorrectY = 1170,
    };
    // itemHelp lists the 1078 again as a plain number, so a change here must be made there too.
    static constexpr CharacterChoice kCharacter{kCharacterCombo, 1078};
    static constexpr RectItems kFocus{FocusX, FocusY};

    Layout layout() override {
        // The conditions capture only this, no locals of layout, so they can still be evaluated
        // after layout has returned.
        const auto notClearing = [this] { return !isChecked(ClearsDatabase); };
        const auto setting = [this] { return isChecked(Sets); };
        return column(
            group("対象キャラ", characterChoice(*this, kCharacter).enabledIf(notClearing),
                  row(checkBox(ForBody, "BIDを対象にする"), row(number(Body), button(PickBody, "参照...").on([this] {
                                                                pickBodyOfNamedCharacter(*this, kCharacterCombo, Body,
                                                                                         kNoItem);
                                                            })).enabledIf([this] {
                      return isChecked(ForBody);
                  })).enabledIf(notClearing)),
            row(group("対象", checkBox(InDatabase, "データベース"), checkBox(OnStage, "登場しているキャラ"))
                    .enabledIf(notClearing),
                group("操作", radio(Sets, "設定"), radio(Deletes, "削除"),
                      radio(ClearsDatabase, "データベースを初期化"))),
            pointGroup("注目点", Focuses, "注目点を指定する", ResetsFocus, "注目点を初期化する",
                       row(rectFields(kFocus), positionButtons(*this, kFocus, [this] { sendFocus(); })))
                .enabledIf(setting),
            pointGroup("表示位置補正", Corrects, "表示位置を補正する", ResetsCorrection, "表示位置を初期化する",
                       row("x", number(CorrectX), "y", number(CorrectY)))
                .enabledIf(setting));
    }

    /// The values count while the first box is checked and the second is not.
    Layout pointGroup(TextView caption, int gives, TextView givesCaption, int resets, TextView resetsCaption,
                      Layout values) {
        // Two conditions nest: the gives box governs the whole indented column, including the
        // reset box, and the reset box governs just the values. With Focuses and ResetsFocus both
        // ticked, the reset box stays usable while the coordinates are disabled. resets is copied
        // into the lambda because the parameter is gone once this call returns.
        return group(caption, checkBox(gives, givesCaption),
                     column(checkBox(resets, resetsCaption),
                            std::move(values).enabledIf([this, resets] { return !isChecked(resets); }))
                         .indent()
                         .enabledBy(gives));
    }

    // Runs from the position buttons and does nothing while no character is selected.
    void sendFocus() {
        const auto character = getSelectedCharacter(*this);
        if (!character)
            return;
        // The chosen body is used only if its box is enabled and ticked and the field holds a
        // number of 0 or more. An empty field or -1 falls back to the call without a body, so the
        // button works before a body is entered.
        if (isItemEnabled(ForBody) && isChecked(ForBody) && hasText(Body) && textInt(Body) >= 0)
            ruzedWithCharacterBody(*this, kFocus, character->id, textInt(Body));
        else
            ruzedWithCharacterImage(*this, kFocus, character->id);
    }

    std::vector<ItemHelp> itemHelp() const override;

    void show(const CorrectCharacter& command) override {
        // The box is ticked before the characters are offered, and a character is selected only
        // after that, since the combo must have its entries first. A new line leaves the selection
        // alone.
        check(kCharacter.sceneOnly);
        offerCharacters(*this, kCharacter);
        if (!isNewLine())
            selectCharacterInCombo(*this, kCharacterCombo, command.characterId);
        const unsigned bits = command.operation;
        // Body 0 is a real body and ticks the box; a negative value stands for all bodies and
        // leaves box and field as they are.
        if (command.body >= 0) {
            check(ForBody);
            setInt(Body, command.body);
        }
        check(InDatabase, bits & kInDatabase);
        check(OnStage, bits & kOnStage);
        // Sets wins over Deletes if both bits are present, and an operation with neither of them
        // shows as ClearsDatabase.
        check(bits & kSets ? Sets : bits & kDeletes ? Deletes : ClearsDatabase);
        // collect stores points only for Sets, so for the other operations there is nothing more
        // to show.
        if (!(bits & kSets))
            return;
        check(Focuses, bits & kFocuses);
        check(ResetsFocus, bits & kResetsFocus);
        // With the reset bit collect stores no coordinates, so the fields are filled only for a
        // focus that was really given. The position correction below follows the same rule.
        if ((bits & kFocuses) && !(bits & kResetsFocus))
            kFocus.write(*this, {command.focus.x, command.focus.y});
        check(Corrects, bits & kCorrects);
        check(ResetsCorrection, bits & kResetsCorrection);
        if ((bits & kCorrects) && !(bits & kResetsCorrection)) {
            setInt(CorrectX, command.correction.x);
            setInt(CorrectY, command.correction.y);
        }
    }

    Refusal collect(CorrectCharacter& command) override {
        const auto character = getSelectedCharacter(*this, kNoItem);
        if (!character)
            return {"キャラクターが選択されていないか、定義されていません。", kCharacterCombo};
        // A body below 0 reads back as all bodies.
        const bool forBody = isItemEnabled(ForBody) && isChecked(ForBody);
        // forBody needs the box to be enabled as well as ticked, because a tick can remain on a
        // disabled box. If the user ticks it, enters a body and then chooses ClearsDatabase,
        // forBody is false, the number is not tested and kAllBodies is stored.
        if (const Refusal below = atLeast(Body, 0, forBody))
            return below;
        // Built as a new object, so that focus and correction keep their defaults unless a branch
        // below sets them, and no value of the old line slips through.
        CorrectCharacter correction{character->id};
        correction.characterName = character->viewName;
        correction.body = forBody ? textInt(Body) : CorrectCharacter::kAllBodies;
        // Starts with the target bits; the branches below add exactly one of kDeletes,
        // kClearsDatabase and kSets. Database ticked with Sets gives kInDatabase | kSets, plus the
        // bits of the points.
        correction.operation = (isChecked(InDatabase) ? kInDatabase : 0u) | (isChecked(OnStage) ? kOnStage : 0u);
        if (isChecked(Deletes)) {
            correction.operation |= kDeletes;
        } else if (isChecked(ClearsDatabase)) {
            correction.operation |= kClearsDatabase;
        } else {
            correction.operation |= kSets;
            // ResetsFocus counts only together with Focuses. Focuses alone with 10 and 20 in the
            // fields stores kFocuses and the point {10, 20}; with both boxes ticked the two bits
            // are stored and the fields are ignored. The comma operator joins the bit and the
            // point into one statement, so both belong to the else branch, which has no braces.
            if (isChecked(Focuses) && isChecked(ResetsFocus))
                correction.operation |= kFocuses | kResetsFocus;
            else if (isChecked(Focuses))
                correction.operation |= kFocuses, correction.focus = {textInt(FocusX), textInt(FocusY)};
            if (isChecked(Corrects) && isChecked(ResetsCorrection))
                correction.operation |= kCorrects | kResetsCorrection;
            else if (isChecked(Corrects))
                correction.operation |= kCorrects, correction.correction = {textInt(CorrectX), textInt(CorrectY)};
        }
        // The command is written only here, after the refusals, so a refused dialog leaves it
        // unchanged.
        command = correction;
        return {};
    }
};

std::vector<ItemHelp> CorrectCharacterDialog::itemHelp() const {
    // One help text serves the whole dialog, so a new control has to be listed here to show it.
    // The ids of the two position buttons come from a default PositionButtons.
    constexpr int kAll[] = {kCharacterCombo,
                            1078,
                            ForBody,
                            Body,
                            PickBody,
                            InDatabase,
                            OnStage,
                            Sets,
                            Deletes,
                            ClearsDatabase,
                            Focuses,
                            ResetsFocus,
                            FocusX,
                            FocusY,
                            Corrects,
                            ResetsCorrection,
                            CorrectX,
                            CorrectY,
                            PositionButtons{}.take,
                            PositionButtons{}.send};
    return {{ItemIds(kAll),
             paneHelp("【0xFF0000】概要【-1】\n"
                      "キャラの表示位置と注目点を一時的に補正します。\n"
                      "【0x0000FF】データベース【-1】を対象にすると、補正値が記録され、キャラが次にそのボディで登場"
                      "したときに適用されます。\n"
                      "【0x0000FF】登場しているキャラ【-1】を対象にすると、登場中のキャラに直ちに適用されます。\n"
                      "【0x0000FF】BIDを対象にする【-1】をチェックすると、指定したボディのみが対象になります。\n"
                      "【0x0000FF】削除【-1】は、補正値を破棄します。【0x0000FF】データベースを初期化【-1】は、記録"
                      "された全ての補正値を破棄します。\n"
                      "【0x0000FF】初期化する【-1】をチェックすると、標準の値に戻します。")}};
}

// A removal is not a bit of its own: it is stored as a ratio of 0, and show and collect both
// translate between that and the Removes box.
class SetColorFilterDialog : public CommandDialog<SetColorFilter> {
public:
    explicit SetColorFilterDialog(CommandEditParam& param) : CommandDialog(param, "キャラ用カラーフィルタの設定") {}

private:
    enum Item { Removes = 1078, OnStage = 1079, Colour = 1270, PickColour = 1625, Ratio = 1271 };

    Layout layout() override {
        return column(form("カラー(RRGGBB)", colourField(*this, Colour, PickColour).disabledBy(Removes), "比率(0-256)",
                           number(Ratio).disabledBy(Removes)),
                      checkBox(Removes, "フィルタの削除"), checkBox(OnStage, "登場しているキャラに適用する"));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{Removes, OnStage, Colour, Ratio, PickColour},
                 paneHelp("キャラ用カラーフィルタを設定すると、全ての立ちキャラに指定した色が比率(0-256)で合成され"
                          "ます。\n設定はセーブデータに保存されます。\n比率が0の場合や【0x0000FF】フィルタの削除【-1】"
                          "をチェックした場合はフィルタを破棄します。\n【0x0000FF】登場しているキャラに適用する【-1】"
                          "をチェックすると、登場中のキャラにも直ちに適用されます。")}};
    }

    void show(const SetColorFilter& command) override {
        // Set before the test for a new line, so that a new line also shows the options its
        // command starts with.
        check(OnStage, command.options & SetColorFilter::kAppliesOnStage);
        if (isNewLine())
            return;
        // A removal has no colour worth showing, so both fields stay as they are and only the box
        // is ticked.
        if (command.ratio == 0) {
            check(Removes);
            return;
        }
        setText(Colour, hexText(command.colour));
        setInt(Ratio, command.ratio);
    }

    Refusal collect(SetColorFilter& command) override {
        const bool removes = isChecked(Removes);
        command.options = isChecked(OnStage) ? SetColorFilter::kAppliesOnStage : 0u;
        // Removes overrides whatever is still in the disabled Ratio field: with 128 left there, a
        // ticked box stores 0.
        command.ratio = removes ? 0 : textInt(Ratio);
        // A ratio of 0 removes the filter, and the line reads back as a removal; a colour reads back as RRGGBB.
        if (!showsAgainAsColour(*this, Colour))
            return {kColourRefusal, Colour};
        // Relies on the ratio set above, so it must come after it. Typing FF0000 with a ratio of 0
        // stores colour 0, just as ticking Removes does.
        command.colour = command.ratio == 0 ? 0 : parseHex(text(Colour));
        // The text is made from the stored number, not copied from the field, so the two cannot
        // disagree and the spelling is the one show uses.
        command.colourText = hexText(command.colour);
        return {};
    }
};

}  // namespace

int runCorrectCharacterDialog(CommandEditParam& param) {
    return runDialog<CorrectCharacterDialog>(param);
}

int runSetColorFilterDialog(CommandEditParam& param) {
    return runDialog<SetColorFilterDialog>(param);
}
