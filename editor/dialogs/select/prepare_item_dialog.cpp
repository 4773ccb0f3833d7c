/*
 * Edits the command that registers one select item, in a dialog with the fields that all kinds
 * share above a tab control with one tab for each kind. `show` fills the shared fields and lets
 * `showPage` open the tab whose type the command's variant holds. `collect` goes the other way: it
 * refuses incomplete shared fields first, then the current tab decides which type the variant gets
 * and its page fills that in. The page objects are members of the dialog and keep their controls
 * in it under number bases of their own. Positions can also be exchanged with ruzed, in both
 * directions.
 */
#include "editor/dialogs/select/item_pages.h"
#include "editor/dialogs/select/select_item_dialogs.h"
#include "editor/widgets/condition_editor.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"

namespace {

// The index of each tab. `kPageDescriptions`, the `tabs` call in `layout` and `itemPages` all
// follow this order, so a new kind must be inserted at the same place in each of them.
enum Page { Panel, Button, Text, CheckBox, Slider, Region, LevelPanel, PageCount };

// Looked up with the current tab's index. An entry left out at the end still compiles, as the
// array has a fixed size, and would be a null pointer.
constexpr const char* kPageDescriptions[PageCount] = {
    "パネルは、非選択／選択／無効の３つの状態を持っています。「選択」はカーソルが乗ったときのデザインです。",
    "ボタンは、非選択／選択／決定／無効の４つの状態を持っています。決定は押されたときのデザインです。",
    "文字列は、文字列で作成するパネルだと考えて構いません。",
    "チェックは、いわゆるチェックボックスです。チェックされている／されていない、のそれぞれに対して、"
    "有効／無効の４つの状態を持っています。",
    "スライダーには、縦と横の２種類があります。",
    "矩形領域です。画像の変化はありません。",
    "０以上の任意の値（レベル）をとれるパネルです。",
};

// Serves twice: as the content of the Button, Text and Region tabs, and as the refusal of
// `collect` when one of them is current.
constexpr char kEmptyPage[] = "まだ実装されていません。";
constexpr char kNoPosition[] = "レイヤー上の配置座標を入力してください。幅と高さは使用されません";

// Some numbers recur in the pages: `ObjectId` and `ItemPage::File` are both 1270. The page's base
// keeps them apart, so the file field of the panel page is item 11270.
enum Item {
    ObjectId = 1270,
    ItemId = 1271,
    Layer = 1478,
    PickLayer = 1625,
    SetsPalette = 1079,
    TakePosition = 1435,
    SendPosition = 1668,
    Pages = 1767,
};
constexpr ConditionItems kCondition{1080, 1272, 1646};

// The fields that may not be empty, tested from top to bottom, so the first empty one gives the
// message and is named as the field at fault. Only the presence of text is tested, as most of
// these fields also accept expressions.
constexpr struct {
    int item;
    const char* refusal;
} kRequiredItems[] = {
    {ObjectId,
     "objID(0-7)"
     "を入力してください。objIDは選択アイテムによる選択をネストさせる際、どの選択なのかを識別するためのＩＤです。"
     "ネストさせない場合０で構いません"},
    {ItemId,
     "itemID(1-255) を入力してください。itemIDは、そのアイテムが選択されたとき返される値です。"
     "同一objIDのitemIDは一意に識別できなければなりません"},
    {Layer,
     "レイヤー番号を入力してください。この選択アイテムが配置されるレイヤー番号で、配置座標はこのレイヤー相対座標となり"
     "ます。"},
    {kItemArea.x, kNoPosition},
    {kItemArea.y, kNoPosition},
};

class PrepareSelectItemDialog : public CommandDialog<PrepareSelectItem> {
public:
    explicit PrepareSelectItemDialog(CommandEditParam& param) : CommandDialog(param, "選択アイテムの設定") {}

private:
    Layout layout() override {
        whenActivated([this] { fillItemsFromRuzed(*this, kItemArea, kAnyRequest); });
        // Only the first of several dropped files is used, and the current page decides which
        // field gets it. A tab without a page object ignores the drop, with the same return value.
        whenDropped([this](const DroppedFiles& drop) {
            if (ItemPage* page = currentItemPage())
                page->takeDroppedFile(drop.paths.front());
            return true;
        });
        return column(
            identityRow(), positionGroup(),
            optionalField(kCondition.check, "登録条件",
                          pickerField(edit(kCondition.text).grow(), kCondition.editButton,
                                      [this] { hint("未実装。自前で書いてね。"); })),
            tabs(Pages, page("パネル", panel_.layout()), page("ボタン", kEmptyPage), page("文字列", kEmptyPage),
                 page("チェック", checkBox_.layout()), page("スライダー", slider_.layout()), page("領域", kEmptyPage),
                 page("Levelパネル", levelPanel_.layout())));
    }

