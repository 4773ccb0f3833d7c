/*
 * Edits the commands that set a volume, wait for a volume change to finish, and precache a file.
 * The volume dialogs share the radios for the kind of sound, whose order ties them to
 * VolumeTarget. In the setting dialog, the left and right fields, their sliders and the preset
 * list update one another through the follow methods, and a tick can lock right to left. As
 * elsewhere in these dialogs, show fills the items and collect validates and stores them.
 */
#include <commctrl.h>

#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/movie.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/text/fields.h"

namespace {

// The upper end of both sliders, which the preset "256,256" reaches.
constexpr int kLoudest = 256;
// Divides the slider range of 0 to 256 into 16 equal steps.
constexpr int kTickSpacing = 16;

enum KindItem { Music = 1585, Ambient = 1596, Loop = 1607, Voice = 1611, Character = 1146 };
// The index of a radio is its VolumeTarget value: show indexes this list by the target, and
// checkedTarget casts the index back. The captions in kindRadios follow the same order, so the
// three must change together.
constexpr int kKindRadios[] = {Music, Ambient, Loop, Voice};

Layout kindRadios(std::function<void()> changed = {}) {
    const char* const captions[] = {"音楽", "環境音", "ループ効果音", "音声"};
    Layout radios = column();
    for (int index = 0; index < std::ssize(kKindRadios); ++index)
        radios.add(radio(kKindRadios[index], captions[index]).on(changed));
    return group("種類", std::move(radios));
}

VolumeTarget checkedTarget(const FCDialogBase& dialog) {
    // With no radio checked the index is raised to 0, which is music.
    return static_cast<VolumeTarget>(std::max(dialog.checkedIndex(kKindRadios), 0));
}

// Same isn't stored in the command. It is derived from equal volumes on opening and makes left
// count for both sides on OK.
class SetVolumeDialog : public CommandDialog<SetVolume> {
public:
    explicit SetVolumeDialog(CommandEditParam& param) : CommandDialog(param, "ボリュームの設定") {}

private:
    enum Item {
        Left = 1270,
        LeftSlider = 1704,
        Right = 1271,
        RightSlider = 1705,
        Same = 1078,
        Preset = 1148,
        Time = 1147,
        Waits = 1079,
    };

    Layout layout() override {
        const auto unlocked = [this] { return !isChecked(Same); };
        return column(
            row(kindRadios(),
                group("対象キャラ", combo(Character).chars(24).enabledIf([this] { return isChecked(Voice); }))),
            group("ボリューム L/R (0-255)",
                  row(number(Left).chars(5).on([this] { followLeft(); }),
                      slider(LeftSlider, 0, kLoudest).grow().on([this] { followLeftSlider(); })),
                  row(number(Right).chars(5).on([this] { followRight(); }).enabledIf(unlocked),
                      slider(RightSlider, 0, kLoudest).grow().on([this] { followRightSlider(); }).enabledIf(unlocked)),
                  row(checkBox(Same, "左右同期"), label("preset"),
                      combo(Preset, {"256,256", "192,192", "144,144", "128,128", " 96, 96", " 48, 48"}).on([this] {
                          takePreset();
                      }))),
            row(label("変化時間(ms)"),
                editCombo(Time, {"0", "300", "500", "800", "1000", "1200", "1500", "2000", "2500", "3000"}).chars(8),
                checkBox(Waits, "変化終了を待つ")));
    }

    // With Same ticked, typing 128 on the left moves the left slider to 128, copies the text to
    // the right field and moves the right slider too. The text is copied as typed, so an empty
    // left field empties the right one.
    void followLeft() {
        setSliderIfOther(LeftSlider, textInt(Left));
        if (isChecked(Same) && text(Right) != text(Left)) {
            setText(Right, text(Left));
            setSliderIfOther(RightSlider, textInt(Left));
        }
    }
    void followRight() { setSliderIfOther(RightSlider, textInt(Right)); }
    void followLeftSlider() {
        const int position = sliderPos(LeftSlider);
        // An empty field reads as 0, so at position 0 the numbers agree although nothing is
        // written. The second test puts the 0 in, as collect refuses an empty left field.
        if (textInt(Left) != position || !hasText(Left))
            setInt(Left, position);
        if (isChecked(Same)) {
            setSliderIfOther(RightSlider, position);
            if (textInt(Right) != position)
                setInt(Right, position);
        }
    }
    void followRightSlider() {
        if (const int position = sliderPos(RightSlider); textInt(Right) != position)
            setInt(Right, position);
    }
    // Writes only a differing value, so a field and its slider, which update each other, come to
    // rest once they agree.
    void setSliderIfOther(int slider, int value) {
        if (sliderPos(slider) != value)
            setSliderPos(slider, value);
    }

    void takePreset() {
        const Fields values(selectedComboText(Preset));
        const int left = values.toInt(0);
        const int right = values.toInt(1);
        // Set before the fields, so that a follow method run by the new numbers sees the right
        // lock state. The presets listed in layout have equal sides, so each of them ticks the
        // box: "192,192" gives 192 twice.
        check(Same, left == right);
        setInt(Left, left);
        setInt(Right, right);
        setSliderIfOther(LeftSlider, left);
        setSliderIfOther(RightSlider, right);
    }

