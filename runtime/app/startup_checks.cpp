#include "runtime/app/startup_checks.h"

#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/system/command_line.h"
#include "lib/core/ui/message_dialog.h"

namespace {

constexpr int kWindows98 = 0x40A;
constexpr int kWindows2000 = 0x500;
constexpr int kWindowsVista = 0x600;

constexpr int kAmpleGdiPercent = 80;
constexpr int kTightGdiPercent = 76;
constexpr int kScantGdiPercent = 73;

constexpr char kCaption[] = "Stagora";
constexpr char kPermissionCaption[] = "Stagora UAC Manager";

bool confirm(const FCString& question, TextView caption) {
    return messageBox(nullptr, question, caption, MB_YESNO | kFailureBoxStyle) == IDYES;
}

bool hasUserAccountControl(const UxOsVersion& system) {
    return system.isAtLeast(UxOsVersion::kNever, kWindowsVista);
}

bool createSaveFolder(const StartOptions& options, bool restricted) {
    const FCString question =
        options.userFolder +
        "(セーブデータを格納するフォルダ)が存在していません。\nこのメッセージは通常、初回起動時に表示されます。\n" +
        (restricted ? "作成してもよろしいですか？" : "作成しますか？ 作成しない場合、Stagoraは終了します。");
    if (!options.quiet && !confirm(question, kCaption))
        return false;
    if (ensureFolder(options.userFolder))
        return true;
    const char* const failure =
        restricted
            ? "\nの作成に失敗しました。本アプリケーションはUser権限で動作しているため、\n"
              "書き込み権限がない場所にはフォルダを作成できません。\n明示的に作成してからStagoraを起動して下さい。"
            : "\nが、作成できませんでした。明示的に作成してからStagoraを起動して下さい。";
    messageBox(nullptr, folderPath(options.userFolder) + failure, kCaption, kFailureBoxStyle);
    return false;
}

bool isWritingDenied(const FCString& path) {
    return FCFile().open(path, OPEN_ALWAYS, GENERIC_WRITE, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL, true) ==
           ERROR_ACCESS_DENIED;
}

bool isSavingDenied(const StartOptions& options) {
    const FCString saved = options.userFolder + options.systemDataFile();
    const FCString probe = options.userFolder + "__dummy.write.check__";
    const bool denied = (fileExists(saved) && isWritingDenied(saved)) || isWritingDenied(probe);
    if (fileExists(probe))
        FCFileUty::remove(probe, true);
    return denied;
}

const char* systemName(const UxOsVersion& system) {
    if (system.isVista())
        return system.isServer() ? "Windows Server 2008" : "Windows VISTA";
    if (system.isWindows7())
        return system.isServer() ? "Windows Server 2008R2" : "Windows 7";
    return "";
}

bool runWarden(const StartOptions& options) {
    const FCPathName program("warden.exe");
    const FCString folder = quoteArgument(folderPath(options.userFolder));
    if (LaunchService::current().run(
            {.file = program.c_str(), .parameters = folder.c_str(), .owner = GetDesktopWindow()}))
        return true;
    UxMessageDialog::show(nullptr,
                          "warden.exeの実行をキャンセルしたか、実行に失敗しました。\n\n"
                          "【0x606060】明示的にキャンセルしていない場合は、"
                          "Stagora.exeと同じ場所にwarden.exeがあるかどうか確認して下さい。【-1】",
                          kPermissionCaption);
    return false;
}

bool obtainPermission(const StartOptions& options, const UxOsVersion& system) {
    UxMessageDialog::show(
        nullptr,
        FCString(systemName(system)) +
            " をご利用のお客様へ\n\nあなたのユーザーアカウントでは、ゲームのデータを保存することができません。\n"
            "このダイアログを閉じると、問題を解決するために【0xC00000】warden.exe【-1】が起動します。"
            "その際、実行許可が求められますので、【0xC00000】「許可(A)」を選択【-1】して下さい。\n\n"
            "なお、すぐに許可を求めるウインドウが開かなかった場合、タスクバーを確認してください。"
            "「warden」が表示されていれば、それを（クリックして）アクティブにすることで、"
            "実行許可を求めるウインドウが表示されます。",
        kPermissionCaption);
    constexpr char kRetry[] =
        "セーブデータを保存するフォルダに書き込み権限が設定されなかったため、ゲームの実行を継続できません。\n"
        "もう一度書き込み権限の取得を試みますか？\n\n"
        "「いいえ」を選択した場合、【0xC00000】Stagora.exeの実行は中止【-1】されます。";
    do {
        if (runWarden(options) && !isSavingDenied(options))
            return true;
    } while (UxMessageDialog::ask(nullptr, kRetry, kPermissionCaption) == IDYES);
    return false;
}

void explainEnd(const StartOptions& options, bool restricted) {
    const FCString folder =
        FCString("【0xC00000】") + (options.userFolder.empty() ? ".\\" : folderPath(options.userFolder)) + "【-1】";
    FCString text = FCString("セーブデータが保存できないため実行を中止しました。\n\n1.") + folder + "が存在しない\n2.";
    if (restricted)
        text += folder + "に書き込める権限がない\n3.";
    text += folder +
            "のドライブ容量が足りない\n等の理由が考えられます。\n\nドライブ容量が０に近くないかどうか確認して下さい。";
    if (restricted)
        text += "また、起動時にwarden.exeが実行される場合は、実行を許可して下さい。";
    UxMessageDialog::show(nullptr, text, kPermissionCaption);
}

const char* gdiOutlook(int freePercent) {
    if (freePercent >= kTightGdiPercent)
        return "余裕のない状態での動作になるため、\n（動作はしますが）場合によっては、不安定な状態になるかも知れません"
               "。";
    if (freePercent >= kScantGdiPercent)
        return "ぎりぎりの動作になるため、\nＯＳから警告を受けたり動作が不安定になる場合があります。";
    return "動作に不具合が起こる場合があります。";
}

}  // namespace

