// The pages of the configuration screen for effects, messages and video.
#include <ranges>

#include "editor/model/commands/sysscreen/config_pages.h"
#include "editor/sysscreen/config_page_dialog.h"

namespace {

constexpr char kNoForeground[] = "サブメニュー用前景ファイルを指定して下さい";
constexpr const char* kEffectNames[] = {"アニメーション効果", "フェード効果", "効果無し"};
// Serves as the size of a group and as the step between groups: group 2 of the effects page starts
// at panel 2 * 3 = 6.
constexpr int kEffectCount = std::ssize(kEffectNames);

/// The toggle panels of a page, one after another from the same first items.
struct PanelItems {
    static constexpr int kFirstFile = 1271;
    static constexpr int kFirstX = 1237;
    static constexpr int kFirstY = 1254;

    std::span<const int> browse;

    // For the effects page, i = 4 gives file 1275, button 1649, x 1241 and y 1258. The index is
    // not checked against the length of `browse`.
    PlacedFileItems operator[](int i) const { return {kFirstFile + i, browse[i], {kFirstX + i, kFirstY + i}}; }

    // The span's length sets how many panels are touched, so the page's own array decides, and it
    // must not be longer than `browse`.
    void show(FCDialogBase& dialog, std::span<const PlacedFile> panels) const {
        for (int i = 0; i < std::ssize(panels); ++i)
            (*this)[i].show(dialog, panels[i]);
    }
    void read(const FCDialogBase& dialog, std::span<PlacedFile> panels) const {
        for (int i = 0; i < std::ssize(panels); ++i)
            panels[i] = (*this)[i].read(dialog);
    }
    /// Whether the author has named every file from `first` on.
    bool hasFiles(const FCDialogBase& dialog, int first, int count) const {
        // Looks at panels first to first + count - 1, so 3 and 3 cover panels 3, 4 and 5. Only the
        // file is tested, not the place.
        return std::ranges::all_of(std::views::iota(first, first + count),
                                   [&](int i) { return dialog.hasText((*this)[i].file); });
    }
};

/// Three panels, for the three ways in which something can appear.
Layout effectGroup(ConfigPageDialog& dialog, TextView caption, const PanelItems& panels, int first) {
    // `first` is the group's first panel, and the rows follow kEffectNames: with 3, the fade row
    // is panel 4.
    Layout rows = column();
    for (int i = 0; i < kEffectCount; ++i)
        rows.add(pictureRow(dialog, FCString("「") + kEffectNames[i] + "」", panels[first + i]));
    return group(caption, std::move(rows));
}

/// A slider that is not set refuses OK with its message.
struct SliderItems {
    int item;
    int button;
    const char* caption;
    const char* missing;
    const char* help;
};

// Stops at the first slider without a text. The refusal points at the button and not at the text
// item, because that item is read-only and is filled through the button.
Refusal checkSliders(const FCDialogBase& dialog, std::span<const SliderItems> sliders) {
    for (const SliderItems& slider : sliders) {
        if (!dialog.hasText(slider.item))
            return {slider.missing, slider.button};
    }
    return {};
}

Layout sliderGroup(ConfigPageDialog& dialog, TextView caption, std::span<const SliderItems> sliders) {
    Layout rows = column();
    for (const SliderItems& slider : sliders)
        rows.add(sliderRow(dialog, slider.caption, slider.item, slider.button).help(slider.help));
    return group(caption, std::move(rows));
}

// Holds nine panels in three groups, six sliders, a fullscreen file and the numbered user items.
// The form has no state of its own: show() and collect() work on the dialog's controls, and the
// constants tie each control to its place in EffectsPage.
class EffectsPageForm : public ConfigPageForm {
    enum Item { HasFullscreen = 1084 };
    // One id for each panel, in order. They do not run on without a gap, and the ninth, 1626, lies
    // below the rest, so they are listed and not computed.
    static constexpr int kPanelBrowse[] = {1636, 1646, 1647, 1648, 1649, 1650, 1651, 1652, 1626};
    static constexpr PanelItems kPanels{kPanelBrowse};
    static constexpr PlacedFileItems kFullscreen{1292, 1640, {1252, 1269}};
    // In the order of EffectsPage::sliders: show() and collect() pair kSliders[i] with
    // page.sliders[i], so moving a row here would change which stored slider it edits.
    // kSliderCount must not exceed the six rows.
    static constexpr SliderItems kSliders[] = {
        {1286, 1633, "キャラ登場時間", "キャラ登場時間指定スライダーの設定を行って下さい",
         "キャラ登場時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい。"},
        {1287, 1634, "キャラ退場時間", "キャラ退場時間指定スライダーの設定を行って下さい",
         "キャラ退場時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい。"},
        {1288, 1635, "メニュー・コントロール表示時間",
         "メニュー・コントロール表示時間指定スライダーの設定を行って下さい",
         "メニュー・コントロールの表示時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行"
         "って下さい。"},
        {1289, 1637, "メニュー・コントロール消去時間",
         "メニュー・コントロール消去時間指定スライダーの設定を行って下さい",
         "メニュー・コントロールの消去時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行"
         "って下さい。"},
        {1290, 1638, "ダイアログ表示時間", "ダイアログ表示時間指定スライダーの設定を行って下さい",
         "ダイアログの表示時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい"
         "。"},
        {1291, 1639, "ダイアログ消去時間", "ダイアログ消去時間指定スライダーの設定を行って下さい",
         "ダイアログの消去時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい"
         "。"},
    };
    // Indexed by group, so the order is that of the three effectGroup() calls in layout().
    static constexpr const char* kPanelMessages[] = {
        "ウィンドウの表示効果用選択アイテムが指定されていません",
        "save/load/configの表示効果用選択アイテムが指定されていません",
        "メッセージの表示効果用選択アイテムが指定されていません",
    };

