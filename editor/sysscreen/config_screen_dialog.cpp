/*
 * Edits the configuration screen's line: the menu's pictures and points, and one text for each
 * sub-menu page. The pages are not taken apart here: each is a read-only text that editPage()
 * passes to a nested ConfigPageDialog and replaces after OK, and collect() copies it as it stands
 * into the command. The box of the video page is the one choice among the pages; it drives the
 * page count, the state of that page's fields and whether its text is required.
 */
#include "editor/model/commands/sysscreen/config_screen.h"
#include "editor/sysscreen/config_page_dialog.h"
#include "editor/sysscreen/screen_definition_dialogs.h"

namespace {

class ConfigScreenDialog : public CommandDialog<ConfigScreen> {
public:
    explicit ConfigScreenDialog(CommandEditParam& param) : CommandDialog(param, "コンフィグ画面の設定") {}

private:
    enum Item {
        MenuBackgroundLayer = 1270,
        MenuForegroundLayer = 1271,
        // Not to be confused with ConfigScreen::PageCount: the bare name is the id of the count's
        // field in this class, and the number of pages needs the qualified one.
        PageCount = 1272,
        PageBackgroundLayer = 1276,
        PageForegroundLayer = 1277,
        ItemFile = 1275,
        BrowseItemFile = 1646,
        HasVideoPage = 1081,
    };
    static constexpr PlacedFileItems kMenuBackground{1273, 1625, {1236, 1253}};
    static constexpr PlacedFileItems kMenuForeground{1274, 1636, {1237, 1254}};
    static constexpr PlacedFileItems kPageBackground{1278, 1647, {1240, 1257}};
    static constexpr RectItems kFirstItem{1238, 1255};
    static constexpr RectItems kItemStep{1045, 1046};
    static constexpr RectItems kExitButton{1239, 1256};
    /// A page's read-only text, the button that edits it, and the box that shows whether it is there.
    struct PageItems {
        int text;
        int edit;
        int box;
        const char* name;
        std::unique_ptr<ConfigPageForm> (*form)();
    };
    // The index is the page's place in ConfigScreen::pages, so the video row has to stand at
    // ConfigScreen::Video; show() and collect() test that index, while layout() tests the box.
    static constexpr PageItems kPages[ConfigScreen::PageCount] = {
        {1279, 1648, 1078, "P.1 各種設定", makeEffectsPageForm},
        {1280, 1649, 1079, "P.2 メッセージ", makeMessagePageForm},
        {1281, 1650, 1080, "P.3 サウンド", makeSoundPageForm},
        {1282, 1651, HasVideoPage, "P.4 ビデオ", makeVideoPageForm},
    };
    static constexpr int kPointSize = 48;
    static constexpr int kPageTextLines = 2;

