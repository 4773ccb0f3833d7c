#include "tools/glyphdress/icon_dialog.h"

#include "lib/core/files/drop_files.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/message_dialog.h"
#include "tools/glyphdress/replace_icon.h"

namespace {

constexpr int kStagoraIconId = 150;
constexpr char kSiteAddress[] = "https://example.com/quillet/glyphdress/";

class IconAboutDialog : public LayoutDialog {
public:
    IconAboutDialog() : LayoutDialog("glyphdress について") {}

private:
    enum Item { Body = 1004, Link = 1005, Version = 1244 };

    Layout layout() override {
        const auto openSite = [this] { openForUser(kSiteAddress, OpenAs::Itself, hwnd); };
        return column(label(Version, ownVersionLine("glyphdress")).centered().grow(),
                      button(Link, FCString("GO -> ") + kSiteAddress).style(BS_FLAT).grow().on(openSite),
                      label(Body, "ゲームの実行ファイルのアイコンを差し替える、Quillet の付属ツールです。").centered(),
                      button(IDOK, "OK").centered().focused());
    }
};

}  // namespace

Layout IconDialog::layout() {
    const auto pickProgram = [this] {
        chooseFileIntoItem(Program, "Stagora,Stagora.exe,実行ファイル,*.exe,全てのファイル,*.*",
                           "アイコンを設定する実行ファイルの選択");
    };
    const auto pickIcon = [this] {
        chooseFileIntoItem(Icon, "ICON,*.ico,全てのファイル,*.*", "指定するアイコンファイルの選択");
    };
    return column(
        group("操作対象にする実行ファイル(Stagora.exe)",
              row(edit(Program).chars(56).grow(), button(PickProgram, "参照...").on(pickProgram))),
        group("設定するアイコンファイルの指定", row(edit(Icon).grow(), button(PickIcon, "参照...").on(pickIcon))),
        row(group("リソースID", number(GroupId)), group("ベースID", number(BaseId))),
        richEdit(Report).readOnly().lines(3).fixedHeight(), okCancel("実行", "終了"));
}

void IconDialog::onInit() {
    const HMENU systemMenu = GetSystemMenu(hwnd, FALSE);
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, kAboutCommand, "Stagoraについて (&A)bout");
    DragAcceptFiles(hwnd, TRUE);
    setText(Report,
            "ver.1.00 NT系専用ツール。実行ファイルのアイコンを差し替えます。StagoraのICONのリソースIDは150です");
    setInt(GroupId, kStagoraIconId);
    setInt(BaseId, kStagoraIconId);
}

bool IconDialog::onOk() {
    setText(Report, replaceIcon());
    return false;
}

std::optional<LRESULT> IconDialog::onMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_DROPFILES)
        dropFileToItem(reinterpret_cast<HDROP>(wParam));
    else if (message == WM_SYSCOMMAND && wParam == kAboutCommand)
        IconAboutDialog().doModal(hwnd);
    else
        return std::nullopt;
    return 0;
}

const char* IconDialog::replaceIcon() const {
    if (!hasText(Program))
        return "設定する実行ファイルを指定して下さい";
    if (!hasText(Icon))
        return "設定するアイコンファイルを指定して下さい";
    if (!fileExists(text(Program)))
        return "指定された実行ファイルが見つかりません";
    if (!fileExists(text(Icon)))
        return "指定されたアイコンファイルが見つかりません";
    return replaceExeIcon(text(Program), text(Icon), textInt(GroupId), textInt(BaseId))
               ? "アイコンを置き換えました。"
               : "アイコンの置き換えに失敗しました";
}

void IconDialog::chooseFileIntoItem(int id, const char* filter, const char* title) {
    FCFileDialog dialog(FCFileDialog::Open, hwnd);
    dialog.setFilter(filter);
    dialog.setTitle(title);
    dialog.setFileName(text(id));
    if (dialog.run())
        setText(id, dialog.fileBuffer);
}

void IconDialog::dropFileToItem(HDROP drop) {
    FCDropFiles files;
    files.attach(drop);
    const FCPathName file{TextView(files.nextFile())};
    POINT at = files.point();
    ClientToScreen(hwnd, &at);
    // By its rectangle, since the system may name the group box around a field as the window at that point.
    for (const auto& [id, extension] : {std::pair{Program, "exe"}, std::pair{Icon, "ico"}}) {
        if (RECT field; file.isExtension(extension) && GetWindowRect(item(id), &field) && PtInRect(&field, at))
            setText(id, file);
    }
}
