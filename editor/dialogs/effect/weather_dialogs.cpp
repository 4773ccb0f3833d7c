/*
 * Holds the dialogs of the infinite scroll. Setting up, starting and ending are constant forms,
 * while preparing and adjusting need controls that depend on each other and so have classes of
 * their own. In those classes layout() builds the controls, show() fills them from the command,
 * and collect() checks them and writes the command back. show() and collect() have to mirror each
 * other, or a line would change by being opened and confirmed.
 */
#include "editor/dialogs/effect/screen_effect_dialogs.h"
#include "editor/dialogs/effect/screen_effect_forms.h"
#include "editor/model/commands/effect/weather.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/form_dialog.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/palette_tool.h"

namespace {

using enum FormItemKind;

constexpr char kObjectHelp[] =
    "無限スクロールのオブジェクトIDを、0か1で指定します。\n同じIDを指定した準備、実行、調整、終了のコマンドで操作します"
    "。";

constexpr const char* kObjectCaption = "objID(0-1)";

// The time has no whenEmpty text, unlike the numbers of the raster forms. According to its help it
// has an effect only when the output is a layer.
constexpr FormItem<WeatherFade> kFadeItems[] = {
    {.kind = Number,
     .item = 1271,
     .caption = "fade時間",
     .value = &WeatherFade::time,
     .paneHelp = "開始ではフェードイン、終了ではフェードアウトの時間をmsで指定します。\n"
                 "出力先がレイヤーのときだけ働きます。"},
};

// Edits the command that chooses the picture, its movement and the output. The output is either
// the event screen or a layer, and a layer is made from a picture or from an area with or without
// a mask. The check box OnLayer decides which half of the controls counts.
class PrepareWeatherDialog : public CommandDialog<PrepareWeather> {
public:
    explicit PrepareWeatherDialog(CommandEditParam& param)
        : CommandDialog(param, "infiniteScroll-prepare"), paletteTool_(*this) {}

private:
    // The values are control ids, so they have to be unique within the dialog; their order carries
    // no meaning.
    enum Item {
        Source = 1271,
        PickSource = 1625,
        MoveX = 1272,
        MoveY = 1273,
        UnitTime = 1274,
        OnLayer = 1078,
        Layer = 1478,
        PickLayer = 1636,
        Opacity = 1275,
        Transparent = 1277,
        FromPicture = 1586,
        WithoutMask = 1587,
        WithMask = 1588,
        CreationPicture = 1276,
        PickCreation = 1646,
        X = 1236,
        Y = 1253,
        Width = 1229,
        Height = 1190,
        EditArea = 1647,
    };
    // Bundles the four ids so that the fields, the area editor, the position buttons, show() and
    // collect() work on the same rectangle.
    static constexpr RectItems kArea{X, Y, Width, Height};
    // Used just to find out whether one of the three is chosen, so the order is free here, unlike
    // in kModes.
    static constexpr int kCreation[] = {FromPicture, WithoutMask, WithMask};

    Layout layout() override {
        // Takes zup files for the source or the creation picture. Another file brings up the hint,
        // and the handler returns true in both cases.
        whenDropped([this](const DroppedFiles& drop) {
            if (!dropFileNameToItems(*this, drop, {Source, CreationPicture}, "zup"))
                hint("zupファイル以外はドロップできません");
            return true;
        });
        const auto onLayer = [this] { return isChecked(OnLayer); };
        // Repeats the test of OnLayer although the outer group has it too, so the area controls do
        // not depend on how that group passes its state down. The row of the creation picture does
        // the same.
        const auto byArea = [this] { return isChecked(OnLayer) && !isChecked(FromPicture); };
        return column(
            row("objID(0-1)", objectIdField(kObjectIdItem, CMD_PREPAREWEATHER)),
            form("ソース画像ファイル名",
                 pickerField(edit(Source).chars(32).grow(), PickSource, [this] { pickSource(); }), "移動量(x,y)",
                 row(number(MoveX).chars(6), number(MoveY).chars(6)), "単位時間", row(number(UnitTime).chars(6), "ms")),
            checkBox(OnLayer, "レイヤーに表示する").on([this] { whenOnLayer(); }),
            group(
                "出力画面の設定",
                form("レイヤー", layerField(*this, Layer, PickLayer, &view()), "不透明度", number(Opacity).chars(6),
                     "透明色", number(Transparent).chars(6)),
                group("レイヤーの作成方法", radio(FromPicture, "レイヤー作成に画像を使う"),
                      row("レイヤー作成画像ファイル", fileField(*this, CreationPicture, PickCreation, kCgFileChoice))
                          .indent()
                          .enabledIf([this] { return isChecked(OnLayer) && isChecked(FromPicture); }),
                      radio(WithoutMask, "領域から作成（マスク無し）"), radio(WithMask, "領域から作成（マスクあり）")),
                group("レイヤー配置の設定(x, y, w, h)",
                      row(rectFields(kArea), button(EditArea, "参照").on([this] { editRectFields(*this, kArea); }),
                          positionButtons(*this, kArea)))
                    .enabledIf(byArea))
                .enabledIf(onLayer));
    }

