/*
 * Lets the user edit one EnterTransform command, which brings a layer to a final area on the view
 * and a final area of the source picture. CommandDialog works through the overrides: layout()
 * builds the controls, show() copies the command into them, collect() reads them back or refuses,
 * and onStored() records the times. The class has no fields of its own, so the controls hold the
 * values in between. Two constant AreaItems tables let one set of methods serve both areas, and
 * sendView() and sendSource() hand an area to the position tool after filling in missing sizes.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/transform.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_pictures.h"

namespace {

using T = EnterTransform;

/// The items of one of the two final areas.
struct AreaItems {
    // Check box that enables the rest of the group; collectArea() reads the other controls whether
    // it is checked or not.
    int given;
    RectItems rect;
    // While this box or currentSize is checked, the width and height edits are disabled and a
    // marker constant is stored for both numbers.
    int pictureSize;
    int currentSize;
    int keepsAspect;
    PositionButtons buttons;
    const char* caption;
};
// The values are matched to the fields by position, so a new field in AreaItems means a new value
// here and in kSource. Both tables describe controls of the same dialog, so their ids and request
// ids have to differ.
constexpr AreaItems kView{1078,
                          {1236, 1253, 1229, 1190},
                          1081,
                          1082,
                          1087,
                          {1435, 1668, 0, false, "＜POS", "POS＞"},
                          "ビュー上の最終表示領域(x,y,w,h)"};
constexpr AreaItems kSource{1079,
                            {1743, 1755, 1740, 1698},
                            1083,
                            1084,
                            1088,
                            {1437, 1670, 1, false, "＜POS", "POS＞"},
                            "ソースデータの最終表示領域(x,y,w,h)"};

class TransformDialog : public CommandDialog<EnterTransform> {
public:
    explicit TransformDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの変形") {}

private:
    enum Item {
        ObjectId = 1146,
        Layer = 1478,
        PickLayer = 1625,
        Time = 1770,
        Delay = 1771,
        Interpolation = 1068,
        Asynchronous = 1080,
        AlwaysQuality = 1085,
        NoFinalQuality = 1086,
    };

    Layout layout() override {
        return column(row(group("objID", objectIdField(ObjectId, T::kType)),
                          group("layer ID", layerField(*this, Layer, PickLayer, &view())),
                          group("実行時間", editCombo(Time).chars(8)), group("遅延時間", editCombo(Delay).chars(8)),
                          group("補間方法", combo(Interpolation))),
                      group("オプション", row(checkBox(Asynchronous, "非同期"), checkBox(AlwaysQuality, "常時高品質"),
                                              checkBox(NoFinalQuality, "終点を高品質化しない").enabledIf([this] {
                                                  // High quality throughout leaves nothing to choose
                                                  // for the end point, so the box is disabled then.
                                                  return !isChecked(AlwaysQuality);
                                              }))),
                      areaFields(kView, [this] { sendView(); }), areaFields(kSource, [this] { sendSource(); }),
                      eLineRadios());
    }

    Layout areaFields(const AreaItems& area, std::function<void()> send) {
        // Captures a copy of the table because the condition is evaluated again after this method
        // has returned.
        const auto sizeTyped = [this, area] { return !isChecked(area.pictureSize) && !isChecked(area.currentSize); };
        return row(
            checkBox(area.given, ""),
            group(area.caption,
                  row(number(area.rect.x), number(area.rect.y),
                      row(number(area.rect.width), number(area.rect.height)).enabledIf(sizeTyped),
                      positionButtons(*this, area.rect, std::move(send), area.buttons)),
                  row(checkBox(area.pictureSize, "画像のサイズを利用"),
                      checkBox(area.currentSize, "現在のサイズを利用"), checkBox(area.keepsAspect, "縦横比を維持")))
                .enabledBy(area.given));
    }

    std::vector<ItemHelp> itemHelp() const override;

    // The combo boxes are filled and the radios set up before anything is selected in them, since
    // a selection needs its entries to exist.
    void show(const EnterTransform& command) override {
        fillTimeCombo(*this, Time);
        fillTimeCombo(*this, Delay);
        fillInterpolationCombo(*this, Interpolation);
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        // A new line gets list defaults and a checked view area. Layer stays empty, so collect()
        // refuses until one is entered.
        if (isNewLine()) {
            setCbCurSel(ObjectId, 0);
            setCbCurSel(Time, 0);
            setCbCurSel(Delay, 0);
            selectStoredIndex(*this, Interpolation, 0);
            check(kView.given);
            return;
        }
        // An id that the list does not offer is shown as typed.
        setInt(ObjectId, command.objectId);
        setInt(Layer, command.layer);
        setInt(Time, command.time);
        setInt(Delay, command.delay);
        selectStoredIndex(*this, Interpolation, command.interpolation);
        check(Asynchronous, command.asynchronous);
        check(AlwaysQuality, command.alwaysQuality);
        check(NoFinalQuality, command.noFinalQuality);
        showArea(kView, command.view);
        showArea(kSource, command.source);
    }

    void showArea(const AreaItems& items, const T::Area& area) {
        // Comes before the return so that the aspect setting of an area that is not given still
        // reaches the box, and collectArea() can read it back.
        check(items.keepsAspect, area.keepsAspect);
        if (!area.given)
            return;
        check(items.given);
        items.rect.write(*this, area.area);
        // Both sizes must hold the same marker to count as a size box. A pair such as kPictureSize
        // by 200 stays in the edits as plain numbers and is read back as such.
        if (area.area.width == T::kPictureSize && area.area.height == T::kPictureSize)
            showSize(items, items.pictureSize);
        else if (area.area.width == T::kCurrentSize && area.area.height == T::kCurrentSize)
            showSize(items, items.currentSize);
    }
    // Blanks the marker numbers that rect.write() has just put into the edits. The empty edits
    // also make sendView() and sendSource() look up a real size.
    void showSize(const AreaItems& items, int sizeBox) {
        check(sizeBox);
        setText(items.rect.width, "");
        setText(items.rect.height, "");
    }

    Refusal collect(EnterTransform& command) override {
        // The layer is the one field that must have text; a refusal names its item along with the
        // message.
        if (!hasText(Layer))
            return {"レイヤーを入力して下さい。", Layer};
        command.eLine = readPositionRadios(*this);
        command.asynchronous = isChecked(Asynchronous);
        // An asynchronous transform needs an e-line, so the position radios are read before this
        // test.
        if (command.asynchronous && command.eLine == kNoELine)
            return "非同期動作には、e-line の設定が必要です。";
        command.objectId = textInt(ObjectId);
        command.layer = textInt(Layer);
        command.time = textInt(Time);
        command.delay = textInt(Delay);
        command.interpolation = cbCurSel(Interpolation);
        command.alwaysQuality = isChecked(AlwaysQuality);
        command.noFinalQuality = isChecked(NoFinalQuality);
        command.view = collectArea(kView);
        command.source = collectArea(kSource);
        return {};
    }

    T::Area collectArea(const AreaItems& items) const {
        T::Area area{isChecked(items.given), isChecked(items.keepsAspect), items.rect.read(*this)};
        // The boxes win over whatever the edits contain, including numbers that takeLayerRect()
        // has filled in while a box was checked. If both boxes are checked, the picture size is
        // used.
        if (isChecked(items.pictureSize))
            area.area.width = area.area.height = T::kPictureSize;
        else if (isChecked(items.currentSize))
            area.area.width = area.area.height = T::kCurrentSize;
        return area;
    }

    void onStored(const EnterTransform& command) override {
        TimePresets& times = project().definitions().times;
        if (!times.addTimePreset(command.time))
            times.addTimePreset(command.delay);
        // Runs whichever of the calls above added something, so the presets are written after each
        // stored command.
        saveTimePresetsOf(*this);
    }

    /// Empty sizes are first taken from the layer's rectangle.
    void sendView() {
        // One empty edit is enough to replace both sizes: with width 300 and no height, the 300
        // gives way to the layer's own width.
        if (!hasText(kView.rect.width) || !hasText(kView.rect.height))
            takeLayerRect(kView.rect, false);
        const unsigned aspect = isChecked(kView.keepsAspect) ? unsigned{position_tool::LockAspect} : 0u;
        ruzedWithDialogItems(*this, kView.rect, {kView.buttons.requestId, {}, position_tool::GrabScreen | aspect});
    }
    void sendSource() {
        // Unlike the view, the source area also takes its position from the layer, since x and y
        // here are places inside the source picture.
        if (!hasText(kSource.rect.width) || !hasText(kSource.rect.height))
            takeLayerRect(kSource.rect, true);
        editLayerSourceInRuzed(*this, kSource.rect, textInt(Layer), kSource.buttons.requestId,
                               isChecked(kSource.keepsAspect));
    }
    // Looks up the picture of the typed layer from the scene lines and the index of this line. If
    // no rectangle is known, the edits stay as they are and the tool is started with them.
    void takeLayerRect(const RectItems& items, bool withPosition) {
        const LayerImage image = characterLayerImage(project(), sceneLines(), textInt(Layer), lineIndex());
        if (!image.rect)
            return;
        setInt(items.width, image.rect->width());
        setInt(items.height, image.rect->height());
        // Sizes are overwritten above, but a position that the user has typed is kept.
        if (withPosition)
            setIntsWhereEmpty(*this, {{items.x, image.rect->left}, {items.y, image.rect->top}});
    }
};

std::vector<ItemHelp> TransformDialog::itemHelp() const {
    // Gives both areas the same list of controls, so a control added to AreaItems gets its help in
    // both groups once it is listed here.
    const auto areaIds = [](const AreaItems& area) {
        return ItemIds{area.given,       area.rect.x,      area.rect.y,      area.rect.width,   area.rect.height,
                       area.pictureSize, area.currentSize, area.keepsAspect, area.buttons.take, area.buttons.send};
    };
    // The texts spell out -1 and -12345 for the two size boxes, which collectArea() stores as
    // kPictureSize and kCurrentSize. Text and constants have to change together.
    return {
        {{ObjectId, Layer, PickLayer, Time, Delay, Interpolation},
         paneHelp(
             "【0xFF0000】objID【-1】は変形オブジェクトのIDです。\n【0xFF0000】layer ID【-1】は変形するフルカラー"
             "レイヤーです。\n【0xFF0000】実行時間【-1】は変形にかける時間(ms)です。\n【0xFF0000】遅延時間【-1】は変形"
             "を始めるまでの時間(ms)で、このコマンドの場合通常０です。\n【0xFF0000】補間方法【-1】は、時間に対する変化"
             "の仕方です。詳しくは help/GLOSSARY/format.calc.html を参照して下さい。")},
        {areaIds(kView),
         paneHelp(
             "変形後にビュー上に表示する領域です。w,hに【0xFF0000】-1【-1】を指定すると元の画像のサイズになり、変形"
             "が解除されます。【0xFF0000】-12345【-1】を指定すると実行時のサイズのままになり、移動だけを行います。\n"
             "「画像のサイズを利用」は-1を、「現在のサイズを利用」は-12345を指定します。\n「縦横比を維持」は、入力した"
             "辺に合わせてもう一方の辺を決めます。このコマンドより前のステージングファイルからレイヤーのサイズが分かる"
             "場合にだけ働きます。")},
        {areaIds(kSource),
         paneHelp(
             "変形後に表示する、ソース画像の部分です。規則はビュー上の領域と同じで、w,hの-1は画像のサイズ、-12345は"
             "現在のサイズです。非常に大きな拡大や、虫眼鏡のような効果に使います。")},
        {{Asynchronous, AlwaysQuality, NoFinalQuality},
         paneHelp(
             "【0xFF0000】非同期【-1】には e-line の設定が必要です。\n【0xFF0000】常時高品質【-1】は、途中の画面にも"
             "高品質のアルゴリズムを使います。非常に重くなります。\n【0xFF0000】終点を高品質化しない【-1】は、終点で"
             "の高品質化を行いません。同期の変形を続けるとき、終点の高品質化による短い停止を避けられます。")},
    };
}

}  // namespace

int runTransformDialog(CommandEditParam& param) {
    return runDialog<TransformDialog>(param);
}
