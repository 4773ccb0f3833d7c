/*
 * Provides the dialogs that start a layer move, by sequences or by end points, and the one that
 * ends an asynchronous move. Both starting dialogs edit the same LayerMove command, whose kind
 * tells them apart, and fill separate row arrays in it. Each of them describes its six rows in a
 * table of item numbers that the layout, the help, show() and collect() walk by index, so the
 * table order is also the order of the rows in the command. The ending dialog looks through the
 * scene's lines for an open move and proposes its object ID.
 */
#include "editor/dialogs/layer/move_dialogs.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/layer/layer_move.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/sequence_editor.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

// Shared by the three dialogs here as the item of the object ID.
constexpr int kObjectItem = 1539;
constexpr int kNumberChars = 6;
constexpr int kInterpolationChars = 14;  // the longest kind, "a*sqr(x)補間"
constexpr int kLayerChars = 8;
constexpr char kSequenceFolder[] = "resource\\アニメーション\\AEProjects\\";

const char kObjectHelp[] =
    "移動に利用する移動オブジェクトのIDを指定します。\n"
    "同じIDは同時に二つの移動に使えません。詳しくは help/GLOSSARY/objectID.html をご覧下さい。";
const char kLayerHelp[] =
    "移動対象のレイヤーIDを指定します。\n"
    "-1 はイベント画面を表します。\n"
    "-2 はゲームを表示しているクライアントウィンドウそのものを移動します。ウィンドウの移動は常に同期で行われるため、"
    "シーケンスが無限ループしてはいけません。他の行と組み合わせた場合は、他の行の移動が先に非同期で開始されます。";
const char kSequenceHelp[] =
    "移動シーケンスを定義します。\n"
    "【0xFF0000】通常【-1】は、シーケンスを直接入力します。編集...ボタンのエディタで、最大25個のシーケンスを定義"
    "できます。\n【0xFF0000】file【-1】は、シーケンス定義ファイルを指定します。ファイルの内容は、決定時に読み込まれて"
    "保存されます。\n【0xFF0000】file作成【-1】は、連番画像からシーケンス定義ファイルを作成します。";
const char kCreateHelp[] =
    "移動シーケンスを定義します。\n"
    "【0xFF0000】file作成【-1】を選んで作成...ボタンでシーケンス定義ファイルを書き出すと、その行は【0xFF0000】file【-"
    "1】"
    "指定に変わります。\n"
    "画像の連番は、アニメーションツールで resource\\アニメーション\\AEProjects\\ の下に、シーケンスごとに一つの"
    "フォルダを作り、その中の data\\ フォルダへPNG画像として書き出します。";

/// Where a row of a sequenced move takes its sequence from.
enum class SequenceSource { Typed, File, ToBeMade };

// Edits a move whose rows each follow a sequence, typed in or read from a file. The row's radio
// buttons choose the source, and that choice decides the caption and the action of the row's edit
// button and how collectRow() reads the text field.
class SequenceMoveDialog : public CommandDialog<LayerMove> {
public:
    explicit SequenceMoveDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの移動設定") {}

private:
    struct RowItems {
        // In the first row check is kNoItem: that row has no switch and counts as in use at all
        // times.
        int check, layer, pick, sequence, edit, typed, file, toBeMade;

        // The order must match the enumerators of SequenceSource, because sourceOf() and
        // setSource() convert between the position in this list and the enumerator by a plain
        // cast.
        ItemIds sources() const { return {typed, file, toBeMade}; }
    };
    static constexpr RowItems kRows[] = {
        {kNoItem, 1478, 1625, 1271, 1636, 1586, 1587, 1588}, {1079, 1479, 1646, 1272, 1647, 1589, 1590, 1591},
        {1080, 1480, 1648, 1273, 1649, 1592, 1593, 1594},    {1081, 1481, 1650, 1274, 1651, 1595, 1597, 1598},
        {1082, 1482, 1652, 1275, 1626, 1599, 1600, 1601},    {1083, 1483, 1627, 1276, 1628, 1602, 1603, 1604},
    };
    // Indexed by SequenceSource, so the captions stand in the order Typed, File, ToBeMade.
    static constexpr const char* kEditLabels[] = {"編集...", "指定...", "作成..."};
    static constexpr int kSequenceChars = 40;