    /// A user-defined item k.
    struct UserItems {
        int box;
        PlacedFileItems placed;
        int value;
    };
    // For k = 2 this gives box 1080, file 1282, button 1629, x 1248, y 1265 and value 1561. The
    // series have room for six items: k = 6 would reach box 1084, file 1286 and button 1633, which
    // belong to the fullscreen box and the first slider.
    static UserItems userItems(int k) { return {1078 + k, {1280 + k, 1627 + k, {1246 + k, 1263 + k}}, 1559 + k}; }

    const char* title() const override { return "各種効果設定"; }

    Layout layout(ConfigPageDialog& dialog) override {
        ItemIds drops = {kFullscreen.file};
        // Relies on the file ids running on from the foreground (1270) over the panels (1271 to
        // 1279) to the user items (from 1280), so one loop covers them all. The fullscreen file,
        // 1292, lies apart and is put in beforehand.
        for (int item = kPageForeground.file; item <= userItems(EffectsPage::kUserItemCount - 1).placed.file; ++item)
            drops.push_back(item);
        acceptFileNames(dialog, std::move(drops), "");
        Layout user = column();
        for (int k = 0; k < EffectsPage::kUserItemCount; ++k) {
            const UserItems items = userItems(k);
            // The box stands outside the inner row because enabledBy() ties that row to it;
            // inside, it would be disabled along with the rest.
            user.add(row(
                checkBox(items.box, FCString("特定演出").appendInt(k + 1)),
                row(fileField(dialog, items.placed.file, items.placed.browse, kScreenPicture).grow(),
                    number(items.placed.at.x).help("ユーザー定義項目の表示位置を、サブメニュー背景相対で指定します"),
                    number(items.placed.at.y).help("ユーザー定義項目の表示位置を、サブメニュー背景相対で指定します"),
                    label("値"), number(items.value).help(paneHelp(kValueHelp)))
                    .enabledBy(items.box)));
        }
        return column(
            foregroundField(dialog),
            row(column(effectGroup(dialog, "ウィンドウの表示効果", kPanels, 0),
                       effectGroup(dialog, "save/load/configの表示効果", kPanels, kEffectCount),
                       effectGroup(dialog, "メッセージの表示効果", kPanels, 2 * kEffectCount)),
                column(sliderGroup(dialog, "時間指定スライダー", kSliders),
                       group("フルスクリーン",
                             row(checkBox(HasFullscreen, "利用する"),
                                 row(fileField(dialog, kFullscreen.file, kFullscreen.browse, kScreenPicture).grow(),
                                     number(kFullscreen.at.x), number(kFullscreen.at.y))
                                     .enabledBy(HasFullscreen))))),
            group("ユーザー定義項目", std::move(user)));
    }

    static constexpr char kValueHelp[] =
        "0～31はローカルフラグ（ON/OFF）です。\n"
        "0：履歴文字のアンチエイリアス、1：非公開、2：簡易履歴表示、3：拡大縮小時に常に高品質、"
        "4：左クリックで中断/セーブ/ロード/"
        "コンフィグのプロパティを表示、5～7：システム予約、8～15：ユーザーが自由に利用、"
        "16～31：システム予約。\n"
        "100以上は、100＋ActionIDです。使えるActionIDは、20：未読も含めてスキップ（強制スキップ）、26：ログの文字を"
        "滑らかにする、27：簡易ログ表示を使う、28：フルスクリーン表示、29：拡大縮小時に常に高品質、30：セーブ/ロード/"
        "コンフィグのコントロールで左右のクリックを入れ替える（いずれもON/OFF）です。";

