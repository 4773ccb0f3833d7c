/*
 * Repairs character ids in messages and writes a range of messages to a text file. The repair runs
 * in a fixed order: choice, closing of the edit views, snapshot, repair, then log and notice. The
 * text output runs from within its dialog, where accept() collects the messages under a progress
 * display and write() saves them. Both show what went wrong, in a log or in the help pane, next to
 * the result itself.
 */
#include "editor/chart/message_tools.h"

#include "editor/chart/snapshot_dialogs.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/analysis/message_id_check.h"
#include "editor/model/analysis/message_id_usage.h"
#include "editor/model/export/message_rescue.h"
#include "editor/model/project/project_folder.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

// Only the first choice does any work. With one of the reserved ones the dialog still closes with
// IDOK, but repairsSpeakers is false and runRescue stops there.
class RescueDialog : public EditorDialog {
public:
    explicit RescueDialog(EditorHost& host) : EditorDialog(host, "レスキュー") {}

    bool repairsSpeakers = false;

private:
    enum Item { Speakers = 1585, Reserved = 1596, OtherReserved = 1607 };

    Layout layout() override {
        const char* reserved = "予約されています。【0xC00000】現在は何も行いません【-1】。";
        return group(
            "レスキュー対象",
            radio(Speakers, "メッセージコマンド内にある、CIDと名前の不整合を補正する")
                .help("メッセージ表示コマンド(CMD_MESSAGE)内に記録されているキャラクターID(CID)とキャラ名の間に"
                      "不整合が発生している場合、【0xC00000】キャラ名にあわせてCIDを設定し直します【-1】。\n"
                      "CIDを設定してシナリオをPLNにコンバートした後、CIDを変更したりするとこの問題が発生します。"),
            radio(Reserved, "reserved.").help(reserved), radio(OtherReserved, "reserved.").help(reserved));
    }
    int hintLines() const override { return 6; }
    Layout closingRow() override { return okCancel("実行", "中止"); }
    void onInit() override { check(Speakers); }
    void onClick(int id) override { onHelp(id); }

    Refusal accept() override {
        repairsSpeakers = isChecked(Speakers);
        return {};
    }
};

// If no temporary path can be had, the log goes to the help pane, so it is not lost. Otherwise it
// is written first and the question only decides whether it is opened.
void offerRescueLog(ChartHost& host, const FCString& log) {
    const std::optional<FCString> path = makeTempImagePath(host.project().paths(), ".txt");
    if (!path) {
        host.showHelpPane({"ERROR", log});
        return;
    }
    writeWholeFile(*path, log.view());
    if (askYesNo(host.mainWindow(),
                 "エラーログが出力されました。\n" + *path + "\n今すぐテキストエディタでひらきますか？",
                 "エラーログ表示"))
        openDocument(*path);
}

class MessageOutputDialog : public EditorDialog {
public:
    // The next free id is taken from the host's record when the dialog is built, and serves as the
    // upper limit when none is entered.
    explicit MessageOutputDialog(ChartHost& host)
        : EditorDialog(host, "テキスト出力ユーティリティ"), nextId_(host.messageIdUsage().nextId) {}

private:
    enum Item {
        File = 1270,
        Browse = 1625,
        OpensFile = 1080,
        Messages = 1585,
        Reserved = 1596,
        OtherReserved = 1597,
        FirstGroup = 1730,
        HasFirst = 1078,
        First = 1271,
        LastGroup = 1731,
        HasLast = 1079,
        Last = 1272,
    };

    static constexpr FileChoice kFileChoice{.title = "出力するテキストファイルの指定",
                                            .filter = "出力するテキストファイル,*.txt,全てのファイル,*.*",
                                            .base = PathBase::None};

