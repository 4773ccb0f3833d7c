/*
 * Edits the preparation of fireworks through three nested dialogs: the command, the definition of
 * one firework, and one group of chips within it. Each inner dialog gets its text as an FCString,
 * parses it in onInit() and overwrites it in accept(). The caller hands over a local copy and puts
 * it back into its own edit only on IDOK, so a cancelled inner dialog changes nothing. The command
 * itself is written by collect() when the outer dialog is accepted. fireworksDefinitionRow() also
 * serves the dialog that controls prepared fireworks, so a change to it affects both.
 */
#include <algorithm>

#include "editor/dialogs/effect/fireworks_definition.h"
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/model/commands/effect/fireworks.h"
#include "editor/model/commands/field_io.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/file_dialog.h"

namespace {

/// The legend of the preset patterns: ■ lit, ＊ dark, row by row.
constexpr const char* kPresetPatterns[] = {
    "＊＊＊\n＊■＊\n＊＊＊", "＊■＊\n■■■\n＊■＊",      "■＊■\n＊■＊\n■＊■",    "＊■＊\n＊■＊\n＊＊＊",
    "＊＊■\n＊■＊\n＊＊＊",  "＊＊＊\n＊■■\n＊＊＊",   "＊＊＊\n＊■＊\n＊＊■", "＊＊＊\n＊■＊\n＊■＊",
    "＊＊＊\n＊■＊\n■＊＊",  "＊＊＊\n■■＊\n＊＊＊",   "■＊＊\n＊■＊\n＊＊＊", "＊■＊\n■＊■\n＊■＊",
    "■＊■\n＊＊＊\n■＊■",    "＊＊＊\n＊＊＊\n＊＊＊",
};

/// Disabled buttons under group boxes "0" to "13".
/// The presets stand in two rows, so that the legend fits the dialogs on a small screen.
Layout presetLegend(std::span<const int> ids) {
    constexpr int kLegendColumns = 7;
    Layout legend = column();
    // The same i indexes `ids` and kPresetPatterns, so `ids` may hold at most as many entries as
    // there are patterns, 14.
    for (std::size_t i = 0; i < ids.size(); ++i)
        legend.add(group(FCString().appendInt(static_cast<int>(i)),
                         button(ids[i], kPresetPatterns[i]).lines(3).chars(6).disabled()));
    return inColumns(kLegendColumns, std::move(legend));
}

// One radio button of an option and the number it stands for. The ids don't follow the values, as
// 1613 stands for 4 and 1615 for 2, so the mapping must go through these tables and not through id
// arithmetic.
struct OptionRadio {
    int id;
    int value;  ///< in the option's bits
    const char* caption;
};
constexpr OptionRadio kPatterns[] = {
    {1611, 0, "NORMAL: LP(1)"},
    {1612, 1, "KIRA: LP(1→2)"},
    {1615, 2, "KIRA2: LP(1→RND(3～10))"},
    {1614, 3, "PARA: RND(3～10)"},
    {1613, 4, "KURU: LP(3->4->5...->9->10)"},
    {1616, FireChip::kUserSequence, "シーケンスID指定(0-7)"},
};
constexpr OptionRadio kPaletteChanges[] = {
    {1585, 0, "通常8 最後8(7→6…→1→0)"},
    {1596, 1, "最初16(15→…→8) 通常8 最後8(7→…→0)"},
    {1607, 2, "通常 LP(7→…→15) 最後8(7→…→0)"},
};
constexpr OptionRadio kGravities[] = {
    {1586, 0, "通常(1G)"},
    {1587, 1, "羽毛(SLOWDOWN)"},
    {1588, 2, "浮遊(FLOAT)"},
};

Layout optionRadios(TextView caption, std::span<const OptionRadio> radios) {
    Layout group = column();
    for (const OptionRadio& each : radios)
        group.add(radio(each.id, each.caption));
    // The local `group` hides the function of the same name, hence the `::`.
    return ::group(caption, std::move(group));
}

/// Checks the radio of the value, or the first one for a value that has none.
void checkOption(FCDialogBase& dialog, std::span<const OptionRadio> radios, int value) {
    // A palette change of 3, say, is in no row of kPaletteChanges, so the first radio is checked;
    // accepting the dialog then stores that radio's value, 0.
    const auto found = std::ranges::find(radios, value, &OptionRadio::value);
    dialog.check(found == radios.end() ? radios.front().id : found->id);
}

// Gives 0 when no radio is checked, which is also the value of the first row in each of the three
// tables.
int checkedOption(const FCDialogBase& dialog, std::span<const OptionRadio> radios) {
    const auto found = std::ranges::find_if(radios, [&](const OptionRadio& each) { return dialog.isChecked(each.id); });
    return found == radios.end() ? 0 : found->value;
}

constexpr int kChipLegend[] = {1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065};

/// How one group of a shell's chips flies; edits the text in place.
class FireChipDialog : public EditorDialog {
public:
    // Keeps a reference to `text`, which therefore has to outlive the dialog. Only accept() writes
    // to it.
    FireChipDialog(EditorHost& host, FCString& text) : EditorDialog(host, "FireChip定義"), text_(text) {}

private:
    enum Item {
        FirstChip = 1270,
        ChipCount = 1271,
        PaletteLine = 1146,
        Blur = 1147,
        SequenceId = 1280,
        UserSequence = 1616,
    };
    static constexpr RectItems kEmission{1272, 1273};
    static constexpr int kLife = 1274, kLifeJitter = 1275, kSpeed = 1276, kSpeedJitter = 1277, kAngle = 1278,
                         kAngleJitter = 1279;