    Layout layout() override {
        acceptFileNames(*this, {kMenuBackground.file, kMenuForeground.file, ItemFile, kPageBackground.file}, "");
        Layout pages = grid();
        for (const PageItems& page : kPages) {
            Layout box = checkBox(page.box, page.name);
            // show() ticks these boxes and nothing here clears them, so they only inform the
            // author.
            if (page.box != HasVideoPage)
                box.disabled();
            Layout fields = row(longText(page.text, kPageTextLines).chars(40).grow(),
                                button(page.edit, "設定...").on([this, &page] { editPage(page); }));
            // Clearing the box turns off the text and its button together. The box itself is kept
            // out of the row so that it can be ticked again.
            if (page.box == HasVideoPage)
                fields.enabledBy(HasVideoPage);
            pages.add(row(std::move(box), std::move(fields))
                          .help("サブメニューページの設定文字列です。実際の設定は「設定」ボタンで行って下さい。"));
        }
        pages.add(row(label("選択肢数"), number(PageCount).readOnly()));
        return column(
            row(group("LID(menu背景/前景)",
                      row(number(MenuBackgroundLayer).readOnly(), number(MenuForegroundLayer).readOnly())),
                group("LID(sub menu BG/FR)",
                      row(number(PageBackgroundLayer).readOnly(), number(PageForegroundLayer).readOnly()))),
            fileWithPosition("メニュー用背景ファイル", kMenuBackground, "表示位置(x, y)/ゲーム画面相対", 0,
                             {1435, 1668}),
            fileWithPosition("メニュー用前景ファイル", kMenuForeground, "表示位置(x, y)/背景相対", 1, {1437, 1670}),
            group("メニュー用選択アイテムファイル", fileField(*this, ItemFile, BrowseItemFile, kScreenPicture),
                  row(pointFields("表示開始位置", kFirstItem), pointFields("増分", kItemStep),
                      pointFields("終了ボタン位置", kExitButton))),
            fileWithPosition("サブメニュー用背景ファイル", kPageBackground, "表示位置(x, y)/ゲーム画面相対", 2,
                             {1438, 1671}),
            group("サブメニューページ詳細", std::move(pages)));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    // Three of these groups share the window, so each call brings its own pair of button ids and
    // its own slot; a page's dialog has a single pair and uses the default PositionButtons.
    Layout fileWithPosition(TextView caption, const PlacedFileItems& items, TextView placeCaption, int slot,
                            const PositionButtons& buttons) {
        return group(caption, fileField(*this, items.file, items.browse, kScreenPicture),
                     row(pointFields(placeCaption, items.at), spacer(),
                         pointPositionButtons(*this, items.at, slot, kPointSize, buttons)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{MenuBackgroundLayer},
             "メニューの背景レイヤーを指定します。Stagoraの場合は固定なので書き込みできなくなっています。"},
            {{MenuForegroundLayer},
             "メニューの前景レイヤーを指定します。Stagoraの場合は固定なので書き込みできなくなっています。"},
            {{PageBackgroundLayer},
             "サブメニューの背景レイヤーを指定します。Stagoraの場合は固定なので書き込みできなくなっています。"},
            {{PageForegroundLayer},
             "サブメニューの前景レイヤーを指定します。Stagoraの場合は固定なので書き込みできなくなっています。"},
            {{PageCount},
             "サブメニューの個数を指定します。通常は４（各種設定/メッセージ/サウンド/ビデオ）ですが、ビデオ設定のない"
             "プロジェクトもあるので、その場合は３を指定します。"},
            {{kPages[0].box, kPages[1].box, kPages[2].box},
             "Stagoraでは、必ずチェックされるため、操作することが出来なくなっています。"},
            {{HasVideoPage},
             "ビデオ設定を有効にする際にチェックします。チェックすると選択指数が４に、クリアすると３になります。"},
            {{kMenuBackground.file}, "メニューの背景画像を指定します。"},
            {{kMenuForeground.file}, "メニューの前景画像を指定します。通常は文字が書かれた画像です。"},
            {{ItemFile}, "メニューの項目（サブメニューページごとに一つ）のトグルパネル画像を指定します。"},
            {kMenuBackground.at.ids(), "メニューの背景の位置を、ゲーム画面相対で指定します。"},
            {kMenuForeground.at.ids(), "メニューの前景の位置を、メニューの背景相対で指定します。"},
            {kFirstItem.ids(), "最初の項目の位置を、メニューの背景相対で指定します。項目はメニューの背景に付きます。"},
            {kItemStep.ids(), "項目から次の項目への増分を指定します。"},
            {kExitButton.ids(), "終了ボタンの位置を指定します。終了ボタンは項目の並びから離れていても構いません。"},
            {{kPageBackground.file}, "サブメニューの背景画像を指定します。全てのページで同じです。"},
            {kPageBackground.at.ids(), "サブメニューの背景の位置を、ゲーム画面相対で指定します。"},
        };
    }

    // An empty text makes the form start with its standard items. The result goes to the text item
    // alone, so cancelling the screen's dialog afterwards drops the edited page as well.
    void editPage(const PageItems& page) {
        const auto form = page.form();
        ConfigPageParam param{*this, text(page.text)};
        if (ConfigPageDialog(*form, param).run())
            setText(page.text, param.output);
    }

    // ConfigScreen::Video is the last page's index and so also the count of the pages before it:
    // ticked gives 4, cleared gives 3.
    void onClick(int id) override {
        if (id == HasVideoPage)
            setInt(PageCount, isChecked(HasVideoPage) ? ConfigScreen::PageCount : ConfigScreen::Video);
    }

    void show(const ConfigScreen& command) override {
        setInt(MenuBackgroundLayer, command.menuBackgroundLayer);
        setInt(MenuForegroundLayer, command.menuForegroundLayer);
        setInt(PageBackgroundLayer, command.pageBackgroundLayer);
        setInt(PageForegroundLayer, command.pageForegroundLayer);
        for (const PageItems& page : kPages)
            check(page.box);
        check(HasVideoPage, command.hasVideoPage);
        // Called directly so that the count matches the box from the start, without waiting for a
        // click.
        onClick(HasVideoPage);
        // For a new line the files, points and pages are not filled in, and collect() will ask for
        // the files and pages; the layers and the count above are shown even then.
        if (isNewLine())
            return;
        kMenuBackground.show(*this, command.menuBackground);
        kMenuForeground.show(*this, command.menuForeground);
        setText(ItemFile, command.itemFile);
        showPoint(*this, kFirstItem, command.firstItem);
        showPoint(*this, kItemStep, command.itemStep);
        showPoint(*this, kExitButton, command.exitButton);
        kPageBackground.show(*this, command.pageBackground);
        for (int i = 0; i < ConfigScreen::PageCount; ++i) {
            // The video text is shown only when the command has that page. Otherwise its field is
            // not filled, and ticking the box makes collect() ask for it.
            if (i != ConfigScreen::Video || command.hasVideoPage)
                setText(kPages[i].text, command.pages[i]);
        }
    }

    Refusal collect(ConfigScreen& command) override {
        static constexpr std::pair<int, const char*> kFiles[] = {
            {kMenuBackground.file, "メニュー用背景ファイルを指定して下さい"},
            {kMenuForeground.file, "メニュー用前景ファイルを指定して下さい"},
            {ItemFile, "メニュー用アイテムファイルを指定して下さい"},
            {kPageBackground.file, "サブメニュー用背景ファイルを指定して下さい"},
        };
        for (const auto& [item, missing] : kFiles) {
            if (!hasText(item))
                return {missing, item};
        }
        const bool hasVideoPage = isChecked(HasVideoPage);
        for (int i = 0; i < ConfigScreen::PageCount; ++i) {
            // The number in the message counts from 1, and the refusal points at the button, as
            // the text is read-only: a missing second page gives "P.2" and goes to item 1649.
            if ((i != ConfigScreen::Video || hasVideoPage) && !hasText(kPages[i].text))
                return {FCString("P.").appendInt(i + 1) + "用サブメニューを定義して下さい", kPages[i].edit};
        }
        // The refusals all come before this point, so a refused dialog has not changed the
        // command. The layers are not read back, because their fields are read-only.
        command.hasVideoPage = hasVideoPage;
        command.menuBackground = kMenuBackground.read(*this);
        command.menuForeground = kMenuForeground.read(*this);
        command.itemFile = text(ItemFile);
        command.firstItem = readPoint(*this, kFirstItem);
        command.itemStep = readPoint(*this, kItemStep);
        command.exitButton = readPoint(*this, kExitButton);
        command.pageBackground = kPageBackground.read(*this);
        for (int i = 0; i < ConfigScreen::PageCount; ++i)
            command.pages[i] = text(kPages[i].text);
        return {};
    }
};

}  // namespace

int runConfigScreenDialog(CommandEditParam& param) {
    return runDialog<ConfigScreenDialog>(param);
}