    Layout layout() override {
        // Two conditions are nested: the number can be edited only while its own box is ticked,
        // and the group only while Messages is the target.
        const auto limit = [](int groupId, int box, int id) {
            return group(groupId, row(checkBox(box, "指定する"), number(id).enabledBy(box))).enabledBy(Messages).grow();
        };
        Layout browse = button(Browse, "参照...").on([this] { browseFileToItem(*this, File, kFileChoice); });
        Layout targets =
            row(radio(Messages, "メッセージ"), radio(Reserved, "reserved."), radio(OtherReserved, "reserved."));
        return column(group("出力ファイル名", row(edit(File).grow(), std::move(browse)),
                            checkBox(OpensFile, "出力後エディタで開く")),
                      group("対象", targets.on([this] { showTarget(); })),
                      row(limit(FirstGroup, HasFirst, First), limit(LastGroup, HasLast, Last)));
    }
    Layout closingRow() override { return okCancel("出力", "閉じる"); }

    void onInit() override {
        check(Messages);
        check(OpensFile);
        showTarget();
    }

    // Runs at the start and at each change of target, so that the group captions and the hint
    // follow the radio buttons.
    void showTarget() {
        const bool messages = isChecked(Messages);
        setText(FirstGroup, messages ? "開始ID" : "");
        setText(LastGroup, messages ? "終了ID" : "");
        hint(messages ? "指定された範囲のメッセージを全て出力します。"
                        "開始IDおよび終了IDを指定しない場合、それぞれ先頭および終端を指定したことになります。"
                      : "予約されています。現在は何もしません。");
    }

    Refusal accept() override {
        // A reserved target is refused in the same way as an empty file name, with the file field
        // as the one at fault.
        if (!hasText(File) || !isChecked(Messages))
            return Refusal::field(File);
        hint({});
        DialogProgress progress(hwnd);
        // A limit whose box is not ticked falls back to its default. With neither ticked and a
        // next id of 500, the list is asked for from 0 to 500; with only the first set to 120,
        // from 120 to 500. An empty optional means there is no list, and no file is written.
        if (const std::optional<MessageList> list = listMessages(project(), optionalInt(*this, HasFirst, First, 0),
                                                                 optionalInt(*this, HasLast, Last, nextId_), progress))
            write(*list, text(File));
        return {};
    }

    void write(const MessageList& list, const FCString& path) {
        hint(path + "を出力しています...");
        writeWholeFile(path, list.text.view());
        // Missing files do not prevent the output: the text is already saved, and they are only
        // listed in the help pane.
        if (!list.missingFiles.empty())
            host().showHelpPane({"warning", list.missingFiles});
        if (isChecked(OpensFile))
            openDocument(path);
        hint(path + "を出力しました。");
    }

    int nextId_;
};

}  // namespace

void runRescue(ChartHost& host) {
    const HWND owner = host.mainWindow();
    RescueDialog dialog(host);
    // The tests run from left to right, so the user is asked about open views only if there is
    // something to repair.
    if (dialog.doModal(owner) != IDOK || !dialog.repairsSpeakers ||
        !host.editViews().confirmCloseEditViews(owner, "CIDトラブル補正前の確認"))
        return;
    infoBox(owner,
            "作業前にバックアップを作成しましょう。\n進むとバックアップ用のダイアログがひらきます。\n"
            "バックアップ処理が終わったら、続いて補正処理が行われます。");
    // The snapshot has to come before the repair, which changes the scenes it would save. The
    // nodes it returns are handed on to the repair.
    const NodeList withoutBackup = takeSnapshot(host);

    DialogProgress progress(owner);
    const RescueReport report = repairSpeakerIds(host.project(), progress, withoutBackup);
    // The log is offered whatever the result, so a run that did not finish still shows what it
    // found; the closing notice appears only for Done.
    if (!report.log.empty())
        offerRescueLog(host, report.log);
    if (report.result == JobResult::Done)
        infoBox(owner, "補正処理が終了しました。");
}

void openMessageOutputDialog(ChartHost& host) {
    MessageOutputDialog(host).doModal(host.mainWindow());
}