    Layout layout() override {
        // The reference into the static table is good for building the row; the handlers inside
        // capture their own copy of the items.
        const auto makeRow = [this](int index) {
            const RowItems& items = kRows[index];
            Layout sources =
                row(radio(items.typed, "通常"), radio(items.file, "file"), radio(items.toBeMade, "file作成"));
            return row(rowSwitch(items.check),
                       switchedCell(layerField(*this, number(items.layer).chars(kNumberChars).needsNumbers(),
                                               items.layer, items.pick, &view()),
                                    items.check),
                       switchedCell(edit(items.sequence).chars(kSequenceChars).grow(), items.check),
                       switchedCell(button(items.edit, kEditLabels[0]).on([this, items] { editSequence(items); }),
                                    items.check),
                       switchedCell(std::move(sources.on([this, items] { labelEditButton(items); })), items.check));
        };
        return column(
            row("ObjectID", objectIdField(kObjectItem, CMD_ENTERMOVE)).needsNumbers(),
            repeatedRows(std::ssize(kRows), makeRow,
                         row(blank(), "レイヤーID", "移動シーケンス／ファイル名", blank(), "通常 /file /file作成")),
            eLineRadios());
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        // Sorts the items of all rows into groups that share one help text. The radio button for
        // making a file goes with the switches and the e-line buttons, not with the other two
        // sources.
        std::vector<int> layers, sequences, others;
        for (const RowItems& items : kRows) {
            layers.insert(layers.end(), {items.layer, items.pick});
            sequences.insert(sequences.end(), {items.sequence, items.edit, items.typed, items.file});
            others.push_back(items.toBeMade);
            // The first row has no switch, so there is no item to attach help to.
            if (items.check != kNoItem)
                others.push_back(items.check);
        }
        others.insert(others.end(), std::begin(kELineRadios), std::end(kELineRadios));
        return {{{kObjectItem}, paneHelp(kObjectHelp)},
                {layers, paneHelp(kLayerHelp)},
                {sequences, paneHelp(kSequenceHelp)},
                {others, paneHelp(kCreateHelp)}};
    }

    // Sets the kind from the start, since a LayerMove can also hold a move by end points.
    LayerMove initial() override { return {.kind = LayerMove::Kind::Sequence}; }

