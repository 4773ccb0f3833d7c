/*
 * Edits one help screen command: the picture of its window, and with pages also the menu picture,
 * picture position, page sound, a panel for each page and a closing panel. show() fills the items
 * from a command and collect() reads them back, both finding a page's items through pageBox() and
 * pageItems(). The first page's box doubles as the switch for everything beyond the window
 * picture, so layout, check and reading all ask hasPages(). collect() lets missingItem() look
 * first and changes the command only when nothing is refused.
 */
#include "editor/model/commands/sysscreen/help_screen.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/command_dialog.h"

namespace {

class HelpScreenDialog : public CommandDialog<HelpScreen> {
public:
    explicit HelpScreenDialog(CommandEditParam& param) : CommandDialog(param, "ヘルプ画面の設定") {}

private:
    // HasPages is also the box of page 0, and the other pages' boxes count up from it. With eight
    // pages they fill 1078 to 1085, directly below HasClose, so another page would run into that
    // id.
    enum Item { HasPages = 1078, HasClose = 1086, PageSound = 1305 };
    static constexpr PlacedFileItems kWindow{1270, 1625, {1296, 1297}};
    static constexpr PlacedFileItems kPageMenu{1271, 1636, {1298, 1299}};
    static constexpr RectItems kPictureAt{1300, 1301};
    static constexpr PlacedFileItems kClose{1302, 1627, {1303, 1304}};
    // These ids do not run in sequence (1652 is followed by 1626), so they are listed and not
    // computed like a page's other items.
    static constexpr int kPageBrowse[HelpScreen::kPageCount] = {1646, 1647, 1648, 1649, 1650, 1651, 1652, 1626};
    static constexpr const char* kFilter = "Quillet画像ファイル,*.zup,全てのファイル,*.*";
    static constexpr FileChoice kWindowPicture{"ヘルプ画像背景の選択", kFilter, "g\\gn\\"};
    static constexpr FileChoice kMenuPicture{"ヘルプメニュー画像の選択", kFilter, "g\\gn\\"};
    static constexpr FileChoice kItemPicture{"ヘルプ選択アイテムの選択", kFilter, "g\\gn\\"};

    static int pageBox(int page) { return HasPages + page; }
    // Page 3, for example, has its file in 1275, its button at 1649 and its position in 1286 and
    // 1287.
    static PlacedFileItems pageItems(int page) {
        return {1272 + page, kPageBrowse[page], {1280 + 2 * page, 1281 + 2 * page}};
    }
    bool hasPages() const { return isChecked(HasPages); }

    Layout layout() override {
        // Every file item of the window belongs in this list, the pages' being added by the loop
        // below.
        ItemIds dropTargets = {kWindow.file, kPageMenu.file, kClose.file};
        for (int page = 0; page < HelpScreen::kPageCount; ++page)
            dropTargets.push_back(pageItems(page).file);
        acceptFileNames(*this, std::move(dropTargets), "zup");
        // A function and not a value, because the box can change while the window is open.
        const auto withPages = [this] { return hasPages(); };
        return column(placedFileField(*this, "ウィンドウ背景画像の設定", kWindow, kWindowPicture, "表示位置(dx,dy)"),
                      column(placedFileField(*this, "選択肢画像の設定", kPageMenu, kMenuPicture, "表示位置(dx,dy)"),
                             row(label("捲音ID"), number(PageSound), spacer(), pointFields("画像表示位置", kPictureAt)))
                          .enabledIf(withPages),
                      group("選択肢（Panel） filename, dx, dy(ウィンドウ背景相対)",
                            repeatedRows(HelpScreen::kPageCount + 1, [this](int index) { return itemRow(index); })));
    }
    Layout closingRow() override { return okCancel("OK", "ｷｬﾝｾﾙ"); }

    /// The pages' items, and the close item last. All but the first page's need their box, and pages.
    Layout itemRow(int index) {
        const bool isClose = index == HelpScreen::kPageCount;
        const int box = isClose ? HasClose : pageBox(index);
        const PlacedFileItems items = isClose ? kClose : pageItems(index);
        Layout fields = row(fileField(*this, items.file, items.browse, kItemPicture).chars(40), number(items.at.x),
                            number(items.at.y));
        // For page 0 both halves ask the same box; for the other rows a tick alone does not open
        // the fields while pages are off.
        const auto used = [this, box] { return hasPages() && isChecked(box); };
        Layout check = checkBox(box, isClose ? FCString("閉") : FCString("P.").appendInt(index));
        // The first box is the switch itself. If it depended on hasPages(), clearing it would
        // disable it and it could not be ticked again.
        if (box != HasPages)
            check.enabledIf([this] { return hasPages(); });
        return row(std::move(check), std::move(fields).enabledIf(used));
    }