    Layout identityRow() {
        return row(
            "ObjID(0～7)",
            number(ObjectId).style(ES_NUMBER).help(
                "選択アイテムを選択させるオブジェクトのＩＤを指定します。通常は【0xFF0000】０【-1】でご使用下さい。"),
            "ItemID(式可)",
            edit(ItemId).chars(10).help(
                "このアイテムが選択されたときに返される値を、1～255で指定します。式も使えます。"),
            "レイヤー番号（式可）",
            edit(Layer).chars(10).help(
                "アイテムを配置するレイヤーです。式も使えます。レイヤーは先に作成しておいて下さい。"),
            button(PickLayer, "参照...")
                .on([this] { pickLayerToItem(*this, Layer, &view()); })
                .help("配置するレイヤーを一覧から選択します。"),
            checkBox(SetsPalette, "パレットをレイヤーに設定"));
    }

    Layout positionGroup() {
        // Width and height can be entered only while the slider tab is current. `sendPosition`
        // reads both fields on any tab.
        Layout size = row(number(kItemArea.width), number(kItemArea.height)).enabledIf([this] {
            return currentPage(Pages) == Slider;
        });
        return row("レイヤー上の配置座標(x, y, w, h)：x,yは式可",
                   row(edit(kItemArea.x).chars(10), edit(kItemArea.y).chars(10), std::move(size))
                       .help("アイテムの左上の位置を、レイヤーからの相対座標で指定します。幅と高さはアイテムによって決"
                             "まります。"),
                   button(TakePosition, "<POS")
                       .on([this] { fillItemsFromRuzed(*this, kItemArea, kWithoutRequest); })
                       .help("表示位置をruzedから取得します。"),
                   button(SendPosition, ">POS").on([this] { sendPosition(); }).help("表示位置をruzedで設定させます。"));
    }

    Layout closingRow() override {
        Layout buttons = okCancel();
        // Finds the buttons inside the finished row by their id; each child other than IDOK gets
        // the text for cancelling.
        for (Layout& each : buttons.node.children) {
            each.help(each.node.id == IDOK ? "各種パラメータを決定して、ダイアログを閉じます。"
                                           : "設定をキャンセルして、ダイアログを閉じます。");
        }
        return buttons;
    }

    void place() override { center(); }

    void onChange(int id) override {
        if (id == Pages)
            hint(kPageDescriptions[currentPage(Pages)]);
    }

    void show(const PrepareSelectItem& command) override {
        // The previews are attached before any page is filled, so that filling a page can already
        // show its picture. Null entries are tabs without a page object.
        for (ItemPage* page : itemPages()) {
            if (page)
                page->attachPreview();
        }
        setInt(ObjectId, command.objectId);
        setText(ItemId, command.itemId);
        setText(Layer, command.layer);
        setText(kItemArea.x, command.x);
        setText(kItemArea.y, command.y);
        check(SetsPalette, command.setsPalette);
        showOptional(*this, kCondition.check, kCondition.text, command.condition);
        // Gives the panel page default values even if the command holds another kind. If it holds
        // a panel, the next call overwrites them.
        panel_.show({});
        showPage(command, Panel, panel_, &PanelPage::show);
        showPage(command, CheckBox, checkBox_, &CheckBoxPage::show);
        showPage(command, Slider, slider_, &SliderPage::show);
        showPage(command, LevelPanel, levelPanel_, &LevelPanelPage::show);
        // Set here too, so that the hint is right even when the dialog opens on a tab that nobody
        // had to switch to.
        hint(kPageDescriptions[currentPage(Pages)]);
    }

