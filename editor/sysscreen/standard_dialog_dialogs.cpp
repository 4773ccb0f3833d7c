/*
 * Provides two dialogs: one defines a standard dialog with its layers, sounds, area and buttons,
 * the other displays a user dialog by id. In the first, the chosen kind fills the id and the
 * button count, the count decides which button rows are enabled, and the enabled state in turn
 * decides which pictures collect demands. In the second, tick boxes guard the optional values, and
 * a cleared box is stored as a mark for none. Both can exchange coordinates with Ruzed.
 */
#include "editor/model/commands/sysscreen/standard_dialog.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/register_picker.h"

namespace {

class DefineDialogDialog : public CommandDialog<DefineDialog> {
public:
    explicit DefineDialogDialog(CommandEditParam& param) : CommandDialog(param, "標準ダイアログの定義") {}

private:
    enum Item {
        Standard = 1146,
        Id = 1280,
        Count = 1270,
        OpenSound = 1271,
        PickOpenSound = 1624,
        CloseSound = 1272,
        PickCloseSound = 1636,
        WindowLayer = 1273,
        PickWindowLayer = 1646,
        Background = 1274,
        PickBackground = 1647,
        ButtonLayer = 1275,
        PickButtonLayer = 1648,
        FromPicture = 1078,
        LayerPicture = 1276,
        PickLayerPicture = 1649,
        NoTarget = 1585,
    };
    // Item ids of one button row. They follow no common offset, so each row is spelled out in
    // kButtons.
    struct ButtonItems {
        int picture;
        int pick;
        int x;
        int y;
        int target;
    };
    static constexpr ButtonItems kButtons[DefineDialog::kButtons] = {
        {1277, 1650, 1238, 1255, 1596}, {1278, 1651, 1239, 1256, 1607}, {1279, 1652, 1240, 1257, 1611}};
    static constexpr RectItems kPosition{1236, 1253};
    static constexpr RectItems kArea{1237, 1254, 1230, 1191};
    static constexpr PositionButtons kAreaButtons{};
    static constexpr int kSmallestBox = 48;
    // Index 0 stands for no target and index n + 1 for button n. The order must match the target
    // ids in kButtons, since show and collect convert by this shift of one.
    static constexpr int kTargets[] = {NoTarget, 1596, 1607, 1611};

    Layout layout() override {
        // The background, the layer picture and the button pictures are the fields that take a
        // dropped file name.
        ItemIds dropped{Background, LayerPicture};
        for (const ButtonItems& b : kButtons)
            dropped.push_back(b.picture);
        acceptFileNames(*this, dropped, "");
        Layout buttons = grid(row("", "ボタン用選択アイテム", "相対位置(x,y)", "", "自動移動"));
        for (int i = 0; i < DefineDialog::kButtons; ++i) {
            const ButtonItems& b = kButtons[i];
            // With a count of 2, rows 0 and 1 have usable positions and row 2 does not. The
            // pictures of the same rows are switched in sync.
            const auto used = [this, i] { return i < textInt(Count); };
            buttons.add(row(label(FCString().appendInt(DefineDialog::kFirstButtonNumber + i)),
                            picture(b.picture, b.pick), number(b.x).enabledIf(used), number(b.y).enabledIf(used),
                            radio(b.target, "")));
        }
        // Four blanks move this choice into the fifth column, below the other target buttons.
        buttons.add(row(blank(), blank(), blank(), blank(), radio(NoTarget, "移動なし")));
        return column(row(group("dialogID", combo(Standard).chars(20).on([this] { chooseStandard(); })),
                          group("dlgID", number(Id)), group("ボタン数", number(Count))),
                      row(group("OPEN効果音", soundField(OpenSound, PickOpenSound)),
                          group("CLOSE効果音", soundField(CloseSound, PickCloseSound))),
                      row(group("ウィンドウレイヤーID", layerField(*this, WindowLayer, PickWindowLayer, &view())),
                          group("表示位置(x,y)", row(number(kPosition.x), number(kPosition.y)))),
                      group("背景画像ファイル", picture(Background, PickBackground)),
                      group("ボタンレイヤーID", layerField(*this, ButtonLayer, PickButtonLayer, &view())),
                      group("ボタンレイヤー作成画像ファイル", checkBox(FromPicture, "ファイルから作成"),
                            picture(LayerPicture, PickLayerPicture).enabledBy(FromPicture)),
                      row(rectFields(kArea), positionButtons(
                                                 *this, kArea, [this] { sendArea(); }, kAreaButtons)),
                      std::move(buttons));
    }

