/*
 * Edits the sounds that the system plays at its own events, either as a table of slots or one slot
 * at a time. The table dialog keeps a working copy of the slots and shows ten of them per page:
 * storePage moves the visible rows into the copy, showPage fills the rows from it, and collect
 * hands over the whole copy. The single slot dialog keeps number and description together while
 * the user types, and remembers the opened command so that its descriptions can return. Both
 * refuse input that would read back differently once stored.
 */
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/media/sound.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/media_items.h"
#include "lib/core/text/fields.h"
#include "lib/protocol/system_sounds.h"

namespace {

constexpr int kPageRows = 10;
// Six pages of ten rows cover slots 0 to 59. The captions of the page combo and the size of kRows
// depend on these two numbers, and sounds_ must hold at least 60 values.
constexpr int kPages = 6;

/// How the dialog of all system sounds names the slots that have a page.
FCString pageSlotName(int slot) {
    // The position in the list is the slot number, so an entry can't be inserted or moved without
    // renaming the slots after it. The 19 names cover slots 0 to 18.
    constexpr const char* kNamed[] = {"コントロールシステム通知",
                                      "コントロールプロパティを開く",
                                      "クイックセーブ通知",
                                      "セーブ画面が開く直前",
                                      "ロード画面が開く直前",
                                      "コンフィグ画面が開く直前",
                                      "一覧履歴表示が開く直前",
                                      "ヘルプ画面が開く直前",
                                      "タイトルに戻る確認時",
                                      "ゲーム終了確認時",
                                      "セーブの上書き確認時",
                                      "データがセーブされる直前",
                                      "データがロードされる直前",
                                      "タイトルに戻る：確定時",
                                      "ゲーム終了：確定時",
                                      "スキップオン",
                                      "スキップオフ",
                                      "AUTOオン",
                                      "AUTOオフ"};
    constexpr int kFirstCall = 30;
    constexpr const char* kCalls[] = {"メーカー名コール", "タイトル名コール", "新規ゲーム実行時",
                                      "最新データのロード実行時"};
    // With four calls from slot 30 on, this is 34. Slot 25 is thus "reserved", slot 32 takes
    // kCalls[2], and slot 34 becomes "user defined 34".
    constexpr int kFirstUserDefined = kFirstCall + static_cast<int>(std::size(kCalls));
    // The tests run upwards and each relies on the ones before it. The slot must not be negative;
    // showPage passes 0 to 59.
    if (slot < static_cast<int>(std::size(kNamed)))
        return kNamed[slot];
    if (slot < kFirstCall)
        return "reserved";
    if (slot < kFirstUserDefined)
        return kCalls[slot - kFirstCall];
    return concatenate("user defined ", slot);
}

// The item ids of one table row: its tick box, number field and pick button.
struct SlotRow {
    int used;
    int sound;
    int pick;
};
// A row's position here is its slot's offset within the page. The pick ids don't run in sequence,
// so they can't be computed from the row index.
constexpr SlotRow kRows[kPageRows] = {
    {1078, 1270, 1624}, {1079, 1271, 1636}, {1080, 1272, 1646}, {1081, 1273, 1647}, {1082, 1274, 1648},
    {1083, 1275, 1649}, {1084, 1276, 1650}, {1085, 1277, 1651}, {1086, 1278, 1652}, {1087, 1279, 1626},
};

class SetSystemSoundsDialog : public CommandDialog<SetSystemSounds> {
public:
    explicit SetSystemSoundsDialog(CommandEditParam& param) : CommandDialog(param, "コントロール効果音の設定") {}

private:
    enum Item { Page = 1146 };

    Layout layout() override {
        return column(form("設定ページ", combo(Page, {"0 - 9", "10-19", "20-29", "30-39", "40-49", "50-59"}).on([this] {
                          turnPage();
                      })),
                      repeatedRows(
                          kPageRows, [this](int index) { return slotRow(kRows[index]); },
                          row(label("対象"), label("効果音ID"), blank())));
    }

    Layout slotRow(const SlotRow& items) {
        // The box is created without a caption, because showPage writes the slot's name there
        // whenever the page changes.
        return row(checkBox(items.used, "").chars(32), number(items.sound).chars(8).enabledBy(items.used),
                   button(items.pick, "参照...")
                       .on([this, item = items.sound] { pickSoundToItem(*this, item); })
                       .enabledBy(items.used));
    }