    void show(const LayerMove& command) override {
        initPositionRadios(*this, param().line);
        setInt(kObjectItem, command.objectId);
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            const RowItems& items = kRows[i];
            const LayerMove::SequenceRow& row = command.sequences[i];
            const FCString& file = command.sequenceFiles[i];
            // On an existing line the first row is shown even if its layer reads as unused,
            // because it cannot be switched off. The other rows appear only when in use, and a new
            // line starts with all of them blank.
            const bool shown = !isNewLine() && (i == 0 || row.inUse());
            if (shown) {
                check(items.check);
                setInt(items.layer, row.layer);
                // For a row from a file the command holds both the name and the sequence read from
                // it. The name is shown, and collectRow() reads the file again on OK.
                setText(items.sequence, file.empty() ? row.sequence : file);
            }
            // Runs for blank rows too, so that each row has one radio button chosen and a caption
            // that fits it.
            setSource(items, shown && !file.empty() ? SequenceSource::File : SequenceSource::Typed);
        }
        checkPositionRadio(*this, command.eLine);
    }

    // Tells whether the row is switched on in the dialog. SequenceRow::inUse() is a different
    // question: whether the stored layer number marks a row that counts.
    bool inUse(const RowItems& items) const { return items.check == kNoItem || isChecked(items.check); }
    SequenceSource sourceOf(const RowItems& items) const {
        // With no radio button checked the index is raised to 0, which is Typed.
        return static_cast<SequenceSource>(std::max(checkedIndex(items.sources()), 0));
    }
    // Sets the caption itself, so that it is right whether or not checking a button from code runs
    // the row's handler.
    void setSource(const RowItems& items, SequenceSource source) {
        checkIndex(static_cast<int>(source), items.sources());
        labelEditButton(items);
    }
    void labelEditButton(const RowItems& items) { setText(items.edit, kEditLabels[static_cast<int>(sourceOf(items))]); }

    // Acts on the source chosen at the moment of the click. Each action works on the same text
    // field, which holds a sequence or a file name depending on the radio buttons.
    void editSequence(const RowItems& items) {
        switch (sourceOf(items)) {
            case SequenceSource::ToBeMade:
                // Only a successful creation moves the row on to File. After a failure it stays at
                // ToBeMade, which collect() refuses for a row in use.
                if (makeSequenceToItem(*this, items.sequence))
                    setSource(items, SequenceSource::File);
                break;
            case SequenceSource::File:
                browseFileToItem(*this, items.sequence,
                                 {"シーケンス定義ファイルの指定",
                                  "シーケンス定義ファイル,*.seq;*.txt,全てのファイル,*.*", "", PathBase::Project},
                                 kSequenceFolder);
                break;
            case SequenceSource::Typed: editSequenceToItem(*this, items.sequence); break;
        }
    }

    Refusal collect(LayerMove& command) override {
        // The first row must be complete because it has no switch. The other rows are checked in
        // collectRow(), where an unchecked one is passed over.
        if (!hasText(kRows[0].layer))
            return {"レイヤー番号を指定してください", kRows[0].layer};
        if (!hasText(kRows[0].sequence))
            return {"移動シーケンスを入力してください", kRows[0].sequence};
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return "e-line を設定してください";
        // Checked for all rows before any row is collected. A row that is switched off may stay at
        // ToBeMade, since nothing is read from it.
        for (const RowItems& items : kRows)
            if (inUse(items) && sourceOf(items) == SequenceSource::ToBeMade)
                return {
                    "file作成モードが指定されている項目があります。ファイル名またはシーケンス指定を選択して下さい。",
                    items.sequence};
        command.kind = LayerMove::Kind::Sequence;
        command.objectId = textInt(kObjectItem);
        // Stops at the first refusal, by which time the rows before it have already been written
        // into the command.
        for (std::size_t i = 0; i < std::size(kRows); ++i)
            if (Refusal refusal = collectRow(kRows[i], command.sequences[i], command.sequenceFiles[i]))
                return refusal;
        return {};
    }

    // Fills one row and its file name from the items. A switched-off row ends up with the unused
    // layer and both texts empty, so nothing from an earlier edit survives.
    Refusal collectRow(const RowItems& items, LayerMove::SequenceRow& row, FCString& file) const {
        row.layer = inUse(items) ? textInt(items.layer) : LayerMove::kUnused;
        row.sequence.clear();
        file.clear();
        // A lower layer would read back as a row not in use.
        if (inUse(items) && !row.inUse())
            return {"レイヤー番号には、-2（WIN）、-1（EV）または 0 以上を指定して下さい。", items.layer};
        // Reached with an unused layer only when the row is switched off, as a row in use with
        // such a layer was refused just above.
        if (!row.inUse())
            return {};
        if (sourceOf(items) == SequenceSource::Typed) {
            row.sequence = text(items.sequence);
            // The line marks a row without a sequence by "*".
            if (row.sequence == field::kNone)
                return {"移動シーケンスに * だけを指定することはできません。* は、シーケンスの無い印です。",
                        items.sequence};
            return {};
        }
        // The name as typed is kept for the next edit; the absolute path serves only to find and
        // load the file.
        file = text(items.sequence);
        // An empty name names no file, though the project's folder exists.
        const FCString path = file.empty() ? FCString() : project().paths().toAbsolutePath(PathBase::Project, file);
        if (!isFile(path))
            return {concatenate("ファイル名と指定指定されている、\n", file, "が見つかりません。"), items.sequence};
        // The file's line breaks mean nothing, and a line holds none.
        row.sequence.loadFile(path);
        // The pair must go first: "a", CR LF, "b" becomes "ab", whereas removing the single LF
        // first would leave the CR behind.
        row.sequence.replace("\r\n", "");
        row.sequence.replace("\n", "");
        return {};
    }
};

// Edits a move of up to six layers to end points, with one time for all of them and an
// interpolation for each row. Layers and coordinates are handled as text, not numbers, because the
// fields also accept formulas.
class EnterMoveDialog : public CommandDialog<LayerMove> {
public:
    explicit EnterMoveDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの移動設定") {}

private:
    enum Item { Time = 1271, Asynchronous = 1078, Relative = 1084 };
    struct RowItems {
        int check, layer, pick, x, y, take, send, interpolation;

        // An end point has no size, so only the x and y items are named.
        RectItems end() const { return {x, y}; }
    };
    static constexpr RowItems kRows[] = {
        {kNoItem, 1478, 1625, 1272, 1273, 1435, 1668, 1146}, {1079, 1479, 1636, 1274, 1275, 1437, 1670, 1147},
        {1080, 1480, 1646, 1276, 1277, 1438, 1671, 1148},    {1081, 1481, 1647, 1278, 1279, 1439, 1672, 1149},
        {1082, 1482, 1648, 1280, 1281, 1440, 1673, 1150},    {1083, 1483, 1649, 1282, 1283, 1441, 1674, 1151},
    };
    static constexpr unsigned kPositionFlags = position_tool::GrabScreen | position_tool::LockAspect;

