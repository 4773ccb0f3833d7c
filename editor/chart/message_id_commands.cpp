/*
 * Surveys the message ids used in a project, gives ids to messages and reports the outcome. The
 * record of used ids belongs to the host: a survey replaces it, the numbering is handed it
 * together with the options of the dialog, and the summary pane and the character report are
 * written from it. Survey and numbering go on only after the edit views have been closed with the
 * user's consent.
 */
#include "editor/chart/message_id_commands.h"

#include "editor/lineedit/edit_views.h"
#include "editor/model/export/message_numbering.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/editor_dialog.h"
#include "editor/widgets/message_info_dialog.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

using Mode = NumberingOptions::Mode;

constexpr char kNoticeTitle[] = "Stagora - NOTIFY";

// Turns the radio buttons into NumberingOptions. The options hold the user's choice only after
// doModal has returned IDOK, because accept() fills them in.
class NumberingDialog : public EditorDialog {
public:
    explicit NumberingDialog(EditorHost& host) : EditorDialog(host, "メッセージIDの設定") {}

    NumberingOptions options;

private:
    enum Item { Unnumbered = 1585, All = 1596, AfterHighest = 1607, FromZero = 1611, WritesLog = 1078 };

    Layout layout() override {
        return column(group("定義対象", radio(Unnumbered, "未定義のメッセージIDを定義する"),
                            radio(All, "全てのメッセージIDを再定義する")),
                      group("割り付け方法", radio(AfterHighest, "現在利用されている最大IDから割り付ける"),
                            radio(FromZero, "0から未使用IDを検索して割り付ける"))
                          .enabledBy(Unnumbered),
                      group("オプション", checkBox(WritesLog, "新規設定されたメッセージIDをログ出力する"))
                          .enabledBy(Unnumbered)
                          .chars(76));
    }
    int hintLines() const override { return 9; }
    Layout closingRow() override { return okCancel("実行", "中止"); }

    void onInit() override {
        check(Unnumbered);
        check(AfterHighest);
        FCString text = "メッセージIDの検出は、トラブルを避けるため【0xC00000】実行禁止行も検出対象になります【-1】。";
        // A project can forbid renumbering everything. The choice is then disabled and the hint
        // gains a paragraph that says where to allow it, so with the default set above the dialog
        // can only number the messages without an id.
        if (project().settings().has(ProjectSettings::ForbidMessageIdReset)) {
            disableItem(All);
            text +=
                "\n\n現在、「全てのメッセージIDの再定義」は、【0xC00000】プロジェクト設定で実行が禁止【-"
                "1】されています。"
                "必要ならプロジェクトの設定で、「全メッセージIDの再定義」を「許可」してから実行して下さい";
        }
        hint(text);
    }

    void onClick(int id) override { onHelp(id); }

    Refusal accept() override {
        // The method and the log box belong to the unnumbered choice alone. With All checked they
        // are ignored, even if they were ticked before, and writesLog keeps its default.
        if (isChecked(All))
            options = {.mode = Mode::RenumberAll};
        else
            options = {.mode = isChecked(FromZero) ? Mode::FillGaps : Mode::Continue,
                       .writesLog = isChecked(WritesLog)};
        return {};
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Unnumbered},
             "まだIDが設定されていないメッセージにIDを設定します。"
             "【0xC00000】すでにIDが設定されているメッセージには影響がありません【-1】。\n\n"
             "通常は連番で割り付け可能な「現在利用されている最大IDから割り付ける」を実行します。\n"
             "「０から未使用IDを検索して割り付ける」を実行すると、システムは、0番から割り付けられていないIDをさがして"
             "割り付けるため、新規に割り付けられたメッセージIDの番号が連番になりません。"
             "【0xC00000】収録時に大変面倒になる場合がある【-1】ため、"
             "通常は「現在利用されている最大IDから割り付ける」で実行して下さい。"},
            {{All},
             "「すべてのメッセージIDを再定義する」を実行すると、すでに設定されているメッセージIDが変更されます。"
             "したがって、【0xC00000】既に台本を作成している場合は実行してはいけません【-1】。\n"
             "間違って実行してしまった場合、直後なら修正前のデータが、"
             "【0xC00000】ide/temp/numberBackup/【-1】に保存されています。"},
            {{AfterHighest},
             "現在割り付けが終わっている最大メッセージIDの次の番号から割り付けを開始します。"
             "この機能を利用して割り付けられた連続したメッセージには、連番のIDがつきます。\n"
             "【0xC00000】通常はこのオプションを利用【-1】して下さい。"},
            {{FromZero},
             "０番から使用されていないIDをさがして、みつかった未使用IDを、新規の割り付けに利用します。"
             "このオプションの利点は、効率よく小さなIDにメッセージIDをまとめることが出来ることですが、"
             "次の欠点があります。\n１．検索するため多少時間が余計にかかる\n"
             "２．追加で割り振りや削除を繰り返すと、バラバラのメッセージIDになり、管理が難しくなる\n"
             "通常は「最大IDから割り付ける」を利用していれば、概ね０からの連番が利用されますので、"
             "そちらを利用して下さい。\n【0xC00000】本オプションは【-1】、例えば、何らかの理由で途中からの連番を"
             "利用してしまい、その結果5桁のIDでは足りなくなったときなどの"
             "【0xC00000】異常事態に対応するために作成されたもの【-1】です。"},
            {{WritesLog},
             "チェックすると、新規に割り付けが発生したIDのログを出力します。\n"
             "ログは、【0xC00000】ide/data/messageRenumberingLog.txt【-1】 にファイルとして出力されます。"},
        };
    }
};