    // Controls listed together share one text. MoveX, MoveY and UnitTime are explained as one,
    // since they give a speed together: 2 pixels per 50 ms is 40 pixels a second.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{kObjectIdItem}, paneHelp(kObjectHelp)},
            {{Source, PickSource}, paneHelp("スクロールさせる画像です。上下左右の端がつながる画像を使います。")},
            {{MoveX, MoveY, UnitTime}, paneHelp("単位時間(ms)ごとに、移動量のピクセル数だけスクロールします。")},
            {{OnLayer, Layer, PickLayer},
             paneHelp("チェックすると、効果が作るレイヤーに出力します。\n"
                      "同じIDのレイヤーが表示されていれば、破棄して作り直します。外すとイベント画面に出力します。")},
            {{Opacity}, paneHelp("出力レイヤーの不透明度です。0が透明、16が不透明です。")},
            {{Transparent}, paneHelp("-2で透明色なし、-1で左上の点の色、0～255でパレット番号を透明色にします。")},
        };
    }

    // A new line shows just the id and the unit time. The source and the movement stay unfilled,
    // so collect() refuses until they are entered.
    void show(const PrepareWeather& command) override {
        if (isNewLine()) {
            setInt(kObjectIdItem, command.objectId);
            setInt(UnitTime, command.unitTime);
            return;
        }
        setInt(kObjectIdItem, command.objectId);
        setText(Source, command.source);
        setInt(MoveX, command.moveX);
        setInt(MoveY, command.moveY);
        setInt(UnitTime, command.unitTime);
        // The sign of the layer tells the two outputs apart. Below 0 the box stays unticked and
        // neither the layer, the transparent colour nor a way of creation is shown.
        if (command.layer >= 0) {
            check(OnLayer);
            setInt(Layer, command.layer);
            setInt(Transparent, command.transparentColour);
            // creation holds either a picture name or a marker for an area, and namesPicture()
            // tells them apart. A marker other than kAreaWithoutMask is shown as WithMask.
            if (PrepareWeather::namesPicture(command.creation)) {
                check(FromPicture);
                setText(CreationPicture, command.creation);
            } else
                check(command.creation == PrepareWeather::kAreaWithoutMask ? WithoutMask : WithMask);
        }
        // Opacity and area are filled in for the event screen too, so the values are there if the
        // box is ticked later.
        setInt(Opacity, command.opacity);
        kArea.write(*this, command.area);
    }

    // Gives a choice to start from when the layer is switched on, but leaves one already made
    // alone, so unticking and ticking the box again does not lose it.
    void whenOnLayer() {
        if (isChecked(OnLayer) && checkedIndex(kCreation) < 0)
            check(FromPicture);
    }

    // Asks the palette tool first, for a path relative to the game. The file chooser opens only
    // when request() returns false.
    void pickSource() {
        if (!paletteTool_.request(Source, PaletteToolLink::Answer::GameRelativePath))
            chooseGameFileToItem(*this, Source, kCgFileChoice);
    }

    // Returns the first problem as a message with the item it concerns; an empty Refusal means the
    // input is accepted. The five required fields are checked before anything is written to the
    // command.
    Refusal collect(PrepareWeather& command) override {
        constexpr char kMoveMissing[] = "移動量を入力してください。";
        if (!hasText(kObjectIdItem))
            return {kObjectIdMissing, kObjectIdItem};
        if (!hasText(Source))
            return {"ソース画像を入力してください。", Source};
        if (!hasText(MoveX))
            return {kMoveMissing, MoveX};
        if (!hasText(MoveY))
            return {kMoveMissing, MoveY};
        if (!hasText(UnitTime))
            return {"単位時間(ms)を入力してください。この時間に、移動量ピクセルスクロールします。", UnitTime};
        command.objectId = textInt(kObjectIdItem);
        command.source = text(Source);
        command.moveX = textInt(MoveX);
        command.moveY = textInt(MoveY);
        command.unitTime = textInt(UnitTime);
        // For the event screen the opacity, creation, area and transparent colour are not written,
        // so they keep the values the command came in with.
        if (!isChecked(OnLayer)) {
            command.layer = PrepareWeather::kEventScreen;
            return {};
        }
        // A layer below 0 reads back as the event screen.
        if (const Refusal below = atLeast(Layer, 0))
            return below;
        // A picture whose name reads back as an area would be lost.
        constexpr char kAreaName[] =
            "レイヤー作成画像ファイルには、-1 と読める名前と NULL は使えません。"
            "領域から作成するときは、その方法を選んで下さい。";
        // Tested with the same function that show() uses to read the field, so what passes here
        // comes back as a picture.
        if (isChecked(FromPicture) && !PrepareWeather::namesPicture(text(CreationPicture)))
            return {kAreaName, CreationPicture};
        command.layer = textInt(Layer);
        command.opacity = textInt(Opacity);
        // One field stores the choice made by three radio buttons. With neither area button
        // checked the text of the picture field is stored, which fits whenOnLayer() starting with
        // FromPicture. FCString gives the branches a common type.
        command.creation = isChecked(WithMask)      ? FCString(PrepareWeather::kAreaWithMask)
                           : isChecked(WithoutMask) ? FCString(PrepareWeather::kAreaWithoutMask)
                                                    : text(CreationPicture);
        command.area = kArea.read(*this);
        command.transparentColour = textInt(Transparent);
        return {};
    }

    PaletteToolLink paletteTool_;
};