    Layout layout() override {
        const auto makeRow = [this](int index) {
            const RowItems& items = kRows[index];
            // The row index serves as the request number, and sendRow() starts the tool with the
            // same index, so the buttons and the request refer to the same row.
            const PositionButtons buttons{.take = items.take, .send = items.send, .requestId = index};
            return row(
                rowSwitch(items.check),
                switchedCell(layerField(*this, edit(items.layer).chars(kLayerChars), items.layer, items.pick, &view()),
                             items.check),
                switchedCell(row(edit(items.x).chars(kLayerChars), edit(items.y).chars(kLayerChars),
                                 positionButtons(
                                     *this, items.end(), [this, index] { sendRow(index); }, buttons)),
                             items.check),
                switchedCell(combo(items.interpolation).chars(kInterpolationChars), items.check));
        };
        return column(
            row(group("ObjectID", objectIdField(kObjectItem, CMD_ENTERMOVE)),
                group("時間", row(number(Time).chars(kNumberChars), "ms")),
                group("option", row(checkBox(Asynchronous, "非同期動作"), checkBox(Relative, "相対座標指定")))),
            repeatedRows(std::ssize(kRows), makeRow, row(blank(), "レイヤーID(式可)", "終点座標(式可)", "移動加速")),
            eLineRadios());
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<int> layers, ends, interpolations;
        for (const RowItems& items : kRows) {
            layers.insert(layers.end(), {items.layer, items.pick});
            ends.insert(ends.end(), {items.x, items.y, items.take, items.send});
            interpolations.push_back(items.interpolation);
        }
        return {
            {{Asynchronous, Relative},
             paneHelp("【0xFF0000】非同期動作【-1】を指定すると、移動を開始してすぐに次の行へ進みます。終了は移動の終了"
                      "コマンドで行います。\n【0xFF0000】相対座標指定【-1】を指定すると、終点はレイヤーの現在位置からの"
                      "相対座標になります。")},
            {interpolations, paneHelp("移動中の補完方法を指定します。\n補完方法については、help/GLOSSARY/"
                                      "format.calc.html をご覧下さい。")},
            {{kObjectItem, Time},
             paneHelp("移動に利用する移動オブジェクトのIDと、移動にかける時間をms単位で指定します。\n"
                      "オブジェクトIDについては help/GLOSSARY/objectID.html をご覧下さい。")},
            {ends, paneHelp("移動の終点を指定します。レイヤーは指定の時間で終点に到達します。\n"
                            "相対座標指定の場合は現在位置からの相対になります。R1000等のレジスタ表記による計算式も"
                            "利用できます。")},
            {layers, paneHelp("移動対象のレイヤーIDを指定します。\nR1000等の【0xFF0000】レジスタ表記による計算式も利用"
                              "【-1】できます。")},
        };
    }

    void show(const LayerMove& command) override {
        initPositionRadios(*this, param().line);
        hint("間接参照を利用した場合<POS/POS>の利用は行わないでください。");
        setInt(kObjectItem, command.objectId);
        for (const RowItems& items : kRows) {
            // Done for every row before the return for a new line, so rows that showRow() skips
            // still have a list with its first entry selected.
            fillInterpolationCombo(*this, items.interpolation);
            selectStoredIndex(*this, items.interpolation, 0);
        }
        if (isNewLine())
            return;
        setInt(Time, command.time);
        check(Asynchronous, command.kind == LayerMove::Kind::Asynchronous);
        check(Relative, command.relative);
        for (std::size_t i = 0; i < std::size(kRows); ++i)
            showRow(kRows[i], command.points[i]);
        checkPositionRadio(*this, command.eLine);
    }

    void showRow(const RowItems& items, const LayerMove::PointRow& row) {
        // Leaves an unused row's switch off and its fields untouched.
        if (!row.used)
            return;
        check(items.check);
        setText(items.layer, row.layer);
        setText(items.x, row.x);
        setText(items.y, row.y);
        selectStoredIndex(*this, items.interpolation, row.interpolation);
    }