// Rebuilds each stage from its title, text and step count, so any further field of ProgressStage
// falls back to its default, whatever the scan asked for.
class UncancellableProgress : public DialogProgress {
public:
    using DialogProgress::DialogProgress;

    void begin(const ProgressStage& stage) override {
        DialogProgress::begin({.title = stage.title, .text = stage.text, .steps = stage.steps});
    }
};

bool closeViews(ChartHost& host, HWND owner) {
    return host.editViews().confirmCloseEditViews(owner, "ナンバリング前の確認");
}

void showIdUsageSummary(ChartHost& host) {
    host.showHelpPane({"HELP", host.messageIdUsage().summary()});
}

/// False when the record was only cleared.
bool resurveyMessageIds(ChartHost& host, HWND owner) {
    // The host's record is emptied before anything can fail. Each return of false below therefore
    // leaves an empty record sized for the project's messageCount, not the outdated one.
    const Project& project = host.project();
    host.messageIdUsage() = UxMessageIdUsage(project.settings().messageCount);
    if (!isFolder(project.settings().projectFolder) || !closeViews(host, owner))
        return false;
    // Reached only once the project folder exists and the views are closed, so a refused survey
    // leaves the number backups in place.
    removeNumberBackups(project.paths());
    UncancellableProgress progress(owner);
    const std::optional<UxMessageIdUsage> usage =
        scanMessageIds(project, progress, "メッセージIDの調査", "ナンバリングされたメッセージを検出しています");
    if (!usage)
        return false;
    // A survey that overflows is reported but not stored; the host keeps the empty record and the
    // summary pane is not refreshed.
    if (usage->overflows()) {
        infoBox(owner, usage->overflowText(), kMessageIdErrorTitle);
        return false;
    }
    host.messageIdUsage() = *usage;
    showIdUsageSummary(host);
    return true;
}

// Shows the summary in every case, then picks one notice. A written log is announced with its path
// in any mode. FillGaps with nothing to number gets a message box. What remains, such as
// RenumberAll or FillGaps without a log, opens the usage window, while Continue without a log adds
// nothing to the summary.
void reportNumbering(ChartHost& host, Mode mode, NumberingResult result) {
    const HWND owner = host.mainWindow();
    showIdUsageSummary(host);
    if (result == NumberingResult::NumberedAndLogged) {
        constexpr char kLogWritten[] = "コンバートログが出力されました。\n出力ファイル名：";
        const FCString path = numberingLogPath(host.project().paths());
        // The numbering after the highest id may have run long over the whole project: the author is shown where its
        // log went at once. The one that fills the gaps tells it as the other notices do.
        if (mode == Mode::Continue)
            infoBoxInFront(owner, kLogWritten + path, kNoticeTitle);
        else
            infoBox(owner, kLogWritten + highlighted(path), kNoticeTitle);
    } else if (result == NumberingResult::NothingToNumber && mode == Mode::FillGaps) {
        infoBox(owner,
                "IDを処理したメッセージはありません。\nメッセージのIDはすべて設定済みか、メッセージがありません。",
                kNoticeTitle);
    } else if (mode != Mode::Continue) {
        showMessageIdUsage(host);
    }
}

}  // namespace

void refreshMessageIdUsage(ChartHost& host) {
    if (resurveyMessageIds(host, host.mainWindow()))
        showMessageIdUsage(host);
}

void showMessageIdUsage(ChartHost& host) {
    // Reads the host's record at the time of the call, not a copy. After the second callback has
    // made a new survey, the next report thus shows the new figures.
    const auto report = [&host](unsigned flags) {
        return host.messageIdUsage().writeCharacterReport(host.project().definitions().characters, flags);
    };
    showMessageInfo(host.mainWindow(), {report, [&host](HWND owner) { return resurveyMessageIds(host, owner); }});
}

void openNumberingDialog(ChartHost& host) {
    NumberingDialog dialog(host);
    // The views are closed only after the dialog was confirmed, so cancelling it leaves them open.
    if (dialog.doModal(host.mainWindow()) != IDOK || !closeViews(host, host.mainWindow()))
        return;
    DialogProgress progress(host.mainWindow());
    const NumberingResult result = numberMessageIds(host.project(), dialog.options, host.messageIdUsage(), progress);
    // A stopped run is not reported; otherwise the mode is needed as well as the result, since the
    // same result is announced differently per mode.
    if (result != NumberingResult::Stopped)
        reportNumbering(host, dialog.options.mode, result);
}
