/*
 * Edits the commands that create a database from a text file, read or write its cells, and set the
 * animation pairs of a load mask. All three dialogs consist of numbered rows whose item ids are
 * computed from a base id or looked up in a table, so layout(), show() and collect() must use the
 * same helpers. The two database dialogs share the id combo box, while the access and mask dialogs
 * share OptionalRows for their check boxes. Rows that aren't in use are skipped in collect(),
 * which also refuses rows that would change when the line is opened again.
 */
#include <algorithm>

#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/flow/database.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/register_picker.h"
#include "lib/core/files/path_name.h"

namespace {

constexpr int kDatabaseItem = 1146;

Layout databaseCombo() {
    return combo(kDatabaseItem)
        .chars(4)
        .help(paneHelp("データベースIDは0～7で、作成した後はどこからでも参照できます。\n"
                       "参照用なので、内容はセーブされません。同じIDで作り直すと、前の内容は破棄されます。"));
}

// The list starts at 0, so a position in the combo box is the database id itself and collect() can
// store cbCurSel() directly. Without a selection that value is negative, which both dialogs refuse
// with kNoDatabase.
void showDatabase(FCDialogBase& dialog, int id) {
    fillNumberCombo(dialog, kDatabaseItem, 0, kDatabaseCount);
    dialog.setCbCurSel(kDatabaseItem, id);
}

constexpr char kNoDatabase[] = "データベースIDを指定してください。";

class CreateDatabaseDialog : public CommandDialog<CreateDatabase> {
public:
    explicit CreateDatabaseDialog(CommandEditParam& param) : CommandDialog(param, "データベースの作成") {}

private:
    enum Item { File = 1270, PickFile = 1625, FirstUsed = 1078, FirstColumn = 1271 };
    static constexpr const char* kKindNames[] = {"CG", "DLT", "MPG", "音楽", "wav"};
    // One row of radio buttons for each resource column, in the order of kKindNames. The ids don't
    // run on evenly (1586 ends the second row, 1597 the fourth), so they have to be looked up. The
    // place within a row is also the ResourceColumn::Kind value: 1588 is row 2, kind 1, "DLT".
    // Reordering the names or ids would therefore change the meaning of stored commands.
    static constexpr int kKinds[][std::size(kKindNames)] = {{1585, 1596, 1607, 1611, 1612},
                                                            {1613, 1614, 1615, 1616, 1586},
                                                            {1587, 1588, 1589, 1590, 1591},
                                                            {1592, 1593, 1594, 1595, 1597}};
    static constexpr FileChoice kTextFile{"データベーステキストファイルの選択", "DBテキスト,*.txt,全てのファイル,*.*",
                                          "", PathBase::Project};

    Layout layout() override {
        acceptFileNames(*this, {File}, "", PathBase::Project);
        return column(
            row("データベースID", databaseCombo()),
            group("データベーステキストファイル名",
                  pickerField(edit(File).grow(), PickFile, [this] { browseFileToItem(*this, File, kTextFile); }))
                .help(paneHelp(
                    "１行に、キーとその値をタブで区切って並べたテキストファイルです。; で始まる行はコメントです。\n"
                    "値は、整数データベースでは８個まで、汎用データベースでは15個まで書けます。")),
            group("指定の列位置を以下のリソースIDと見なす",
                  repeatedRows(CreateDatabase::kMaxResourceColumns, resourceRow))
                .help(paneHelp(
                    "リソースIDが並ぶ列（0 がキーの次の値）と、その種類を指定します。\n"
                    "リリース処理だけが使います。ここで表せないものは、リリース時の追加リソースで指定して下さい。")));
    }

    // The check box and the field are found by adding the row index to their first ids: row 2 has
    // box 1080 and field 1273, next to the radio buttons 1587 to 1591. The box governs the
    // position and the kind together.
    static Layout resourceRow(int index) {
        Layout fields = row(number(FirstColumn + index));
        for (int kind = 0; kind < std::ssize(kKindNames); ++kind)
            fields.add(radio(kKinds[index][kind], kKindNames[kind]));
        return optionalField(FirstUsed + index, "列位置", std::move(fields));
    }

    // The type has to be set from the start, because collect() rebuilds the command around
    // command.type and reads it from no control.
    CreateDatabase initial() override { return {param().kind}; }