    Layout layout() override {
        return column(
            form("定義開始chipID", number(FirstChip), "chip数", number(ChipCount), "palLine",
                 combo(PaletteLine).chars(6), "blur", combo(Blur).chars(6), "発生座標（中心相対）",
                 row(number(kEmission.x), number(kEmission.y)), "life time (最小, 揺らぎ)",
                 row(number(kLife), number(kLifeJitter)), "初速 (最小, 揺らぎ)",
                 row(number(kSpeed), number(kSpeedJitter)), "発射角 (基準, 揺らぎ)",
                 row(number(kAngle), number(kAngleJitter)))
                .help(
                    "定義開始chipIDから chip数 個の火種を設定します。palLineはパレットの16色ごとの行、blurは残像の数"
                    "(1-12)、発生座標は花火の中心からの位置です。life timeは約0.1秒で1、初速はおよそm/s、発射角は右を0"
                    "とした反時計回りで、それぞれ 最小＋乱数(0～揺らぎ) が使われます。"),
            row(column(optionRadios("パターンオプション", kPatterns),
                       row("シーケンスID", number(SequenceId).enabledBy(UserSequence))),
                column(optionRadios("パレット変化オプション", kPaletteChanges),
                       optionRadios("重力アクションオプション", kGravities)))
                .help("パターン、パレットの変化、重力の動きを選びます。シーケンスID指定では、準備のシーケンス定義0-7の"
                      "ひとつを使います。"),
            group("パターンプリセットID一覧", presetLegend(kChipLegend)));
    }

    void place() override { center(); }

    void onInit() override {
        fillNumberCombo(*this, PaletteLine, 0, 16);
        fillNumberCombo(*this, Blur, 1, 12);
        // An empty text, or one whose leading number is -1, stands for a chip group not defined
        // yet. The dialog then shows the defaults of a new FireChip but leaves the first chip and
        // the chip count empty, and accept() demands both.
        const bool known = !text_.empty() && parseInt(text_) != -1;
        const FireChip chip = known ? FireChip::parse(text_) : FireChip();
        if (known) {
            setInt(FirstChip, chip.firstChip);
            setInt(ChipCount, chip.chipCount);
        }
        setCbCurSel(PaletteLine, chip.paletteLine);
        // The list starts at 1, so a blur of 1 is index 0 and 12 is index 11. Subtracting in 64
        // bits keeps the smallest int from overflowing before saturatedInt() brings the result
        // back into range.
        setCbCurSel(Blur, saturatedInt(std::int64_t{chip.blur} - 1));
        kEmission.write(*this, {chip.emission.x, chip.emission.y});
        setInt(kLife, chip.lifeTime);
        setInt(kLifeJitter, chip.lifeTimeJitter);
        setInt(kSpeed, chip.speed);
        setInt(kSpeedJitter, chip.speedJitter);
        setInt(kAngle, chip.angle);
        setInt(kAngleJitter, chip.angleJitter);
        checkOption(*this, kPatterns, chip.pattern);
        checkOption(*this, kPaletteChanges, chip.paletteChange);
        checkOption(*this, kGravities, chip.gravity);
        if (chip.pattern == FireChip::kUserSequence)
            setInt(SequenceId, chip.sequenceId);
    }

