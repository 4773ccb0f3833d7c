/*
 * Edits the commands that blur the screen, end the blur and shake layers. Blur and quake have
 * dialog classes that fill their controls from the command in show and write them back in collect,
 * which can refuse incomplete input. Ending the blur needs no class: a table of items and a form
 * description hold all there is to it. Several values are stored as positions in an array of
 * controls, so the order of those arrays is part of what a command means.
 */
#include "editor/dialogs/effect/screen_effect_dialogs.h"
#include "editor/dialogs/effect/screen_effect_forms.h"
#include "editor/model/commands/effect/blur.h"
#include "editor/model/commands/effect/quake.h"
#include "editor/widgets/form_dialog.h"

namespace {

using enum FormItemKind;

constexpr char kSourceHelp[] =
    "ぼかしは、ぼかし元ワークの画像をぼかしてイベント画面に表示します。\n"
    "操作しないでは、今のぼかし元ワークをそのまま使います。ワークが無ければ何もしません。\n"
    "イベント画面やクリップ準備領域で初期化すると、先にその画像をワークに写します。\n"
    "結果をクリップ準備領域へコピーすると、後の拡大縮小でぼかした画像が使われます。\n"
    "現在のクリップ領域を利用すると、拡大表示中の画面をそのままぼかします。";

// Object id and layer are displayed for information only. The command receives the e-line, level,
// source, time and the two options.
class EnterBlurDialog : public CommandDialog<EnterBlur> {
public:
    explicit EnterBlurDialog(CommandEditParam& param) : CommandDialog(param, "ぼかしの実行") {}

private:
    enum Item {
        ObjectId = 1270,
        Layer = 1478,
        PickLayer = 1625,
        Time = 1271,
        Unchanged = 1591,
        FromEventScreen = 1592,
        FromClipPreparation = 1593,
        CopiesResult = 1078,
        UsesClip = 1079,
    };
    // A button's place in the array is the stored level: 1586 stands for level 0, no blur, and
    // 1590 for level 4. Reordering the array would change the meaning of saved commands.
    static constexpr int kLevels[] = {1586, 1587, 1588, 1589, 1590};
    // The index is cast to EnterBlur::Source and back, so the order here has to match the values
    // of that enumeration.
    static constexpr int kSources[] = {Unchanged, FromEventScreen, FromClipPreparation};

    Layout layout() override {
        return column(form("ObjectID", number(ObjectId).chars(6).disabled(), "レイヤー番号",
                           row(number(Layer).chars(6), button(PickLayer, "参照...")).disabled(), "表示時間",
                           row(number(Time).chars(6), "ms")),
                      row(group("ぼかしレベル", radio(kLevels[0], "ぼかしなし"), radio(kLevels[1], "↑ Lv.1 弱"),
                                radio(kLevels[2], "｜ Lv.2 (旧強)"), radio(kLevels[3], "｜ Lv.3"),
                                radio(kLevels[4], "↓ Lv.4 強")),
                          column(group("ぼかし元ワークの設定", radio(Unchanged, "操作しない"),
                                       radio(FromEventScreen, "イベント画面で初期化"),
                                       radio(FromClipPreparation, "クリップ準備領域で初期化")),
                                 group("オプション", checkBox(UsesClip, "現在のクリップ領域を利用する"),
                                       checkBox(CopiesResult, "結果をクリップ準備領域へコピー")))),
                      eLineRadios());
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Unchanged, FromEventScreen, FromClipPreparation, CopiesResult, UsesClip, Layer, PickLayer},
             paneHelp(kSourceHelp)},
            {kLevels, paneHelp("Lv.1が最も弱く、Lv.4が最も強いぼかしです。\n以前の弱はLv.1に、強はLv.2に当たります。")},
            {{ObjectId}, paneHelp("ぼかしのオブジェクトIDは、現在0に固定されています。")},
        };
    }

    // The radio buttons for the e-line are set up first and the stored one is checked afterwards.
    void show(const EnterBlur& command) override {
        hint("objIDとlidは、現在の所選択できません。");
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        // These two fields are disabled and show constants. collect does not read them, so
        // changing a number here affects only the display.
        setInt(ObjectId, 0);
        setInt(Layer, -1);
        setInt(Time, command.time);
        checkIndex(command.level, kLevels);
        checkIndex(static_cast<int>(command.source), kSources);
        check(CopiesResult, command.copiesResult);
        check(UsesClip, command.usesClip);
    }

    Refusal collect(EnterBlur& command) override {
        command.eLine = readPositionRadios(*this);
        // A blur cannot be stored without an e-line, whatever the other settings are.
        if (command.eLine == kNoELine)
            return "e-line を設定してください。";
        // max turns a negative index into 0, so the command never gets a level below 0. The source
        // is treated the same way and falls back to Unchanged, the first entry.
        command.level = std::max(checkedIndex(kLevels), 0);
        command.source = static_cast<EnterBlur::Source>(std::max(checkedIndex(kSources), 0));
        command.copiesResult = isChecked(CopiesResult);
        command.usesClip = isChecked(UsesClip);
        command.time = textInt(Time);
        return {};
    }
};

