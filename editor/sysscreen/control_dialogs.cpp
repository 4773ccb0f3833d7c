/*
 * Lets the user edit three screen commands through dialogs: the definition of a control, eight
 * sound rows and eight notice rows. Each dialog builds its fields in layout(), fills them from the
 * command in show() and reads them back in collect(), which returns a filled Refusal when an entry
 * is not accepted. The three steps find their fields through constant tables of item ids, so
 * tables indexed together must keep the same order. In the control definition, the enabled state
 * set up by layout() also decides which fields collect() demands and which it stores as unused.
 */
#include "editor/model/commands/sysscreen/controls.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/media_items.h"

namespace {

/// A picture with its browse button and its position.
struct PlacedItems {
    // All four members are dialog item ids, not values: `x` and `y` name the number fields that
    // hold the coordinates.
    int file;
    int browse;
    int x;
    int y;

    RectItems position() const { return {x, y}; }
    ItemIds ids() const { return {file, browse, x, y}; }
};

// The browse handler runs long after this function has returned, so it copies the file id instead
// of keeping the `items` reference. It does keep a reference to the dialog, which must outlive the
// layout.
Layout placedFields(EditorDialog& dialog, const PlacedItems& items) {
    return row(pickerField(edit(items.file).chars(28).grow(), items.browse,
                           [&dialog, file = items.file] { pickImageWithTool(dialog, file, kScreenPicture); }),
               number(items.x), number(items.y));
}

void showPlaced(FCDialogBase& dialog, const PlacedItems& items, const PlacedFile& placed) {
    dialog.setText(items.file, placed.file);
    dialog.setInt(items.x, placed.at.x);
    dialog.setInt(items.y, placed.at.y);
}

// Reverse of showPlaced(). It checks nothing, so collect() tests the required file names before it
// calls this.
PlacedFile readPlaced(const FCDialogBase& dialog, const PlacedItems& items) {
    return {dialog.text(items.file), {dialog.textInt(items.x), dialog.textInt(items.y)}};
}

// The selected kind drives the whole dialog: it decides whether the property pictures are enabled
// and how many of the numbered item rows are in use. Fields outside the current kind stay visible
// but disabled.
class ControlDialog : public CommandDialog<DefineControl> {
public:
    explicit ControlDialog(CommandEditParam& param) : CommandDialog(param, "コントロールの定義") {}

private:
    using Kind = DefineControl::Kind;
    enum Item { HasAnimation = 1078, Animation = 1273, PickAnimation = 1647 };
    // The position in this table is the numeric value of the kind: kind() casts the index to the
    // enum and show() casts the enum back to an index. Reordering it would change which kind gets
    // stored. The labels and notes below follow the same order, so 1607 at index 2 is the SAVE
    // button.
    static constexpr int kKinds[] = {1585, 1596, 1607, 1611, 1612, 1613, 1614, 1615};
    static constexpr const char* kKindLabels[] = {"HELP / ヘルプ",       "ABORT / 中断",    "SAVE / セーブ",
                                                  "LOAD / ロード",       "CONFIG / 設定",   "AUTO / 自動送り",
                                                  "SKIP / 既読スキップ", "LOG / バックログ"};
    // Indexed by the clicked button's place in `kKinds`: 1613 is at index 5 and brings up the AUTO
    // note.
    static constexpr const char* kKindNotes[] = {
        "HELP:プロパティはありません",
        "ABORT:",
        "SAVE:",
        "LOAD:",
        "CONFIG:",
        "AUTO:プロパティ用選択アイテム設定の1-2および3-4は、スライダーのトリム-背景画像です。トリム側の「背景相対」には"
        "最小/最大値が、背景側には表示位置が入ります。5は前景画像の閉じるが、6は5の選択アイテム画像が入ります",
        "SKIP:",
        "LOG:"};
    static constexpr PlacedItems kBase{1270, 1624, 1743, 1755};
    static constexpr PlacedItems kSelectItem{1271, 1636, 1747, 1759};
    static constexpr PlacedItems kBackground{1272, 1646, 1748, 1760};
    static constexpr PlacedItems kForeground{1274, 1648, 1749, 1761};
    // The ids do not run on evenly (the browse button after 1652 is 1626), so they must be looked
    // up here and cannot be computed from the row index.
    static constexpr PlacedItems kItems[DefineControl::kItems] = {
        {1275, 1649, 1750, 1762}, {1276, 1650, 1751, 1763}, {1277, 1651, 1752, 1764}, {1278, 1652, 1753, 1765},
        {1279, 1626, 1754, 1766}, {1280, 1627, 1744, 1756}, {1281, 1628, 1745, 1757}};
    // Parallel to `kItems`: entry i is the message for a missing file in row i.
    static constexpr const char* kMissingItems[DefineControl::kItems] = {
        "プロパティ用背景選択アイテム１が指定されていません。", "プロパティ用背景選択アイテム２が指定されていません。",
        "プロパティ用背景選択アイテム３が指定されていません。", "プロパティ用背景選択アイテム４が指定されていません。",
        "プロパティ用背景選択アイテム５が指定されていません。", "プロパティ用背景選択アイテム６が指定されていません。",
        "プロパティ用背景選択アイテム７が指定されていません。"};