    std::vector<ItemHelp> itemHelp() const override {
        ItemIds itemIds = {HasClose, kClose.file, kClose.at.x, kClose.at.y, kClose.browse};
        for (int page = 0; page < HelpScreen::kPageCount; ++page) {
            const PlacedFileItems items = pageItems(page);
            itemIds.insert(itemIds.end(), {pageBox(page), items.file, items.browse, items.at.x, items.at.y});
        }
        return {
            {itemIds,
             "「【0xFF0000】選択肢【-"
             "1】」には、選択アイテム（パネル）のファイル名と設定位置（ウィンドウ背景画像相対）を"
             "指定します。パネルは、背景に定義されます。閉にはウィンドウを閉じるメニューを指定します。"},
            {{kWindow.file, kWindow.at.x, kWindow.at.y, kWindow.browse},
             "ウィンドウ背景は、選択肢があるときは選択肢の背景に、ないときはヘルプ画像そのものになります。"
             "１画面だけの従来のヘルプは、ここに画像を (0, 0) の位置で指定します。"},
            {{kPageMenu.file, kPageMenu.at.x, kPageMenu.at.y, kPageMenu.browse},
             "ページを切り替えるメニューの文字列画像を、ビュー相対で指定します。ページのチェックボックスをチェックする"
             "と"
             "設定できます。"},
            {kPictureAt.ids(),
             "「【0xFF0000】画像表示位置【-1】」には、ヘルプ画像本体を表示する位置をビュー相対で指定します。それぞれの"
             "ページに対応するヘルプ画像は、【BOLD】res\\g\\gn\\help??.zup【NORMAL】 に固定されています。"},
        };
    }

    HelpScreen initial() override { return {}; }

    void show(const HelpScreen& command) override {
        hint("選択肢が存在するとき、そのページに対応する画像データは、res\\g\\gn\\help??.zup となります。");
        kWindow.show(*this, {command.window, command.windowAt});
        setInt(PageSound, command.pageSound);
        // This stands before the test for pages, because the closing item is held apart from the
        // page list.
        if (command.closeItem) {
            check(HasClose);
            kClose.show(*this, *command.closeItem);
        }
        // Without pages the remaining items are left as they are.
        if (!command.hasPages())
            return;
        kPageMenu.show(*this, {command.pageMenu, command.pageMenuAt});
        showPoint(*this, kPictureAt, command.pictureAt);
        for (int page = 0; page < HelpScreen::kPageCount; ++page) {
            // Pages are optional one by one, so gaps are kept: with only pages 0 and 3 present,
            // boxes 1078 and 1081 are ticked.
            if (const auto& item = command.pages[page]) {
                check(pageBox(page));
                pageItems(page).show(*this, *item);
            }
        }
    }

    std::optional<HelpScreen::Item> readItem(int box, const PlacedFileItems& items) const {
        // The box decides, not the text: a file name left beside an unticked box is not stored.
        if (!isChecked(box))
            return std::nullopt;
        return items.read(*this);
    }

    Refusal missingItem() const {
        if (!hasText(kWindow.file))
            return {"ウィンドウ背景画像を設定して下さい", kWindow.file};
        // Without pages the other boxes do not matter, since collect() stores none of their items
        // either.
        if (!hasPages())
            return {};
        // A line reads an item without its file as no item, so its box would come back unticked.
        for (int index = 0; index <= HelpScreen::kPageCount; ++index) {
            // The index one past the last page stands for the closing item, as in itemRow(), so
            // rows are checked from top to bottom and the first one lacking a file is reported.
            const bool isClose = index == HelpScreen::kPageCount;
            const int file = isClose ? kClose.file : pageItems(index).file;
            if (isChecked(isClose ? HasClose : pageBox(index)) && !hasText(file))
                return {"選択アイテム画像を設定して下さい", file};
        }
        return {};
    }

    Refusal collect(HelpScreen& command) override {
        // Checked before the command is touched, so a refusal leaves it as it was.
        if (Refusal refusal = missingItem()) {
            MessageBeep(MB_ICONWARNING);
            return refusal;
        }
        // Starts from an empty command. Otherwise the early return below would leave the menu,
        // pages and closing item of the earlier command in place.
        command = {};
        const PlacedFile window = kWindow.read(*this);
        command.window = window.file;
        command.windowAt = window.at;
        if (!hasPages())
            return {};
        const PlacedFile menu = kPageMenu.read(*this);
        command.pageMenu = menu.file;
        command.pageMenuAt = menu.at;
        command.pictureAt = readPoint(*this, kPictureAt);
        command.pageSound = textInt(PageSound);
        command.closeItem = readItem(HasClose, kClose);
        for (int page = 0; page < HelpScreen::kPageCount; ++page)
            command.pages[page] = readItem(pageBox(page), pageItems(page));
        return {};
    }
};

}  // namespace

int runHelpScreenDialog(CommandEditParam& param) {
    return runDialog<HelpScreenDialog>(param);
}