    Refusal accept() override {
        if (!hasText(FirstChip) || !hasText(ChipCount))
            return {"定義開始chipIDとchip数を指定して下さい。", FirstChip};
        FireChip chip;
        chip.firstChip = textInt(FirstChip);
        chip.chipCount = textInt(ChipCount);
        chip.paletteLine = std::max(cbCurSel(PaletteLine), 0);
        chip.blur = std::max(cbCurSel(Blur), 0) + 1;
        const StoredArea emission = kEmission.read(*this);
        chip.emission = {emission.x, emission.y};
        chip.lifeTime = textInt(kLife);
        chip.lifeTimeJitter = textInt(kLifeJitter);
        chip.speed = textInt(kSpeed);
        chip.speedJitter = textInt(kSpeedJitter);
        chip.angle = textInt(kAngle);
        chip.angleJitter = textInt(kAngleJitter);
        chip.pattern = checkedOption(*this, kPatterns);
        chip.paletteChange = checkedOption(*this, kPaletteChanges);
        chip.gravity = checkedOption(*this, kGravities);
        chip.sequenceId = textInt(SequenceId);
        // The text is replaced in one go at the end, so a refusal above leaves the old one whole.
        text_ = chip.text();
        return {};
    }

    FCString& text_;
};

/// The ids of the chip rows' check boxes, edits and 定義 buttons.
constexpr int kChipUse = 1079;
// Row n uses kChipUse + n and kChipText + n, but the ids of the buttons are not in one run, 1652
// being followed by 1626, so they need the table below.
constexpr int kChipText = 1277;
constexpr int kChipButtons[FireworksDefinition::kChipRows] = {1636, 1646, 1647, 1648, 1649, 1650,
                                                              1651, 1652, 1626, 1627, 1628, 1629};

/// One shell and its chips; edits the text of a definition row in place.
class FireworksDefinitionDialog : public EditorDialog {
public:
    // `index` is the row the definition comes from. It is only a suggestion for a text not defined
    // yet; a defined text shows the index it holds.
    FireworksDefinitionDialog(EditorHost& host, int index, FCString& text)
        : EditorDialog(host, "花火定義"), index_(index), text_(text) {}

private:
    enum Item {
        Index = 1270,
        ChipCount = 1272,
        Sound = 1275,
        Down = 1276,
        HasPalette = 1078,
        Palette = 1271,
        PickPalette = 1625,
    };
    static constexpr RectItems kStart{1273, 1274};

    Layout layout() override {
        acceptOnlyFileNames(*this, {Palette}, "act", "ACTファイル以外はドロップできません");
        const auto chipRow = [this](int n) {
            return row(checkBox(kChipUse + n, FCString().appendInt(n)),
                       edit(kChipText + n).chars(40).grow().enabledBy(kChipUse + n),
                       button(kChipButtons[n], "定義...").enabledBy(kChipUse + n).on([this, n] { editChip(n); }));
        };
        return column(
            form("index", number(Index), "火種数", number(ChipCount), "初期発生位置(-12345で自動設定) x,y",
                 row(number(kStart.x), number(kStart.y), positionButtons(*this, kStart)), "音(-1～7)", number(Sound),
                 "下方向(0-359)", number(Down))
                .help(
                    "indexは0から花火数-1まで(-1で破棄)。火種数は300程度が普通です(1-600)。初期発生位置に-12345を"
                    "指定すると、発生領域の中のランダムな位置になります。音は効果音定義の0-7で、-1は無音です。下方向は"
                    "重力の向きで、0が画面の下、反時計回りに90が右、180が上、270が左です。"),
            group("パレットファイル(.act)の設定",
                  optionalField(
                      HasPalette, "",
                      fileField(*this, Palette, PickPalette,
                                {"パレットファイルの選択", "ACTパレットファイル,*.act,全てのファイル,*.*", "g\\"})))
                .help("花火のレイヤーのパレットをACTファイルで指定します。指定しなければ、プリセットのパターンに合う"
                      "標準のパレットになります。"),
            group("火種の定義", repeatedRows(FireworksDefinition::kChipRows, chipRow))
                .help("火種の定義です。定義...で設定します。"));
    }

