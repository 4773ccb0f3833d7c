/*
 * Puts ruby, styles and links into a message's text as markup, and takes them out again. The
 * markup buttons do no editing themselves: they hand rewriteSelection() a function that turns the
 * selected piece into its new form, and it finds the range, saves the text for undo, replaces the
 * piece and selects the result. How the range is read depends on the selection mode in the project
 * settings, which show() puts on the radio buttons and storeSelectionMode() writes back.
 */
#include "editor/dialogs/message/markup_tools.h"

#include "editor/widgets/block_picker.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"

namespace {

struct SelectionMode {
    int radio;
    int mode;
};

// Mode 1 has no button: a setting of 1 shows as automatic, since show() ticks that first, and it
// stays 1 until a button is pressed.
constexpr SelectionMode kSelectionModes[] = {
    {MarkupTools::CountAutomatically, 0},
    {MarkupTools::CountAsReported, 2},
    {MarkupTools::CountCharacters, 3},
};

constexpr int kStyleChars = 12;

constexpr char kRubyHelp[] =
    "ルビを振りたい文字列をメッセージ上で選択し、読みを入力して「ルビ」を押します。\n"
    "書式は【0xC00000】《文字列:ルビ》【-1】で、メッセージに直接書くこともできます。";
constexpr char kColourHelp[] =
    "文字の色を色セクションで指定します。0は標準色、7はルビ色で、1～6は自由に使えます。\n"
    "【0xC00000】《C:sectionID》【-1】から【0xC00000】《C:0》【-1】までがその色になります。\n"
    "セクションの色は【0xC00000】《P:sectionID:fontColor:edgeColor》【-1】で変更します。-1を指定した色は変わりません。";
constexpr char kSizeHelp[] =
    "文字の大きさを、おおよその高さ（ピクセル）で指定します。\n"
    "書式は【0xC00000】《S:fontSize》【-1】で、0を指定すると標準の大きさに戻ります。";
constexpr char kWeightHelp[] =
    "文字の太さを0～1000で指定します。400が通常、700が強調です。\n"
    "書式は【0xC00000】《W:weight》【-1】で、0を指定すると標準の太さに戻ります。";
constexpr char kItalicHelp[] = "【0xC00000】《I:1》【-1】から【0xC00000】《I:0》【-1】までが斜体になります。";
constexpr char kHistoryHelp[] =
    "「<<」は装飾の操作を取り消し、「>>」はやり直します。回数に制限はなく、履歴はダイアログを開くたびに空になります。\n"
    "「解除」は選択範囲の装飾を取り除きます。選択していなければメッセージ全体が対象です。";
constexpr char kLinkHelp[] =
    "メッセージ上で選択した文字列をリンクにします。\n"
    "JUMP：このシナリオのブロックへ移動します。\n"
    "CALL：サブルーチンを呼び出します。「共有ｻﾌﾞﾙｰﾁﾝ参照」で他のシナリオから選べます。\n"
    "URL：システムが開けるものを開きます。開く前に必ずプレイヤーに確認します。";

// Returns the length of the text in the control's own count. The old selection is lost, so a
// caller that needs it must read it before.
int selectAll(const FCDialogBase& dialog, int item) {
    dialog.sendItem(item, EM_SETSEL, 0, -1);
    return reportedSelection(dialog, item).end;
}

}  // namespace

Layout MarkupTools::editingRow() {
    return row(
        row(button(Undo, "<<").disabled().on([this] { history_.undo(); }),
            button(Redo, ">>").disabled().on([this] { history_.redo(); }),
            button(Strip, "解除").on([this] { rewriteSelection(true, stripMessageMarkup); }))
            .help(paneHelp(kHistoryHelp)),
        spacer(), "選択範囲の認識",
        row(radio(CountAutomatically, "自動"), radio(CountAsReported, "TYPE-1"), radio(CountCharacters, "TYPE-2"))
            .on([this] { storeSelectionMode(); }));
}

Layout MarkupTools::styleGroup() {
    const auto tool = [](Layout field, Layout apply, const char* help) {
        return row(field.chars(kStyleChars).grow(), std::move(apply)).help(paneHelp(help));
    };
    Layout ruby = tool(edit(Ruby), button(SetRuby, "ルビ").on([this] { applyRuby(); }), kRubyHelp);
    Layout colour =
        tool(combo(Colour, {"0.標準色", "1", "2", "3", "4", "5", "6", "7.ルビ色"}),
             styleButton(SetColour, MessageStyle::Colour, [this] { return dialog_.intCbSel(Colour); }), kColourHelp);
    Layout size =
        tool(edit(Size), styleButton(SetSize, MessageStyle::Size, [this] { return dialog_.textInt(Size); }), kSizeHelp);
    Layout weight =
        tool(editCombo(Weight, {"100", "200", "300", "400.通常", "500", "600", "700.強調", "800", "900", "1000"}),
             styleButton(SetWeight, MessageStyle::Weight, [this] { return dialog_.textInt(Weight); }), kWeightHelp);
    Layout decoration = tool(combo(Decoration, {"2.実線", "4.破線", "6.■3x3", "8.■2x2"}),
                             button(SetDecoration, "設定").on([this] { applyDecoration(); }), "");
    Layout italic = styleButton(SetItalic, MessageStyle::Italic, [] { return 1; }).help(paneHelp(kItalicHelp));
    return group("文字の装飾", grid(row("読み", std::move(ruby), "色", std::move(colour)),
                                    row("サイズ", std::move(size), "太さ", std::move(weight)),
                                    row("装飾", decoration.help(""), "斜体", std::move(italic)),
                                    row(blank(), checkBox(EdgedDecoration, "装飾に縁取りを適用する"))));
}