    // Opens on the page of the command's single slot, if it has one: slot 23 gives 23 / 10, page
    // 2. A slot such as 65 has no page, so page 0 opens. The copy must be filled before showPage
    // reads it.
    void show(const SetSystemSounds& command) override {
        sounds_ = command.sounds;
        // Slots from 60 on keep their values but have no page.
        shownPage_ =
            command.singleSlot && *command.singleSlot < kPages * kPageRows ? *command.singleSlot / kPageRows : 0;
        setCbCurSel(Page, shownPage_);
        showPage();
    }

    void showPage() {
        for (int index = 0; index < kPageRows; ++index) {
            const SlotRow& items = kRows[index];
            // Row 2 of page 3, for example, is slot 32.
            const int slot = shownPage_ * kPageRows + index;
            const int sound = sounds_[slot];
            setText(items.used, pageSlotName(slot));
            check(items.used, sound != SetSystemSounds::kNoSound);
            setText(items.sound, sound != SetSystemSounds::kNoSound ? FCString().appendInt(sound) : FCString());
        }
    }

    /// Keeps the shown page's values, but refuses a slot whose value would come back otherwise: -1, or no number at
    /// all, is a slot without a sound, which opens off.
    Refusal storePage() {
        // The rows are checked in a pass of their own before a value is written, so a refusal
        // leaves sounds_ as it was.
        for (const SlotRow& items : kRows) {
            if (Refusal empty = requireTickedRow(*this, items.used, {items.sound}, "効果音ID"))
                return empty;
            if (Refusal none = refuseMarkWhileTicked(*this, items.used, {items.sound}, SetSystemSounds::kNoSound))
                return none;
        }
        for (int index = 0; index < kPageRows; ++index) {
            const SlotRow& items = kRows[index];
            // An unticked row stores kNoSound even if a number is still in its field, so that
            // number is gone when the page is shown again.
            sounds_[shownPage_ * kPageRows + index] =
                isChecked(items.used) && hasText(items.sound) ? textInt(items.sound) : SetSystemSounds::kNoSound;
        }
        return {};
    }

    /// A page is checked as OK checks it before it is left, since OK sees only the page shown.
    void turnPage() {
        if (!readsAsOkWould([this] { return storePage(); })) {
            // The combo already shows the newly chosen page, so it is set back to match the rows
            // still on screen.
            setCbCurSel(Page, shownPage_);
            return;
        }
        // A negative index means no selection, and choosing the current page again needs no
        // refill. shownPage_ may change only now, since storePage above used it to place the old
        // page's rows.
        if (const int chosen = cbCurSel(Page); chosen >= 0 && chosen != shownPage_) {
            shownPage_ = chosen;
            showPage();
        }
    }

    Refusal collect(SetSystemSounds& command) override {
        if (Refusal wrong = storePage())
            return wrong;
        command.sounds = sounds_;
        // The result describes the whole table, not one slot, and with no single slot show opens
        // it on page 0.
        command.singleSlot.reset();
        return {};
    }

    // Holds the slots without a page as well. storePage doesn't write to those, so they return to
    // the command unchanged.
    std::array<int, SetSystemSounds::kSlots> sounds_{};
    int shownPage_ = 0;
};

/// The name of a slot that the game defines, or nothing for those that the author describes.
std::optional<FCString> systemSlotName(int slot) {
    constexpr int kFirstDescribed = 30;
    if (slot < 0 || slot >= kFirstDescribed)
        return std::nullopt;
    // A slot below 30 without a fixed name still gets a text built from its number. An empty
    // result therefore means that the description is free for the user to edit.
    if (const char* fixed = system_sounds::fixedSlotName(slot))
        return FCString(fixed);
    return concatenate("system defined ", slot);
}

class SetSystemSoundDialog : public CommandDialog<SetSystemSound> {
public:
    explicit SetSystemSoundDialog(CommandEditParam& param) : CommandDialog(param, "システム効果音の設定") {}

private:
    enum Item {
        Slot = 1270,
        SlotName = 1274,
        PickSlot = 1646,
        Sound = 1271,
        PickSound = 1625,
        SoundName = 1272,
        HasCondition = 1078,
        Condition = 1273,
        EditCondition = 1636,
    };