    // Shared by the background, the layer picture and the button rows, so all of them browse with
    // the same picture settings.
    Layout picture(int item, int button) {
        return pickerField(edit(item).chars(36).grow(), button,
                           [this, item] { pickImageWithTool(*this, item, kScreenPicture); });
    }

    Layout soundField(int item, int button) {
        return pickerField(number(item), button, [this, item] { pickSoundToItem(*this, item); });
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }

    // Works because show adds the names in order of id, which makes the list position equal to the
    // id.
    bool isUserDefined() const { return cbCurSel(Standard) == DefineDialog::kUserDefined; }

    // Brings the items in line with the chosen kind, the count and the picture tick. A change to
    // the rules here also changes what collect requires, as it asks only for pictures whose field
    // is enabled.
    void sync() override {
        const bool userDefined = isUserDefined();
        // Read-only and not disabled: the values of a standard kind are set by chooseStandard and
        // stay visible and readable, but cannot be typed over.
        sendItem(Id, EM_SETREADONLY, !userDefined);
        sendItem(Count, EM_SETREADONLY, !userDefined);
        const int count = textInt(Count);
        for (int i = 0; i < DefineDialog::kButtons; ++i)
            enableItems({kButtons[i].picture, kButtons[i].pick}, i < count);
        // When the button layer is made from a picture, its size cannot be typed and the area
        // cannot be exchanged with Ruzed. The area's x and y stay usable.
        const bool plain = !isChecked(FromPicture);
        enableItems({kArea.width, kArea.height, kAreaButtons.take, kAreaButtons.send}, plain);
    }

    void chooseStandard() {
        const int index = cbCurSel(Standard);
        if (index < DefineDialog::kUserDefined) {
            setInt(Id, index);
            // A standard kind has a fixed number of buttons, so both fields are overwritten,
            // whatever was in them.
            setInt(Count, DefineDialog::standardButtonCount(index));
        } else if (textInt(Id) < DefineDialog::kUserDefined) {
            // Switching to a user-defined dialog replaces an id that belongs to a standard one. An
            // id from kUserDefined upwards was the user's own and is kept, and the button count
            // stays as it is.
            setInt(Id, DefineDialog::kFirstUserId);
        }
    }

    void show(const DefineDialog& dialog) override {
        // The loop includes kUserDefined itself, which becomes the last entry. The order of adding
        // must stay that of the ids, because list positions are used as ids.
        for (int id = 0; id <= DefineDialog::kUserDefined; ++id)
            addCbString(Standard, DefineDialog::nameOf(id));
        // Negative ids and those from kUserDefined upwards are all listed as user-defined, while
        // the id field still shows the stored number.
        const bool standard = dialog.id >= 0 && dialog.id < DefineDialog::kUserDefined;
        setCbCurSel(Standard, standard ? dialog.id : DefineDialog::kUserDefined);
        setInt(Id, dialog.id);
        // A stored line shows the same number that bounds the loop over the buttons below; a new
        // one shows its default count.
        setInt(Count, isNewLine() ? dialog.buttonCount : dialog.usedButtons());
        setInt(OpenSound, dialog.openSound);
        setInt(CloseSound, dialog.closeSound);
        setInt(WindowLayer, dialog.windowLayer);
        kPosition.write(*this, {dialog.position.x, dialog.position.y});
        if (!isNewLine())
            setText(Background, dialog.background);
        setInt(ButtonLayer, dialog.buttonLayer);
        // The mark for no picture is not put into the field; it only leaves the box clear.
        const bool fromPicture = dialog.buttonLayerPicture != DefineDialog::kNoFile;
        check(FromPicture, fromPicture);
        if (fromPicture)
            setText(LayerPicture, dialog.buttonLayerPicture);
        kArea.write(*this, dialog.buttonArea);
        // A new line leaves all button rows empty, even if its default count is above 0.
        for (int i = 0; i < dialog.usedButtons() && !isNewLine(); ++i) {
            setText(kButtons[i].picture, dialog.buttons[i].picture);
            kButtonPosition(i).write(*this, {dialog.buttons[i].position.x, dialog.buttons[i].position.y});
        }
        // Shifts the stored target by one to index kTargets and clamps it to the table. A target
        // of -1 gives index 0, no move; 1 gives index 2, the second button; and 7 is cut to the
        // last button.
        check(kTargets[std::clamp(dialog.cursorTarget + 1, 0, DefineDialog::kButtons)]);
    }