// The pointer to member in flag ties the check box to its field in the command, so this item needs
// no show or collect code of its own. A further option would be another entry in the table.
constexpr FormItem<LeaveBlur> kLeaveItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "ぼかしバッファを破棄する",
     .flag = &LeaveBlur::discardsBuffer,
     .paneHelp = "ぼかしに使ったバッファを破棄して、メモリを空けます。\n"
                 "破棄した後は、ぼかす前の画面に戻すことはできません。"},
};

// Shakes up to eight layers. The first is required and has its own field, while the other seven
// are optional rows with a check box each.
class QuakeDialog : public CommandDialog<Quake> {
public:
    explicit QuakeDialog(CommandEditParam& param) : CommandDialog(param, "揺れ") {}

private:
    enum Item {
        Mode = 1271,
        Period = 1272,
        Count = 1273,
        AmplitudeX = 1274,
        AmplitudeY = 1275,
        Acceleration = 1146,
        FirstLayer = 1478,
        PickFirstLayer = 1625,
        WholeScreen = 1078,
    };
    struct OptionalRow {
        int check, layer, pick;
    };
    // Row i edits layers[i + 1], because layers[0] belongs to the first layer's field. The third
    // row, with check box 1081 and layer field 1481, thus stands for layers[3]. The command's
    // array has to hold one entry more than this table.
    static constexpr OptionalRow kRows[] = {
        {1079, 1479, 1636}, {1080, 1480, 1646}, {1081, 1481, 1647}, {1082, 1482, 1648},
        {1083, 1483, 1649}, {1084, 1484, 1650}, {1085, 1485, 1651},
    };

    Layout layout() override {
        // The handlers keep the index and look the row up in kRows when clicked, which works
        // because the table is static.
        const auto makeRow = [this](int index) {
            const OptionalRow& items = kRows[index];
            // Until its box is clicked, a shown row's button stays disabled.
            return row(checkBox(items.check, "").on([this, index] { switchRow(kRows[index]); }),
                       number(items.layer).chars(6).disabled(),
                       button(items.pick, "参照...").disabled().on([this, index] {
                           pickLayerToItem(*this, kRows[index].layer, &view());
                       }));
        };
        return column(form(
            "ObjectID", objectIdField(kObjectIdItem, CMD_QUAKE), "mode", number(Mode).chars(6).readOnly(), "周期ms",
            number(Period).chars(6), "回数", number(Count).chars(6), "移動量 (x, y)",
            row(number(AmplitudeX).chars(6), number(AmplitudeY).chars(6)), "移動加速",
            // The line has no place for it: shown as it always was, and never set or stored.
            row(combo(Acceleration), checkBox(WholeScreen, "画面全体を対象にする").disabled()), "レイヤー番号",
            // Under the first layer, so that the label names the rows' layers, too.
            column(layerField(*this, FirstLayer, PickFirstLayer, &view()), repeatedRows(std::ssize(kRows), makeRow))));
    }

    std::vector<ItemHelp> itemHelp() const override {
        // The first layer's field and button start the list and each row adds three ids, so 23
        // controls share one help text.
        std::vector<int> layers{FirstLayer, PickFirstLayer};
        for (const OptionalRow& items : kRows)
            layers.insert(layers.end(), {items.check, items.layer, items.pick});
        return {
            {{kObjectIdItem},
             paneHelp("揺れに使う移動オブジェクト(MOVE)のIDです。特に理由がなければ0を指定します。\n"
                      "非同期のレイヤー移動と重ならないようにして下さい。")},
            {{Mode}, paneHelp("揺れのモードです。現在は0だけが使われます。")},
            {{Period, Count, AmplitudeX, AmplitudeY},
             paneHelp("周期は1往復の時間(ms)です。最初の1/4で+移動量、次の1/2で-2倍、最後の1/4で元の位置に戻ります。\n"
                      "回数だけ往復します。移動量はピクセル数です。")},
            {{Acceleration}, paneHelp("移動の補間方法を指定します。")},
            {layers, paneHelp("揺らすレイヤーのIDです。-1でイベント画面になります。最大8つまで指定できます。")},
        };
    }

    // Follows the check box in both directions. The number stays in the field when the row is
    // switched off, and collect then ignores it.
    void switchRow(const OptionalRow& items) { enableItems({items.layer, items.pick}, isChecked(items.check)); }