    Layout layout() override {
        return form("設定するシステム効果音(ID, 説明)",
                    row(number(Slot).chars(6).on([this] { followSlot(); }), edit(SlotName).chars(32).grow(),
                        button(PickSlot, "参照...").on([this] { pickSlot(); })),
                    "効果音(ID, 説明)",
                    row(number(Sound).chars(6).on([this] { followSound(); }), edit(SoundName).chars(32).grow(),
                        button(PickSound, "参照...").on([this] { pickSoundToItem(*this, Sound); })),
                    checkBox(HasCondition, "条件を付ける"),
                    row(edit(Condition).grow().enabledBy(HasCondition),
                        button(EditCondition, "参照...")
                            .on([this] {
                                hint("未実装です。直接入力して下さい。\nwavId0,wavId0の解説;wavId1,wavId1の解説;...");
                            })
                            .enabledBy(HasCondition)));
    }

    void show(const SetSystemSound& command) override {
        hint("条件付き一括定義は、Action 338 を利用して下さい。");
        // Must come before followSlot, which takes the stored description from here. A new line
        // leaves it empty.
        if (!isNewLine())
            remembered_ = command;
        setInt(Slot, command.slot);
        setInt(Sound, command.sound);
        setText(SoundName, command.soundName);
        check(HasCondition, !command.condition.empty());
        setText(Condition, command.condition);
        followSlot();
        // followSlot blanks a described slot when nothing is remembered, so the command's own
        // description is written after it.
        if (!systemSlotName(command.slot))
            setText(SlotName, command.slotName);
    }

    void followSlot() {
        // An empty number is slot 0, as OK reads it.
        const std::optional<FCString> fixed = systemSlotName(textInt(Slot));
        enableItem(SlotName, !fixed);
        // If slot 40 was opened with a description, typing 41 clears it and typing 40 again brings
        // it back.
        if (fixed)
            setText(SlotName, *fixed);
        else
            setText(SlotName, remembered_ && textInt(Slot) == remembered_->slot ? remembered_->slotName : FCString());
    }

    // Only restores the opened command's description; for another number the text in the field
    // stays as it is.
    void followSound() {
        if (remembered_ && hasText(Sound) && textInt(Sound) == remembered_->sound && !remembered_->soundName.empty())
            setText(SoundName, remembered_->soundName);
    }

    void pickSlot() {
        const auto chosen =
            runListPicker(view(), hwnd, {.mode = LineSelectParam::Mode::Notifications, .caption = "登録場所リスト"});
        if (!chosen)
            return;
        // The number goes first, so that a run of followSlot caused by it can't replace the chosen
        // text.
        setInt(Slot, chosen->number);
        setText(SlotName, chosen->text);
    }

    Refusal collect(SetSystemSound& command) override {
        // The line keeps "*" for no condition.
        if (isChecked(HasCondition) && text(Condition) == field::kNone)
            return {"条件に「*」は使えません。条件がなければ「条件を付ける」を外して下さい。", Condition};
        // An empty condition is no condition, and would come back off.
        if (Refusal empty = requireTickedText(*this, HasCondition, Condition))
            return empty;
        // The line keeps "*" for a description left empty, too.
        for (const int name : {SlotName, SoundName}) {
            if (Refusal none = refuseTextMark(*this, name, field::kNone))
                return none;
        }
        // The checks are all done by now, so a refusal leaves command untouched.
        command.slot = textInt(Slot);
        command.sound = textInt(Sound);
        command.slotName = text(SlotName);
        command.soundName = text(SoundName);
        // Text left in the field after the box is unticked is dropped, and an empty condition
        // reopens with the box off.
        command.condition = isChecked(HasCondition) ? text(Condition) : FCString();
        return {};
    }

    // The command as opened, against which followSlot and followSound compare the typed numbers.
    std::optional<SetSystemSound> remembered_;
};

}  // namespace

int runSystemSoundDialog(CommandEditParam& param) {
    if (param.kind == CMD_SETSYSTEMSOUND1)
        return runDialog<SetSystemSoundDialog>(param);
    return runDialog<SetSystemSoundsDialog>(param);
}