    void show(const SetVolume& command) override {
        // The list has to be filled before a character can be selected in it below.
        fillCharacterCombo(*this, Character);
        for (const int slider : {LeftSlider, RightSlider})
            sendItem(slider, TBM_SETTICFREQ, kTickSpacing);
        check(kKindRadios[static_cast<int>(command.target)]);
        if (command.target == VolumeTarget::Voice)
            selectCharacterInCombo(*this, Character, command.characterId);
        check(Same, command.volume.left == command.volume.right);
        setInt(Left, command.volume.left);
        setInt(Right, command.volume.right);
        setSliderPos(LeftSlider, command.volume.left);
        setSliderPos(RightSlider, command.volume.right);
        setInt(Time, command.time);
        check(Waits, command.waits);
    }

    Refusal collect(SetVolume& command) override {
        if (!hasText(Left))
            return {"ボリュームを設定して下さい", Left};
        command.target = checkedTarget(*this);
        // Set for each target first, so a command switched from voice to music doesn't keep its
        // old character.
        command.characterId = -1;
        command.characterName.clear();
        if (command.target == VolumeTarget::Voice) {
            const UxQuilletCharacterData* character =
                project().definitions().characters.findCharacterByName(selectedComboText(Character));
            if (!character)
                return {"キャラ名を選択してください", Character};
            command.characterId = character->id;
            command.characterName = character->viewName;
        }
        const int left = textInt(Left);
        // While Same is ticked the right field is ignored: a left value of 144 gives 144 on both
        // sides.
        command.volume = {left, isChecked(Same) ? left : textInt(Right)};
        command.time = textInt(Time);
        command.waits = isChecked(Waits);
        return {};
    }
};

// The character combo is filled but always disabled, and collect stores the target alone.
class WaitForVolumeDialog : public CommandDialog<WaitForVolume> {
public:
    explicit WaitForVolumeDialog(CommandEditParam& param) : CommandDialog(param, "ボリューム変更の終了待ち") {}

private:
    Layout layout() override { return row(kindRadios(), group("対象キャラ", combo(Character).chars(24).disabled())); }
    int hintLines() const override { return 1; }

    void show(const WaitForVolume& command) override {
        hint("対象キャラ指定は将来の拡張用です");
        fillCharacterCombo(*this, Character);
        check(kKindRadios[static_cast<int>(command.target)]);
    }

    Refusal collect(WaitForVolume& command) override {
        command.target = checkedTarget(*this);
        return {};
    }
};

class PrecacheDialog : public CommandDialog<Precache> {
public:
    explicit PrecacheDialog(CommandEditParam& param) : CommandDialog(param, "プリキャッシュの設定") {}

private:
    enum Item { File = 1270, Browse = 1624, FromStart = 1078, Megabytes = 1271 };

    Layout layout() override {
        // The result tells whether an item took the dropped file.
        whenDropped([this](const DroppedFiles& drop) { return dropFileNameToItems(*this, drop, {File}) != 0; });
        return column(
            group("キャッシュするファイルの指定",
                  fileField(*this, File, Browse, {"リソースファイルの選択", "全てのファイル,*.*"})),
            checkBox(FromStart, "ファイルの先頭だけキャッシュする"),
            group("キャッシュするサイズの指定 (メガバイト指定)", number(Megabytes).chars(8).enabledBy(FromStart)));
    }
    std::vector<ItemHelp> itemHelp() const override {
        return {{{File}, "キャッシュするファイルを指定します。"},
                {{FromStart}, "チェックをはずすと、ファイル全体をキャッシュしようとします。"},
                {{Megabytes}, "ファイルの先頭からキャッシュするサイズをメガバイト単位で指定します。"},
                {{Browse}, "キャッシュするファイルを参照します。"}};
    }
    int hintLines() const override { return 1; }
    void place() override { placeOnRow(); }

    void show(const Precache& command) override {
        hint("キャッシュするファイルを入力して下さい");
        setText(File, command.file);
        // A negative size is raised to 0, and 0 is also the value that leaves the box unticked, so
        // both open as the whole file.
        showOptional(*this, FromStart, Megabytes, std::max(command.megabytes, 0), 0);
    }

    Refusal collect(Precache& command) override {
        if (!hasText(File))
            return {"キャッシュするファイルを入力して下さい", File};
        // A size of 0 is the whole file, which opens unticked, and so is a negative size.
        if (Refusal whole = refuseMarkWhileTicked(*this, FromStart, {Megabytes}, 0))
            return whole;
        // Applies only while the box is ticked. A ticked 0 has been refused just above, so this
        // catches negative sizes such as -3.
        if (const Refusal below = atLeast(Megabytes, 1, isChecked(FromStart)))
            return below;
        // Unticked, the size is 0 whatever number is left in the field.
        command.megabytes = isChecked(FromStart) ? std::max(textInt(Megabytes), 0) : 0;
        // The path is converted on storing, so a full path from the file picker or a drop goes
        // through toGameRelativePath as well.
        command.file = project().paths().toGameRelativePath(text(File));
        return {};
    }
};

}  // namespace

// Kinds other than CMD_WAITFADEVOLUME open the setting dialog.
int runVolumeDialog(CommandEditParam& param) {
    if (param.kind == CMD_WAITFADEVOLUME)
        return runDialog<WaitForVolumeDialog>(param);
    return runDialog<SetVolumeDialog>(param);
}

int runPrecacheDialog(CommandEditParam& param) {
    return runDialog<PrecacheDialog>(param);
}