    void show(const CreateDatabase& command) override {
        showDatabase(*this, command.id);
        setText(File, command.path);
        // Columns are stored without their row, so they are shown closed up from the top: ticking
        // rows 0 and 2 stores two entries, which reopen in rows 0 and 1. The index is advanced in
        // the last call, so all three calls work on the same row.
        for (int index = 0; const auto& [position, kind] : command.resourceColumns) {
            check(FirstUsed + index);
            setInt(FirstColumn + index, position);
            checkIndex(kind, kKinds[index++]);
        }
    }

    Refusal collect(CreateDatabase& command) override {
        if (!hasText(File))
            return {"データベースファイルを指定してください。", File};
        // The name is resolved against the project before the existence test, and the
        // project-relative form of that same path is what the command keeps.
        const FCString path = project().paths().toProjectPath(text(File));
        if (!fileExists(path))
            return {"データベースファイルが存在しません。存在するファイルを指定してください。", File};
        // Everything but the type is replaced. The empty braces clear the old columns, since
        // push_back() below would otherwise add to them.
        command = {command.type, cbCurSel(kDatabaseItem), {}, project().paths().toProjectRelativePath(path)};
        for (int index = 0; index < CreateDatabase::kMaxResourceColumns; ++index) {
            // An emptied column would be stored as 0; a negative one is no column, 0 being the first value.
            if (const Refusal empty = requireTickedText(*this, FirstUsed + index, FirstColumn + index))
                return empty;
            if (const Refusal below = atLeast(FirstColumn + index, 0, isChecked(FirstUsed + index)))
                return below;
            const auto kind = static_cast<CreateDatabase::ResourceColumn::Kind>(checkedIndex(kKinds[index]));
            if (isChecked(FirstUsed + index))
                command.resourceColumns.push_back({textInt(FirstColumn + index), kind});
        }
        // The id is tested last, so a missing file or a bad column is reported before a missing
        // selection.
        return command.id < 0 ? Refusal(kNoDatabase, kDatabaseItem) : Refusal();
    }
};

/// The first of a dialog's rows is always in use; each of the others has a check box.
struct OptionalRows {
    int secondCheck;

    // Row 0 has no box, so counting starts at row 1: with secondCheck 1078, row 1 has box 1078 and
    // row 7 has 1084. For index 0 the result would be an id that belongs to none of the rows,
    // which is why the other functions treat row 0 first.
    int checkOf(int index) const { return secondCheck + index - 1; }
    bool isUsed(const FCDialogBase& dialog, int index) const { return index == 0 || dialog.isChecked(checkOf(index)); }
    void use(FCDialogBase& dialog, int index) const {
        if (index > 0)
            dialog.check(checkOf(index));
    }
    // Row 0 gets a blank where the others have their box, so that the fields of all rows line up.
    // In the other rows the box enables both fields.
    Layout line(int index, Layout left, Layout right) const {
        if (index == 0)
            return row(blank(), std::move(left), std::move(right));
        return row(checkBox(checkOf(index), ""), left.enabledBy(checkOf(index)), right.enabledBy(checkOf(index)));
    }
};

// Serves reading and writing alike. The command kind in the param selects the captions, the help,
// the picker and the stored form of the operand, while the rows and the other checks are shared.
class DatabaseAccessDialog : public CommandDialog<DatabaseAccess> {
public:
    explicit DatabaseAccessDialog(CommandEditParam& param)
        : CommandDialog(param,
                        DatabaseAccess::isReading(param.kind) ? "データベース：値の取得" : "データベース：値の設定") {}

private:
    enum Item { Key = 1270, FirstColumn = 1271, OperandHeading = 1730 };
    static constexpr OptionalRows kRows{1078};
    static constexpr int kButtons[] = {1625, 1636, 1646, 1647, 1648, 1649, 1650, 1651};

    // Column and operand ids alternate: row 0 has 1271 and 1272, row 3 has 1277 and 1278. Any
    // other item of this dialog has to stay clear of the range that the rows take up.
    static int columnItem(int index) { return FirstColumn + 2 * index; }
    static int operandItem(int index) { return columnItem(index) + 1; }
    bool reads() const { return DatabaseAccess::isReading(param().kind); }
    bool readsNumbers() const { return param().kind == CMD_GETDBINT; }