Layout MarkupTools::linkGroup() {
    // PickTarget is off for URL, so pickLinkTarget() has only JUMP and CALL to tell apart.
    return group("リンク",
                 row(row(radio(JumpLink, "JUMP"), radio(CallLink, "CALL"), radio(UrlLink, "URL")),
                     checkBox(SharedSubroutine, "共有ｻﾌﾞﾙｰﾁﾝ参照").enabledBy(CallLink), spacer(), "ID", number(LinkId)),
                 row("リンク先", edit(LinkTarget).grow(),
                     button(PickTarget, "参照...").disabledBy(UrlLink).on([this] { pickLinkTarget(); }),
                     button(SetLink, "↑リンクを設定").on([this] { applyLink(); })))
        .help(paneHelp(kLinkHelp));
}

void MarkupTools::show() {
    dialog_.check(CountAutomatically);
    for (const SelectionMode& each : kSelectionModes) {
        if (each.mode == dialog_.project().settings().selectionMode())
            dialog_.check(each.radio);
    }
    dialog_.check(JumpLink);
    dialog_.setInt(LinkId, 0);
}

// With orAll an empty selection stands for the whole message; without it nothing is changed and
// the result is false, which callers can answer with a hint.
bool MarkupTools::rewriteSelection(bool orAll, const Rewrite& rewrite) {
    const std::optional<EditSelection> bytes =
        getEditSelection(dialog_, textItem_, dialog_.project().settings(), orAll);
    if (!bytes)
        return false;
    const FCString text = dialog_.text(textItem_);
    // The end is cut to the text and then the start to the end, so the length never goes below 0:
    // with 10 bytes, 8 to 14 becomes 8 to 10, and 12 to 14 an empty piece at 10.
    const std::size_t end = std::min<std::size_t>(bytes->end, text.size());
    const std::size_t start = std::min<std::size_t>(bytes->start, end);
    // Bytes cut the string, but the control takes positions in its own count, so the selection is
    // read a second time, before selectAll() moves it. What lies behind it does not change: of 20
    // positions with 5 to 8 selected, 12 lie behind, and if the new text has 27, the selection
    // becomes 5 to 15.
    const EditSelection selected = reportedSelection(dialog_, textItem_);
    const int behind = selectAll(dialog_, textItem_) - selected.end;

    // Must come before setText(), or undo would bring back the new text.
    history_.pushUndoText();
    const std::string_view whole = text;
    dialog_.setText(textItem_,
                    FCString(whole.substr(0, start)) + rewrite(whole.substr(start, end - start)) + whole.substr(end));
    dialog_.focusItem(textItem_);
    dialog_.sendItem(textItem_, EM_SETSEL, selected.start, selectAll(dialog_, textItem_) - behind);
    dialog_.sendItem(textItem_, EM_SCROLLCARET);
    return true;
}

// The value is fetched at each press, not when the layout is built.
Layout MarkupTools::styleButton(int id, MessageStyle style, std::function<int()> value) {
    return button(id, "設定").on([this, style, value] { applyStyle(style, value()); });
}

void MarkupTools::applyStyle(MessageStyle style, int value) {
    if (!rewriteSelection(true, [=](TextView text) { return withStyle(text, style, value); }))
        dialog_.hint("あれ？　全選択になるはずなんだけど。バグだお。plz連絡。");
}

void MarkupTools::applyRuby() {
    if (!rewriteSelection(false, [this](TextView base) { return withRuby(base, dialog_.text(Ruby)); }))
        dialog_.hint("ルビは、それを振りたい領域をメッセージ上で選択してから指定して下さい。");
}

void MarkupTools::applyDecoration() {
    // 0 means that no decoration is chosen. The list counts in twos because the next number is the
    // same decoration with an edge: "2.実線" gives 2, or 3 with the box ticked.
    if (const int kind = dialog_.intCbSel(Decoration))
        applyStyle(MessageStyle::Decoration, dialog_.isChecked(EdgedDecoration) ? kind + 1 : kind);
}

// The index 0, 1 or 2 is cast to the link kind, so the order of the buttons here must follow that
// enum. A missing target is caught first, before the text is touched or saved for undo.
void MarkupTools::applyLink() {
    const auto link = [this](TextView text) {
        const auto kind = static_cast<MessageLinkKind>(dialog_.checkedIndex({JumpLink, CallLink, UrlLink}));
        return withLink(text, kind, dialog_.textInt(LinkId), dialog_.text(LinkTarget));
    };
    if (!dialog_.hasText(LinkTarget))
        dialog_.hint("リンク指定が行われていません。");
    else if (!rewriteSelection(false, link))
        dialog_.hint("リンクしたい領域をメッセージ上で選択してから「設定」して下さい。");
}

void MarkupTools::pickLinkTarget() {
    if (dialog_.isChecked(JumpLink)) {
        pickBlockToItem(dialog_, LinkTarget);
        return;
    }
    const bool shared = dialog_.isChecked(SharedSubroutine);
    pickLabeledBlockToItem(dialog_, LinkTarget, shared ? SubroutinePlace::OtherScene : SubroutinePlace::ThisScene,
                           shared);
}

// Stores the mode at once, without waiting for OK, so the next rewrite already reads its range by
// it.
void MarkupTools::storeSelectionMode() {
    for (const SelectionMode& each : kSelectionModes) {
        if (dialog_.isChecked(each.radio))
            dialog_.project().settings().setSelectionMode(each.mode);
    }
}