    // `Kind` is deduced from the parameter of `fill`. `std::get_if` gives null for a kind that the
    // variant does not hold, so at most one of the calls in `show` fills its page and selects its
    // tab.
    template <class Kind, class KindPage>
    void showPage(const PrepareSelectItem& command, Page index, KindPage& page, void (KindPage::*fill)(const Kind&)) {
        if (const Kind* item = std::get_if<Kind>(&command.item)) {
            (page.*fill)(*item);
            selectPage(Pages, index);
        }
    }

    Refusal collect(PrepareSelectItem& command) override {
        for (const auto& required : kRequiredItems) {
            if (!hasText(required.item))
                return {required.refusal, required.item};
        }
        if (Refusal refusal = kCondition.collect(*this, command.condition, kWrongItemOperator))
            return refusal;
        // This text is reserved for "no condition" in the stored line, so a typed -1 would be lost
        // when the line is read back.
        if (command.condition == kItemUnusedText)
            return {"登録条件に -1 は指定できません。-1 は、条件なしと読まれます。", kCondition.text};
        command.objectId = textInt(ObjectId);
        command.itemId = text(ItemId);
        command.layer = text(Layer);
        command.x = text(kItemArea.x);
        command.y = text(kItemArea.y);
        command.setsPalette = isChecked(SetsPalette);
        // `emplace` discards the old item and the page fills a fresh one in place. If a panel is
        // reopened and confirmed on the slider tab, nothing of the panel remains in the command.
        // The shared fields are already written when a page refuses.
        switch (currentPage(Pages)) {
            case Panel: return panel_.collect(command.item.emplace<SelectPanel>());
            case CheckBox: return checkBox_.collect(command.item.emplace<SelectCheckBox>());
            case Slider: return slider_.collect(command.item.emplace<SelectSlider>());
            case LevelPanel: return levelPanel_.collect(command.item.emplace<SelectLevelPanel>());
            default: return kEmptyPage;
        }
    }

    void sendPosition() {
        position_tool::Request request{textInt(kItemArea.x), textInt(kItemArea.y),
                                       intOr(*this, kItemArea.width, kDefaultPositionSize),
                                       intOr(*this, kItemArea.height, kDefaultPositionSize)};
        // The panel's picture goes along as an overlay, as a game path, only while the panel tab
        // is current and names a file.
        if (const int file = panel_.id(ItemPage::File); currentPage(Pages) == Panel && hasText(file))
            request.overlay = project().paths().toGamePath(text(file));
        startRuzedEditing(*this, 0, request);
    }

    std::array<ItemPage*, PageCount> itemPages() {
        return {&panel_, nullptr, nullptr, &checkBox_, &slider_, nullptr, &levelPanel_};
    }
    // Null on the Button, Text and Region tabs, so callers must test it.
    ItemPage* currentItemPage() { return itemPages()[currentPage(Pages)]; }

    // The items declared for the pages lie between 1073 and 1646, so bases 2000 apart cannot make
    // them meet: this page ends at 11646 and the next one starts at 13073. The constructor of a
    // page only stores the reference to the dialog, which is still under construction here.
    PanelPage panel_{*this, 10000};
    CheckBoxPage checkBox_{*this, 12000};
    SliderPage slider_{*this, 14000};
    LevelPanelPage levelPanel_{*this, 16000};
};

}  // namespace

int runPrepareSelectItemDialog(CommandEditParam& param) {
    return runDialog<PrepareSelectItemDialog>(param);
}

int runPrepareSelectItemDialogOver(CommandEditParam& param, HWND callingDialog) {
    return PrepareSelectItemDialog(param).run(callingDialog);
}
