/*
 * Edits a BacklogScreen command: show() spreads it over the dialog's items, and collect() checks
 * the items and builds a whole new command from them. The two fonts have no edit to hold them, so
 * they live in nameFont_ and bodyFont_ between those two calls, where the font buttons change
 * them. Colours are ints in which a negative value means unset, and two check boxes decide whether
 * the typed colours count at all.
 */
#include "editor/model/commands/sysscreen/backlog_screen.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/project.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/font_chooser.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

class BacklogScreenDialog : public CommandDialog<BacklogScreen> {
public:
    explicit BacklogScreenDialog(CommandEditParam& param) : CommandDialog(param, "ログ表示画面定義") {}

private:
    // An id ties an item in layout() to the calls that fill, read and explain it, and refusals use
    // it to point at the item at fault. It therefore has to be unique within the dialog.
    enum Item {
        WindowLayer = 1270,
        PickWindowLayer = 1624,
        Window = 1271,
        BrowseWindow = 1636,
        SelectItem = 1272,
        BrowseSelectItem = 1646,
        TextLayer = 1273,
        PickTextLayer = 1647,
        NameFont = 1432,
        BodyFont = 1433,
        HasSimpleLogColour = 1080,
        HasSpecialColours = 1079,
    };
    /// A colour's edit and the button of its chooser.
    struct ColourItems {
        int edit;
        int pick;
    };
    // Only x and y are given here and in kSelectItemStep, which are used as points through
    // showPoint and readPoint. kTextArea has all four ids and is read and written as a rectangle.
    static constexpr RectItems kWindowAt{1236, 1253};
    static constexpr RectItems kTextArea{1237, 1254, 1230, 1191};
    static constexpr RectItems kSelectItemStep{1045, 1046};
    static constexpr ColourItems kSimpleLog{1141, 1651};
    static constexpr ColourItems kButton{1140, 1650};
    static constexpr ColourItems kNarration{1138, 1648};
    static constexpr ColourItems kHero{1139, 1649};

    Layout layout() override {
        SceneView* scene = &view();
        return column(
            row(group("背景レイヤーID", layerField(*this, WindowLayer, PickWindowLayer, scene)),
                group("表示位置(x,y)", row(number(kWindowAt.x), number(kWindowAt.y)))),
            group("背景画像ファイル", fileField(*this, Window, BrowseWindow, kScreenPicture)),
            group("選択アイテムファイル", fileField(*this, SelectItem, BrowseSelectItem, kScreenPicture),
                  pointFields("増分(addx, addy)", kSelectItemStep)),
            group("文字表示レイヤーID", layerField(*this, TextLayer, PickTextLayer, scene),
                  row(pointFields("始点(x, y)", kTextArea), label("領域(x, y)"), number(kTextArea.width),
                      number(kTextArea.height), positionButtons(*this, kTextArea, [this] { sendTextArea(); }))),
            group("標準フォント設定", row(button(NameFont, "名前font").on([this] { chooseFont(hwnd, nameFont_); }),
                                          button(BodyFont, "本文font").on([this] { chooseFont(hwnd, bodyFont_); }))),
            checkBox(HasSimpleLogColour, "簡易ログのフォント色を設定する"),
            colourField("簡易ログのフォント色", kSimpleLog).indent().enabledBy(HasSimpleLogColour),
            checkBox(HasSpecialColours, "特殊文字色設定"),
            column(colourField("ボタン描画色", kButton), colourField("記述描画色", kNarration),
                   colourField("主人公描画色", kHero))
                .indent()
                .enabledBy(HasSpecialColours));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }
    // Hides the free function of the same name, which is why the call inside needs the leading
    // `::`; without it the name would find this member, which takes other arguments. The fixed
    // caption width lines up the colour edits.
    Layout colourField(TextView caption, const ColourItems& items) {
        return row(label(caption).chars(14), ::colourField(*this, items.edit, items.pick));
    }

