/*
 * Edits the command that prepares an evaporation, using a main dialog with twelve item rows and a
 * second dialog for a single item. A row holds its item as text, and that text is what passes
 * between the parts: the item dialog, the two bulk changes and the final check all go through
 * Item::parse and Item::text. The item dialog changes a string lent by editItem, which copies it
 * back to the row after OK. On OK in the main dialog, collect checks the rows before it stores
 * them in the command.
 */
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/model/commands/effect/evaporation.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

namespace {

using Item = PrepareEvaporation::Item;

// The position in this list is the stored mode: onInit and store cast between the combo index and
// Item::Mode, so the order must match that enum.
constexpr const char* kModes[] = {"0.simple", "1.pattern", "2.anime"};

/// One item of an evaporation; edits its text in place.
class EvaporationItemDialog : public EditorDialog {
public:
    // The text is held by reference, so the caller's string must outlive the dialog. It is left
    // unchanged unless store succeeds.
    EvaporationItemDialog(EditorHost& host, FCString& text)
        : EditorDialog(host, "Evaporationアイテムの設定"), text_(text) {}

private:
    enum Control {
        Id = 1270,
        Layer = 1271,
        PickLayer = 1625,
        TransparentColour = 1274,
        Opacity = 1275,
        Additive = 1079,
        Mode = 1146,
        FirstPattern = 1276,
        Sequence = 1277,
        // The first of seven consecutive ids, 1278 to 1284. The next one, 1285, already belongs to
        // kArea, so an eighth time would need other ids.
        FirstTime = 1278,
    };
    // A place has no size, so just the ids of x and y are given.
    static constexpr RectItems kFirstPlace{1272, 1273};
    static constexpr RectItems kArea{1285, 1286, 1287, 1288};
    static constexpr RectItems kExcluded{1289, 1290, 1291, 1292};
    // The captions are matched by position with the times arrays in onInit and store; the three
    // must keep the same order and length.
    static constexpr const char* kTimes[] = {"unitTime", "start", "fadeIn", "show", "fadeOut", "interval", "showFluc"};

    Layout layout() override {
        constexpr char kIdentityHelp[] =
            "itemIDは行の番号です。layerIDはアイテムのレイヤーで、パターンひとつの大きさで作られます。初期表示位置が"
            "表示領域の外なら、位置は自動で選ばれます。透明色はパレット番号で、-2は透明色なし、-1は左上の点の色です。"
            "fadeは0-16の不透明度です。itemModeのsimpleは常に初期PTNを、patternは現れるたびにシーケンスの次のパター"
            "ンを、animeは単位時間ごとにシーケンスの次のパターンを表示します。";
        Layout times = grid();
        for (int i = 0; i < std::ssize(kTimes); ++i)
            times.add(row(kTimes[i], number(FirstTime + i)));
        // The sequence edit is live for the modes pattern and anime, whose index is above 0. That
        // is the same condition under which store demands a sequence.
        return column(
            form("itemID", edit(Id).readOnly().chars(6), "layerID", layerField(*this, Layer, PickLayer, nullptr),
                 "初期表示位置(x,y)", row(number(kFirstPlace.x), number(kFirstPlace.y)), "透明色",
                 number(TransparentColour), "fade(0-16)", number(Opacity), "option", checkBox(Additive, "加算合成"),
                 "itemMode", combo(Mode).chars(12), "初期PTN", number(FirstPattern), "アニメーションシーケンス設定",
                 edit(Sequence).grow().enabledIf([this] { return cbCurSel(Mode) > 0; }))
                .help(kIdentityHelp),
            group("時間(ms)", std::move(times))
                .help("unitTimeはシーケンスの１コマの時間、startは効果の開始から最初に表示するまでの時間、fadeIn、"
                      "show、fadeOutは現れる、表示し続ける、消える時間、intervalは次に現れるまでの時間です。showFluc"
                      "までの乱数がshowに加えられます。"),
            column(group("表示領域(x, y, w, h)", areaRow(kArea, {1435, 1668, 0})),
                   group("表示除外領域(x, y, w, h)", areaRow(kExcluded, {1437, 1670, 1})))
                .help("表示領域はパターンの左上が置かれる範囲で、現れるたびにその中のランダムな位置になります。表示"
                      "除外領域には表示されません。"));
    }

