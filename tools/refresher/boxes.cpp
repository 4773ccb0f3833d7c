#include "tools/refresher/boxes.h"

#include "lib/core/system/services.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/message_dialog.h"

namespace {

constexpr int kTextColumns = 64;
constexpr char kHelpAddress[] = "https://example.com/quillet/refresher/";
constexpr char kHelpLabel[] = "refresher の解説サイトを表示する";
constexpr char kNotice[] = "refresher は Quillet のアップデータです。";

class YesNoDialog : public LayoutDialog {
public:
    YesNoDialog(const FCString& question, const char* title) : LayoutDialog(title), question_(question) {}

private:
    enum Item { Question = 1000 };

    Layout layout() override {
        return column(label(Question, question_).chars(kTextColumns).centered().style(SS_NOPREFIX),
                      row(spacer(), button(IDYES, "はい"), button(IDNO, "いいえ").asDefault().focused(), spacer()));
    }
    void onClick(int id) override { end(id); }

    FCString question_;
};

class MessageDialog : public LayoutDialog {
public:
    explicit MessageDialog(const UpdateMessage& message)
        : LayoutDialog(message.title), body_(message.body), site_(message.site) {
        if (site_.address.empty() && site_.label.empty())
            site_ = {kHelpAddress, kHelpLabel};
    }

private:
    enum Item { Body = 1000, Link = 1003, Version = 1660 };

    Layout layout() override {
        return column(label(Version, ownVersionLine("refresher")).centered().grow(),
                      button(Link, linkCaption()).style(BS_FLAT).grow().on([this] { openSite(); }),
                      label(Body, body_).chars(kTextColumns).centered().style(SS_NOPREFIX),
                      button(IDOK, "閉じる").centered().focused());
    }
    void onInit() override { enableItem(Link, !site_.address.empty()); }

    FCString linkCaption() const {
        if (!site_.label.empty())
            return site_.label;
        return site_.address.empty() ? "サイトが指定されていません" : "GO -> " + site_.address;
    }

    void openSite() const {
        const FCString question =
            "次のファイルを開こうとしています。実行しますか？\n\n" + site_.address +
            "\n\nURLの場合は、そのサイトがブラウザで表示され、実行ファイルの場合は、そのファイルが実行されます。\n"
            "信頼できるURLや実行ファイル以外は開かないで下さい。";
        if (askYesNo(hwnd, question, "インターネットへの接続要求"))
            openForUser(site_.address, OpenAs::Itself, hwnd);
    }

    FCString body_;
    SiteLink site_;
};

}  // namespace

bool askYesNo(HWND owner, const FCString& question, const char* title) {
    return YesNoDialog(question, title).doModal(owner) == IDYES;
}

void showMessageBox(const UpdateMessage& message) {
    UpdateMessage signedMessage = message;
    signedMessage.body += FCString("\n\n") + kNotice;
    MessageDialog(signedMessage).doModal(message.owner);
}

void showAboutBox(HWND owner, const SiteLink& site) {
    MessageDialog({owner, "refresher について", kNotice, site}).doModal(owner);
}