    Layout layout() override {
        const auto makeRow = [this](int index) {
            Layout operand = edit(operandItem(index)).chars(28).grow();
            return kRows
                .line(index, number(columnItem(index)),
                      pickerField(std::move(operand), kButtons[index], [this, index] { pickOperand(index); }))
                .needsNumbers();
        };
        const char* heading = readsNumbers() ? "値を返す通常レジスタ番号"
                              : reads()      ? "値を返すレジスタ"
                                             : "設定する値（式可）";
        return column(
            form("データベースID", databaseCombo(), reads() ? "検索キー(式可）" : "検索キー（式可）",
                 edit(Key).grow().help(paneHelp("データベースの行を選ぶキー（各行の最初の欄）です。式も書けます。"))),
            rule(),
            repeatedRows(DatabaseAccess::kCellCount, makeRow, row(blank(), "列位置", label(OperandHeading, heading)))
                .help(paneHelp(FCString("列位置は、キーの次の値を 0 として数えます。\n") + operandHelp())));
    }

    const char* operandHelp() const {
        if (readsNumbers())
            return "値を受け取れるのは、通常レジスタだけです。";
        return reads() ? "レジスタは Rxxx、Sxxx、Txxx "
                         "の形で書きます。\n文字列レジスタには文字列が、それ以外にはその数値が入ります。"
                       : "値には、標準の式を書けます。";
    }

    // When reading, only ordinary registers are offered. CMD_GETDBINT wants the bare number and
    // the other reads a register name, so picking register 12 enters "12" or "R12". If nothing is
    // picked, the field keeps its text.
    void pickOperand(int index) {
        if (!reads())
            infoBox(hwnd, "まだ実装されていません。忘れられている可能性もあります。");
        else if (const auto picked = pickRegister(hwnd, project(), RegisterKind::Ordinary))
            setText(operandItem(index), FCString(readsNumbers() ? "" : "R").appendInt(picked->id));
    }

    DatabaseAccess initial() override { return {param().kind}; }

    void show(const DatabaseAccess& command) override {
        showDatabase(*this, command.id);
        setText(Key, command.key);
        for (int index = 0; index < DatabaseAccess::kCellCount; ++index) {
            // Cells keep their row, so a gap between used rows is still there on reopening. An
            // unused cell leaves its fields blank, in row 0 too, which has no box to show it.
            if (const DatabaseAccess::Cell& cell = command.cells[index]; cell.isUsed()) {
                kRows.use(*this, index);
                setInt(columnItem(index), cell.column);
                setText(operandItem(index), cell.operand);
            }
        }
    }

    Refusal collect(DatabaseAccess& command) override {
        // Starting from a fresh command gives the rows skipped below their default cell instead of
        // the contents they had before.
        command = {command.type, cbCurSel(kDatabaseItem), text(Key)};
        if (command.id < 0)
            return {kNoDatabase, kDatabaseItem};
        if (command.key.empty())
            return {"検索キーを指定してください。", Key};
        // The first row can't be switched off, so its column is required whatever the other rows
        // hold.
        if (!hasText(FirstColumn))
            return {"列位置を指定してください。", FirstColumn};
        for (int index = 0; index < DatabaseAccess::kCellCount; ++index) {
            const FCString typed = text(operandItem(index));
            if (!kRows.isUsed(*this, index))
                continue;
            // For CMD_GETDBINT the operand passes through an integer, so "007" is stored as "7".
            // Other kinds keep the typed text, which may be a register name or an expression.
            command.cells[index] = {textInt(columnItem(index)),
                                    readsNumbers() ? FCString().appendInt(textInt(operandItem(index))) : typed};
            // A pair is read back as used only with a column of 0 or more.
            if (const Refusal below = atLeast(columnItem(index), 0))
                return below;
        }
        return {};
    }
};

class LoadMaskDialog : public CommandDialog<LoadMask> {
public:
    explicit LoadMaskDialog(CommandEditParam& param) : CommandDialog(param, "ロードマスクの設定") {}

private:
    /// The ids run on through the rows: enter, leave, enter...
    enum Item { FirstId = 1270 };
    static constexpr OptionalRows kRows{1079};
    // Indexed by the field id minus FirstId, so a row takes two neighbours: row 2 has the fields
    // 1274 and 1275 with the buttons 1648 and 1649.
    static constexpr int kButtons[] = {1625, 1636, 1646, 1647, 1648, 1649, 1650, 1651,
                                       1652, 1626, 1627, 1628, 1629, 1630, 1631, 1632};