    /// On the picture of a character's layer; other layers have none, and nothing is started for them.
    void sendRow(int index) {
        const RowItems& items = kRows[index];
        if (!hasText(items.layer)) {
            hint("レイヤーIDを指定して下さい。");
            return;
        }
        const LayerImage image = characterLayerImage(project(), sceneLines(), textInt(items.layer), lineIndex());
        if (!image.rect)
            return;
        // Each axis falls back on its own: with x typed as 100 and y empty, editing starts at 100
        // and the layer's top edge.
        const int x = hasText(items.x) ? textInt(items.x) : image.rect->left;
        const int y = hasText(items.y) ? textInt(items.y) : image.rect->top;
        startRuzedEditing(*this, index,
                          {x, y, image.rect->width(), image.rect->height(), image.path, {}, kPositionFlags});
    }

    Refusal collect(LayerMove& command) override {
        if (!hasText(kRows[0].layer))
            return {"レイヤーIDを指定して下さい。", kRows[0].layer};
        command.eLine = readPositionRadios(*this);
        const bool asynchronous = isChecked(Asynchronous);
        // Only an asynchronous move requires an e-line here; a synchronous one is stored without
        // it. The sequence dialog requires one for every move.
        if (asynchronous && command.eLine == kNoELine)
            return kNoELineMessage;
        command.kind = asynchronous ? LayerMove::Kind::Asynchronous : LayerMove::Kind::Synchronous;
        command.objectId = textInt(kObjectItem);
        command.time = textInt(Time);
        command.relative = isChecked(Relative);
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            const RowItems& items = kRows[i];
            // The first row counts without a switch, as in the sequence dialog.
            const bool used = items.check == kNoItem || isChecked(items.check);
            // The line marks a row that is not in use by the layer "-1", and would read it back so.
            if (used && text(items.layer) == LayerMove::PointRow::kUnusedText)
                return {"レイヤーIDに -1 は使えません。-1 は、使わない行の印です。", items.layer};
            // The texts are stored as typed, so a formula with R1000 is not reduced to a number. A
            // switched-off row is replaced by a default one, which drops its earlier contents.
            command.points[i] = used ? LayerMove::PointRow{text(items.layer), text(items.x), text(items.y),
                                                           std::max(cbCurSel(items.interpolation), 0), true}
                                     : LayerMove::PointRow();
        }
        return {};
    }
};

// Ends an asynchronous move by its object ID and can wait until the move has finished.
class LeaveMoveDialog : public CommandDialog<LeaveMove> {
public:
    explicit LeaveMoveDialog(CommandEditParam& param) : CommandDialog(param, "移動の終了") {}

private:
    enum Item { Waits = 1078 };

    Layout layout() override {
        return column(group("ObjectID", number(kObjectItem).chars(kNumberChars)),
                      group("option", checkBox(Waits, "移動が終わるのを待つ")));
    }
    Layout closingRow() override { return okCancel("決定", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{kObjectItem, Waits},
             paneHelp("終了させる非同期移動のオブジェクトIDを指定します。\n終了するのを待ちたい場合は、「【0xFF0000】"
                      "移動が終わるのを待つ【-1】」にチェックを入れて下さい。\nStagoraで使用できるオブジェクトIDの"
                      "詳細は( help/GLOSSARY/objectID.html )をご覧下さい。")}};
    }

    // Proposes the ID of the move found open at this line, or 0 when there is none.
    LeaveMove initial() override { return {openMoveId(sceneLines(), lineIndex()).value_or(0)}; }

    void show(const LeaveMove& command) override {
        // The search is repeated here because a proposed 0 could be a real ID or the substitute
        // for none, and the command alone cannot tell which.
        if (isNewLine() && !openMoveId(sceneLines(), lineIndex()))
            hint("WARN! 対応する移動開始が見つからない");
        setInt(kObjectItem, command.objectId);
        check(Waits, command.waits);
    }

    Refusal collect(LeaveMove& command) override {
        // An empty field is refused, so that it is not taken for an ID.
        if (!hasText(kObjectItem))
            return Refusal::field(kObjectItem);
        command = {textInt(kObjectItem), isChecked(Waits)};
        return {};
    }
};

}  // namespace

int runSequenceMoveDialog(CommandEditParam& param) {
    // The temporary dialog lives until run() has returned, so the handlers that captured its this
    // pointer can use it for as long as the dialog runs.
    return SequenceMoveDialog(param).run();
}

int runEnterMoveDialog(CommandEditParam& param) {
    return EnterMoveDialog(param).run();
}

int runLeaveMoveDialog(CommandEditParam& param) {
    return LeaveMoveDialog(param).run();
}
