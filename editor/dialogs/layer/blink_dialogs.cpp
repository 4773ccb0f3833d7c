/*
 * Edits the commands that start and end two layer effects, blinking and fading, with one dialog
 * per command. Each dialog describes its controls in layout(), fills them from the command in
 * show() and writes them back in collect(), which returns an empty Refusal when the input is
 * accepted. The two starting dialogs handle several layers, one per row: the static table kRows
 * holds the item ids, and its entry i belongs to command.rows[i]. Row 0 has no switch and counts
 * as used; a further row counts while its box is checked.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/blink.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

namespace {

// All four dialogs use this id for the object ID, so no other control in them may take the same
// number.
constexpr int kObjectItem = 1539;
constexpr int kTimeChars = 6;

const char kObjectHelp[] =
    "移動に利用する移動オブジェクトのIDを指定します。\n"
    "同じIDを指定した終了コマンドで、効果を終了します。詳しくは用語集の objectID.html をご覧下さい。";
const char kOpacityFormat[] = "0が透明、16が不透明です。詳しくは用語集の format.fade.html をご覧下さい。";

// Serves opacities as well as times, so the number columns of a row share one width.
Layout timeEdit(int item) {
    return number(item).chars(kTimeChars);
}

// Lets up to four layers blink under one object ID, each with its own opacities, times and delay.
// Differing delays keep layers from blinking in step.
class EnterBlinkDialog : public CommandDialog<EnterBlink> {
public:
    explicit EnterBlinkDialog(CommandEditParam& param) : CommandDialog(param, "BLINKの設定") {}

private:
    // This order differs from that of EnterBlink::Row, which starts with the layer and ends with
    // the delay. showRow() and collect() therefore pair items and values one by one; neither list
    // can be copied onto the other by position.
    struct RowItems {
        int check, layer, pick, delay, shown, erased, showTime, fadeIn, eraseTime, fadeOut;
    };
    // Row 0 carries kNoItem in place of a switch. The ids follow no single sequence, so a new row
    // needs all ten written out. show() and collect() index this table up to command.rows.size(),
    // so it must have at least as many entries as the command has rows.
    static constexpr RowItems kRows[] = {
        {kNoItem, 1478, 1625, 1288, 1270, 1271, 1273, 1272, 1275, 1274},
        {1079, 1479, 1636, 1289, 1276, 1277, 1279, 1278, 1281, 1280},
        {1080, 1480, 1646, 1290, 1282, 1283, 1285, 1284, 1287, 1286},
        {1081, 1481, 1647, 1291, 1292, 1293, 1294, 1295, 1296, 1297},
    };

    Layout layout() override {
        // Builds six cells, to match the six headings passed to repeatedRows() below. That is why
        // the two opacities share a cell, and each duration shares one with its fade time.
        const auto makeRow = [this](int index) {
            const RowItems& items = kRows[index];
            return row(rowSwitch(items.check),
                       switchedCell(layerField(*this, items.layer, items.pick, &view()), items.check),
                       switchedCell(timeEdit(items.delay), items.check),
                       switchedCell(row(timeEdit(items.shown), "/", timeEdit(items.erased)), items.check),
                       switchedCell(row(timeEdit(items.showTime), "：", timeEdit(items.fadeIn)), items.check),
                       switchedCell(row(timeEdit(items.eraseTime), "：", timeEdit(items.fadeOut)), items.check));
        };
        return column(row("objID", objectIdField(kObjectItem, CMD_ENTERBLINK)),
                      repeatedRows(std::ssize(kRows), makeRow,
                                   row(blank(), "レイヤー番号", "開始遅延", "表示/消去時透明度", "表示時間：内F/I時間",
                                       "消去時間：内F/O時間")),
                      eLineRadios());
    }

    std::vector<ItemHelp> itemHelp() const override {
        // Help belongs to a column, not to a row, so the ids of all rows are gathered into one
        // list per text. A row added to kRows gets its help without a change here.
        std::vector<int> layers, delays, shown, erased, showTimes, eraseTimes;
        for (const RowItems& items : kRows) {
            layers.insert(layers.end(), {items.layer, items.pick});
            // Row 0 has no box, so there is no id to attach the help to.
            if (items.check != kNoItem)
                layers.push_back(items.check);
            delays.push_back(items.delay);
            shown.push_back(items.shown);
            erased.push_back(items.erased);
            showTimes.insert(showTimes.end(), {items.showTime, items.fadeIn});
            eraseTimes.insert(eraseTimes.end(), {items.eraseTime, items.fadeOut});
        }
        return {
            {{kObjectItem}, paneHelp(kObjectHelp)},
            {layers, paneHelp("点滅させるレイヤーIDを指定します。\n作成済みのレイヤーでなければなりません。")},
            {shown, paneHelp(concatenate("表示期間の透明度を、Quillet標準透明度形式で指定します。\n", kOpacityFormat))},
            {erased,
             paneHelp(concatenate("消去期間の透明度を、Quillet標準透明度形式で指定します。\n", kOpacityFormat))},
            {showTimes, paneHelp("表示時間と、表示時間内のフェードイン時間をms単位で指定します。\n"
                                 "フェードイン時間は表示時間に含まれるため、表示時間より長くはできません。")},
            {eraseTimes, paneHelp("消去時間と、消去時間内のフェードアウト時間をms単位で指定します。\n"
                                  "フェードアウト時間は消去時間に含まれるため、消去時間より長くはできません。")},
            {delays, paneHelp("点滅開始の遅延時間をms単位で指定します。\n"
                              "複数のレイヤーを同時に点滅させる際、点滅をそろえたくない場合に使用します。")},
        };
    }

    EnterBlink initial() override {
        EnterBlink command;
        // In the member order of Row this means layer -1 (not in use), opacity 16 while shown and
        // 0 while erased, 800 ms shown, 500 ms erased, no fade in, no fade out and no delay.
        command.rows[0] = {-1, 16, 0, 800, 500, 0, 0, 0};
        return command;
    }

    void show(const EnterBlink& command) override {
        initPositionRadios(*this, param().line);
        // On a new line the ID field stays as the layout set it up, instead of showing the ID of
        // the default command.
        if (!isNewLine())
            setInt(kObjectItem, command.objectId);
        for (std::size_t i = 0; i < command.rows.size(); ++i)
            showRow(kRows[i], command.rows[i], i == 0);
        checkPositionRadio(*this, command.eLine);
    }

    // Leaves an unused further row unchecked and empty. Row 0 goes on even when unused, which is
    // how a new line gets its defaults: with the layer -1 from initial(), the layer field stays
    // empty while 16, 0, 800 and 500 appear in theirs.
    void showRow(const RowItems& items, const EnterBlink::Row& row, bool isMain) {
        if (!isMain && !row.inUse())
            return;
        check(items.check, true);
        if (row.inUse())
            setInt(items.layer, row.layer);
        const std::pair<int, int> values[] = {{items.delay, row.delay},          {items.shown, row.shownOpacity},
                                              {items.erased, row.erasedOpacity}, {items.showTime, row.showTime},
                                              {items.fadeIn, row.fadeInTime},    {items.eraseTime, row.eraseTime},
                                              {items.fadeOut, row.fadeOutTime}};
        for (const auto& [item, value] : values)
            setInt(item, value);
    }

    Refusal collect(EnterBlink& command) override {
        // The first pass only checks, so no row of the command is replaced until every used row
        // has a valid layer. Rows are tested from the top, and the first one refused is the one
        // reported.
        for (const RowItems& items : kRows) {
            if (items.check != kNoItem && !isChecked(items.check))
                continue;
            if (!hasText(items.layer))
                return {"レイヤー番号を入力して下さい", items.layer};
            // A row reads back as used only with a layer of 0 or more.
            if (const Refusal below = atLeast(items.layer, 0))
                return below;
        }
        // A position is required for every blink, whereas EnterFadeDialog asks for one only if the
        // fade returns at once.
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return kNoELineMessage;
        command.objectId = textInt(kObjectItem);
        for (std::size_t i = 0; i < command.rows.size(); ++i) {
            const RowItems& items = kRows[i];
            const bool used = items.check == kNoItem || isChecked(items.check);
            // An unchecked row is replaced by a default Row, so numbers still standing in its
            // fields are not stored. The braces follow the member order of Row: layer, both
            // opacities, both durations, both fade times, delay.
            command.rows[i] =
                used ? EnterBlink::Row{textInt(items.layer),    textInt(items.shown),     textInt(items.erased),
                                       textInt(items.showTime), textInt(items.eraseTime), textInt(items.fadeIn),
                                       textInt(items.fadeOut),  textInt(items.delay)}
                     : EnterBlink::Row();
        }
        return {};
    }
};

// Ends the blink that was started under the same object ID, and can destroy the layers it used.
// collect() refuses nothing here.
class LeaveBlinkDialog : public CommandDialog<LeaveBlink> {
public:
    explicit LeaveBlinkDialog(CommandEditParam& param) : CommandDialog(param, "BLINKの終了") {}

private:
    enum Item { DestroysLayers = 1078 };

    Layout layout() override {
        return column(row("objID", objectIdField(kObjectItem, CMD_LEAVEBLINK)),
                      group("option", checkBox(DestroysLayers, "終了時使用レイヤーを破棄する")));
    }
    Layout closingRow() override { return okCancel("決定", "中止"); }
    int hintLines() const override { return 0; }

    void show(const LeaveBlink& command) override {
        setInt(kObjectItem, command.objectId);
        check(DestroysLayers, command.destroysLayers);
    }

    Refusal collect(LeaveBlink& command) override {
        // Filled by position: the ID comes first, then the flag.
        command = {textInt(kObjectItem), isChecked(DestroysLayers)};
        return {};
    }
};

// Fades up to eight layers under one object ID, each to its own opacity, over its own time and
// after its own delay. The layer is kept as text, because its field takes an expression as well as
// a number.
class EnterFadeDialog : public CommandDialog<EnterFade> {
public:
    explicit EnterFadeDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーのフェード設定") {}

private:
    enum Item { ReturnsAtOnce = 1078 };
    struct RowItems {
        int check, layer, pick, opacity, time, delay;
    };
    // Opacity and time ids alternate, from 1271 and 1272 in row 0 to 1285 and 1286 in row 7. The
    // delay ids follow on from there, 1287 to 1294.
    static constexpr RowItems kRows[] = {
        {kNoItem, 1478, 1625, 1271, 1272, 1287}, {1079, 1479, 1636, 1273, 1274, 1288},
        {1080, 1480, 1646, 1275, 1276, 1289},    {1081, 1481, 1647, 1277, 1278, 1290},
        {1082, 1482, 1648, 1279, 1280, 1291},    {1083, 1483, 1649, 1281, 1282, 1292},
        {1084, 1484, 1650, 1283, 1284, 1293},    {1085, 1485, 1651, 1285, 1286, 1294},
    };

    Layout layout() override {
        const auto makeRow = [this](int index) {
            const RowItems& items = kRows[index];
            // A click on the switch goes to switchRow(), which may fill in the time. Rows opened
            // from a stored command get their times from show().
            return row(rowSwitch(items.check).on([this, index] { switchRow(kRows[index]); }),
                       switchedCell(layerField(*this, items.layer, items.pick, &view()), items.check),
                       switchedCell(timeEdit(items.opacity), items.check),
                       switchedCell(timeEdit(items.time), items.check),
                       switchedCell(timeEdit(items.delay), items.check));
        };
        return column(
            row("objID", objectIdField(kObjectItem, CMD_ENTERFADE)),
            repeatedRows(std::ssize(kRows), makeRow, row(blank(), "レイヤーID(式可)", "不透明度", "時間", "遅延")),
            group("オプション", checkBox(ReturnsAtOnce, "非同期動作")), eLineRadios());
    }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<int> layers, opacities, times, delays;
        for (const RowItems& items : kRows) {
            layers.insert(layers.end(), {items.layer, items.pick});
            opacities.push_back(items.opacity);
            times.push_back(items.time);
            delays.push_back(items.delay);
        }
        return {
            {{kObjectItem, ReturnsAtOnce},
             paneHelp(concatenate(kObjectHelp,
                                  "\n非同期動作を指定すると、フェードを開始するとすぐシナリオに処理を返します。"))},
            {layers, paneHelp("フェードさせたいレイヤーＩＤを指定します。")},
            {opacities, paneHelp(concatenate("最終的なレイヤーの透明度を、Quillet標準透明度形式で指定します。\n",
                                             kOpacityFormat))},
            {times, paneHelp("フェードさせる時間をms単位で指定します。\n"
                             "レイヤーごとに違う時間を指定できます。同期動作の場合、すべてのフェードが終わってから"
                             "シナリオに処理を返します。\n標準のフェードは17段階で行われます。")},
            {delays, paneHelp("フェードの開始を遅らせたい時間をms単位で指定します。\n遅延はレイヤーごとに働きます。")},
        };
    }

    EnterFade initial() override {
        EnterFade command;
        // Only the time gets a default here, because show() leaves the layer and opacity of a new
        // line empty.
        command.rows[0].time = 500;
        return command;
    }

    void show(const EnterFade& command) override {
        initPositionRadios(*this, param().line);
        hint(
            "不透明度(0～16)16が不透明。時間はフェードにかかる時間をmsで指定する。"
            "遅延時間が指定されると、その時間が経過した後フェードが始まる");
        setInt(kObjectItem, command.objectId);
        check(ReturnsAtOnce, command.returnsAtOnce);
        for (std::size_t i = 0; i < command.rows.size(); ++i) {
            const EnterFade::Row& row = command.rows[i];
            const RowItems& items = kRows[i];
            // Row 0 is shown even when it is not in use, or a new line would open without its
            // default time of 500.
            if (i > 0 && !row.inUse())
                continue;
            check(items.check, true);
            // Keeping these two fields empty on a new line lets the hasText() tests in collect()
            // notice that nothing was entered.
            if (!isNewLine()) {
                setText(items.layer, row.layer);
                setInt(items.opacity, row.opacity);
            }
            setInt(items.time, row.time);
            setInt(items.delay, row.delay);
        }
        checkPositionRadio(*this, command.eLine);
    }

    /// A row that is switched on takes the main row's time, unless it has its own.
    void switchRow(const RowItems& items) {
        // With 500 in row 0, checking row 2 while its time is empty puts 500 there; a time of 800
        // already in row 2 stays. The time is copied once, so a later change in row 0 does not
        // reach row 2.
        if (isChecked(items.check) && hasText(kRows[0].time) && !hasText(items.time))
            setText(items.time, text(kRows[0].time));
    }

    Refusal collect(EnterFade& command) override {
        if (!hasText(kObjectItem))
            return {"objIDを入力してください。", kObjectItem};
        // Row 0 is stored as used whatever it holds, so its layer and opacity must be present. The
        // further rows are tested in the loop below, for their layer alone.
        if (!hasText(kRows[0].layer) || !hasText(kRows[0].opacity))
            return {"少なくとも一つのレイヤーを指定してください。", kRows[0].layer};
        command.returnsAtOnce = isChecked(ReturnsAtOnce);
        command.eLine = readPositionRadios(*this);
        // A fade that the scenario waits for may go without a position; kNoELine is then stored as
        // it is.
        if (command.returnsAtOnce && command.eLine == kNoELine)
            return kNoELineMessage;
        command.objectId = textInt(kObjectItem);
        for (std::size_t i = 0; i < command.rows.size(); ++i) {
            const RowItems& items = kRows[i];
            const bool used = items.check == kNoItem || isChecked(items.check);
            // The row is written before it is judged, because inUse() works on the finished Row.
            // If row 3 is refused, rows 0 to 3 of the command have been replaced by then.
            command.rows[i] = used ? EnterFade::Row{text(items.layer), textInt(items.opacity), textInt(items.time),
                                                    textInt(items.delay)}
                                   : EnterFade::Row();
            // A layer below 0 marks a row that is not in use, and would read back so.
            if (i > 0 && used && !command.rows[i].inUse())
                return {"レイヤーIDには、0 以上を指定して下さい。負の数は、使わない行の印です。", items.layer};
        }
        return {};
    }
};

// Ends a fade by its object ID. Waiting for the end and correcting to the final value are separate
// choices, and they can be combined.
class LeaveFadeDialog : public CommandDialog<LeaveFade> {
public:
    explicit LeaveFadeDialog(CommandEditParam& param) : CommandDialog(param, "フェードの終了") {}

private:
    enum Item { Waits = 1078, Corrects = 1079 };

    Layout layout() override {
        return column(row("objID", number(kObjectItem)), checkBox(Waits, "処理が終わるのを待つ"),
                      checkBox(Corrects, "強制終了時、最終値に補正する"));
    }
    Layout closingRow() override { return okCancel("決定", "中止"); }
    int hintLines() const override { return 0; }

    void show(const LeaveFade& command) override {
        setInt(kObjectItem, command.objectId);
        check(Waits, command.waits);
        check(Corrects, command.correctsWhenCut);
    }

    Refusal collect(LeaveFade& command) override {
        if (!hasText(kObjectItem))
            return Refusal::field(kObjectItem);
        command = {textInt(kObjectItem), isChecked(Waits), isChecked(Corrects)};
        return {};
    }
};

}  // namespace

int runEnterBlinkDialog(CommandEditParam& param) {
    // The dialog is a temporary that lives until run() has returned, so param has to outlast this
    // call and no longer.
    return EnterBlinkDialog(param).run();
}

int runLeaveBlinkDialog(CommandEditParam& param) {
    return LeaveBlinkDialog(param).run();
}

int runEnterFadeDialog(CommandEditParam& param) {
    return EnterFadeDialog(param).run();
}

int runLeaveFadeDialog(CommandEditParam& param) {
    return LeaveFadeDialog(param).run();
}
