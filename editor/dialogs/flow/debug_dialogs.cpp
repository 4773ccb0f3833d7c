/*
 * Edits the debugging commands: a message, a set of registers to show, and the setup of the two
 * debug outputs. The setup dialog is driven by the kContents table, from which OutputItems builds
 * the check boxes and the matching flag items, once for standard output and once for the layer.
 * show() and collect() use those same flag items, so display and storage stay in step. The
 * register set can be typed or chosen; for choosing, DebugRegistersDialog runs on a scratch line
 * and its text is copied back.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/flow/debug.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"

namespace {

class DebugMessageDialog : public CommandDialog<DebugMessage> {
public:
    explicit DebugMessageDialog(CommandEditParam& param) : CommandDialog(param, "デバッグメッセージ") {}

private:
    enum Item { Message = 1270 };

    Layout layout() override { return group("出力するメッセージ", edit(Message).chars(60).grow()); }
    int hintLines() const override { return 0; }
    Layout closingRow() override { return okCancel("OK", "中止"); }
    void show(const DebugMessage& message) override { setText(Message, message.text); }

    // An empty message is refused by naming its field, with no message text given here.
    Refusal collect(DebugMessage& message) override {
        message.text = text(Message);
        return message.text.empty() ? Refusal::field(Message) : Refusal();
    }
};

class DebugRegistersDialog : public CommandDialog<DebugRegisters> {
public:
    explicit DebugRegistersDialog(CommandEditParam& param) : CommandDialog(param, "DEBUG-レジスタの確認") {}

private:
    // These are the ids of row 0, and the row index is added to each: row 3 has box 1081, kind
    // 1149 and number 1273. The combo position is stored as the kind, so the order of its three
    // entries matters.
    enum Item { FirstUsed = 1078, FirstKind = 1146, FirstNumber = 1270 };

    Layout layout() override {
        const auto makeRow = [](int i) {
            return row(checkBox(FirstUsed + i, ""),
                       combo(FirstKind + i, {"通常", "システム", "文字列"}).enabledBy(FirstUsed + i),
                       number(FirstNumber + i).grow().enabledBy(FirstUsed + i));
        };
        return repeatedRows(DebugRegisters::kCount, makeRow, row(blank(), "種類", "番号"));
    }
    int hintLines() const override { return 0; }
    void place() override { center(); }

    void show(const DebugRegisters& registers) override {
        // A new line opens with the first row ticked and ready to fill in. On an existing line the
        // entries alone decide which rows are ticked.
        check(FirstUsed, isNewLine());
        for (int i = 0; i < DebugRegisters::kCount; ++i) {
            const DebugRegisters::Entry& entry = registers.entries[i];
            // A negative kind is raised to 0, so the combo box shows its first choice instead of
            // nothing if the user ticks the row later.
            setCbCurSel(FirstKind + i, std::max(entry.kind, 0));
            if (entry.isUsed()) {
                check(FirstUsed + i);
                setInt(FirstNumber + i, entry.number);
            }
        }
    }

    Refusal collect(DebugRegisters& registers) override {
        // Clearing first turns the unticked rows into default entries. Ticked rows keep their
        // index, so gaps between them survive, and a set without any ticked row is accepted.
        registers = {};
        for (int i = 0; i < DebugRegisters::kCount; ++i) {
            if (isChecked(FirstUsed + i))
                registers.entries[i] = {cbCurSel(FirstKind + i), textInt(FirstNumber + i)};
        }
        return {};
    }
};

/// Something that debug output can tell, with its check box for each of the two outputs.
struct ContentRow {
    // A value of 0 marks a row that is displayed but can't be set: layout() disables its box and
    // flagItems() leaves it out.
    unsigned bit;
    // kNoItem in either id column means that this output doesn't offer the content, as with
    // kCamera on standard output.
    int standardCheck;
    int layerCheck;
    const char* caption;
    const char* help;
};

// Has a name of its own because DebugSetupDialog also uses this box to enable the field for the
// register set.
constexpr int kLayerRegistersCheck = 1124;
constexpr ContentRow kContents[] = {
    {DebugSetup::kSceneName, 1087, 1127, "シナリオ名を表示する", "実行中のシナリオ名を出力します。"},
    {DebugSetup::kCommands, 1079, 1118, "実行中のコマンドを出力する", "現在実行しているコマンドを出力します。"},
    {DebugSetup::kMemory, 1080, 1119, "使用メモリ量を出力する(NT系のみ有効)",
     "NT系OSのみ有効で、コマンドが実行されるたびに、現在の使用メモリを出力します。"},
    {DebugSetup::kResources, 1081, 1120, "使用リソース量を出力する(9x系のみ有効)",
     "9x系OSのみ有効で、コマンドが実行されるたびに、現在消費しているリソース量を出力します。"},
    {DebugSetup::kAsynchronous, 1082, 1121, "非同期演出のリストを出力する",
     "シナリオ移動時に、後始末されていない非同期演出をリストします。"},
    {DebugSetup::kLayers, 1083, 1122, "使用中のレイヤーを出力する", "使用中のレイヤーをリストします。"},
    {DebugSetup::kCharacters, 1084, 1123, "登場キャラの情報を出力する", "登場しているキャラの情報を出力します。"},
    {DebugSetup::kRegisters, 1085, kLayerRegistersCheck, "指定レジスタを出力する",
     "レジスタの値を出力します。初期セットはレイヤー表示のみで有効です。"
     "標準出力へは、レジスタ表示コマンドが発行されるたび、表示されます。"},
    {DebugSetup::kCamera, kNoItem, 1126, "カメラ位置編集を有効にする",
     "メッセージ待ち時にカメラ位置指定が行えるようになります。"},
    {0, 1086, 1125, "レジスタ監視を有効にする（未実装）", ""},
};

/// The check boxes of one of the two outputs.
struct OutputItems {
    int enabledCheck;
    // A pointer to member selects the id column of kContents, standardCheck or layerCheck, so one
    // set of functions serves both outputs.
    int ContentRow::*contentCheck;

    Layout layout(const char* caption) const {
        Layout boxes = column();
        for (const ContentRow& content : kContents) {
            if (content.*contentCheck == kNoItem)
                continue;
            Layout box = checkBox(content.*contentCheck, content.caption).help(content.help);
            boxes.add(content.bit != 0 ? box.enabledBy(enabledCheck) : box.disabled());
        }
        return column(checkBox(enabledCheck, caption), boxes.indent());
    }

    // The main box comes first as kEnabled, followed by the rows that have both a bit and a box in
    // this output. From the ten rows of kContents, standard output gets 9 items in all, lacking
    // kCamera and the row without a bit, and the layer gets 10.
    std::vector<FlagItem> flagItems() const {
        std::vector<FlagItem> items{{DebugSetup::kEnabled, enabledCheck}};
        for (const ContentRow& content : kContents) {
            if (content.bit != 0 && content.*contentCheck != kNoItem)
                items.push_back({content.bit, content.*contentCheck});
        }
        return items;
    }
};

class DebugSetupDialog : public CommandDialog<DebugSetup> {
public:
    explicit DebugSetupDialog(CommandEditParam& param) : CommandDialog(param, "デバッグ出力設定") {}

private:
    enum Item {
        ToStandard = 1078,
        ToLayer = 1117,
        Registers = 1270,
        EditRegisters = 1636,
        Layer = 1271,
        PickLayer = 1624
    };
    static constexpr OutputItems kStandard{ToStandard, &ContentRow::standardCheck};
    static constexpr OutputItems kLayer{ToLayer, &ContentRow::layerCheck};
    static constexpr RectItems kArea{1236, 1253, 1229, 1190};

    // The register set depends on two boxes: its own content box for the layer and, through the
    // group around it, ToLayer.
    Layout layout() override {
        const auto pickLayerId = [this] { pickLayerToItem(*this, Layer, &view()); };
        return column(
            row(kStandard.layout("標準出力への出力を許可する"), blank(2), kLayer.layout("レイヤーへの出力を許可する")),
            group("レイヤーへの出力",
                  form("レジスタの初期セット",
                       pickerField(
                           edit(Registers).grow(), EditRegisters, [this] { editRegisters(); }, "設定...")
                           .enabledBy(kLayerRegistersCheck),
                       "レイヤーID", pickerField(number(Layer), PickLayer, pickLayerId)),
                  row(rectFields(kArea), positionButtons(*this, kArea)))
                .enabledBy(ToLayer));
    }
    Layout closingRow() override { return okCancel("決定", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{ToStandard},
             "デバッグ情報をDebugView等へ出力したい場合チェックします。"
             "【BOLD,0xFF0000】リリース時には、レイヤー出力と共に無効に【NORMAL,-1】してください。"
             "両方無効にするとStagoraは常にstart.sceから実行を開始します。"},
            {{ToLayer},
             "デバッグ情報をレイヤーへ出力したい場合チェックします。"
             "【BOLD,0xFF0000】リリース時には、標準出力と共に無効に【NORMAL,-1】してください。"
             "両方無効にするとStagoraは常にstart.sceから実行を開始します。"},
            {{Layer},
             "デバッグ情報を出力するレイヤーIDを指定します。【BOLD,0xFF0000】StagoraではLID_DEBUG(86)が使用されるため、"
             "この項目は無効です。86を指定【NORMAL,-1】しておいてください。"},
            {{PickLayer}, "出力するレイヤーのＩＤを、レイヤー一覧から選択します。"},
            {{Registers},
             "出力するレジスタ番号の初期セットを指定します。"
             "その後、レジスタ表示コマンドが実行されると、そのセットに変更されます。"},
            {{EditRegisters}, "出力するレジスタ番号の初期セットを指定します。"},
            {{kArea.x, kArea.y}, "出力するレイヤーの表示位置を、【0xFF0000】ゲーム画面相対座標【-1】で指定します。"},
            {{kArea.width}, "出力するレイヤーの幅を指定します。"},
            {{kArea.height}, "出力するレイヤーの高さを指定します。"},
            {{PositionButtons().take}, "出力するレイヤーの表示領域をRUZEDから取得します。"},
            {{PositionButtons().send}, "出力するレイヤーの表示領域をRUZEDで設定します。"},
            {{IDOK}, "各種パラメータを決定して、ダイアログを閉じます。"},
            {{IDCANCEL}, "設定をキャンセルして、ダイアログを閉じます。"},
        };
    }

    void show(const DebugSetup& setup) override {
        hint(
            "Stagoraでは、出力先に LID_DEBUG(86)が、強制的に使用されるため、出力先設定の指定は意味を持ちません。"
            "86を指定しておいてください。");
        showFlags(*this, kStandard.flagItems(), setup.standardOutput);
        showFlags(*this, kLayer.flagItems(), setup.layerOutput);
        setText(Registers, DebugRegisters::fromText(setup.registers).names());
        // This can be asked only after showFlags() has set the box. While layer output is off the
        // place stays blank, which onClick() takes as its sign to fill in defaults.
        if (isChecked(ToLayer))
            showPlace(setup);
    }

    Refusal collect(DebugSetup& setup) override {
        // Numbers are kept as typed, so they must be a set that comes back as such when the line is opened again.
        const FCString registers = DebugRegisters::storedForm(text(Registers));
        // The text has to pass two tests: it names nothing but registers, and turning its stored
        // form into names and back gives the same stored form. Anything that would be lost or
        // altered on that way is refused before setup changes.
        if (!DebugRegisters::namesOnlyRegisters(text(Registers)) ||
            registers != DebugRegisters::storedForm(DebugRegisters::fromText(registers).names()))
            return {
                "「レジスタの初期セット」は、R12 S3 のように種類と番号で、"
                "または種類と番号の8組を16個の数字で指定して下さい。",
                Registers};
        // The braces fill DebugSetup by position. The layer and the area are read whether or not
        // layer output is on.
        setup = {checkedFlags(*this, kStandard.flagItems()), checkedFlags(*this, kLayer.flagItems()), textInt(Layer),
                 kArea.read(*this), registers};
        return {};
    }

    // Ticking the layer output fills in the place of a default DebugSetup, but only while the
    // layer field is empty. Values already typed therefore survive unticking and ticking the box
    // again.
    void onClick(int id) override {
        if (id == ToLayer && isChecked(ToLayer) && !hasText(Layer))
            showPlace({});
    }

    void showPlace(const DebugSetup& setup) {
        setInt(Layer, setup.layer);
        kArea.write(*this, setup.area);
    }

    // Lets DebugRegistersDialog edit the set on a scratch line that stands for no row of the
    // scene, so the scene itself isn't touched. The typed text goes in as its stored form and the
    // result comes back in text2; anything but IDOK leaves the field as it was.
    void editRegisters() {
        CommandEditParam scratch(view(), CommandEditParam::kNoRow, CMD_DEBUGREGVIEW);
        scratch.line = UxQuilletEditData(CMD_DEBUGREGVIEW, -1, DebugRegisters::storedForm(text(Registers)));
        if (DebugRegistersDialog(scratch).run(hwnd) == IDOK)
            setText(Registers, scratch.line.text2);
    }
};

}  // namespace

int runDebugMessageDialog(CommandEditParam& param) {
    return DebugMessageDialog(param).run();
}

int runDebugRegistersDialog(CommandEditParam& param) {
    return DebugRegistersDialog(param).run();
}

// As with the other run functions, the result is that of run(), which is IDOK when the user
// accepts the dialog.
int runDebugSetupDialog(CommandEditParam& param) {
    return DebugSetupDialog(param).run();
}
