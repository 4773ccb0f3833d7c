#include "tools/refresher/refresher.h"

#include <windows.h>

#include <shlobj.h>

#include "lib/core/files/file.h"
#include "lib/core/ui/dialog.h"
#include "tools/refresher/boxes.h"
#include "tools/refresher/update_commands.h"

namespace {

class UpdateDialog : public LayoutDialog, private UpdateObserver {
public:
    explicit UpdateDialog(const UpdateList& list) : LayoutDialog("refresher"), list_(list) {}

    bool completed() const { return outcome_ == UpdateOutcome::Completed; }

private:
    enum Item { Detail = 1000, Status = 1001, Help = 1002 };

    Layout layout() override {
        return column(label(Status).chars(64).lines(3).style(SS_NOPREFIX), label(Detail).lines(6).style(SS_NOPREFIX),
                      row(spacer(), button(IDOK, "はい"), button(IDCANCEL, "いいえ"),
                          button(Help, "ヘルプ").on([this] { showAboutBox(hwnd, list_.site); })));
    }

    void onInit() override { setTextWithTitle(Status, "%1のアップデートを開始します。よろしいですか？"); }

    bool onOk() override {
        if (outcome_)
            return true;
        setTextWithTitle(Status, "%1をアップデートしています...");
        disableItems({IDOK, IDCANCEL, Help});
        outcome_ = runUpdateList(list_, *this);
        showOutcome();
        return false;
    }

    void showOutcome() {
        if (outcome_ == UpdateOutcome::Failed) {
            setText(Status, "アップデートに失敗したファイルがあります。");
            setTextWithTitle(Detail, "%1が起動している場合は、終了させてから再度アップデートして下さい。");
        } else if (outcome_ != UpdateOutcome::NotRun) {
            setTextWithTitle(Status, "%1のアップデートを終了しました。");
            setText(Detail, "");
        }
        showItems({IDOK, Help}, false);
        setText(IDCANCEL, "終了");
        enableItem(IDCANCEL);
        focusItem(IDCANCEL);
    }

    void showStep(const FCString& text) override {
        setText(Detail, text);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    bool continueAfterFailedOpen(const FCString& file) override {
        return askYesNo(hwnd, file + "が起動できません。\n処理を継続しますか？", "実行ファイルのエラー");
    }

    void setTextWithTitle(int id, FCString pattern) {
        pattern.replace("%1", list_.title);
        setText(id, pattern);
    }

    const UpdateList& list_;
    std::optional<UpdateOutcome> outcome_;
};

std::optional<FCString> browseForFolder(const FCString& prompt, const FCString& preselected) {
    FCPathName folder;
    if (!folder.browseFolder(nullptr, CSIDL_DRIVES, prompt.c_str(), BIF_RETURNONLYFSDIRS, preselected))
        return std::nullopt;
    return folderPath(folder);
}

void tell(const UpdateList& list, const char* title, const FCString& body) {
    showMessageBox({.title = title, .body = body, .site = list.site});
}

void update(const UpdateList& list) {
    if (list.version) {
        const int installed = list.versionPlace.read();
        const int offered = list.version->toInt();
        if (installed >= offered) {
            tell(list, "アップデートの中止",
                 FCString::format("すでに、より新しいバージョンがインストールされています。\n"
                                  " NowVer：%d  ->  UpdateVer：%d\nアップデートを中止します。",
                                  installed, offered));
            return;
        }
    }
    UpdateDialog dialog(list);
    dialog.doModal(nullptr);
    if (dialog.completed() && list.version)
        list.versionPlace.record(*list.version);
}

}  // namespace

void refresherMain(const FCString& programFolder) {
    UpdateList list;
    const FCString path = programFolder + "refresher.dat";
    if (!fileExists(path)) {
        tell(list, "refresher.dat がありません",
             "refresher.datが見付かりません。処理を中止します。refresher.exe の詳細は、上記解説サイトをご覧下さい。");
        return;
    }

    const FolderQuestions user{browseForFolder, std::bind_front(askYesNo, nullptr)};
    const ListResult result = readUpdateList(asText(readWholeFile(path)), programFolder, user, list);
    const FCString subject = list.title.empty() ? list.title : list.title + "の";
    switch (result) {
        case ListResult::Ready: update(list); break;
        case ListResult::NotInstalled:
            tell(list, "インストール先が見つかりません",
                 subject + "インストールが行われていません。\nインストールしてから実行して下さい。");
            break;
        case ListResult::NoFolderChosen:
            tell(list, "インストール指定が行われていません",
                 subject + "インストール先指定が行われませんでした。\nそのためアップデートは行われませんでした。");
            break;
        case ListResult::NoCommandList: break;
    }
}