    void place() override { center(); }

    void editChip(int n) {
        FCString chip = text(kChipText + n);
        if (FireChipDialog(host(), chip).doModal(hwnd) == IDOK)
            setText(kChipText + n, chip);
    }

    void onInit() override {
        // For an undefined text the row number is suggested as the index, and the defaults of a
        // fresh definition are shown. The chip count, the palette and the chip rows are left
        // blank.
        if (!FireworksDefinition::isDefined(text_)) {
            const FireworksDefinition fresh;
            setInt(Index, index_);
            kStart.write(*this, {fresh.start.x, fresh.start.y});
            setInt(Sound, fresh.sound);
            setInt(Down, fresh.downDirection);
            return;
        }
        const FireworksDefinition definition = FireworksDefinition::parse(text_);
        setInt(Index, definition.index);
        setInt(ChipCount, definition.chipCount);
        kStart.write(*this, {definition.start.x, definition.start.y});
        setInt(Sound, definition.sound);
        setInt(Down, definition.downDirection);
        // showOptional() here and optionalText() in accept() are a pair: the box tells whether
        // there is a value, and the edit holds it.
        showOptional(*this, HasPalette, Palette, definition.paletteFile);
        for (int n = 0; n < FireworksDefinition::kChipRows; ++n)
            showOptional(*this, kChipUse + n, kChipText + n, definition.chips[n]);
    }

    Refusal accept() override {
        if (!hasText(Index))
            return {"index を設定して下さい。", Index};
        // An index of -1 discards the firework, so it needs a Yes. For other indexes the question
        // is not asked, because && stops at a false left side. A No refuses the input and leaves
        // the text unchanged.
        if (textInt(Index) == -1 &&
            !askYesNo(hwnd, "indexに-1が設定されています。\nこの花火の定義を破棄してもよろしいですか？", "確認"))
            return Refusal::told(Index);
        FireworksDefinition definition;
        definition.index = textInt(Index);
        definition.paletteFile = optionalText(*this, HasPalette, Palette);
        definition.chipCount = textInt(ChipCount);
        // Each coordinate falls back by itself: an x of 100 with an empty y gives 100 and
        // kRandomStart.
        definition.start = {intOr(*this, kStart.x, FireworksDefinition::kRandomStart),
                            intOr(*this, kStart.y, FireworksDefinition::kRandomStart)};
        definition.downDirection = textInt(Down);
        definition.sound = textInt(Sound);
        for (int n = 0; n < FireworksDefinition::kChipRows; ++n)
            definition.chips[n] = optionalText(*this, kChipUse + n, kChipText + n);
        text_ = definition.text();
        return {};
    }

