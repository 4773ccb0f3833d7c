#include "runtime/app/dialogs/notices.h"

#include "lib/core/ui/message_dialog.h"

namespace {

constexpr int kPaletteDepth = 8;
constexpr unsigned kMonitorAspectNotice = 1;

}  // namespace

void warnOfFewColors(HWND owner, const GameMonitors& monitors) {
    for (int monitor = 1; monitor <= monitors.count(); ++monitor) {
        const int depth = monitors.desktopMode(monitor).bitsPerPixel;
        if (depth == 0 || depth > kPaletteDepth)
            continue;
        UxMessageDialog::show(owner,
                              "ご利用モニタの中に、256色以下の色数で動作しているモニタがみつかりました。\n\n"
                              "このゲームは、【0xC00000】フルカラーのモニタを対象【-1】に作成されています。"
                              "そのため、ハイカラー(65536色)以上の設定になっているモニタでしかご利用になれません。\n"
                              "【0xC00000】256色モードのモニタでは正常に発色されません【-1】のでご注意下さい。",
                              "Stagora Manager");
        return;
    }
}

void explainMonitorAspect(HWND owner, const FCBit& silenced) {
    if (silenced.get(kMonitorAspectNotice))
        return;
    UxMessageDialog::show(owner,
                          "この機能を有効にすると、最大化時の画面モードが、\n\n"
                          "１．そのモニタで表示可能な、\n"
                          "２．現在の画面モードと同じ縦横比率を持った解像度のうち\n"
                          "３．ゲーム画面のすべてが表示可能で、かつその大きさに最も近いもの\n\n"
                          "になります。そのため、モニタによっては、まったく解像度が切り替わらない場合もありますので"
                          "ご了承下さい。余った領域は黒で塗りつぶされます。",
                          "Stagora Information");
}

void showRuntimeAbout(HWND owner, const StartOptions& options) {
    const bool titled = !options.productTitle.empty();
    UxMessageDialog::DIS_INFO_ info;
    info.owner = owner;
    info.kind = UxMessageDialog::DIS_INFO_::AboutWithLicences;
    info.programName = info.productName = titled ? options.productTitle : "Stagora";
    info.title = info.productName + " について";
    info.siteUrl = options.productUrl;
    info.message = "\nStagora %v%\n%c%";
    if (!options.copyright.empty())
        info.message.prepend(FCString("\n") + options.copyright + "\n");

    info.setLicence(0, titled ? "本体" : "Stagora", info.message.c_str());
    setLinkedLicences(info, 1);
    showAbout(info);
}
