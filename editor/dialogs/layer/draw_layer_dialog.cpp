/*
 * Builds and runs the dialog that edits a DrawLayer command, which draws a CG, a palette colour or
 * another layer into a layer. One table of drawing kinds feeds the radios, the display of a stored
 * kind and its collection, and the chosen kind decides which of mask, time and rotation fields are
 * enabled and stored. Opening a line fills the fields through show, and OK checks them and writes
 * them back through collect. The source and destination areas can also be sent to the ruzed tool,
 * with empty fields first filled from the picture or layer they concern.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/draw_layer.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_pictures.h"
#include "lib/core/files/path_name.h"
#include "lib/media/image/image_info.h"

namespace {

using D = DrawLayer;

constexpr FileChoice kMaskChoice{"マスク画像の選択", kCgFileChoice.filter, "g\\gn\\m\\"};

// Ties a radio to the kind it stands for. A new kind needs just a row in kKinds to be laid out,
// shown and collected, but takesTime and the enabling conditions must also fit it.
struct KindRadio {
    int id;
    int kind;
    const char* caption;
};
// In the order in which OK looks for the checked one.
constexpr KindRadio kKinds[] = {
    {1585, D::kWithoutUpdate, "描画更新無し"},           {1611, D::kCut, "トランジション無し"},
    {1612, D::kMask, "トランジション用マスク利用"},      {1613, D::kRotateVertical, "ROTATE-縦(全体対象)"},
    {1614, D::kRotateHorizontal, "ROTATE-横(全体対象)"},
};

// Returns kNoItem for a kind without a radio, which showKind relies on to recognise other stored
// transitions.
constexpr int radioOf(int kind) {
    for (const KindRadio& each : kKinds)
        if (each.kind == kind)
            return each.id;
    return kNoItem;
}

// These ids repeat Tiles, SetsPalette, CopiesAlpha and IntoAlpha of the dialog's Item enum, which
// is private to the class. A change of one of those numbers has to be made in both places.
constexpr FlagItem kOptions[] = {
    {D::kTiles, 1079}, {D::kSetsPalette, 1082}, {D::kCopiesAlpha, 1081}, {D::kIntoAlpha, 1080}};

class DrawLayerDialog : public CommandDialog<DrawLayer> {
public:
    explicit DrawLayerDialog(CommandEditParam& param)
        : CommandDialog(param, "レイヤーへの描画"), cg_(*this, {Source, Browse, Cache, Preview, Facts}) {}

private:
    enum Item {
        Layer = 1478,
        PickLayer = 1659,
        Source = 1074,
        Cache = 1621,
        Browse = 1620,
        ByCg = 1596,
        ByPalette = 1143,
        ByLayer = 1607,
        Mask = 1506,
        PickMask = 1622,
        Tiles = 1079,
        Interpolation = 1068,
        RotateMode = 1685,
        HasKey = 1223,
        Key = 1222,
        HasTime = 1228,
        Time = 1227,
        CopiesAlpha = 1081,
        SetsPalette = 1082,
        IntoAlpha = 1080,
        HasSourceArea = 1042,
        PickSourceArea = 1653,
        SaveSourceArea = 1465,
        HasDestination = 1041,
        PickDestination = 1654,
        SaveDestination = 1466,
        Preview = 1077,
        Facts = 1458,
    };
    static constexpr RectItems kSourceArea{1743, 1755, 1740, 1698};
    static constexpr RectItems kDestination{1236, 1253, 1229, 1190};
    // The two sets differ in their request id, 0 for the source and 1 for the destination, which
    // tells the two areas apart when the tool is started.
    static constexpr PositionButtons kSourceButtons{1435, 1668, 0};
    static constexpr PositionButtons kDestinationButtons{1437, 1671, 1};

    bool byCg() const { return isChecked(ByCg); }
    bool byPalette() const { return isChecked(ByPalette); }
    bool byLayer() const { return isChecked(ByLayer); }
    bool masks() const { return isChecked(radioOf(D::kMask)); }
    // The two rotations are separate kinds but enable the same fields, and both lock the area
    // boxes.
    bool rotates() const { return isChecked(radioOf(D::kRotateVertical)) || isChecked(radioOf(D::kRotateHorizontal)); }

    Layout layout() override {
        // While the source is not a CG, choosing goes to pickOtherSource instead of the CG file
        // choice. Both are callables, so they follow the radios as they change.
        cg_.setOtherChoice([this] { return !byCg(); }, [this] { pickOtherSource(); });
        whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
        return row(
            column(group("LAYERID指定", layerField(*this, Layer, PickLayer, &view())),
                   group("ソースID指定(CGID/LayerID)", cg_.field(),
                         row(radio(ByCg, "CGID指定"), radio(ByPalette, "パレット指定"), radio(ByLayer, "LayerID指定"))
                             .on([this] { cg_.refresh(); })),
                   cg_.preview(), kindFields()),
            column(optionFields(), areaFields("転送元", HasSourceArea, "転送元指定", kSourceArea, sourceAreaButtons()),
                   areaFields("転送先", HasDestination, "転送先指定", kDestination, destinationButtons())));
    }

    // Creates the radios from the table, in its order, followed by the fields that belong to
    // single kinds. Mask id and tiling need the mask kind; acceleration and rotation mode need one
    // of the rotations.
    Layout kindFields() {
        Layout kinds = column();
        for (const KindRadio& each : kKinds)
            kinds.add(radio(each.id, each.caption));
        return column(
            group("描画方法", std::move(kinds)),
            group("MASKID指定", row(number(Mask), button(PickMask, "参照...").on([this] { pickMask(); })))
                .enabledIf([this] { return masks(); }),
            checkBox(Tiles, "タイル展開").enabledIf([this] { return masks(); }),
            row(group("移動加速", combo(Interpolation)), group("ROTATEモード", combo(RotateMode))).enabledIf([this] {
                return rotates();
            }));
    }

    Layout optionFields() {
        return column(
            optionalField(HasKey, "暗号キーを指定", number(Key)),
            // A cut or a draw without update has no time, which its line does not keep.
            optionalField(HasTime, "実行時間を指定", number(Time)).enabledIf([this] { return takesTime(); }),
            group("option", checkBox(CopiesAlpha, "アルファチャンネルも転送する"),
                  checkBox(SetsPalette, "パレットを設定する"), checkBox(IntoAlpha, "描画対象はアルファチャンネル")));
    }

    // Serves both the source and the destination. During a rotation the tick box itself is locked,
    // while the area fields and buttons follow that tick. Inside this method the name check is the
    // item id.
    Layout areaFields(const char* caption, int check, const char* checkCaption, const RectItems& items,
                      Layout buttons) {
        return group(caption, checkBox(check, checkCaption).enabledIf([this] { return !rotates(); }),
                     column(rectFields(items), std::move(buttons)).enabledBy(check));
    }

    Layout sourceAreaButtons() {
        return row(group("ruzed連携", positionButtons(
                                          *this, kSourceArea, [this] { sendSourceArea(); }, kSourceButtons)),
                   group("領域DB", presetButtons(kSourceArea, PickSourceArea, SaveSourceArea,
                                                 "転送元領域を領域参照に保存しました")));
    }
    Layout destinationButtons() {
        return row(positionButtons(
                       *this, kDestination, [this] { sendDestination(); }, kDestinationButtons),
                   presetButtons(kDestination, PickDestination, SaveDestination, "転送先領域を領域参照に保存しました"));
    }
    Layout presetButtons(const RectItems& items, int pick, int save, const char* saved) {
        // The item set is copied into the handlers because they run long after this call has
        // returned. Of the saved message only the pointer is copied, which suits the string
        // literals passed in.
        return row(
            button(pick, "参照").on([this, items] { editRectFields(*this, items); }),
            button(save, "保存").on([this, items, saved] { saveAreaFields(*this, items, AreaGroup::Latest, saved); }));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }
    /// "参照..." offers no palette value.
    void sync() override { enableItem(Browse, !byPalette()); }

    void show(const DrawLayer& command) override;
    void showKind(int kind);
    Refusal collect(DrawLayer& command) override;
    /// Nothing when no radio is checked, as in a new line.
    std::optional<int> checkedKind() const;
    /// Whether the chosen kind plays over a time.
    bool takesTime() const;

    // Opens the layer picker for a layer and the colour chooser in every other case. It is used
    // only while the CG radio is off.
    void pickOtherSource() {
        if (byLayer())
            pickLayerToItem(*this, Source, &view());
        else
            pickColorToItem(*this, Source);
    }
    void pickMask() {
        if (browseGameResFileToItem(*this, Mask, kMaskChoice))
            setInt(Mask, fileNumber(text(Mask)).value_or(0));
    }
    bool takeDrop(const DroppedFiles& drop) {
        // The result is the item that took the number, or 0 if none did. Only a new source changes
        // the preview; a new mask does not.
        const int item = dropFileNumberToItems(*this, drop, {Source, Mask});
        if (item == Source)
            cg_.refresh();
        return item != 0;
    }

    void sendSourceArea();
    void sendDestination();

    CgField cg_;
};

void DrawLayerDialog::show(const DrawLayer& command) {
    hint("現在、DRAWLAYERは、フルカラーレイヤーに対応していません。ご注意下さい");
    // Both lists have to be filled before an index can be selected in them, also for a new line.
    fillInterpolationCombo(*this, Interpolation);
    fillCb(RotateMode, {"0.めくる", "1.円筒"});
    selectStoredIndex(*this, Interpolation, command.interpolation);
    selectStoredIndex(*this, RotateMode, command.rotateMode);
    // A new line picks the CG source but no drawing kind, which checkedKind then reports as
    // nothing.
    if (isNewLine()) {
        check(ByCg);
        return;
    }
    setInt(Layer, command.layer);
    setInt(Source, command.sourceId);
    setInt(Mask, command.mask);
    showFlags(*this, kOptions, command.options);
    // Uses the effective source rather than the stored one, so a line that states none still gets
    // a radio. Anything but a palette or a layer is shown as a CG.
    switch (command.effectiveSource()) {
        case D::Source::Palette: check(ByPalette); break;
        case D::Source::Layer: check(ByLayer); break;
        default: check(ByCg); break;
    }
    cg_.refresh();
    showOptional(*this, HasKey, Key, command.key, 0);
    showKind(command.kind);
    // A cut or a draw without update has no time of its own to show; for the cut, showKind has
    // already put 0 in the field.
    if (command.kind != D::kCut && command.kind != D::kWithoutUpdate)
        showOptional(*this, HasTime, Time, command.time, D::kDefaultTime);
    // An area equal to that of a fresh command counts as not given, which matches what collect
    // stores when the box is unticked.
    if (command.sourceArea != D{}.sourceArea) {
        check(HasSourceArea);
        kSourceArea.write(*this, command.sourceArea);
    }
    if (command.destination != D{}.destination) {
        check(HasDestination);
        kDestination.write(*this, command.destination);
    }
}

void DrawLayerDialog::showKind(int kind) {
    // A kind that no radio has is a transition through a mask.
    check(radioOf(kind) == kNoItem ? radioOf(D::kMask) : radioOf(kind));
    if (kind == D::kCut) {
        check(HasTime);
        setInt(Time, 0);
    }
}

// With no radio checked the optional is empty and differs from both constants, so the answer is
// true and the time stays open for input.
bool DrawLayerDialog::takesTime() const {
    const std::optional<int> kind = checkedKind();
    return kind != D::kCut && kind != D::kWithoutUpdate;
}

// Takes the first checked radio in table order.
std::optional<int> DrawLayerDialog::checkedKind() const {
    for (const KindRadio& each : kKinds)
        if (isChecked(each.id))
            return each.kind;
    return std::nullopt;
}

// Turns the fields back into a command. The order matters: the kind is set before anything that
// asks isRotation, and the mask before its maximum is looked up.
Refusal DrawLayerDialog::collect(DrawLayer& command) {
    if (!hasText(Layer))
        return {"出力先レイヤーを指定してください", Layer};
    // A key of 0 is how the line says that it has none, so a ticked key must hold another number.
    if (isChecked(HasKey) && textInt(Key) == 0)
        return {kZeroKey, Key};
    // Layer 0 is accepted; only negative numbers are refused. An empty field has already received
    // its own message above.
    if (textInt(Layer) < 0)
        return {
            "出力先にイベント画面を指定することはできません。その場合は、イベント画面の描画コマンドを利用してください"
            "。",
            Layer};
    if (!hasText(Source))
        return {"出力する画像IDを指定してください。現在ファイル名での指定はできません", Source};
    command.layer = textInt(Layer);
    command.sourceId = textInt(Source);
    const std::optional<int> kind = checkedKind();
    // With no radio checked a cut is stored, yet withoutTime below is false, because takesTime
    // looks at the radios and not at this value.
    command.kind = kind.value_or(D::kCut);
    // Without a chosen kind the mask and the time are written as they stand.
    const bool withoutTime = !takesTime();
    // Cuts, draws without update and rotations carry no mask, so a number left in the disabled
    // field is replaced by kNoMask.
    const bool withoutMask = withoutTime || command.isRotation();
    command.mask = withoutMask ? D::kNoMask : textInt(Mask);
    // An emptied time would be stored as 0, which is a time.
    if (const Refusal empty = withoutTime ? Refusal() : requireTickedText(*this, HasTime, Time))
        return empty;
    command.time = withoutTime ? 0 : optionalInt(*this, HasTime, Time, D::kDefaultTime);
    command.key = optionalInt(*this, HasKey, Key, 0);
    command.options = checkedFlags(*this, kOptions);
    command.source = byPalette() ? D::Source::Palette
                     : byCg()    ? D::Source::Cg
                     : byLayer() ? D::Source::Layer
                                 : D::Source::Unstated;
    // The lists keep their selection while disabled, so other kinds store 0 instead of a leftover
    // choice.
    command.interpolation = command.isRotation() ? cbCurSel(Interpolation) : 0;
    command.rotateMode = command.isRotation() ? cbCurSel(RotateMode) : 0;
    command.destination = isChecked(HasDestination) ? kDestination.read(*this) : D{}.destination;
    command.sourceArea = isChecked(HasSourceArea) ? kSourceArea.read(*this) : D{}.sourceArea;
    // Looked up from the mask that was just decided, not from the field, so a kind without a mask
    // passes kNoMask.
    command.maskMaximum = drawLayerMaskMaximum(project().paths(), command.mask);
    return {};
}

// Prepares the source area for the tool. A CG offers the size of its file, a layer the rectangle
// it has at this line of the scene; a palette source gives neither size nor picture.
void DrawLayerDialog::sendSourceArea() {
    FCString picture;
    if (hasText(Source) && byCg()) {
        picture = project().paths().getCgPath(cg_.id());
        UxImageInfo info;
        // Only empty fields are filled, so numbers typed by the user survive. If the file is
        // absent or cannot be read, the fields stay as they are.
        if (isFile(picture) && info.read(picture.c_str()))
            setIntsWhereEmpty(*this, {{kSourceArea.width, info.width}, {kSourceArea.height, info.height}});
    } else if (hasText(Source) && byLayer()) {
        const LayerImage image = characterLayerImage(project(), sceneLines(), cg_.id(), lineIndex());
        if (image.rect) {
            picture = image.path;
            fillEmptyItems(*this, kSourceArea, *image.rect);
        }
    }
    ruzedWithDefaultSize(*this, kSourceArea, kSourceButtons.requestId, picture);
}

// The background comes from the target layer as the scene has it at this line, so the layer id is
// required before the tool can start.
void DrawLayerDialog::sendDestination() {
    if (!hasText(Layer)) {
        hint("描画するレイヤーIDを指定して下さい。");
        return;
    }
    const LayerImage image = characterLayerImage(project(), sceneLines(), textInt(Layer), lineIndex());
    // Has to come before the request is built, which reads the area fields.
    if (image.rect)
        fillEmptyItems(*this, kDestination, *image.rect);
    position_tool::Request request = requestWithDefaultSize(*this, kDestination, {kDestinationButtons.requestId});
    // A plane of one colour has no picture: the tool gets its size instead.
    if (image.source == LayerImage::Source::Fill && image.rect)
        request.setCanvas(image.rect->width(), image.rect->height());
    else
        request.background = image.path;
    startRuzedEditing(*this, kDestinationButtons.requestId, request);
}

}  // namespace

// Creates the dialog for this one call and returns the result of running it.
int runDrawLayerDialog(CommandEditParam& param) {
    return runDialog<DrawLayerDialog>(param);
}