    // Without a checked radio button the negative index is raised to 0, so callers get the first
    // kind and never an invalid enum value.
    Kind kind() const { return static_cast<Kind>(std::max(checkedIndex(kKinds), 0)); }
    bool hasProperties() const { return kind() != Kind::Help; }

    Layout layout() override {
        Layout kinds = grid();
        // Places two buttons on a row and reads index i + 1, so the number of kinds has to stay
        // even; eight kinds give four rows.
        for (int i = 0; i < std::ssize(kKinds); i += 2)
            kinds.add(row(radio(kKinds[i], kKindLabels[i]), radio(kKinds[i + 1], kKindLabels[i + 1])));
        const auto properties = [this] { return hasProperties(); };
        // The animation field needs both conditions. A tick left over from another kind does not
        // enable it while the current kind has no properties.
        const auto animated = [this] { return hasProperties() && isChecked(HasAnimation); };
        Layout items = grid();
        for (int i = 0; i < DefineControl::kItems; ++i) {
            // Evaluated against the kind selected at that moment, so changing the kind changes the
            // usable rows. With an item count of 2, indexes 0 and 1 are enabled, which are
            // labelled 1 and 2.
            const auto used = [this, i] { return i < DefineControl::itemCount(kind()); };
            items.add(row(label(FCString().appendInt(i + 1)), placedFields(*this, kItems[i]).enabledIf(used)));
        }
        // The base and the property background are placed relative to the game screen, and these
        // two get buttons for pointing at the position. The selected item is relative to the base,
        // and the foreground and numbered items are relative to the background, so their
        // coordinates are typed in.
        return column(
            group("対象", std::move(kinds).oneChoice()),
            group("コントロール用ベースファイル",
                  row(placedFields(*this, kBase), "表示位置(x, y)/ゲーム画面相対",
                      pointPositionButtons(*this, kBase.position(), 0, kPictureBox, {1435, 1668}, kBase.file))),
            group("コントロール用選択アイテム指定", row(placedFields(*this, kSelectItem), "ベース相対")),
            group(
                "プロパティ用背景画像指定",
                row(placedFields(*this, kBackground), "表示位置(x, y)/ゲーム画面相対",
                    pointPositionButtons(*this, kBackground.position(), 1, kPictureBox, {1437, 1670}, kBackground.file))
                    .enabledIf(properties),
                row(checkBox(HasAnimation, "op-anime").enabledIf(properties),
                    pickerField(edit(Animation).grow(), PickAnimation,
                                [this] { pickImageWithTool(*this, Animation, kScreenPicture); })
                        .enabledIf(animated))),
            group("プロパティ用前景画像指定", row(placedFields(*this, kForeground), "背景相対").enabledIf(properties)),
            group("プロパティ用背景選択アイテム指定", row(std::move(items), "背景相対")));
    }