bool ensureSaveFolder(const StartOptions& options, const UxOsVersion& system) {
    const bool restricted = hasUserAccountControl(system);
    const bool exists =
        options.userFolder.empty() || isFolder(options.userFolder) || createSaveFolder(options, restricted);
    if (exists && (!restricted || !isSavingDenied(options) || obtainPermission(options, system)))
        return true;
    explainEnd(options, restricted);
    return false;
}

Environment checkEnvironment(const FCString& title, const UxOsVersion& system, std::optional<int> freeGdiPercent) {
    const FCString caption = FCString("警告：") + title;
    if (!system.isAtLeast(kWindows98, kWindows2000) &&
        !confirm(title + "は、Windows Xp/VISTA/7 用に開発されているため、"
                         "このまま実行した場合、期待通り動作しない可能性があります。\n実行を継続しますか？",
                 caption))
        return Environment::OldSystemDeclined;

    if (!freeGdiPercent || *freeGdiPercent >= kAmpleGdiPercent)
        return Environment::Accepted;
    if (confirm(title + FCString::format("の安全な実行には、\n起動時に %d%% 以上のGDIリソースの空きが必要です\n\n"
                                         "現在の空き、%d%%では、%s\n\nこのまま実行しますか？",
                                         kAmpleGdiPercent, *freeGdiPercent, gdiOutlook(*freeGdiPercent)),
                caption))
        return Environment::Accepted;
    messageBox(
        nullptr,
        "GDIリソースは、\n１）同時に起動しているアプリケーションを終了させる\n２）デスクトップにあるアイコンの減らす\n"
        "３）壁紙を非表示にする\n４）アクティブデスクトップを停止する\n等の手法で確保することが出来ます。",
        caption, kFailureBoxStyle);
    return Environment::FewResourcesDeclined;
}
