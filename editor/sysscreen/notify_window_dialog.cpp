/*
 * Edits a notify window command made of an id, a picture file and a position. The description
 * beside the id is derived from the id field and is never stored. collect looks the name up again,
 * so an id the list does not know is refused.
 */
#include "editor/model/commands/sysscreen/notify_window.h"
#include "editor/model/scene/picker_rows.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"

namespace {

class NotifyWindowDialog : public CommandDialog<NotifyWindow> {
public:
    explicit NotifyWindowDialog(CommandEditParam& param) : CommandDialog(param, "通知ウィンドウの定義") {}

private:
    enum Item { Id = 1270, PickId = 1646, Description = 1274, File = 1273, Browse = 1636 };
    // Just x and y are named, since the command holds a point and no size.
    static constexpr RectItems kPosition{1271, 1272};
    static constexpr FileChoice kPicture{"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                         "g\\"};
    static constexpr int kPositionSize = 48;
    /// This dialog's button of sending reads the other way round.
    static constexpr PositionButtons kPositionButtons{.sendLabel = "POS>"};

    Layout layout() override {
        acceptFileNames(*this, {File}, "zup");
        return column(
            group("定義する通知ウィンドウ(ID, 説明)",
                  row(pickerField(number(Id).on([this] { describe(); }), PickId, [this] { pickId(); }),
                      edit(Description).readOnly().chars(32).grow())),
            group("ファイル名", fileField(*this, File, Browse, kPicture)),
            group("表示座標", row(number(kPosition.x), number(kPosition.y),
                                  pointPositionButtons(*this, kPosition, 0, kPositionSize, kPositionButtons))));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    /// The name of the id, or empty when the list does not know it.
    FCString nameOfId() const { return hasText(Id) ? notificationName(textInt(Id)) : FCString(); }
    // Reads the id from its control, so a caller that sets the id must do so first. For an unknown
    // id the field shows a message in place of a name, which is why collect tests nameOfId and not
    // this text.
    void describe() {
        const FCString name = nameOfId();
        setText(Description, name.empty() ? FCString("未知の通知ウィンドウIDです") : name);
    }

    void pickId() {
        const LineSelectParam list{.mode = LineSelectParam::Mode::Notifications, .caption = "通知ウィンドウリスト"};
        // If the picker yields no row, the id and its description stay as they were.
        if (const auto row = runListPicker(view(), hwnd, list)) {
            setInt(Id, row->number);
            describe();
        }
    }

    void show(const NotifyWindow& command) override {
        // A new line has no values to show, so the fields are left blank.
        if (isNewLine())
            return;
        setInt(Id, command.id);
        showPoint(*this, kPosition, command.at);
        setText(File, command.file);
        describe();
    }

    Refusal collect(NotifyWindow& command) override {
        // An empty id would also fail the name test below; checking it first gives it a message of
        // its own.
        if (!hasText(Id))
            return {"通知ウィンドウＩＤを指定して下さい。", Id};
        if (!hasText(File))
            return {"ファイル名を指定して下さい。", File};
        // Validity depends on whether a name is found for the id, not on a comparison with the
        // range in the message.
        if (nameOfId().empty())
            return {"通知ウィンドウIDの【0xC00000】値が不正【-1】です。【0xC00000】0～31【-1】の範囲でご利用下さい。",
                    Id};
        command = {textInt(Id), readPoint(*this, kPosition), text(File)};
        return {};
    }
};

}  // namespace

int runNotifyWindowDialog(CommandEditParam& param) {
    return runDialog<NotifyWindowDialog>(param);
}