    int index_;
    FCString& text_;
};

constexpr char kDefinitionFiles[] = "花火定義ファイル,*.fireworks.txt,全てのファイル,*.*";

void defineFirework(EditorDialog& dialog, int n) {
    FCString definition = dialog.text(FireworksDefinitionItems::kText + n);
    if (FireworksDefinitionDialog(dialog.host(), n, definition).doModal(dialog.hwnd) == IDOK)
        dialog.setText(FireworksDefinitionItems::kText + n, definition);
}

// Writes the text as it stands in the edit, whether or not the dialog has been accepted or the
// text is a valid definition.
void saveFirework(EditorDialog& dialog, int n) {
    FCFileDialog chooser(FCFileDialog::Save, dialog.hwnd);
    chooser.setFilter(kDefinitionFiles);
    chooser.setTitle("花火定義ファイルの保存");
    chooser.setInitialDir(FCPathName(FCPathName::ProgramFolder).path());
    chooser.setFileName("*.fireworks.txt");
    if (chooser.run())
        dialog.text(FireworksDefinitionItems::kText + n).saveFile(chooser.fileBuffer);
}

void loadFirework(EditorDialog& dialog, int n) {
    FCFileDialog chooser(FCFileDialog::Open, dialog.hwnd);
    chooser.setFilter(kDefinitionFiles);
    chooser.setTitle("花火定義ファイルのロード");
    chooser.setInitialDir(FCPathName(FCPathName::ProgramFolder).path());
    // The first flag makes the system dialog turn down names of files that don't exist; the second
    // removes its read-only check box.
    chooser.ofn.Flags |= OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!chooser.run())
        return;
    FCString definition;
    // A cancelled choice or a file that can't be loaded leaves the row's text as it was.
    if (!definition.loadFile(chooser.fileBuffer))
        return;
    // A text editor ends the file with a line break, which would split the staging line.
    std::string_view loaded = definition.view();
    // Characters come off the end one at a time, so a final "\r\n" takes two rounds. Only the view
    // gets shorter; `definition` still owns the characters and has to live until setText() has
    // run.
    while (!loaded.empty() && (loaded.back() == '\n' || loaded.back() == '\r'))
        loaded.remove_suffix(1);
    dialog.setText(FireworksDefinitionItems::kText + n, loaded);
}

/// The controls of a row of each kind, n = 0-7.
struct RowKind {
    int use;
    int edit;
};
// With eight rows the check box ids lie end to end: sounds 1078 to 1085, definitions 1086 to 1093,
// sequences 1094 to 1101. The edits do too, with sounds 1280 to 1287, the channel field at 1288,
// definitions from 1289 and sequences from 1297. A ninth row of sounds or definitions would run
// into the ids that follow.
constexpr RowKind kSoundRows{1078, 1280};
constexpr RowKind kSequenceRows{1094, 1297};
constexpr RowKind kDefinitionRows{FireworksDefinitionItems::kUse, FireworksDefinitionItems::kText};
constexpr int kPickSound[InitFireworks::kRows] = {1636, 1646, 1647, 1648, 1649, 1650, 1651, 1652};

class InitFireworksDialog : public CommandDialog<InitFireworks> {
public:
    explicit InitFireworksDialog(CommandEditParam& param) : CommandDialog(param, "花火の準備") {}

private:
    enum Item {
        ObjectId = 1539,
        FirstLayer = 1478,
        PickLayer = 1625,
        Count = 1536,
        Fade = 1417,
        Channel = 1288,
        Pages = 1767,
    };
    static constexpr RectItems kDisplay{1272, 1273, 1274, 1275};
    // The four ids come in the same order as those of kDisplay, each 4 higher. collect() relies on
    // this to find the display field that matches an empty birth field.
    static constexpr RectItems kBirth{1276, 1277, 1278, 1279};

    Layout layout() override {
        const auto soundRow = [this](int n) {
            return row(checkBox(kSoundRows.use + n, FCString().appendInt(n)),
                       pickerField(number(kSoundRows.edit + n).needsNumbers(), kPickSound[n], [this, n] {
                           pickSoundToItem(*this, kSoundRows.edit + n);
                       }).enabledBy(kSoundRows.use + n));
        };
        const auto sequenceRow = [](int n) {
            return row(checkBox(kSequenceRows.use + n, FCString().appendInt(n)),
                       edit(kSequenceRows.edit + n).chars(30).grow().enabledBy(kSequenceRows.use + n));
        };
        const auto definitionRow = [this](int n) { return fireworksDefinitionRow(*this, n); };
        return column(row(form("objectID", combo(ObjectId).chars(6), "利用開始レイヤーID",
                               layerField(*this, FirstLayer, PickLayer, &view()), "花火数", combo(Count).chars(6),
                               "fade(1-16)", number(Fade)),
                          column(group("表示領域（ビュー相対）x,y,w,h", rectRow(kDisplay, 0)),
                                 group("発生領域（ビュー相対）x, y, w, h", rectRow(kBirth, 1)),
                                 row("再生チャンネル", number(Channel)))),
                      tabs(Pages,
                           page("効果音・シーケンス定義",
                                row(group("効果音定義", repeatedRows(InitFireworks::kRows, soundRow)),
                                    group("シーケンス定義", repeatedRows(InitFireworks::kRows, sequenceRow)))),
                           page("花火定義", group("花火定義", repeatedRows(InitFireworks::kRows, definitionRow))),
                           page("パターンプリセットID一覧", presetLegend(std::span(kChipLegend).first(14)))),
                      eLineRadios());
    }