    // Lets a button's position be read and written through the same helper as the window's.
    static RectItems kButtonPosition(int i) { return {kButtons[i].x, kButtons[i].y}; }

    void sendArea() {
        const StoredArea area = kArea.read(*this);
        // One side below 1 is enough to replace both: an area of 200 by 0 is sent as 48 by 48. The
        // fields themselves are not changed.
        const bool small = area.width < 1 || area.height < 1;
        startRuzedEditing(*this, 0,
                          {area.x, area.y, small ? kSmallestBox : area.width, small ? kSmallestBox : area.height});
    }

    // All checks come before the first assignment, so a refused input leaves the command as it
    // was. The first failing check is the one reported.
    Refusal collect(DefineDialog& dialog) override {
        if (!hasText(WindowLayer))
            return {"ウィンドウレイヤーＩＤを指定してください。", WindowLayer};
        if (!hasText(Background))
            return {"ウィンドウを表す、背景画像ファイルを指定してください。", Background};
        if (!hasText(ButtonLayer))
            return {
                "ボタンレイヤーＩＤを指定してください。ウィンドウレイヤーＩＤの上に直接ボタンを配置する場合は、同じ値に"
                "してください。その際、ボタンレイヤーの領域指定は無視されます。",
                ButtonLayer};
        static constexpr const char* kMissingButtons[] = {"ボタンＡ用選択アイテムを指定してください",
                                                          "ボタンＢ用選択アイテムを指定してください",
                                                          "ボタンＣ用選択アイテムを指定してください"};
        for (int i = 0; i < DefineDialog::kButtons; ++i) {
            // Relies on sync having enabled the rows for the current count. A count of 5 enables
            // all three rows, so missing pictures are reported first and the count itself
            // afterwards.
            if (isItemEnabled(kButtons[i].picture) && !hasText(kButtons[i].picture))
                return {kMissingButtons[i], kButtons[i].picture};
        }
        // The line stores an empty picture as "-1", which it reads as a plain area.
        if (isChecked(FromPicture) && (!hasText(LayerPicture) || text(LayerPicture) == DefineDialog::kNoFile))
            return {"ボタンレイヤーを作成する画像ファイルを指定してください。", LayerPicture};
        // The count shares its field with the cursor's target, and no more buttons than there are come back.
        if (textInt(Count) < 0 || textInt(Count) > DefineDialog::kButtons)
            return {FCString::format("「ボタン数」には、0～%d を指定して下さい。", DefineDialog::kButtons), Count};
        dialog.id = textInt(Id);
        dialog.buttonCount = textInt(Count);
        // Undoes the shift made in show: index 2 is stored as 1. A negative index is raised to 0
        // first and is stored as -1, the same as choosing no move.
        dialog.cursorTarget = std::max(checkedIndex(kTargets), 0) - 1;
        dialog.openSound = textInt(OpenSound);
        dialog.closeSound = textInt(CloseSound);
        dialog.windowLayer = textInt(WindowLayer);
        const StoredArea position = kPosition.read(*this);
        dialog.position = {position.x, position.y};
        dialog.background = text(Background);
        dialog.buttonLayer = textInt(ButtonLayer);
        dialog.buttonArea = kArea.read(*this);
        // A file name left in the field after the box was cleared is ignored, and the mark is
        // stored instead.
        dialog.buttonLayerPicture = isChecked(FromPicture) ? text(LayerPicture) : FCString(DefineDialog::kNoFile);
        // Goes through every row, not just those within the count, so the fields of unused rows
        // are stored with whatever they hold.
        for (int i = 0; i < DefineDialog::kButtons; ++i) {
            const StoredArea at = kButtonPosition(i).read(*this);
            dialog.buttons[i] = {{at.x, at.y}, text(kButtons[i].picture)};
        }
        return {};
    }
};

class UserDialogDialog : public CommandDialog<UserDialog> {
public:
    explicit UserDialogDialog(CommandEditParam& param) : CommandDialog(param, "UserDialogの表示") {}

private:
    enum Item {
        Id = 1270,
        HasResult = 1078,
        Result = 1273,
        PickResult = 1625,
        Fade = 1271,
        HasPosition = 1079,
        TakePosition = 1636,
        SendPosition = 1646,
        HasTimeout = 1080,
        Timeout = 1272,
        IgnoresCancel = 1081,
    };
    static constexpr RectItems kPosition{1274, 1275};