    void show(ConfigPageDialog& dialog, TextView text) override {
        const EffectsPage page = text.empty() ? EffectsPage::initial() : EffectsPage::fromText(text);
        showForeground(dialog, text, page.foreground);
        // A new page shows the panels from initial(), although its foreground stays blank.
        kPanels.show(dialog, page.panels);
        for (int k = 0; k < EffectsPage::kUserItemCount; ++k) {
            const UserItems items = userItems(k);
            const EffectsPage::UserItem& item = page.userItems[k];
            dialog.check(items.box, item.used);
            // The controls of an unused item are left untouched instead of being filled with the
            // page's place and value.
            if (item.used) {
                items.placed.show(dialog, item.item);
                dialog.setInt(items.value, item.value);
            }
        }
        for (int i = 0; i < EffectsPage::kSliderCount; ++i)
            showSlider(dialog, kSliders[i].item, page.sliders[i]);
        dialog.check(HasFullscreen, page.hasFullscreen);
        kFullscreen.show(dialog, page.fullscreen);
    }

    // Returns at the first gap, each refusal giving the control to go to. `text` is assigned only
    // at the end, so a refusal leaves it as it was.
    Refusal collect(ConfigPageDialog& dialog, FCString& text) override {
        if (!dialog.hasText(kPageForeground.file))
            return {kNoForeground, kPageForeground.file};
        for (int group = 0; group < std::ssize(kPanelMessages); ++group) {
            // A gap anywhere in a group sends the author to the group's first file: a blank panel
            // 5 is reported at panel 3, item 1274.
            if (!kPanels.hasFiles(dialog, group * kEffectCount, kEffectCount))
                return {kPanelMessages[group], kPanels[group * kEffectCount].file};
        }
        EffectsPage page;
        for (int k = 0; k < EffectsPage::kUserItemCount; ++k) {
            const UserItems items = userItems(k);
            // A skipped item keeps what a new EffectsPage holds, so leftover text behind a cleared
            // box is neither checked nor stored.
            if (!dialog.isChecked(items.box))
                continue;
            if (!dialog.hasText(items.placed.file))
                return {"特定演出用選択アイテムを指定して下さい", items.placed.file};
            page.userItems[k] = {true, items.placed.read(dialog), dialog.textInt(items.value)};
        }
        if (Refusal refusal = checkSliders(dialog, kSliders))
            return refusal;
        // The file counts only while the item is used, as the other controls of the item do.
        page.hasFullscreen = dialog.isChecked(HasFullscreen);
        if (page.hasFullscreen && !dialog.hasText(kFullscreen.file))
            return {"フルスクリーン設定用パラメータを指定して下さい", kFullscreen.file};
        page.foreground = kPageForeground.read(dialog);
        kPanels.read(dialog, page.panels);
        for (int i = 0; i < EffectsPage::kSliderCount; ++i)
            page.sliders[i] = readSlider(dialog, kSliders[i].item);
        page.fullscreen = kFullscreen.read(dialog);
        text = page.toText();
        return {};
    }
};

// Uses the same ids as the effects page for its panels and sliders, which works because each page
// runs in a window of its own. The two sliders go to named members and not to an array, so show()
// and collect() must agree on index 0 for the shortest wait and 1 for the wait per character.
class MessagePageForm : public ConfigPageForm {
    enum Item { Extension = 1416 };
    static constexpr int kPanelBrowse[] = {1636, 1646, 1647};
    static constexpr PanelItems kPanels{kPanelBrowse};
    static constexpr SliderItems kSliders[] = {
        {1286, 1633, "表示最小待ち時間", "最小待ち時間指定用スライダーの設定を行って下さい",
         "メッセージ表示の最小待ち時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って"
         "下さい。"},
        {1287, 1634, "一文字待ち時間", "一文字待ち時間指定用スライダーの設定を行って下さい",
         "一文字あたりの待ち時間をms単位で指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい"
         "。"},
    };

    const char* title() const override { return "メッセージの設定"; }

    Layout layout(ConfigPageDialog& dialog) override {
        acceptFileNames(dialog, {kPageForeground.file, kPanels[0].file, kPanels[1].file, kPanels[2].file}, "");
        return column(foregroundField(dialog), effectGroup(dialog, "メッセージの表示効果", kPanels, 0),
                      sliderGroup(dialog, "待ち時間スライダー", kSliders),
                      group("エクステンション定義暫定", edit(Extension).grow()));
    }