    void show(const Quake& command) override {
        hint("レイヤー番号に-1を指定すると、イベント画面を指定したことになります");
        // The list has to be filled before the stored index can be selected in it.
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, command.acceleration);
        setInt(kObjectIdItem, command.objectId);
        const std::pair<int, int> values[] = {{Mode, command.mode},
                                              {Period, command.period},
                                              {Count, command.count},
                                              {AmplitudeX, command.amplitudeX},
                                              {AmplitudeY, command.amplitudeY}};
        for (const auto& [item, value] : values)
            setInt(item, value);
        // A new line leaves this field unset, and collect demands an entry, so the user has to
        // name the layer to shake.
        if (!isNewLine() && command.layers[0] >= Quake::kEventScreen)
            setInt(FirstLayer, command.layers[0]);
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            // Anything below the event screen marks an unused slot. With -1 for the event screen,
            // as the hint says, a stored 20 or -1 switches the row on and -2 leaves it off.
            if (command.layers[i + 1] < Quake::kEventScreen)
                continue;
            check(kRows[i].check);
            // Enabled here directly, since the field starts out disabled and switchRow runs only
            // on a click.
            enableItem(kRows[i].layer);
            setInt(kRows[i].layer, command.layers[i + 1]);
        }
    }

    // All checks come before the first assignment, so a refused dialog leaves the command
    // unchanged.
    Refusal collect(Quake& command) override {
        constexpr char kAmplitudeMissing[] = "移動量をピクセル数で指定してください。";
        // The order of the table decides which message appears when several fields are empty, as
        // the first gap ends the check. Mode is not listed, because its field is read-only.
        const std::pair<int, const char*> required[] = {
            {kObjectIdItem,
             "オブジェクトＩＤを指定してください。mode０のオブジェクトＩＤは、Moveオブジェクトを意味して"
             "おり、特に理由がなければ０を指定してください。"},
            {Period,
             "周期を指定してください。現在位置から±移動量分移動して現在位置に戻ってくるまでの時間をmsで指定しま"
             "す。精度は100ms程度です。"},
            {Count, "揺れる回数を指定してください。"},
            {AmplitudeX, kAmplitudeMissing},
            {AmplitudeY, kAmplitudeMissing},
            {FirstLayer, "対象となるレイヤーを指定してください。イベント画面を指定したい場合は-1を指定してください。"},
        };
        for (const auto& [item, message] : required)
            if (!hasText(item))
                return {message, item};
        // A layer below the event screen reads back as switched off.
        if (const Refusal below = atLeast(FirstLayer, Quake::kEventScreen))
            return below;
        // atLeast is also told whether the row is switched on, so that a number left behind in a
        // row that is off does not block the dialog.
        for (const OptionalRow& items : kRows)
            if (const Refusal below = atLeast(items.layer, Quake::kEventScreen, isChecked(items.check)))
                return below;
        command.objectId = textInt(kObjectIdItem);
        command.mode = textInt(Mode);
        command.period = textInt(Period);
        command.count = textInt(Count);
        command.amplitudeX = textInt(AmplitudeX);
        command.amplitudeY = textInt(AmplitudeY);
        // With nothing selected the index is negative, and max stores the first entry instead.
        command.acceleration = std::max(cbCurSel(Acceleration), 0);
        command.layers[0] = textInt(FirstLayer);
        // Each optional slot is written, so no earlier layer stays behind. If the first row is off
        // with 12 in its field and the second is on with 20, layers[1] becomes kNoLayer and
        // layers[2] becomes 20.
        for (std::size_t i = 0; i < std::size(kRows); ++i)
            command.layers[i + 1] = isChecked(kRows[i].check) ? textInt(kRows[i].layer) : Quake::kNoLayer;
        return {};
    }
};

}  // namespace

// Describes the whole dialog as data, with kLeaveItems as its controls. The designated
// initializers must keep the order in which DialogForm declares its members, or the code does not
// compile.
constexpr DialogForm<LeaveBlur> kLeaveBlurForm{.title = "ぼかし後始末",
                                               .objectId = ObjectIdChoice::Fixed,
                                               .items = kLeaveItems,
                                               .hint = "objIDは、現在の所固定のため選択できません",
                                               .objectIdHelp = "現在指定することはできません。常に０が適用されます。",
                                               .objectIdHelpInPane = false,
                                               .objectIdCaption = "ObjectID"};

// Gives other files access to EnterBlurDialog, which is hidden in the unnamed namespace, and
// returns the result of runDialog as it is.
int runEnterBlurDialog(CommandEditParam& param) {
    return runDialog<EnterBlurDialog>(param);
}

int runQuakeDialog(CommandEditParam& param) {
    return runDialog<QuakeDialog>(param);
}