    Layout layout() override {
        // The position can be filled from Ruzed when this window is activated as well as by the <<
        // button. The two calls differ in the request they pass.
        whenActivated([this] { fillItemsFromRuzed(*this, kPosition, kAnyRequest); });
        return column(
            row(group("dialogID", number(Id).help("表示するダイアログのIDを指定します")),
                group("oidFade",
                      number(Fade).help("ダイアログの表示を行うフェードオブジェクトのIDを指定します。通常は１です"))),
            group("result Reg", checkBox(HasResult, "戻り値を設定する"),
                  pickerField(number(Result), PickResult, [this] { pickRegisterToItem(*this, Result); })
                      .enabledBy(HasResult))
                .help("値を返すレジスタ番号を指定します"),
            group("表示位置の指定", checkBox(HasPosition, "表示位置を指定する"),
                  row(number(kPosition.x), number(kPosition.y),
                      button(TakePosition, "<<").on([this] { fillItemsFromRuzed(*this, kPosition, kWithoutRequest); }),
                      button(SendPosition, ">>").on([this] { sendPointToRuzed(*this, kPosition, 0, kPictureBox); }))
                      .enabledBy(HasPosition))
                .help("表示座標を指定します。指定しない場合はデフォルト位置が利用されます"),
            group("timeout", row(checkBox(HasTimeout, "タイムアウトを行う"), number(Timeout).enabledBy(HasTimeout)))
                .help("タイムアウトさせる場合は、その時間をms単位で指定します"),
            group(
                "option",
                checkBox(IgnoresCancel, "キャンセルを無視する").help("キャンセルを無効にしたい場合にチェックします")));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }

    void show(const UserDialog& dialog) override {
        // Set before the early return, so a new line starts with its default fade object while the
        // other fields stay empty and the boxes clear.
        setInt(Fade, dialog.fadeObject);
        if (isNewLine())
            return;
        setInt(Id, dialog.id);
        // Any register number below kNoRegister is raised to it, so showOptional has only one
        // value for none to deal with.
        showOptional(*this, HasResult, Result, std::max(dialog.resultRegister, UserDialog::kNoRegister));
        // A default position leaves the box clear and the coordinates empty, so the mark that
        // stands for it is not displayed.
        check(HasPosition, dialog.hasPosition());
        if (dialog.hasPosition())
            kPosition.write(*this, {dialog.position.x, dialog.position.y});
        showOptional(*this, HasTimeout, Timeout, dialog.timeout);
        check(IgnoresCancel, dialog.ignoresCancel);
    }

    Refusal collect(UserDialog& dialog) override {
        // A position of -12345 on both axes would be stored as the default one.
        if (Refusal none =
                refuseMarkWhileTicked(*this, HasPosition, {kPosition.x, kPosition.y}, UserDialog::kDefaultPosition))
            return none;
        // Tested only while the box is ticked; a negative number in the disabled field does not
        // hold up the dialog.
        if (const Refusal below = atLeast(Result, 0, isChecked(HasResult)))
            return below;
        dialog.id = textInt(Id);
        dialog.resultRegister = optionalInt(*this, HasResult, Result);
        const StoredArea at = kPosition.read(*this);
        // Without the tick both axes get the mark, whatever is still in the disabled fields.
        dialog.position = isChecked(HasPosition)
                              ? StoredPoint{at.x, at.y}
                              : StoredPoint{UserDialog::kDefaultPosition, UserDialog::kDefaultPosition};
        // A time below 0 is the line's mark of none.
        if (const Refusal below = atLeast(Timeout, 0, isChecked(HasTimeout)))
            return below;
        dialog.timeout = optionalInt(*this, HasTimeout, Timeout);
        dialog.ignoresCancel = isChecked(IgnoresCancel);
        dialog.fadeObject = textInt(Fade);
        return {};
    }
};

}  // namespace

int runDefineDialogDialog(CommandEditParam& param) {
    return runDialog<DefineDialogDialog>(param);
}

int runUserDialogDialog(CommandEditParam& param) {
    return runDialog<UserDialogDialog>(param);
}