    void onClick(int id) override {
        const auto* chosen = std::ranges::find(kKinds, id);
        // Clicks on other items arrive here too; they are not in `kKinds` and leave the hint as it
        // is.
        if (chosen != std::end(kKinds))
            hint(kKindNotes[chosen - std::begin(kKinds)]);
    }

    void show(const DefineControl& control) override {
        checkIndex(static_cast<int>(control.kind), kKinds);
        // A new line gets its kind selected and nothing else, so the remaining fields are not
        // filled from the command's initial values.
        if (isNewLine())
            return;
        for (const auto& [items, placed] :
             {std::pair{kBase, control.base}, std::pair{kSelectItem, control.selectItem},
              std::pair{kBackground, control.background}, std::pair{kForeground, control.foreground}}) {
            // Skipping an unused picture keeps the marker for "no file" out of the edit field,
            // where it would look like a file name. Its position is not shown either.
            if (placed.file != kUnusedFile)
                showPlaced(*this, items, placed);
        }
        // The marker is replaced by an empty string before it is handed on, so that it is not
        // shown as a file name.
        showOptional(*this, HasAnimation, Animation, control.animation == kUnusedFile ? FCString() : control.animation);
        // Only the rows that the stored kind uses are filled. The count comes from the command,
        // not from the radio buttons.
        for (int i = 0; i < DefineControl::itemCount(control.kind); ++i)
            showPlaced(*this, kItems[i], control.items[i]);
    }

    // Runs all checks before the first assignment, so a refusal leaves `control` unchanged. The
    // checks follow the order of the groups on screen, and the first problem found is the one
    // reported, together with the item it concerns.
    Refusal collect(DefineControl& control) override {
        if (!hasText(kBase.file))
            return {"コントロール用ベースファイルが指定されていません。", kBase.file};
        if (!hasText(kSelectItem.file))
            return {"コントロール用選択アイテムが指定されていません。", kSelectItem.file};
        // A disabled field belongs to something the selected kind does not have, so it may be
        // empty. The later checks use the same test.
        if (isItemEnabled(kBackground.file) && !hasText(kBackground.file))
            return {"プロパティ用背景画像が指定されていません。", kBackground.file};
        if (isChecked(HasAnimation) && isItemEnabled(Animation) && !hasText(Animation))
            return {"プロパティ表示用アニメーションファイル(DLT)が指定されていません", Animation};
        if (isItemEnabled(kForeground.file) && !hasText(kForeground.file))
            return {"プロパティ用前景画像が指定されていません。", kForeground.file};
        // Goes over all rows rather than the item count; rows beyond the count were disabled by
        // layout() and drop out through the enabled test.
        for (int i = 0; i < DefineControl::kItems; ++i) {
            if (isItemEnabled(kItems[i].file) && !hasText(kItems[i].file))
                return {kMissingItems[i], kItems[i].file};
        }
        // The items keep a file of -1; these pictures would show it as none.
        if (Refusal unused = refuseUnusedFileMark(
                *this, {kBase.file, kSelectItem.file, kBackground.file, Animation, kForeground.file}))
            return unused;
        control.kind = kind();
        control.base = readPlaced(*this, kBase);
        control.selectItem = readPlaced(*this, kSelectItem);
        // Keeps the coordinates of a disabled picture and replaces just its file name, which is
        // what marks it as unused.
        const auto ifEnabled = [this](const PlacedItems& items) {
            PlacedFile placed = readPlaced(*this, items);
            if (!isItemEnabled(items.file))
                placed.file = kUnusedFile;
            return placed;
        };
        control.background = ifEnabled(kBackground);
        control.foreground = ifEnabled(kForeground);
        // Needs the same two conditions as the check above: a ticked box on a disabled row still
        // stores the marker.
        control.animation =
            isChecked(HasAnimation) && isItemEnabled(Animation) ? text(Animation) : FCString(kUnusedFile);
        // Writes all entries, so rows left over from a kind with more items are overwritten.
        // Unlike the pictures above, an unused row also has its position reset.
        for (int i = 0; i < DefineControl::kItems; ++i)
            control.items[i] =
                isItemEnabled(kItems[i].file) ? readPlaced(*this, kItems[i]) : PlacedFile{kUnusedFile, {}};
        return {};
    }
};

/// The eight rows of the sound and notice lines: a check box, a field and its browse button.
struct RowItems {
    int check;
    int field;
    int browse;
};
// Shared by the sound and notice dialogs, with the table index as the row number. The ids overlap
// those of ControlDialog, where 1270 is the base file, so the two sets cannot be combined in one
// window.
constexpr RowItems kRows[] = {{1078, 1270, 1624}, {1079, 1271, 1636}, {1080, 1272, 1646}, {1081, 1273, 1647},
                              {1082, 1274, 1648}, {1083, 1275, 1649}, {1084, 1276, 1650}, {1085, 1277, 1651}};

// A negative sound number means that a row is off. The check box is derived from that sign in
// show() and turned back into it in collect().
class ControlSoundsDialog : public CommandDialog<ControlSounds> {
public:
    explicit ControlSoundsDialog(CommandEditParam& param) : CommandDialog(param, "コントロール効果音の設定") {}

private:
    static constexpr const char* kEvents[ControlSounds::kRows] = {"システム通知音",
                                                                  "コントロールプロパティが開く音",
                                                                  "クイックセーブ通知音",
                                                                  "reserved",
                                                                  "reserved",
                                                                  "reserved",
                                                                  "reserved",
                                                                  "reserved"};
    // Rows from this index on are "reserved": their check boxes are disabled, so the user cannot
    // switch them. show() and collect() still process them like the others.
    static constexpr int kNamedEvents = 3;

