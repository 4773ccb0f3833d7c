/*
 * Lets the user edit one LeaveCharacter command, the removal of a character from the scene. `show`
 * spreads the command over the items and `collect` reads them back, so a change to how one treats
 * a field needs the matching change in the other. The text of the method combo steers everything
 * between: `findLeaveMode` looks it up in the project's definitions, `rows` reduces it to a kind
 * of row, and that kind decides which groups are enabled, how the two time rows are labelled and
 * what the image field may accept.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/dialogs/character/leave_directions.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/media_items.h"
#include "lib/media/controls/picture_control.h"

namespace {

using Method = LeaveCharacter::Method;

enum Item {
    DiscardFaces = 1081,
    ExitMethod = 1147,
    FirstGroup = 1730,
    HasFirst = 1079,
    First = 1770,
    SecondGroup = 1731,
    HasSecond = 1080,
    Second = 1771,
    Interpolation = 1068,
    Preview = 1077,
    Image = 1505,
    PickImage = 1624,
    Facts = 1458,
    Stretch = 1612,
    Tile = 1613,
};

constexpr CharacterChoice kCharacter{1146, 1078};
// Shown when a stored slide fades but has no fade time. Accepting the dialog then stores this
// number: a fadeTime of -1 appears as 350 and is collected as 350.
constexpr int kStandardSlideFade = 350;
constexpr FileChoice kImageChoice{"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                  "g\\gn\\m\\"};

/// What the two time rows of a method mean.
enum class Rows { Fade, Slide, Transition, None };
struct RowLabels {
    Rows rows;
    const char* first;
    const char* second;
};
// `showLabels` dereferences its search result unchecked, so every value of `Rows` needs an entry
// here.
constexpr RowLabels kRowLabels[] = {
    {Rows::Fade, "表示時間", "使用しない"},
    {Rows::Slide, "フェード時間", "移動時間"},
    {Rows::Transition, "表示時間", "使用しない"},
    {Rows::None, "使用しない", "使用しない"},
};

// Moving with a fade and sliding out use the same rows, so they share one kind. Codes without a
// case, such as methods that take no time, end as `None`, which disables both time rows, the
// interpolation, the direction and the image.
Rows rowsOf(int code) {
    switch (code) {
        case LeaveCharacter::kFadeOut: return Rows::Fade;
        case LeaveCharacter::kSlideOut:
        case LeaveCharacter::kMoveFade: return Rows::Slide;
        case LeaveCharacter::kTransition: return Rows::Transition;
        default: return Rows::None;
    }
}

class LeaveCharacterDialog : public CommandDialog<LeaveCharacter> {
public:
    explicit LeaveCharacterDialog(CommandEditParam& param) : CommandDialog(param, "キャラクターの退場") {}

private:
    Layout layout() override {
        // A dropped file is taken only while the image field is enabled, that is, while a
        // transition is the chosen method.
        whenDropped([this](const DroppedFiles& drop) {
            return isItemEnabled(Image) && dropFileNameToItems(*this, drop, {Image}, "zup") != 0;
        });
        // The kinds are copied into a vector because the returned predicate runs long after the
        // array behind the initializer list is gone.
        const auto rowsAre = [this](std::initializer_list<Rows> wanted) {
            return [this, wanted = std::vector(wanted)] { return std::ranges::count(wanted, rows()) > 0; };
        };
        return column(
            group("キャラ名", characterChoice(*this, kCharacter, "登場しているキャラのみを対象にする"),
                  checkBox(DiscardFaces, "対応する立絵描画レイヤーも破棄する")),
            group("退場方法", combo(ExitMethod).chars(24).on([this] { followMethod(); }),
                  row(column(group(FirstGroup, "フェード時間", optionalField(HasFirst, "指定する", number(First)))
                                 .enabledIf(rowsAre({Rows::Fade, Rows::Slide, Rows::Transition})),
                             group(SecondGroup, "フェード時間", optionalField(HasSecond, "指定する", number(Second)))
                                 .enabledIf(rowsAre({Rows::Slide})),
                             row("補間", combo(Interpolation).chars(16))
                                 .enabledIf(rowsAre({Rows::Slide, Rows::Transition}))),
                      group("方向", directionCross()).enabledIf(rowsAre({Rows::Slide})))),
            group("トランジション",
                  row(pictureBox(Preview, 96, 72),
                      column(pickerField(edit(Image).chars(32).grow(), PickImage,
                                         [this] { pickImageWithTool(*this, Image, kImageChoice); }),
                             label(Facts).chars(40),
                             row(radio(Stretch, "サイズ違いは変形"), radio(Tile, "タイルに敷き詰める"))))
                      .enabledIf(rowsAre({Rows::Transition}))));
    }

    std::vector<ItemHelp> itemHelp() const override;

    void onDestroy() override { preview_.detach(); }
    void onChange(int id) override {
        if (id == Image)
            showImageInfo(*this, ImageSource::File, Image, {Facts, &preview_});
    }

    void show(const LeaveCharacter& command) override {
        preview_.attach(hwnd, Preview);
        fillLeaveModeCombo(*this, ExitMethod);
        fillInterpolationCombo(*this, Interpolation);
        setCbCurSel(Interpolation, command.interpolation);
        check(DiscardFaces, command.options & LeaveCharacter::kDiscardFaces);
        // A direction is ticked for every command, because only a slide brings its own. Without
        // this, changing a fade into a slide would start with no direction chosen.
        check(kRightRadio.id);
        check(command.options & LeaveCharacter::kTileImage ? Tile : Stretch);
        fillCharacterComboSelecting(*this, kCharacter, isNewLine() ? -1 : command.characterId);
        if (isNewLine())
            setCbCurSel(ExitMethod, 0);
        else
            showMethod(command);
        // Has to follow the selection of the method, since `rows` reads the combo's text.
        showLabels();
    }

    // For a slide, `command.method` holds the direction and not a number from the list of methods.
    // The list entry is therefore rebuilt from `kMoveAndFade`: set gives `kMoveFade`, clear gives
    // `kSlideOut`.
    void showMethod(const LeaveCharacter& command) {
        int code = command.method;
        if (command.slides()) {
            code =
                command.options & LeaveCharacter::kMoveAndFade ? LeaveCharacter::kMoveFade : LeaveCharacter::kSlideOut;
            checkDirection(*this, command.method);
            showTime(HasSecond, Second, command.moveTime);
            // Moving with a fade implies the fade, so a missing time can stay unticked. For a
            // plain slide the tick itself is what `collect` turns into `kFadeWhileSliding`, so a
            // fade without a time must still tick the box or the flag would be lost.
            if (code == LeaveCharacter::kMoveFade)
                showTime(HasFirst, First, command.fadeTime);
            else if (command.options & LeaveCharacter::kFadeWhileSliding)
                showTime(HasFirst, First, command.fadeTime < 0 ? kStandardSlideFade : command.fadeTime);
        } else if (code == LeaveCharacter::kFadeOut) {
            showTime(HasFirst, First, command.fadeTime);
        } else if (code == LeaveCharacter::kTransition) {
            // A transition keeps its duration in `moveTime`, although it is edited in the first
            // row, where a fade out keeps `fadeTime`.
            showTime(HasFirst, First, command.moveTime);
            setText(Image, command.transitionImage);
            showImageInfo(*this, ImageSource::File, Image, {Facts, &preview_});
        }
        // The combo is selected by text, so the number is first translated through the
        // definitions; a number not found there selects nothing.
        if (const UxQuilletResData3* mode = project().definitions().leaveModes.findByNumber(code))
            selectCbString(ExitMethod, mode->text);
    }

    /// A negative time is none.
    void showTime(int checkId, int item, int time) {
        // Zero is a real time and ticks the box. With -1 the box stays off, and `collect` turns an
        // unticked box into -1 again.
        if (time >= 0) {
            check(checkId);
            setInt(item, time);
        }
    }

    Refusal collect(LeaveCharacter& command) override {
        if (!hasText(kCharacter.combo))
            return {"キャラ名を選択してください", kCharacter.combo};
        if (!hasText(ExitMethod))
            return {"退場方法を選択してください", ExitMethod};
        Definitions& definitions = project().definitions();
        const UxQuilletCharacterData* character = definitions.characters.findCharacterByName(text(kCharacter.combo));
        const UxQuilletResData3* mode = findLeaveMode();
        // Both fields have text by now, but it may match no definition. The refusal points at the
        // character first if both fail.
        if (!character || !mode)
            return Refusal::field(character ? ExitMethod : kCharacter.combo);

        // The method number is provisional: a slide replaces it with its direction further down.
        LeaveCharacter exit{character->id, mode->number, isChecked(DiscardFaces) ? LeaveCharacter::kDiscardFaces : 0u};
        exit.characterName = objectAndViewName(*character);
        const int first = isChecked(HasFirst) ? textInt(First) : -1;
        const int second = isChecked(HasSecond) ? textInt(Second) : -1;
        // A negative time shows again as none.
        for (const auto& [check, item] : {std::pair{HasFirst, First}, std::pair{HasSecond, Second}}) {
            // Rows the method does not use are skipped. A ticked -5 left in the second row from a
            // slide does not block a fade out, which stores the first time only.
            if (const Refusal below = atLeast(item, 0, isItemEnabled(item) && isChecked(check)))
                return below;
        }
        switch (mode->number) {
            case LeaveCharacter::kFadeOut: exit.fadeTime = first; break;
            case LeaveCharacter::kTransition:
                if (!hasText(Image))
                    return {"トランジションを選択して下さい。", Image};
                // The line stores no image as "*".
                if (text(Image) == field::kNone)
                    return {"トランジションを選択して下さい。「*」は、画像なしと読まれます。", Image};
                exit.moveTime = first;
                exit.interpolation = cbCurSel(Interpolation);
                exit.transitionImage = text(Image);
                exit.options |= isChecked(Tile) ? LeaveCharacter::kTileImage : 0u;
                break;
            case LeaveCharacter::kMoveFade:
            case LeaveCharacter::kSlideOut:
                exit.fadeTime = first;
                exit.moveTime = second;
                // Example for `kSlideOut`: a ticked 200 gives `fadeTime` 200 and
                // `kFadeWhileSliding`, an unticked box gives -1 and no flag. `kMoveFade` sets both
                // flags whatever the box says.
                if (mode->number == LeaveCharacter::kMoveFade)
                    exit.options |= LeaveCharacter::kFadeWhileSliding | LeaveCharacter::kMoveAndFade;
                else if (isChecked(HasFirst))
                    exit.options |= LeaveCharacter::kFadeWhileSliding;
                exit.interpolation = cbCurSel(Interpolation);
                exit.method = checkedDirection(*this);
                break;
            default: break;
        }
        // A combo without a selection reads as a negative index, which is stored as the first
        // entry.
        exit.interpolation = std::max(exit.interpolation, 0);
        // The result is built in a local and assigned last, so a refusal leaves the caller's
        // command as it was.
        command = exit;
        return {};
    }

    const UxQuilletResData3* findLeaveMode() const {
        return project().definitions().leaveModes.findByText(text(ExitMethod));
    }

    // Text that matches no method counts as `None`, so the layout's conditions can call this while
    // the combo is empty.
    Rows rows() const {
        const UxQuilletResData3* mode = findLeaveMode();
        return mode ? rowsOf(mode->number) : Rows::None;
    }

    // Runs when the user picks a method. The interpolation gets its first entry only if none is
    // selected, so an earlier choice survives switching between methods.
    void followMethod() {
        if (rows() == Rows::Slide || rows() == Rows::Transition) {
            if (cbCurSel(Interpolation) < 0)
                setCbCurSel(Interpolation, 0);
        }
        showLabels();
    }

    void showLabels() {
        const RowLabels& labels = *std::ranges::find(kRowLabels, rows(), &RowLabels::rows);
        setText(FirstGroup, labels.first);
        setText(SecondGroup, labels.second);
    }

    // Attached to its window item in `show` and detached in `onDestroy`; `showImageInfo` draws on
    // it in between.
    FCPictureControl preview_;
};

std::vector<ItemHelp> LeaveCharacterDialog::itemHelp() const {
    return {
        {{kCharacter.combo, kCharacter.sceneOnly, DiscardFaces},
         paneHelp("【0xFF0000】キャラ名【-1】は、退場するキャラの名前を指定します。登場しているキャラのみを対象にする"
                  "場合、該当オプションをチェックして下さい。\n"
                  "【0xFF0000】対応する立絵描画レイヤーも破棄する【-1】をチェックすると、退場させるキャラと同じキャラが"
                  "描画されている立絵描画レイヤーも同時に破棄されます。")},
        {{Interpolation, HasFirst, HasSecond, ExitMethod, Image, kUpRadio.id, kRightRadio.id, kDownRadio.id,
          kLeftRadio.id, Stretch, Tile, PickImage, First, Second},
         paneHelp(
             "【0xFF0000】退場方法【-1】には、以下のものがあります。\n"
             "【0x0000FF】フェードアウト（標準）【-1】は、フェードアウトします。\n"
             "【0x0000FF】カットアウト【-1】は、エフェクトなしで消去します。\n"
             "【0x0000FF】更新しない【-1】は、キャラを破棄した後描画更新を行いません。主に、既に見えないキャラを"
             "破棄するのに使用します\n"
             "【0x0000FF】トランジション利用【-1】は、トランジション用画像を使って消去します。\n"
             "【0x0000FF】移動＋フェード【-1】は、指定方向へ移動しながらフェードアウトします。移動距離は64ピクセル"
             "です。\n"
             "フェード時間が指定されない場合、標準キャラ退場時間が適用されます。\n"
             "また、移動時間が指定されない場合、フェード時間が適用されます。\n"
             "【0x0000FF】イベント画面と合成【-1】は、イベント画面にキャラをコピーしてから削除します。そのため、"
             "視覚的には退場したように見えません。主に、ＣＧ表示のtransitionを使用して、キャラを消すときに使用し"
             "ます。\n"
             "【0x0000FF】画面外へ移動【-1】は、指定方向へスライドして画面外で破棄します。同時にフェードさせることも"
             "出来ます。\n"
             "【0x0000FF】トランジション選択【-1】は、トランジション利用時に有効になり、トランジション用画像ファイル"
             "を指定します。\n"
             "【0x0000FF】サイズ違いは変形【-1】をチェックしていると、トランジション画像と対象キャラ画像のサイズが"
             "異なる場合に変形してサイズを一致させます。\n"
             "【0x0000FF】タイルに敷き詰める【-1】をチェックしていると、トランジション画像と対象キャラ画像のサイズが"
             "異なる場合に敷き詰めでサイズを一致させます。")},
    };
}

}  // namespace

int runLeaveCharacterDialog(CommandEditParam& param) {
    return runDialog<LeaveCharacterDialog>(param);
}