    // Builds the fields and position buttons of one rectangle. `requestId` is 0 for the display
    // area and 1 for the birth area, and it also picks the ids of the buttons, so that the two
    // sets in the same dialog don't clash.
    Layout rectRow(const RectItems& items, int requestId) {
        const int take = requestId == 0 ? 1435 : 1437;
        const int send = requestId == 0 ? 1668 : 1670;
        return row(number(items.x), number(items.y), number(items.width), number(items.height),
                   positionButtons(*this, items, {}, {take, send, requestId}));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{ObjectId, FirstLayer, PickLayer, Count, Fade, kDisplay.x, kBirth.x, Channel, kDefinitionRows.edit},
             paneHelp("objectIDは0です。利用開始レイヤーIDから花火数だけの連続したレイヤーを使います。花火数(1-8)"
                      "は同時に上がる花火の数で、効果音のチャンネル数でもあります。fadeは0-16の不透明度です。\n"
                      "表示領域はすべての花火レイヤーの位置と大きさ、発生領域は花火が生まれる範囲で、表示領域の中に"
                      "置きます。空の欄は表示領域の値になります。\n効果音定義は再生チャンネルから始まる効果音IDです。"
                      "\nシーケンス定義は \".\" で区切ったパターンIDの並び(32個まで)です。0-13はプリセット、0x8000の"
                      "ビットを立てた値は下位9bitで3x3のマスを左上から点灯させるユーザーパターンで、\"0b\"を付けて"
                      "2進で書けます。\n花火定義は定義...で設定し、save...とload...でファイルに保存、読み込みでき"
                      "ます。")}};
    }

    void show(const InitFireworks& command) override {
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        fillObjectIdList(*this, ObjectId, InitFireworks::kType);
        fillNumberCombo(*this, Count, 1, InitFireworks::kRows);
        setCbCurSel(ObjectId, command.objectId);
        setCbCurSel(Count, saturatedInt(std::int64_t{command.count} - 1));
        // A new line shows just the e-line, the object and the count; the rest starts empty, and
        // collect() insists on the display area and the first layer.
        if (isNewLine())
            return;
        setInt(FirstLayer, command.firstLayer);
        setInt(Fade, command.opacity);
        kDisplay.write(*this, command.display);
        kBirth.write(*this, command.birth);
        setInt(Channel, command.firstChannel);
        for (int n = 0; n < InitFireworks::kRows; ++n) {
            showOptional(*this, kSoundRows.use + n, kSoundRows.edit + n, command.sounds[n]);
            showOptional(*this, kSequenceRows.use + n, kSequenceRows.edit + n, command.sequences[n]);
            showOptional(*this, kDefinitionRows.use + n, kDefinitionRows.edit + n, command.definitions[n]);
        }
    }

    Refusal collect(InitFireworks& command) override {
        // All four display fields are required, because empty birth fields take their values from
        // them below.
        if (!hasTexts(kDisplay.ids()))
            return {"表示領域を指定して下さい。", kDisplay.x};
        if (!hasText(FirstLayer))
            return {"利用開始レイヤーIDを指定して下さい。", FirstLayer};
        if (cbCurSel(ObjectId) < 0 || cbCurSel(Count) < 0)
            return Refusal::field(cbCurSel(ObjectId) < 0 ? ObjectId : Count);
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return "e-line指定を行って下さい。";
        // Runs before the rows are read, so a checked row that would be lost on reading back is
        // reported instead of saved.
        if (Refusal undefined = undefinedRow())
            return undefined;
        command.objectId = intCbSel(ObjectId);
        // intCbSel() gives the number in the chosen entry, not its index: the third entry of the
        // count list gives 3, while show() selects it as index 2.
        command.count = intCbSel(Count);
        command.firstLayer = textInt(FirstLayer);
        command.opacity = textInt(Fade);
        command.display = kDisplay.read(*this);
        command.birth = kBirth.read(*this);
        // Fills each empty birth field from the display field in the same place. For an empty
        // width, 1278 - 1276 + 1272 = 1274, the display width. A typed 0 counts as text, so it
        // stays 0. This has to follow the read above, which would otherwise overwrite the values.
        for (const auto& [item, value] :
             {std::pair{kBirth.x, &command.birth.x}, std::pair{kBirth.y, &command.birth.y},
              std::pair{kBirth.width, &command.birth.width}, std::pair{kBirth.height, &command.birth.height}}) {
            if (!hasText(item))
                *value = textInt(item - kBirth.x + kDisplay.x);
        }
        command.firstChannel = textInt(Channel);
        for (int n = 0; n < InitFireworks::kRows; ++n) {
            command.sounds[n] = optionalInt(*this, kSoundRows.use + n, kSoundRows.edit + n);
            command.sequences[n] = optionalText(*this, kSequenceRows.use + n, kSequenceRows.edit + n);
            command.definitions[n] = optionalText(*this, kDefinitionRows.use + n, kDefinitionRows.edit + n);
        }
        return {};
    }

    /// A checked sound, sequence or definition that its line would read back as undefined.
    Refusal undefinedRow() const {
        // The first problem found ends the search, row by row, and within a row in the order
        // sound, empty text, sequence, definition. Unchecked rows are not judged, so whatever they
        // hold doesn't matter.
        for (int n = 0; n < InitFireworks::kRows; ++n) {
            // A negative id stands for an undefined sound, so 0 is the lowest one accepted in a
            // checked row.
            if (isChecked(kSoundRows.use + n) && textInt(kSoundRows.edit + n) < 0)
                return {FCString::format("効果音定義%dが負の数です。使わない効果音はチェックを外して下さい。", n),
                        kSoundRows.edit + n};
            // An empty row is written as undefined.
            for (const auto& [rows, name] : {std::pair{kSequenceRows, "シーケンス定義"}, {kDefinitionRows, "花火定義"}})
                if (isChecked(rows.use + n) && !hasText(rows.edit + n))
                    return {FCString::format("%s%dを入力して下さい。使わない定義は、チェックを外して下さい。", name, n),
                            rows.edit + n};
            // readsUndefined() lets the command itself judge the text, so that the dialog and the
            // line agree on what counts as undefined.
            if (isChecked(kSequenceRows.use + n) && InitFireworks::readsUndefined(text(kSequenceRows.edit + n)))
                return {FCString::format(
                            "シーケンス定義%dが負の数で始まっています。パターンIDには、0 以上を指定して下さい。", n),
                        kSequenceRows.edit + n};
            if (isChecked(kDefinitionRows.use + n) && InitFireworks::readsUndefined(text(kDefinitionRows.edit + n)))
                return {FCString::format("花火定義%dのindexが負の数です。使わない定義はチェックを外して下さい。", n),
                        kDefinitionRows.edit + n};
        }
        return {};
    }
};

}  // namespace

// The inner row is enabled as a whole by the check box, so `extra` follows it without further
// work. The button handlers hold `dialog` by reference and `n` by value: the dialog has to outlive
// the handlers, and each button keeps its own row number. All three handlers work directly on the
// row's edit.
Layout fireworksDefinitionRow(EditorDialog& dialog, int n, Layout extra) {
    using I = FireworksDefinitionItems;
    return row(checkBox(I::kUse + n, FCString().appendInt(n)),
               row(edit(I::kText + n).chars(40).grow(),
                   button(I::kDefine + n, "定義...").on([&dialog, n] { defineFirework(dialog, n); }),
                   button(I::kSave + n, "save...").on([&dialog, n] { saveFirework(dialog, n); }),
                   button(I::kLoad + n, "load...").on([&dialog, n] { loadFirework(dialog, n); }), std::move(extra))
                   .enabledBy(I::kUse + n));
}

int runInitFireworksDialog(CommandEditParam& param) {
    return runDialog<InitFireworksDialog>(param);
}