    Layout areaRow(const RectItems& items, const PositionButtons& buttons) {
        return row(number(items.x), number(items.y), number(items.width), number(items.height),
                   positionButtons(*this, items, {}, buttons));
    }

    void place() override { center(); }

    // Fills the fields from the text. The modes are added and the first selected before the early
    // return, so an empty item also starts with a valid mode.
    void onInit() override {
        for (const char* mode : kModes)
            addCbString(Mode, mode);
        setCbCurSel(Mode, 0);
        const Item item = Item::parse(text_);
        // A negative id marks a row without an item. Its number is then taken from field 1 of the
        // text, and the rest stays blank for the author to fill in.
        if (item.id < 0) {
            setText(Id, Fields(text_, ";").view(1));
            return;
        }
        setInt(Id, item.id);
        check(Additive, item.additive);
        setInt(Layer, item.layer);
        kFirstPlace.write(*this, {item.firstPlace.x, item.firstPlace.y});
        setInt(TransparentColour, item.transparentColour);
        setInt(Opacity, item.opacity);
        const int mode = static_cast<int>(item.mode);
        // A stored mode outside 0 to 2 has no entry in the combo and is shown as simple.
        setCbCurSel(Mode, mode >= 0 && mode < std::ssize(kModes) ? mode : 0);
        setInt(FirstPattern, item.firstPattern);
        // A simple item is stored with -1 as its sequence, a placeholder that is kept out of the
        // edit.
        if (item.mode != Item::Mode::Simple)
            setText(Sequence, item.sequence);
        const int times[] = {item.frameTime,   item.delay,    item.fadeInTime,    item.showTime,
                             item.fadeOutTime, item.interval, item.showTimeJitter};
        for (int i = 0; i < std::ssize(times); ++i)
            setInt(FirstTime + i, times[i]);
        kArea.write(*this, item.area);
        kExcluded.write(*this, item.excludedArea);
    }

    Refusal accept() override {
        return readingNumbers([this] { return store(); });
    }

    // Builds a new item from the fields and writes it out as text. The missing sequence is refused
    // first, before text_ is touched, so after a refusal the caller's string still holds the old
    // item.
    Refusal store() {
        const int mode = cbCurSel(Mode);
        if (mode > 0 && !hasText(Sequence))
            return {"指定されたモードにはシーケンス設定が必要です。", Sequence};
        Item item;
        // Bits of the options that mean nothing here stay as the item had them.
        if (const Item shown = Item::parse(text_); shown.used())
            item.otherOptions = shown.otherOptions;
        item.id = textInt(Id);
        item.additive = isChecked(Additive);
        item.layer = textInt(Layer);
        // The reader returns a whole area; x and y are the parts used here.
        const StoredArea place = kFirstPlace.read(*this);
        item.firstPlace = {place.x, place.y};
        item.transparentColour = textInt(TransparentColour);
        item.opacity = textInt(Opacity);
        item.mode = static_cast<Item::Mode>(mode);
        item.firstPattern = textInt(FirstPattern);
        // The sequence edit is ignored for a simple item, even if something was typed before the
        // mode was changed back.
        item.sequence = mode > 0 ? text(Sequence) : FCString("-1");
        int* times[] = {&item.frameTime,   &item.delay,    &item.fadeInTime,    &item.showTime,
                        &item.fadeOutTime, &item.interval, &item.showTimeJitter};
        for (int i = 0; i < std::ssize(times); ++i)
            *times[i] = textInt(FirstTime + i);
        item.area = kArea.read(*this);
        item.excludedArea = kExcluded.read(*this);
        // Replaced last, because the options carried over above are parsed from the old text.
        text_ = item.text();
        return {};
    }

    FCString& text_;
};

constexpr int kRows = PrepareEvaporation::kItems;
/// Row 0 has no check box: the first item is always there.
constexpr int kRowUse[kRows] = {kNoItem, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090};
// The id of row 0's edit; row n has kRowText + n, so twelve rows take 1272 to 1283. The check
// boxes and buttons are looked up in tables instead, as their ids are not all consecutive.
constexpr int kRowText = 1272;
constexpr int kRowButtons[kRows] = {1636, 1646, 1647, 1648, 1649, 1650, 1651, 1652, 1626, 1627, 1628, 1629};

class PrepareEvaporationDialog : public CommandDialog<PrepareEvaporation> {
public:
    explicit PrepareEvaporationDialog(CommandEditParam& param) : CommandDialog(param, "evaporationの準備") {}

private:
    enum Control {
        ObjectId = 1539,
        Pattern = 1270,
        PickPattern = 1625,
        PatternCount = 1271,
        SeedsRandom = 1078,
        Renumber = 1052,
        CopyAreas = 1053,
    };