    void show(ConfigPageDialog& dialog, TextView text) override {
        const MessagePage page = text.empty() ? MessagePage::initial() : MessagePage::fromText(text);
        showForeground(dialog, text, page.foreground);
        kPanels.show(dialog, page.panels);
        showSlider(dialog, kSliders[0].item, page.shortestWait);
        showSlider(dialog, kSliders[1].item, page.waitPerCharacter);
        dialog.setText(Extension, page.extension);
    }

    Refusal collect(ConfigPageDialog& dialog, FCString& text) override {
        if (!dialog.hasText(kPageForeground.file))
            return {kNoForeground, kPageForeground.file};
        if (!kPanels.hasFiles(dialog, 0, kEffectCount))
            return {"ウィンドウの表示効果用選択アイテムが指定されていません", kPanels[0].file};
        if (Refusal refusal = checkSliders(dialog, kSliders))
            return refusal;
        MessagePage page;
        page.foreground = kPageForeground.read(dialog);
        kPanels.read(dialog, page.panels);
        page.shortestWait = readSlider(dialog, kSliders[0].item);
        page.waitPerCharacter = readSlider(dialog, kSliders[1].item);
        // May be blank, as no check above asks for it. It is still subject to the separator check
        // in ConfigPageDialog::accept().
        page.extension = dialog.text(Extension);
        text = page.toText();
        return {};
    }
};

// Has one panel, for the sound device, and two sliders. show() and collect() address the panel as
// kPanels[0] directly, since VideoPage has a single PlacedFile for it and no array to span.
class VideoPageForm : public ConfigPageForm {
    static constexpr int kPanelBrowse[] = {1636};
    static constexpr PanelItems kPanels{kPanelBrowse};
    static constexpr SliderItems kSliders[] = {
        {1286, 1633, "ムービーの合成品質", "ムービーの合成品質設定用スライダーの設定を行って下さい",
         "ムービーの合成品質を指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい。"},
        {1287, 1634, "ムービーの音量", "ムービーの音量設定用スライダーの設定を行って下さい",
         "ムービーの音量を指定するスライダーの設定文字列です。実際の設定は「設定」ボタンで行って下さい。"},
    };

    const char* title() const override { return "ムービー画面の設定"; }

    Layout layout(ConfigPageDialog& dialog) override {
        acceptFileNames(dialog, {kPageForeground.file, kPanels[0].file}, "");
        // False gives the foreground buttons that fetch the tool's position on a click, where the
        // effects and message pages take it back on return.
        return column(foregroundField(dialog, false), pictureRow(dialog, "サウンドデバイスの設定", kPanels[0]),
                      sliderGroup(dialog, "ムービーのスライダー", kSliders));
    }

    void show(ConfigPageDialog& dialog, TextView text) override {
        const VideoPage page = text.empty() ? VideoPage::initial() : VideoPage::fromText(text);
        showForeground(dialog, text, page.foreground);
        kPanels[0].show(dialog, page.soundDevice);
        showSlider(dialog, kSliders[0].item, page.quality);
        showSlider(dialog, kSliders[1].item, page.volume);
    }

    Refusal collect(ConfigPageDialog& dialog, FCString& text) override {
        if (!dialog.hasText(kPageForeground.file))
            return {kNoForeground, kPageForeground.file};
        if (!dialog.hasText(kPanels[0].file))
            return {"サウンドデバイスの設定用選択アイテムが指定されていません", kPanels[0].file};
        if (Refusal refusal = checkSliders(dialog, kSliders))
            return refusal;
        // The members are filled by position, so this order has to follow VideoPage's declaration.
        // Both sliders have the same type, and the compiler would not notice them swapped.
        const VideoPage page{kPageForeground.read(dialog), kPanels[0].read(dialog),
                             readSlider(dialog, kSliders[0].item), readSlider(dialog, kSliders[1].item)};
        text = page.toText();
        return {};
    }
};

}  // namespace

// The caller owns the form, and since ConfigPageDialog keeps just a reference, it must hold the
// form until the dialog has closed.
std::unique_ptr<ConfigPageForm> makeEffectsPageForm() {
    return std::make_unique<EffectsPageForm>();
}

std::unique_ptr<ConfigPageForm> makeMessagePageForm() {
    return std::make_unique<MessagePageForm>();
}

std::unique_ptr<ConfigPageForm> makeVideoPageForm() {
    return std::make_unique<VideoPageForm>();
}