    static int enterItem(int index) { return FirstId + 2 * index; }
    static int leaveItem(int index) { return enterItem(index) + 1; }

    Layout layout() override {
        // enterItem(kPairCount) is the id just past the last leave field, so the range covers the
        // enter and leave fields alike.
        acceptFileNumbers(*this, std::views::iota(enterItem(0), enterItem(LoadMask::kPairCount)), "dlt");
        const auto makeRow = [this](int index) {
            return kRows.line(index, idField(enterItem(index)), idField(leaveItem(index)));
        };
        return repeatedRows(LoadMask::kPairCount, makeRow, row(blank(), "Enter DLTID", "Leave DLTID"));
    }
    int hintLines() const override { return 0; }

    Layout idField(int id) {
        return pickerField(number(id), kButtons[id - FirstId], [this, id] {
            constexpr FileChoice kAnimation{"DLTファイルの選択", "QuilletAnimationFile,*.dlt,全てのファイル,*.*",
                                            "g\\ev\\"};
            // Cancelling leaves the field alone, whereas a chosen file whose name yields no number
            // puts -1 there in place of the earlier id.
            if (const auto path = browseGameResFile(hwnd, project().paths(), kAnimation))
                setInt(id, fileNumber(*path).value_or(-1));
        });
    }

    void show(const LoadMask& mask) override {
        // An empty mask is shown as a single default pair, so that row 0 is filled in as well. The
        // conditional yields a vector of its own in either case, and the range-for keeps it alive
        // for the whole loop.
        for (int index = 0;
             const LoadMask::Pair& pair : mask.pairs.empty() ? std::vector<LoadMask::Pair>(1) : mask.pairs) {
            kRows.use(*this, index);
            setInt(enterItem(index), pair.enter);
            setInt(leaveItem(index++), pair.leave);
        }
    }

    Refusal collect(LoadMask& mask) override {
        // Every row gets an entry, used or not, so a position in mask.pairs equals the row number.
        // The search for gaps below relies on this to name the right field.
        mask.pairs.assign(LoadMask::kPairCount, {});
        for (int index = 0; index < LoadMask::kPairCount; ++index) {
            if (!kRows.isUsed(*this, index))
                continue;
            // Row 0 may stay without an animation, since it can't be unticked; this is how a mask
            // without pairs is entered.
            mask.pairs[index] = {textInt(enterItem(index)), textInt(leaveItem(index))};
            // A ticked row without an animation would reopen unticked, and the rows after it move up.
            if (index > 0 && !mask.pairs[index].namesAnimation())
                return {"チェックした行には、256 以上のDLTIDを指定して下さい。", enterItem(index)};
        }
        // The line gives the pairs back closed up, so none may follow a row without an animation.
        const auto gap = std::ranges::find_if_not(mask.pairs, &LoadMask::Pair::namesAnimation);
        // Looks for an animation behind the first row that has none. With rows 0 and 2 filled and
        // row 1 unticked, gap is row 1 and moved is row 2, so the refusal points to item 1274. If
        // there is no gap, this search covers an empty range and also ends at end().
        const auto moved = std::ranges::find_if(gap, mask.pairs.end(), &LoadMask::Pair::namesAnimation);
        if (moved != mask.pairs.end())
            return {"DLTIDのない行の後の行は、開き直すと前に詰められます。行を詰めて指定して下さい。",
                    enterItem(static_cast<int>(moved - mask.pairs.begin()))};
        return {};
    }
};

}  // namespace

int runCreateDatabaseDialog(CommandEditParam& param) {
    return CreateDatabaseDialog(param).run();
}

// The param must already carry the kind of access, as the constructor picks the title by it.
int runDatabaseAccessDialog(CommandEditParam& param) {
    return DatabaseAccessDialog(param).run();
}

int runLoadMaskDialog(CommandEditParam& param) {
    return LoadMaskDialog(param).run();
}