    // Items in one entry share its text. The ids 1435 and 1668 have no constant in this class, so
    // they must be kept in step by hand with the buttons that exchange the text area with the
    // position editor.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{WindowLayer},
             "ウィンドウを表示するレイヤーＩＤを指定します。Stagoraでは、【BOLD,0xFF0000】72【NORMAL,-1】を指定して"
             "ください。"},
            {{TextLayer},
             "文字列を表示するレイヤーＩＤを指定します。Stagoraでは、【BOLD,0xFF0000】73【NORMAL,-1】を指定して"
             "ください。"},
            {kWindowAt.ids(), "ウィンドウの表示位置を、ゲーム画面の座標で指定します。"},
            {{kTextArea.x, kTextArea.y}, "文字列レイヤーの位置を、【0xFF0000】背景レイヤー相対【-1】で指定します。"},
            {{kTextArea.width, kTextArea.height}, "文字列レイヤーの幅と高さを指定します。"},
            {{Window, BrowseWindow},
             "背景レイヤーになるウィンドウの画像を指定します。game/res/ の下のフォルダにある"
             "ファイルでなければなりません。"},
            {{SelectItem, BrowseSelectItem},
             "ウィンドウに置く選択アイテムを指定します。最初の選択アイテムは、文字列領域の左上(0, 0)に置かれます。"},
            {kSelectItemStep.ids(), "２つ目以降の選択アイテムの増分です。通常は、yに選択アイテムの高さを指定します。"},
            {{HasSpecialColours}, "話者ごとの色を設定します。"},
            {{kNarration.edit}, "記述（ト書き）の色です。未設定または-1のときは標準フォントの色になります。"},
            {{kHero.edit}, "主人公の台詞の色です。未設定または-1のときは標準フォントの色になります。"},
            {{kButton.edit}, "ページ送りボタンの色です。未設定または-1のときは標準フォントの色になります。"},
            {{kSimpleLog.edit}, "簡易ログの文字色です。未設定のときは A0FFA0 です。"},
            {{NameFont, BodyFont},
             "２つの標準フォントを設定します。実行時には、名前の部分は色と滑らかさを本文のフォントから取り、滑らかさは"
             "ゲームの設定に従います。"},
            {{1435, 1668}, "文字列の領域を、位置エディタから取り込み、または位置エディタに送ります。"},
            {{PickWindowLayer, PickTextLayer}, "レイヤーの一覧からレイヤーIDを選びます。"},
            {{kSimpleLog.pick, kButton.pick, kNarration.pick, kHero.pick}, "色を参照します"},
        };
    }

    /// Over the window's picture, when there is one.
    void sendTextArea() {
        // The path is worked out even when the edit is empty; the hasText test below then keeps it
        // from being used. An empty edit or a picture that is not a file sends an empty name
        // instead.
        const FCString picture = project().paths().toGamePath(text(Window));
        ruzedWithDialogItems(*this, kTextArea, {}, hasText(Window) && isFile(picture) ? picture : FCString());
    }

    // Sets only the three speaker colours; the other members keep the defaults of BacklogScreen.
    BacklogScreen initial() override {
        BacklogScreen screen;
        screen.buttonColour = hexTextToColor("FFFFFF");
        screen.narrationColour = hexTextToColor("C0C0C0");
        screen.heroColour = hexTextToColor("E0E8FF");
        return screen;
    }

    // A new line gets the simple log's box ticked whatever its colour. An existing line gets it
    // ticked only for a colour that is set and differs from the default, so a default colour typed
    // by hand comes back with the box unticked.
    void show(const BacklogScreen& command) override {
        hint("通常、Stagoraで利用する場合、背景レイヤーIDは、72、文字列レイヤーIDは、73を指定しなければなりません。");
        // Copies, so that the font buttons change only the dialog's state; the command gets the
        // fonts when collect() succeeds.
        nameFont_ = command.nameFont;
        bodyFont_ = command.bodyFont;
        setInt(WindowLayer, command.windowLayer);
        setInt(TextLayer, command.textLayer);
        setText(Window, command.window);
        setText(SelectItem, command.selectItem);
        showPoint(*this, kWindowAt, command.windowAt);
        kTextArea.write(*this, command.textArea);
        showPoint(*this, kSelectItemStep, command.selectItemStep);
        // The standard colour of the simple log is not shown as set, nor is one that is unset.
        if (isNewLine() ||
            (command.simpleLogColour >= 0 && command.simpleLogColour != BacklogScreen::kDefaultSimpleLogColour))
            showColour(HasSimpleLogColour, kSimpleLog, command.simpleLogColour);
        // One box covers three colours. When it is ticked, those that are unset show as empty
        // edits rather than being skipped.
        if (command.hasSpecialColours()) {
            showColour(HasSpecialColours, kButton, command.buttonColour);
            showColour(HasSpecialColours, kNarration, command.narrationColour);
            showColour(HasSpecialColours, kHero, command.heroColour);
        }
    }

    // Ticks the box as well as filling the edit, so it must be called only for a colour whose
    // group is in use. A negative colour such as -1 leaves the edit empty, which readColour()
    // turns back into kUnset.
    void showColour(int checkId, const ColourItems& items, int colour) {
        check(checkId);
        setText(items.edit, colour >= 0 ? colorToHexText(colour) : FCString());
    }

    /// Unset when it is empty or negative. A colour is hex digits, not a number that could be misread.
    int readColour(const ColourItems& items) const {
        // parseInt serves only to find a minus sign: "-1" is unset, while "404040" is positive and
        // goes on to be read as hex. This loose test is enough because collect() runs
        // miswrittenColour() first.
        if (!hasText(items.edit) || parseInt(text(items.edit)) < 0)
            return BacklogScreen::kUnset;
        return static_cast<int>(hexTextToColor(text(items.edit)));
    }

    /// The author hears it, too.
    Refusal missingItem() const {
        // The first gap found is the one reported, in this fixed order. A layer is tested by its
        // text and not its value, so a typed 0 counts as given.
        if (!hasText(WindowLayer))
            return {"背景レイヤーIDを指定してください", WindowLayer};
        if (!hasText(Window))
            return {"背景画像ファイルを指定してください", Window};
        if (!hasText(SelectItem))
            return {"選択アイテムファイルを指定してください", SelectItem};
        if (!hasText(TextLayer))
            return {"文字列表示レイヤーIDを指定してください", TextLayer};
        // Compares the Edged bit alone: both fonts edged or neither is accepted, and other flags
        // may differ. No item is named, since the fault lies between two fonts and not in one
        // edit.
        if ((nameFont_.flags & FontSpec::Edged) != (bodyFont_.flags & FontSpec::Edged))
            return "名前フォントと本文フォントの縁取り指定が異なります。Stagoraでは、どちらか片方だけ縁取ることはできま"
                   "せん"
                   "。";
        // An empty Refusal tests as false, which is how collect() knows that it may go on.
        return {};
    }

    /// The simple log's colour is RRGGBB while its box is ticked; the others may be left unset, empty or negative.
    Refusal miswrittenColour() const {
        // An empty edit is caught first, so that it gets its own message and not the one about a
        // miswritten colour.
        if (const Refusal empty = requireTickedText(*this, HasSimpleLogColour, kSimpleLog.edit))
            return empty;
        if (isChecked(HasSimpleLogColour) && !isColourText(text(kSimpleLog.edit)))
            return {kColourRefusal, kSimpleLog.edit};
        for (const ColourItems& items : {kButton, kNarration, kHero}) {
            const FCString typed = text(items.edit);
            // isWholeInt keeps "-1x" from passing as unset just because it starts like a negative
            // number; it goes on to isColourText instead. A plain "-1" or an empty edit is
            // accepted.
            const bool unset = typed.empty() || (isWholeInt(typed) && parseInt(typed) < 0);
            // With the box unticked, whatever the edits hold is let through, because collect()
            // then stores kUnset without reading them.
            if (isChecked(HasSpecialColours) && !unset && !isColourText(typed))
                return {kColourRefusal, items.edit};
        }
        return {};
    }

    Refusal collect(BacklogScreen& command) override {
        if (Refusal refusal = missingItem()) {
            MessageBeep(MB_ICONWARNING);
            return refusal;
        }
        // Must precede the conversions below, which turn text into colours without checking it
        // again.
        if (Refusal refusal = miswrittenColour())
            return refusal;
        const bool special = isChecked(HasSpecialColours);
        // Assigned only after both checks, so a refusal leaves the command as it was. The values
        // are matched to the members by position alone; several neighbours are plain ints, so
        // swapping two of them would still compile. An unticked simple log box stores
        // kDefaultSimpleLogColour, not kUnset, and show() knows it again by that value.
        command = {text(Window),
                   readPoint(*this, kWindowAt),
                   textInt(WindowLayer),
                   textInt(TextLayer),
                   kTextArea.read(*this),
                   text(SelectItem),
                   readPoint(*this, kSelectItemStep),
                   isChecked(HasSimpleLogColour) && hasText(kSimpleLog.edit)
                       ? static_cast<int>(hexTextToColor(text(kSimpleLog.edit)))
                       : BacklogScreen::kDefaultSimpleLogColour,
                   special ? readColour(kButton) : BacklogScreen::kUnset,
                   special ? readColour(kNarration) : BacklogScreen::kUnset,
                   special ? readColour(kHero) : BacklogScreen::kUnset,
                   nameFont_,
                   bodyFont_};
        return {};
    }

    // Set in show(), changed by the font buttons, compared in missingItem() and stored by
    // collect().
    FontSpec nameFont_;
    FontSpec bodyFont_;
};

}  // namespace

int runBacklogScreenDialog(CommandEditParam& param) {
    return runDialog<BacklogScreenDialog>(param);
}