    Layout layout() override {
        const auto makeRow = [this](int i) {
            const RowItems& r = kRows[i];
            Layout check = checkBox(r.check, kEvents[i]);
            if (i >= kNamedEvents)
                check.disabled();
            // The number field and its browse button follow the row's check box, while the box
            // itself stays outside that condition so it can switch the row on again.
            return row(pickerField(number(r.field), r.browse, [this, r] { pickSoundToItem(*this, r.field); })
                           .enabledBy(r.check),
                       std::move(check));
        };
        return repeatedRows(ControlSounds::kRows, makeRow, row("効果音ID", "対象"));
    }

    void show(const ControlSounds& sounds) override {
        for (int i = 0; i < ControlSounds::kRows; ++i) {
            check(kRows[i].check, sounds.sounds[i] >= 0);
            // On a new line the box can be ticked while its number stays blank, so the initial
            // sound number is not offered as if it had been chosen.
            if (!isNewLine() && sounds.sounds[i] >= 0)
                setInt(kRows[i].field, sounds.sounds[i]);
        }
    }

    Refusal collect(ControlSounds& sounds) override {
        for (int i = 0; i < ControlSounds::kRows; ++i) {
            // A negative number reads back as a row that is off.
            if (isChecked(kRows[i].check) && textInt(kRows[i].field) < 0)
                return {FCString::format("「%s」の効果音IDには、0 以上を指定して下さい。", kEvents[i]), kRows[i].field};
            // An unticked row stores the off value whatever its number field still contains. Rows
            // are checked and stored one after the other, so a refusal at row 2 comes after rows 0
            // and 1 have been written.
            sounds.sounds[i] = optionalInt(*this, kRows[i].check, kRows[i].field, ControlSounds::kOff);
        }
        return {};
    }
};

// Each row holds a picture file, and the first row also holds a screen position. An unused row is
// stored with the marker file name.
class ControlNoticesDialog : public CommandDialog<ControlNotices> {
public:
    explicit ControlNoticesDialog(CommandEditParam& param) : CommandDialog(param, "コントロール通知の設定") {}

private:
    static constexpr const char* kNotices[ControlNotices::kRows] = {"右クリックメニューがない",
                                                                    "クイックセーブ[1]",
                                                                    "クイックセーブ[2]",
                                                                    "クイックセーブ[3]",
                                                                    "reserved",
                                                                    "reserved",
                                                                    "reserved",
                                                                    "reserved"};
    // Boxes from this index on are disabled, as in the sound dialog.
    static constexpr int kNamedNotices = 4;
    static constexpr RectItems kFirstPosition{1743, 1755};

