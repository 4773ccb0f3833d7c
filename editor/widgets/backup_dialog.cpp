/*
 * Asks for a comment and hands the scene's staging file over for backup, saving the scene first if
 * the author wants that. backupDialog opens the window only for a view with a scene name, and
 * accept needs that name to tell backupStagingFile which scene is meant.
 */
#include "editor/widgets/backup_dialog.h"

#include "editor/model/project/staging_backup.h"
#include "editor/widgets/command_dialog.h"
#include "lib/core/system/services.h"

namespace {

class BackupDialog : public EditorDialog {
public:
    explicit BackupDialog(SceneView& view)
        : EditorDialog(view.host(), "演出ファイル(PLN)のバックアップ"), view_(view) {}

private:
    enum Item { Comment = 1270, AutomaticComment = 1044, SaveFirst = 1078 };

    Layout layout() override {
        return column(
            row("コメント", edit(Comment).grow(), button(AutomaticComment, "自動").on([this] { proposeComment(); })),
            checkBox(SaveFirst, "現在編集中のデータをバックアップするため、セーブしてからバックアップする"));
    }
    Layout closingRow() override { return okCancel("実行", "中止"); }

    void onInit() override {
        hint(
            "現在のＰＬＮ「ファイル」のバックアップを行います。編集中のデータをバックアップする場合は、"
            "【0xFF0000】セーブしてからバックアップをチェック【-1】して下さい。");
    }

    void proposeComment() {
        const SYSTEMTIME now = ClockService::current().localTime();
        setText(Comment, FCString::format("ユーザーによるバックアップ：%04d/%02d/%02d %02d:%02d:%02d", now.wYear,
                                          now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond));
    }

    Refusal accept() override {
        // The save has to come first, because the backup takes the file as stored and not the
        // scene being edited. A failed save refuses the dialog before any copy is made.
        if (isChecked(SaveFirst) && !view_.saveScene())
            return Refusal::told();
        backupStagingFile(project(), sceneNameOf(view_), text(Comment));
        return {};
    }

    SceneView& view_;
};

}  // namespace

void backupDialog(SceneView& view) {
    if (!sceneNameOf(view).empty())
        BackupDialog(view).doModal(view.viewWindow());
}