    Layout layout() override {
        acceptOnlyFileNames(*this, {Pattern}, "zup", "zupファイル以外はドロップできません");
        // Builds one row. Its handler copies n, since the parameter is gone by the time the button
        // is pressed. Row 0 gets a plain number as its label, the others a check box that enables
        // the edit and the button.
        const auto itemRow = [this](int n) {
            Layout content = row(edit(kRowText + n).chars(60).grow(),
                                 button(kRowButtons[n], "設定...").on([this, n] { editItem(n); }));
            if (kRowUse[n] == kNoItem)
                return row(label(FCString().appendInt(n)), std::move(content));
            return row(checkBox(kRowUse[n], FCString().appendInt(n)), std::move(content).enabledBy(kRowUse[n]));
        };
        return column(
            form("objectID",
                 objectIdField(ObjectId, PrepareEvaporation::kType)
                     .help("EVAPORATIONを実行するオブジェクトのIDを指定します。"),
                 "パターンファイル名",
                 fileField(
                     *this, Pattern, PickPattern,
                     {"パターン画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\"})
                     .help("パターン画像は、同じ大きさのパターンを横に並べたものです。マスクのある画像では、アイテムの"
                           "レイヤーに17色のマスクが付きます。加算合成のレイヤーにはマスクのない画像を使います。"),
                 "パターン数", number(PatternCount)),
            checkBox(SeedsRandom, "乱数を初期化する")
                .help("乱数の初期化は時間がかかり、乱数はすべてのEVAPORATIONで共有されるので、最初のひとつだけで"
                      "初期化します。"),
            row(button(Renumber, "ID/LID一括設定").on([this] { renumber(); }),
                button(CopyAreas, "領域一括設定").on([this] { copyAreas(); }))
                .help("ID/LID一括設定：itemIDを最上段から0,1,2...と、LIDを最上段のLIDから連番で設定します。\n"
                      "領域一括設定：itemID:0の表示領域と非表示領域を他のアイテムにコピーします。"),
            group("アイテム設定", repeatedRows(kRows, itemRow))
                .help("アイテムはEVAPORATIONの単位で、ひとつのレイヤーに表示されます。設定...で編集して下さい。"),
            eLineRadios());
    }

    /// Row n's text with its own item id, as the item dialog gets it.
    FCString rowItem(int n) const {
        // The edit can be typed in directly, so the text may open with another id than the row's
        // number.
        const FCString stored = text(kRowText + n);
        if (stored.empty())
            return Item::emptyRow(n);
        const std::string_view view = stored.view();
        if (parseInt(view) == n)
            return stored;
        const std::size_t rest = view.find(';');
        // Swaps the leading number and keeps the rest from the first semicolon on: in row 5, a
        // text starting "3;" comes back starting "5;". Without a semicolon, the row number is all
        // that remains.
        return FCString().appendInt(n).append(rest == std::string_view::npos ? std::string_view() : view.substr(rest));
    }

    // Works on a copy, so cancelling the item dialog leaves the row as it was.
    void editItem(int n) {
        FCString item = rowItem(n);
        if (EvaporationItemDialog(host(), item).doModal(hwnd) == IDOK && !item.empty())
            setText(kRowText + n, item);
    }

    /// The checked rows 1-11 that hold an item, rewritten from row 0's after the author agrees.
    void rewriteRows(const char* question, const char* caption, void (*change)(Item& item, const Item& first, int n)) {
        // Row 0 is the source of both bulk changes, so without an item there they stop with a hint
        // before asking anything.
        if (!hasText(kRowText) || parseInt(text(kRowText)) == -1) {
            hint("itemID:0のオブジェクトを定義しなければ利用できません。");
            return;
        }
        if (!askYesNo(hwnd, question, caption))
            return;
        // Parsed once ahead of the loop, which starts at row 1 and so never rewrites its own
        // source.
        const Item first = Item::parse(text(kRowText));
        for (int n = 1; n < kRows; ++n) {
            // Unticked rows and rows that open with a negative id are left as they are.
            if (!isChecked(kRowUse[n]) || parseInt(text(kRowText + n)) < 0)
                continue;
            Item item = Item::parse(text(kRowText + n));
            change(item, first, n);
            setText(kRowText + n, item.text());
        }
    }

    // Numbers by row and not by count, so skipped rows leave gaps: if row 0 is on layer 10, row 3
    // gets id 3 and layer 13 even when row 2 is unticked.
    void renumber() {
        rewriteRows(
            "itemID/LIDを再配置しますか？\n\nitemIDは最上段を０として+1の連番で設定されます。\nLIDは、最上段に指定"
            "されているLIDから連番で設定されます。",
            "itemID / LID の一括設定", [](Item& item, const Item& first, int n) {
                item.id = n;
                item.layer = first.layer + n;
            });
    }

    // Overwrites both areas of the other rows with those of row 0; the remaining parts of the
    // items are kept.
    void copyAreas() {
        rewriteRows("itemID:０で指定されている領域（表示領域/非表示領域）を、他のアイテムにコピーしますか？",
                    "領域の一括設定", [](Item& item, const Item& first, int) {
                        item.area = first.area;
                        item.excludedArea = first.excludedArea;
                    });
    }

    // A new line gets its e-line radios and object id, then returns with the rest blank. For a
    // stored line, the rows in use are ticked and filled, and the unused ones stay empty.
    void show(const PrepareEvaporation& command) override {
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        setInt(ObjectId, command.objectId);
        if (isNewLine())
            return;
        check(SeedsRandom, command.seedsRandom);
        setText(Pattern, command.patternFile);
        setInt(PatternCount, command.patternCount);
        for (int n = 0; n < kRows; ++n) {
            const Item& item = command.items[n];
            if (!item.used())
                continue;
            if (kRowUse[n] != kNoItem)
                check(kRowUse[n]);
            setText(kRowText + n, item.text());
        }
    }

    // Checks the required fields, then the e-line, then the rows from the top, and stops at the
    // first refusal. The remaining members are stored once all of that has passed.
    Refusal collect(PrepareEvaporation& command) override {
        if (!hasText(ObjectId))
            return {"objectIDを設定してください", ObjectId};
        if (!hasText(Pattern))
            return {"パターンファイルを指定して下さい。", Pattern};
        if (!hasText(PatternCount))
            return {"パターン数を指定して下さい。", PatternCount};
        if (!hasText(kRowText))
            return {"最低ひとつはアイテムを設定しなければなりません。", kRowText};
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return kNoELineMessage;
        for (int n = 0; n < kRows; ++n) {
            if (Refusal wrong = refuseRow(n))
                return wrong;
        }
        command.objectId = textInt(ObjectId);
        command.patternFile = text(Pattern);
        command.patternCount = textInt(PatternCount);
        command.seedsRandom = isChecked(SeedsRandom);
        // An unticked row is stored as an empty item, so text left in its edit is dropped on OK.
        for (int n = 0; n < kRows; ++n)
            command.items[n] = rowUsed(n) ? Item::parse(text(kRowText + n)) : Item();
        return {};
    }

    // Row 0 counts as used although it has no box; the kNoItem test comes first so that no control
    // is asked for it.
    bool rowUsed(int n) const { return kRowUse[n] == kNoItem || isChecked(kRowUse[n]); }

    /// A used row must hold an item as the line writes it, which is what it opens with again: a part missing or left
    /// over, or a number that is read otherwise ("8x" as 8), would come back changed.
    Refusal refuseRow(int n) const {
        if (!rowUsed(n))
            return {};
        const FCString typed = text(kRowText + n);
        const Item item = Item::parse(typed);
        // Tested before the id, so a blank row gets the message that asks for an item and not the
        // one about its id.
        if (typed.empty())
            return {
                FCString::format("アイテム%dを設定...で設定して下さい。使わない場合は、チェックを外して下さい。", n),
                kRowText + n};
        // An item whose id is below 0 reads back as an empty row.
        if (!item.used())
            return {FCString::format("アイテム%dのitemIDには、0 以上を指定して下さい。", n), kRowText + n};
        if (item.text() != typed)
            return {FCString::format("アイテム%dの指定が正しくありません。設定...で編集して下さい。", n), kRowText + n};
        return {};
    }
};

}  // namespace

int runPrepareEvaporationDialog(CommandEditParam& param) {
    return runDialog<PrepareEvaporationDialog>(param);
}