    Layout layout() override {
        const auto makeRow = [this](int i) {
            const RowItems& r = kRows[i];
            Layout check = checkBox(r.check, kNotices[i]);
            if (i >= kNamedNotices)
                check.disabled();
            Layout file = pickerField(edit(r.field).chars(32).grow(), r.browse,
                                      [this, r] { pickImageWithTool(*this, r.field, kScreenPicture); });
            // The position fields are joined to the file field before the check box condition is
            // applied, so unticking the first row disables them as well.
            if (i == 0)
                file = row(std::move(file), number(kFirstPosition.x), number(kFirstPosition.y),
                           pointPositionButtons(*this, kFirstPosition, 0, kPictureBox, {1435, 1668}, r.field));
            return row(std::move(check), std::move(file).enabledBy(r.check));
        };
        return repeatedRows(ControlNotices::kRows, makeRow, row("対象", "表示画像ファイル"));
    }

    void show(const ControlNotices& notices) override {
        for (int i = 0; i < ControlNotices::kRows; ++i) {
            // A stored row without a picture is off, as OK would store it; a new line starts with its first row on.
            const PlacedFile& notice = notices.notices[i];
            // Three cases: the marker is off, a file name is on, and an empty name is on for a new
            // line but off for a stored one.
            const bool used = notice.file != kUnusedFile && (!notice.file.empty() || isNewLine());
            check(kRows[i].check, used);
            if (used)
                setText(kRows[i].field, notice.file);
        }
        // Written even when the first row is off, because collect() reads these fields back
        // regardless of the box.
        kFirstPosition.write(*this, {notices.notices[0].at.x, notices.notices[0].at.y});
    }

    Refusal collect(ControlNotices& notices) override {
        // A row that is on without a picture is stored as off, and so is one whose picture is -1.
        for (int i = 0; i < ControlNotices::kRows; ++i) {
            // All rows are checked in this loop and stored in the next one, so a refusal leaves
            // `notices` as it was.
            if (Refusal empty = requireTickedRow(*this, kRows[i].check, {kRows[i].field}, "表示画像ファイル"))
                return empty;
            if (Refusal unused = isChecked(kRows[i].check) ? refuseUnusedFileMark(*this, {kRows[i].field}) : Refusal())
                return unused;
        }
        for (int i = 0; i < ControlNotices::kRows; ++i) {
            const bool used = isChecked(kRows[i].check) && hasText(kRows[i].field);
            notices.notices[i] = used ? PlacedFile{text(kRows[i].field)} : PlacedFile{kUnusedFile, {}};
        }
        // Has to follow the loop, which replaces each entry as a whole and would reset a position
        // stored earlier.
        const StoredArea first = kFirstPosition.read(*this);
        notices.notices[0].at = {first.x, first.y};
        return {};
    }
};

}  // namespace

int runControlDialog(CommandEditParam& param) {
    return runDialog<ControlDialog>(param);
}

int runControlSoundsDialog(CommandEditParam& param) {
    return runDialog<ControlSoundsDialog>(param);
}

int runControlNoticesDialog(CommandEditParam& param) {
    return runDialog<ControlNoticesDialog>(param);
}