// Edits the command that pauses, restarts or changes the speed of a running scroll. The record has
// no field for the choice that is written here: it is encoded in ratio and time, and mode() works
// it out again.
class CtrlWeatherDialog : public CommandDialog<ControlWeather> {
public:
    explicit CtrlWeatherDialog(CommandEditParam& param) : CommandDialog(param, "無限スクロール（天気）調整") {}

private:
    enum Item { Pause = 1585, Restart = 1596, ChangeSpeed = 1607, Ratio = 1270, Time = 1271 };
    // The order is fixed: show() uses the numeric value of ControlWeather::Mode as an index into
    // this list, and collect() compares the index with 1 for Restart and 2 for ChangeSpeed.
    static constexpr int kModes[] = {Pause, Restart, ChangeSpeed};

    Layout layout() override {
        return column(
            row("OID", objectIdField(kObjectIdItem, CMD_CTRLWEATHER)),
            row(radio(Pause, "ポーズ"), radio(Restart, "リスタート"), radio(ChangeSpeed, "速度変更")),
            form("速度比率 %", number(Ratio).chars(6), "変化時間 ms", number(Time).chars(6)).enabledBy(ChangeSpeed));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kObjectIdItem}, paneHelp(kObjectHelp)},
                {{Pause, Restart, ChangeSpeed, Ratio, Time},
                 paneHelp("ポーズで止め、リスタートで元の速度に戻します。\n"
                          "速度変更では、元の速度に対する比率(%)と、その速度になるまでの時間(ms)を指定します。")}};
    }

    void show(const ControlWeather& command) override {
        setInt(kObjectIdItem, command.objectId);
        const ControlWeather::Mode mode = command.mode();
        // An Unknown mode has no place in kModes, so no radio button is checked for it.
        if (mode != ControlWeather::Mode::Unknown)
            checkIndex(static_cast<int>(mode), kModes);
        // In the other modes ratio is a code and not a percentage the user entered, so it is not
        // shown.
        if (mode == ControlWeather::Mode::ChangeSpeed) {
            setInt(Ratio, command.ratio);
            setInt(Time, command.time);
        }
    }

    Refusal collect(ControlWeather& command) override {
        if (!hasText(kObjectIdItem))
            return {kObjectIdMissing, kObjectIdItem};
        command.objectId = textInt(kObjectIdItem);
        command.reserved = 0;
        // A speed change to 200 % over 1000 ms is index 2 and stores ratio 200 and time 1000.
        // Restart is index 1 and stores kRestartRatio and time 0. Pause stores 0 and 0, and so
        // does a dialog with no button checked, where the index is negative.
        const int mode = checkedIndex(kModes);
        command.ratio = mode == 1 ? ControlWeather::kRestartRatio : mode == 2 ? textInt(Ratio) : 0;
        command.time = mode == 2 ? textInt(Time) : 0;
        return {};
    }
};

}  // namespace

// Has no items of its own: the object id and the required ELineChoice are the whole input.
constexpr DialogForm<InitWeather> kInitWeatherForm{.title = "InfiniteScroll - init",
                                                   .objectId = ObjectIdChoice::Typed,
                                                   .eLine = ELineChoice::Required,
                                                   .objectIdHelp = kObjectHelp,
                                                   .objectIdCaption = kObjectCaption};

/// Also CMD_EXITWEATHER.
constexpr DialogForm<WeatherFade> kExecWeatherForm{.title = "InfiniteScroll - exec/exit",
                                                   .objectId = ObjectIdChoice::Typed,
                                                   .items = kFadeItems,
                                                   .objectIdHelp = kObjectHelp,
                                                   .objectIdCaption = kObjectCaption};

// The dialog class is local to this file, so this function is the way to open it from elsewhere.
int runPrepareWeatherDialog(CommandEditParam& param) {
    return runDialog<PrepareWeatherDialog>(param);
}

int runCtrlWeatherDialog(CommandEditParam& param) {
    return runDialog<CtrlWeatherDialog>(param);
}
