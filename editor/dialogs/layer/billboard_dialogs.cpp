/*
 * Runs two modal editors for picture layers: one removes a layer, with an optional transition
 * image, the other creates a layer from a CG, a plain colour, a file or a snapshot. In the
 * creating dialog the source radio buttons decide which fields are enabled, what show fills in,
 * and which flags and values collect keeps; the values of the other sources are stored as neutral
 * ones. Its areas travel to the position tool and back under the numbers in Request. What show
 * derives from a command and what collect writes are meant as inverses, so change both sides
 * together.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/font_spec.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/editor_configuration.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/font_chooser.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/palette_tool.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/register_picker.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/media/controls/picture_control.h"
#include "lib/media/controls/picture_effects.h"
#include "lib/media/image/image_info.h"

namespace {

constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;

// Lets a layer fade out, go through a transition image, or be destroyed without any display. A
// negative time stands for the last case, so time and tick box must be read together.
class RemoveBillboardDialog : public CommandDialog<RemoveBillboard> {
public:
    explicit RemoveBillboardDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの破棄") {}

private:
    enum Item {
        Layer = 1478,
        PickLayer = 1625,
        Time = 1270,
        OnlyDestroys = 1078,
        HasTransition = 1079,
        Transition = 1271,
        PickTransition = 1636,
        Stretches = 1585,
        Tiles = 1596,
        IsDlt = 1080,
        Mirrors = 1081,
        Flips = 1082,
        Preview = 1077,
        Facts = 1458,
    };
    static constexpr FileChoice kTransitionChoice{
        "画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\gn\\m\\"};

    // The enabling rules are nested: the transition block needs its own tick and no bare
    // destroying, and within it the two mirror boxes also need the DLT tick to be off. The
    // handlers redraw the preview whenever something that changes the picture is altered.
    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
        const auto showPreview = [this] { preview(); };
        return row(
            column(form("レイヤーID（式可）", layerField(*this, Layer, PickLayer, &view()), "消去時間",
                        row(number(Time).disabledBy(OnlyDestroys), "ms")),
                   checkBox(OnlyDestroys, "破棄のみ行う").on([this] { explainDestroying(); }),
                   checkBox(HasTransition, "消去用トランジション画像").disabledBy(OnlyDestroys),
                   column(fileField(*this, Transition, PickTransition, kTransitionChoice).on(showPreview),
                          group("サイズ違いの処理方法", row(radio(Stretches, "変形"), radio(Tiles, "タイリング"))),
                          group("オプション", checkBox(IsDlt, "トランジションにDLT利用").on(showPreview),
                                column(checkBox(Mirrors, "トランジション左右反転"),
                                       checkBox(Flips, "トランジション上下反転"))
                                    .disabledBy(IsDlt)
                                    .on(showPreview)))
                       .indent()
                       .enabledBy(HasTransition)
                       .disabledBy(OnlyDestroys)),
            column(pictureBox(Preview, kPreviewWidth, kPreviewHeight), label(Facts).chars(28)));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Layer, PickLayer},
             paneHelp("破棄するレイヤーのIDを指定します。\n"
                      "キャラクターやシステムのレイヤーも破棄できますが、その結果は利用者の責任となります。")},
            {{Time},
             paneHelp("消去時間は、フェードアウトにかける時間をms単位で指定します。0を指定するとカットアウトします。")},
            {{OnlyDestroys},
             paneHelp(
                 "画面の更新を行わず、レイヤーの破棄のみ行います。すでに見えなくなっているレイヤーに向いています。")},
            {{HasTransition, Transition, PickTransition},
             paneHelp("消去にフェードアウトではなく、グレースケールのトランジション画像を使います。\n"
                      "ゲーム標準のトランジション画像は res/g/gn/m/ にあります。")},
            {{IsDlt}, "チェックするとトランジション画像をレイヤーのαチャンネル(256)に適用するDLTだとみなします。"},
            {{Mirrors}, "チェックするとトランジション画像を左右反転します。DLTの場合は適用されません。"},
            {{Flips}, "チェックするとトランジション画像を上下反転します。DLTの場合は適用されません。"},
        };
    }

    RemoveBillboard initial() override {
        RemoveBillboard command;
        // A negative result means no earlier layer was found, and the field then stays empty for
        // the user to fill in.
        if (const int layer = lastBillboardParam(sceneLines(), lineIndex()); layer >= 0)
            command.layer.createInt(layer);
        // A negative default would make show() tick bare destroying, so it is raised to 0, which
        // means a cut without a fade.
        command.time = std::max(host().configuration().defaultTimes.removeBillboardFade, 0);
        return command;
    }

    void show(const RemoveBillboard& command) override {
        // The picture control must be attached before preview(), which draws into it at the end of
        // this method.
        picture_.attach(hwnd, Preview);
        using enum RemoveBillboard::Option;
        setText(Layer, command.layer);
        check(command.options & kTileImage ? Tiles : Stretches);
        check(OnlyDestroys, command.time < 0);
        // A negative time is a mark and not a duration, so the field is left blank instead of
        // showing it.
        if (command.time >= 0)
            setInt(Time, command.time);
        if (command.options & kHasTransition) {
            check(HasTransition);
            setText(Transition, command.transitionImage);
            check(IsDlt, command.options & kTransitionIsDlt);
            // Mirroring does not apply to a DLT, so flags stored beside it are not shown. This
            // matches collect(), which stores either the DLT flag or the mirror flags.
            check(Mirrors, !(command.options & kTransitionIsDlt) && command.options & kFlipHorizontally);
            check(Flips, !(command.options & kTransitionIsDlt) && command.options & kFlipVertically);
        }
        preview();
    }

    void explainDestroying() {
        hint(isChecked(OnlyDestroys) ? "レイヤーを破棄する際、hideもfadeも行わず、破棄のみ行います。"
                                     : "レイヤーを破棄する際、消去時間が指定されていればフェードも行います");
    }

    // Turns the ticks into effects for the preview picture. A DLT is looked up as an animation id
    // instead of a file and is shown without effects, even if the greyed mirror boxes are still
    // ticked.
    void preview() {
        static constexpr FlagItem kEffects[] = {{kEffectMirror, Mirrors}, {kEffectFlip, Flips}};
        const bool isDlt = isChecked(IsDlt);
        const unsigned effects = isDlt ? 0 : checkedFlags(*this, kEffects);
        showImageInfo(*this, isDlt ? ImageSource::AnimationId : ImageSource::File, Transition,
                      {Facts, &picture_, effects});
    }

    // A drop is ignored while the transition field is greyed. Otherwise the two accepted
    // extensions are tried in turn, and the second is not tried once the first has filled the
    // field. The preview is redrawn just when one of them did.
    bool takeDrop(const DroppedFiles& drop) {
        if (!isItemEnabled(Transition))
            return true;
        if (dropFileNameToItems(*this, drop, {Transition}, "zup") ||
            dropFileNameToItems(*this, drop, {Transition}, "dlt"))
            preview();
        return true;
    }

    Refusal collect(RemoveBillboard& command) override {
        using enum RemoveBillboard::Option;
        if (!hasText(Layer))
            return {"レイヤーＩＤを指定して下さい", Layer};
        // A ticked image left empty, or "*", would be stored as no image, and the box would open unticked.
        if (const Refusal noImage = requireTickedText(*this, HasTransition, Transition, field::kNone))
            return noImage;
        command.layer = text(Layer);
        // The mark replaces whatever is in the time field, so a leftover duration cannot turn bare
        // destroying into a fade.
        command.time = isChecked(OnlyDestroys) ? RemoveBillboard::kOnlyDestroyed : textInt(Time);
        command.transitionImage = isChecked(HasTransition) ? text(Transition) : FCString();
        static constexpr FlagItem kMirrors[] = {{kFlipHorizontally, Mirrors}, {kFlipVertically, Flips}};
        static constexpr FlagItem kTiling[] = {{kTileImage, Tiles}};
        // Tiling is stored even without an image, so the choice survives reopening. The transition
        // flags below are added just for an image: with both the DLT and a mirror box ticked, the
        // result holds kHasTransition and kTransitionIsDlt but no flip.
        command.options = checkedFlags(*this, kTiling);
        if (!command.transitionImage.empty())
            command.options |= kHasTransition | (isChecked(IsDlt) ? kTransitionIsDlt : checkedFlags(*this, kMirrors));
        return {};
    }

    FCPictureControl picture_;
};

/// The font of text layers, which a new billboard starts with: the last one chosen since the editor started.
FontSpec& lastTextFont() {
    // Created on the first call and handed out by reference, so an assignment through it is seen
    // by every later caller for as long as the program runs.
    static FontSpec font;
    return font;
}

// Edits one layer creation command, split into groups of fields by the layout helpers. source() is
// the central question: predicates built on it enable and disable the groups, and the collecting
// methods ask it again, so that text left in a greyed field of another source is not stored.
class BillboardDialog : public CommandDialog<Billboard> {
public:
    explicit BillboardDialog(CommandEditParam& param)
        : CommandDialog(param, "ビルボードの作成"), tool_(*this), cg_(*this, {Cg, PickCg}, kPictureChoice) {}

private:
    using Source = Billboard::Source;
    enum Item {
        ObjectId = 1280,
        Layer = 1478,
        PickLayer = 1647,
        FadeIn = 1612,
        Cut = 1613,
        WithoutUpdate = 1614,
        Transparent = 1615,
        NoAlpha = 1616,
        Alpha17 = 1586,
        Alpha256 = 1587,
        FillsOpaque = 1086,
        FillsTransparent = 1095,
        FlipsVertically = 1085,
        FlipsHorizontally = 1084,
        Additive = 1081,
        IgnoresClippers = 1089,
        Temporary = 1078,
        PassesInput = 1087,
        OnlyWhenNew = 1090,
        FullColour = 1091,
        Transformable = 1092,
        SizeGiven = 1094,
        Monotone = 1083,
        MonotoneColour = 1282,
        PickMonotoneColour = 1649,
        ByCg = 1585,
        Cg = 1271,
        PickCg = 1636,
        ByPlane = 1596,
        PlaneIndex = 1272,
        PlaneColour = 1273,
        PickPlaneColour = 1646,
        ByFile = 1607,
        File = 1270,
        PickFile = 1625,
        BySnapshot = 1611,
        Snapshot = 1283,
        ExplainSnapshot = 1650,
        Resizes = 1093,
        NoBlur = 1588,
        Blur2 = 1589,
        Blur3 = 1590,
        Blur4 = 1591,
        Opacity = 1274,
        TransparentIndex = 1276,
        FadeInTime = 1277,
        ShowTime = 1278,
        FadeOutTime = 1279,
        HasSourceArea = 1088,
        PickSourceArea = 1656,
        TakeSourceArea = 1438,
        SendSourceArea = 1671,
        SourceImageSize = 1439,
        IsRelative = 1079,
        BaseLayer = 1275,
        PickBaseLayer = 1648,
        PickArea = 1653,
        TakeArea = 1435,
        SendArea = 1668,
        ByRegisters = 1082,
        IsTextLayer = 1080,
        TextAreaName = 1281,
        ChooseFont = 1432,
        PickTextArea = 1655,
        TakeTextArea = 1437,
        SendTextArea = 1670,
    };
    static constexpr RectItems kArea{1743, 1755, 1740, 1698};
    static constexpr RectItems kSourceArea{1236, 1253, 1229, 1190};
    static constexpr RectItems kTextArea{1747, 1759, 1741, 1699};
    // The order must match Billboard::Source, since source() casts the index of the ticked button
    // and show() uses the source as an index.
    static constexpr int kSourceRadios[] = {ByCg, ByPlane, ByFile, BySnapshot};
    static constexpr int kMethodRadios[] = {FadeIn, Cut, WithoutUpdate, Transparent};
    // Runs parallel to kMethodRadios: the entry at a position is the stored value for the button
    // at the same position. Both show() and collect() rely on this pairing.
    static constexpr int kMethods[] = {Billboard::kFadeIn, Billboard::kCut, Billboard::kCutWithoutUpdate,
                                       Billboard::kTransparent};
    // The position is the blur level. It is stored multiplied by kBlurStep, so Blur3 at index 2
    // becomes 0x8000, and showOptions() divides to get the index back.
    static constexpr int kBlurRadios[] = {NoBlur, Blur2, Blur3, Blur4};
    // Numbers the three areas that can be out for editing in the position tool. The buttons of an
    // area and the method that sends it must use the same number, so that the answer lands in the
    // right fields.
    enum Request { kPlacement, kTextPlacement, kSourcePlacement };
    // Stands in for a source width or height that is missing or not positive when the area is sent
    // to the tool.
    static constexpr int kSideForTool = 16;
    static constexpr FileChoice kPictureChoice{"レイヤーに表示する画像の選択", kCgFileChoice.filter, "g\\ev\\"};
    static constexpr int kSourceImageParts = 3;
    static constexpr int kFirstCharacterLayer = 1000;
    static constexpr unsigned kBlurStep = 0x4000;

    // These flags are shown and stored for any source. Those that depend on the source are in the
    // two tables below, and kTransformable is handled on its own because it needs kFullColour as
    // well.
    static constexpr FlagItem kOptions[] = {
        {Billboard::kIgnoresClippers, IgnoresClippers},
        {Billboard::kAdditive, Additive},
        {Billboard::kStartsOpaque, FillsOpaque},
        {Billboard::kStartsTransparent, FillsTransparent},
        {Billboard::kSizeGiven, SizeGiven},
        {Billboard::kOnlyWhenNew, OnlyWhenNew},
        {Billboard::kPassesInput, PassesInput},
        {Billboard::kFullColour, FullColour},
    };
    // Used for every source but a plane, which has no picture to tint or flip.
    static constexpr FlagItem kImageOptions[] = {{Billboard::kMonotone, Monotone},
                                                 {Billboard::kFlipHorizontally, FlipsHorizontally},
                                                 {Billboard::kFlipVertically, FlipsVertically}};
    // Used for a plane and a snapshot. The button without alpha has no entry, because it stands
    // for neither flag being set.
    static constexpr FlagItem kAlphaOptions[] = {{Billboard::kLevelAlpha, Alpha17}, {Billboard::kAlpha256, Alpha256}};

    // Without a ticked button the index is negative, and it is raised to 0 so that the cast gives
    // the first source instead of a value outside the enum.
    Source source() const { return static_cast<Source>(std::max(checkedIndex(kSourceRadios), 0)); }
    bool is(Source kind) const { return source() == kind; }
    bool hasPicture() const { return is(Source::Cg) || is(Source::File); }

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
        // Turns a test on a dialog into a callable without arguments that holds this dialog. The
        // test runs whenever the callable is asked, so it sees the current state of the controls
        // and not the state at layout time.
        const auto when = [this](auto condition) { return [this, condition] { return condition(*this); }; };
        return row(column(placementFields(), appearanceFields(when), optionFields(when)),
                   column(sourceFields(when), areaFields(when), textLayerFields()));
    }

    Layout placementFields() {
        return column(
            row("objID", number(ObjectId).disabled(), "レイヤーID(式可)", layerField(*this, Layer, PickLayer, &view())),
            group("描画方法", row(radio(FadeIn, "フェードイン"), radio(Cut, "カットイン"),
                                  radio(WithoutUpdate, "更新なし"), radio(Transparent, "透明配置"))
                                  .disabledBy(Temporary)));
    }

    template <class When>
    Layout appearanceFields(When when) {
        // A temporary layer fades in whatever the method buttons say, and those are greyed for it.
        // So the fade time is open for a temporary layer as well as for the fade method.
        const auto fadesIn =
            when([](const BillboardDialog& d) { return d.isChecked(Temporary) || d.isChecked(FadeIn); });
        // Opacity means nothing for a layer placed transparent, so its field closes for that
        // method, unless the layer is temporary and the method does not count.
        const auto opaque =
            when([](const BillboardDialog& d) { return d.isChecked(Temporary) || !d.isChecked(Transparent); });
        return column(form("透明度(16)", number(Opacity).enabledIf(opaque), "透過No.", number(TransparentIndex)),
                      row("F/I時間", number(FadeInTime).enabledIf(fadesIn), "表示時間",
                          number(ShowTime).enabledBy(Temporary), "F/O時間", number(FadeOutTime).enabledBy(Temporary)),
                      group("α指定",
                            row(radio(NoAlpha, "αなし"), radio(Alpha17, "α-17"), radio(Alpha256, "α-256"))
                                .enabledIf(when([](const BillboardDialog& d) {
                                    return d.is(Source::Plane) || d.is(Source::Snapshot);
                                })),
                            row(checkBox(FillsOpaque, "fillα 不透明"), checkBox(FillsTransparent, "fillα 透明"))));
    }

    template <class When>
    Layout optionFields(When when) {
        const auto notPlane = when([](const BillboardDialog& d) { return !d.is(Source::Plane); });
        const auto notSnapshot = when([](const BillboardDialog& d) { return !d.is(Source::Snapshot); });
        return column(
            group(
                "オプション",
                grid(row(checkBox(FlipsVertically, "上下反転").enabledIf(notPlane),
                         checkBox(FlipsHorizontally, "左右反転").enabledIf(notPlane),
                         checkBox(Additive, "加算合成").enabledIf(notSnapshot).on([this] {
                             hint("作成されるレイヤーを加算合成モードにしたい時にチェックします。");
                         })),
                     row(checkBox(IgnoresClippers, "clipper無視"),
                         checkBox(Temporary, "一時表示").on([this] { explainTemporary(); }),
                         checkBox(PassesInput, "入力透過")),
                     row(checkBox(OnlyWhenNew, "新規専用"), checkBox(FullColour, "フルカラー"),
                         checkBox(Transformable, "変形を有効にする").enabledBy(FullColour).on([this] {
                             hint(
                                 "変形を有効にするとより多くのメモリが必要になります。必要なレイヤーだけ有効にして下さ"
                                 "い。");
                         })),
                     row(checkBox(SizeGiven, "ＣＧ時作成サイズを指定する").enabledIf(when([](const BillboardDialog& d) {
                         return d.hasPicture();
                     }))))),
            group("monotone", row(checkBox(Monotone, "monotone"),
                                  colourField(*this, MonotoneColour, PickMonotoneColour, "...").enabledBy(Monotone))
                                  .enabledIf(notPlane)));
    }

    template <class When>
    Layout sourceFields(When when) {
        // Builds the test that one given source is selected, used to open the fields beside its
        // radio button.
        const auto kind = [when](Source wanted) {
            return when([wanted](const BillboardDialog& d) { return d.is(wanted); });
        };
        // The captured pointer outlives this method because the callers pass string literals. The
        // hint is set only when kindChanged() reports a new source, so clicking the current one
        // again keeps whatever hint is showing.
        const auto explain = [this](const char* text) {
            return [this, text] {
                if (kindChanged())
                    hint(text);
            };
        };
        // The source buttons sit in separate rows, each beside its own fields, and oneChoice()
        // ties them into one set. The blur buttons are laid out outside that column and make a
        // choice of their own.
        return column(
            column(
                row(radio(ByCg, "CGID指定（式可）").on(explain("")), cg_.field().enabledIf(kind(Source::Cg))),
                row(radio(ByPlane, "パレット番号指定")
                        .on(explain("パレットNo.を色(RGB)に設定して、そのパレット番号で指定サイズのレイヤーを塗りつぶ"
                                    "します。パレットNo.は１番がデフォルトです。透過パレットNo.と同じ番号を指定すると、"
                                    "何も表示されなくなります")),
                    row(number(PlaneIndex), "色(RGB)", colourField(*this, PlaneColour, PickPlaneColour))
                        .enabledIf(kind(Source::Plane))),
                row(radio(ByFile, "ファイル名指定")
                        .on(explain("ファイル名を使用すると、既見ＣＧチェック等の自動管理機能が働きません。通常はＣＧ"
                                    "ＩＤを利用してください。管理の必要のないＣＧはファイル名指定でもＯＫです")),
                    pickerField(edit(File).grow(), PickFile, [this] { pickFile(); }).enabledIf(kind(Source::File))),
                row(radio(BySnapshot, "スナップショット(s0-e0.s1.s2...形式)")
                        .on(explain("スナップショットは、必ずフルカラーをチェックして下さい。")),
                    pickerField(edit(Snapshot).grow(), ExplainSnapshot, [this] { explainSnapshot(); })
                        .enabledIf(kind(Source::Snapshot))))
                .oneChoice(),
            row(checkBox(Resizes, "サイズ変更"), radio(NoBlur, "blurなし"), radio(Blur2, "blur.2"),
                radio(Blur3, "blur.3"), radio(Blur4, "blur.4"))
                .indent()
                .enabledIf(kind(Source::Snapshot)));
    }

    template <class When>
    Layout areaFields(When when) {
        // Width and height are open for a plane, for a snapshot when it is resized, and for a CG
        // or a file when a size is asked for. In the other cases the layer's size is not typed
        // here.
        const auto sized = when([](const BillboardDialog& d) {
            return d.is(Source::Plane) || (d.is(Source::Snapshot) ? d.isChecked(Resizes) : d.isChecked(SizeGiven));
        });
        // The creation area passes its own take handler to positionButtons, since both of its
        // buttons change their meaning with the register tick. The source area supplies just a
        // send handler.
        return column(
            group("転送元領域指定(x, y, w, h)",
                  column(checkBox(HasSourceArea, "転送元領域を指定する"),
                         column(rectFields(kSourceArea),
                                row(button(PickSourceArea, "参照").on([this] { editArea(kSourceArea); }),
                                    positionButtons(*this, kSourceArea, [this] { sendSourceArea(); },
                                                    {TakeSourceArea, SendSourceArea, kSourcePlacement}),
                                    button(SourceImageSize, "<SI画像").on([this] { takeSourceImageSize(); })))
                             .enabledBy(HasSourceArea))
                      .enabledIf(when([](const BillboardDialog& d) { return d.hasPicture(); }))),
            row(checkBox(IsRelative, "レイヤー相対座標を利用する"),
                layerField(*this, BaseLayer, PickBaseLayer, &view()).enabledBy(IsRelative)),
            group(
                "作成領域指定(x, y, w, h)",
                row("始点(x, y)", number(kArea.x), number(kArea.y), "領域(w, h)",
                    row(number(kArea.width), number(kArea.height)).enabledIf(sized)),
                row(button(PickArea, "参照").on([this] { editArea(kArea); }),
                    positionButtons(
                        *this, kArea, [this] { sendArea(); }, {TakeArea, SendArea, kPlacement}, [this] { takeArea(); }),
                    checkBox(ByRegisters, "通常レジスタによる座標の間接指定").on([this] { labelAreaButtons(); }))));
    }

    Layout textLayerFields() {
        return column(group("printArea名指定",
                            row(checkBox(IsTextLayer, "文字描画レイヤーにする"),
                                row(edit(TextAreaName).grow(), button(ChooseFont, "FONT設定...").on([this] {
                                    // The flag is kept once a font has been accepted: a later
                                    // cancelled choice cannot clear it. The chooser still opens
                                    // every time, because |= evaluates its right side in any case.
                                    fontChosen_ |= chooseFont(hwnd, font_);
                                })).enabledBy(IsTextLayer))),
                      group("文字描画領域(x,y,w,h) レイヤー相対", rectFields(kTextArea),
                            row(button(PickTextArea, "参照").on([this] { editArea(kTextArea); }),
                                positionButtons(*this, kTextArea, [this] { sendTextArea(); },
                                                {TakeTextArea, SendTextArea, kTextPlacement})))
                          .enabledBy(IsTextLayer))
            .enabledIf([this] { return !is(Source::Snapshot); });
    }

    std::vector<ItemHelp> itemHelp() const override;

    // A new layer starts at full opacity, which is 16 on this scale, covers the game's view, and
    // takes its fade time from the configuration, raised to 0 if that is negative.
    Billboard initial() override {
        Billboard command;
        command.opacity = 16;
        command.planeIndex = 1;
        command.fadeInTime = std::max(host().configuration().defaultTimes.billboardFade, 0);
        const ProjectSettings& settings = project().settings();
        command.area = {0, 0, settings.viewWidth, settings.viewHeight};
        return command;
    }

    void show(const Billboard& command) override;
    void showOptions(const Billboard& command);
    void sync() override { labelAreaButtons(); }
    Refusal collect(Billboard& command) override;
    unsigned collectOptions() const;
    void collectSource(Billboard& command) const;
    Refusal checkSnapshot(const Billboard& command) const;
    /// A register's number from kFirstRegister on would read back as another.
    Refusal checkRegisters() const;

    /// The radio buttons call it before the kind is noted, so that only a change of kind explains the new one.
    bool kindChanged() { return std::exchange(shownSource_, source()) != source(); }

    void explainTemporary() {
        hint(isChecked(Temporary)
                 ? "このモードで表示したレイヤーは、表示時間が経過するとF/O時間でフェードアウトします。"
                 : "");
    }
    void explainSnapshot() {
        hint(
            "実装中です。s0-e0.s1.s2... 形式で手で記述しておいて下さい。デリミタはピリオドです。\n"
            "例（イベント画面＋600番以前のレイヤーを合成する）-1.0-600");
    }
    // With coordinates from registers the take and send buttons become pickers for the x and the y
    // register, so their captions must follow the tick. Both the tick's handler and sync() call
    // this.
    void labelAreaButtons() {
        setText(TakeArea, isChecked(ByRegisters) ? "XREF" : "<POS");
        setText(SendArea, isChecked(ByRegisters) ? "YREF" : ">POS");
    }

    void editArea(const RectItems& items) { editRectFields(*this, items); }
    void pickFile() {
        // The palette tool is asked first. The ordinary file chooser opens only when the request
        // is not accepted.
        if (!tool_.request(File, PaletteToolLink::Answer::GameRelativePath))
            chooseGameFileToItem(*this, File, kPictureChoice);
    }
    /// The picture of the CG or the file, when it is there.
    FCString pictureFile() const {
        // Resolves the path for a CG or a file. A plane, a snapshot, an empty field and a picture
        // that is not on disk all end in an empty string, which is the one case callers have to
        // test.
        const ProjectPaths& paths = project().paths();
        const FCString path = is(Source::Cg) && hasText(Cg)       ? paths.getCgPath(textInt(Cg))
                              : is(Source::File) && hasText(File) ? paths.toGamePath(text(File))
                                                                  : FCString();
        return !path.empty() && isFile(path) ? path : FCString();
    }
    // Fills the area from the position tool, or picks the register for x when coordinates come
    // from registers. sendArea() is its counterpart for y.
    void takeArea() {
        if (isChecked(ByRegisters))
            pickRegisterToItem(*this, kArea.x);
        else
            fillItemsFromRuzed(*this, kArea, kWithoutRequest);
    }
    void sendArea();
    void sendTextArea();
    void sendSourceArea();
    void takeSourceImageSize();
    bool takeDrop(const DroppedFiles& drop);

    PaletteToolLink tool_;
    CgField cg_;
    // A reference to the shared font, not a copy: choosing a font here, or opening a line with a
    // text layer, also changes what the next dialog starts with.
    FontSpec& font_ = lastTextFont();
    bool fontChosen_ = false;  ///< a line keeps its own font until then
    // The source last explained. show() sets it to the command's own source, so the first click on
    // that same button does not count as a change.
    Source shownSource_ = Source::Cg;
};

std::vector<ItemHelp> BillboardDialog::itemHelp() const {
    return {
        {{Layer, PickLayer},
         "作成するレイヤーのIDを指定します。すでにあるレイヤーは、一度破棄されてから作成されます。"},
        {{Cg, PickCg}, "レイヤーに表示するＣＧのIDを指定します。ファイルをドロップすることもできます。式も使えます。"},
        {{File, PickFile}, "レイヤーに表示する画像のファイル名を指定します。ファイルをドロップすることもできます。"},
        {{PlaneIndex}, "平面を塗りつぶすパレット番号を指定します。指定した色は、この番号に定義されます。"},
        {{PickPlaneColour}, "塗りつぶす色を選択します。"},
        {{PlaneColour}, paneHelp("そのパレット番号に定義する色を、RRGGBB形式で指定します。赤は \"FF0000\" です。")},
        {{ByCg, ByPlane, ByFile},
         paneHelp(
             "ＣＧＩＤ指定: res/g/ev/ の４桁の番号のＣＧを使います。フルカラーのデータはグレースケールになります。\n"
             "パレット番号指定: 色と大きさから、レイヤーを作ります。\n"
             "スナップショット: 合成したレイヤーから、フルカラーのレイヤーを作ります。")},
        {{BySnapshot, Snapshot, ExplainSnapshot, Resizes, NoBlur, Blur2, Blur3, Blur4},
         paneHelp("スナップショットに使うレイヤーを、s0-e0.s1.s2... 形式で指定します。デリミタはピリオドです。\n"
                  "例: -1.0-600 はイベント画面と、600番以前のレイヤーを合成します。\n"
                  "サイズ変更をチェックすると、作成領域の大きさに変えます。blurは 1～3 の段階でぼかします。")},
        {{Opacity}, paneHelp("透明度を、0（透明）から16（不透明）で、線形に指定します。0では見えないままです。")},
        {{TransparentIndex},
         paneHelp("透過パレット番号: 0～255 はパレット番号、-1 は (0, 0) の色、-2 は透過なしです。")},
        {{FadeIn, Cut, WithoutUpdate, Transparent},
         paneHelp("フェードイン: F/I時間で表示します。カットイン: すぐ表示します。\n"
                  "更新なし: 画面を更新せずに作ります。透明配置: 透明なまま配置します。")},
        {{NoAlpha, Alpha17, Alpha256, FillsOpaque, FillsTransparent},
         paneHelp("αチャンネルの種類です。平面でだけ使えます。通常は「αなし」か「α-17」を使い、"
                  "バンディングが気になるときは α-256 を使います。fillα は、αを不透明または透明で初期化します。")},
        {{kArea.x, kArea.y},
         paneHelp("レイヤーを配置する位置です。レイヤー相対座標を使うと、基準のレイヤーからの位置になります。\n"
                  "間接指定では、座標の入った通常レジスタの番号を指定します。")},
        {{kArea.width, kArea.height, SizeGiven},
         paneHelp("大きさは平面とスナップショットに使われます。ＣＧ時作成サイズを指定すると、ＣＧとファイルにも使われ、"
                  "転送元領域が必要になります。")},
        {{HasSourceArea, kSourceArea.x, kSourceArea.y, kSourceArea.width, kSourceArea.height, PickSourceArea,
          TakeSourceArea, SendSourceArea, SourceImageSize},
         paneHelp("転送元領域は、画像の範囲に切り詰められます。\n<SI画像 は、画像の幅の1/3と高さを領域にします。")},
        {{IsRelative, BaseLayer, PickBaseLayer, ByRegisters},
         "レイヤー相対座標を使うときは、基準のレイヤーを指定します。間接指定では、座標を通常レジスタで指定します。"},
        {{PickArea, TakeArea, SendArea},
         "[参照]:登録された領域から選択します。[<POS]:範囲をRUZEDから取得します。[XREF]:"
         "Ｘ座標の入ったレジスタを選択します。"
         "[>POS]:範囲をRUZEDで編集します。[YREF]:Ｙ座標の入ったレジスタを選択します。"},
        {{Monotone}, "画像をモノトーンにして作成します。"},
        {{FlipsHorizontally}, "画像を左右反転して作成します。"},
        {{FlipsVertically}, "画像を上下反転して作成します。"},
        {{MonotoneColour}, paneHelp("モノトーンでは、白 FFFFFF をこの RRGGBB の色に、黒までの間を対応させます。")},
        {{PickMonotoneColour}, "モノトーンの色を選択します。"},
        {{Additive},
         paneHelp("加算合成のレイヤーにします。オーバーレイに近い表示になります。マスクなしが適しています。")},
        {{OnlyWhenNew}, paneHelp("レイヤーがまだないときだけ作ります。すでにあるときは何もしません。")},
        {{FullColour, Transformable},
         paneHelp("フルカラーのレイヤーにします。パレットの効果は使えず、αは256段階のグレーになります。\n"
                  "変形を有効にすると変形できますが、より多くのメモリを使います。")},
        {{Temporary},
         paneHelp("一時表示のレイヤーは、フェードインして表示時間だけ表示され、フェードアウトして破棄されます。"
                  "ゲームの進行とは関係なく動きます。objIDは 0 に固定です。")},
        {{FadeInTime, ShowTime, FadeOutTime}, "それぞれの時間をms単位で指定します。"},
        {{IsTextLayer},
         paneHelp("選択アイテムの文字などを描画する、文字描画レイヤーにします。通常のメッセージには def.pln "
                  "のメッセージ領域を使います。")},
        {{TextAreaName},
         paneHelp("文字描画領域のオブジェクト名です。ほかと重ならない名前にします。慣例では \"pa.*\" です。")},
        {{ChooseFont}, "文字のフォントを設定します。"},
        {{kTextArea.x, kTextArea.y, kTextArea.width, kTextArea.height, PickTextArea, TakeTextArea, SendTextArea},
         "文字描画領域を、レイヤー相対の座標で指定します。"},
    };
}

void BillboardDialog::show(const Billboard& command) {
    hint("");
    const ProjectSettings& settings = project().settings();
    check(kSourceRadios[static_cast<int>(command.source)]);
    shownSource_ = command.source;
    setText(Layer, command.layer);
    // Other sources store a placeholder as their CG, and the field is left blank rather than
    // showing it.
    setText(Cg, command.source == Source::Cg ? command.cg : FCString());
    setInt(PlaneIndex, command.planeIndex);
    setText(PlaneColour, colorToHexText(static_cast<std::uint32_t>(command.planeColour)));
    const bool byRegisters = command.placedByRegisters();
    check(ByRegisters, byRegisters);
    // A negative coordinate has no register's base.
    const auto coordinate = [byRegisters](int value) {
        // Undoes plusBase in collect(): register 5 is stored as Billboard::kFirstRegister + 5 and
        // appears here as 5. Plain coordinates pass through unchanged.
        return byRegisters && value >= 0 ? value - Billboard::kFirstRegister : value;
    };
    setInt(kArea.x, coordinate(command.area.x));
    setInt(kArea.y, coordinate(command.area.y));
    setInt(kArea.width, command.area.width);
    setInt(kArea.height, command.area.height);
    setInt(Opacity, command.opacity);
    setInt(TransparentIndex, command.transparentColour);
    setInt(FadeInTime, command.fadeInTime);
    setInt(ShowTime, command.showTime);
    setInt(FadeOutTime, command.fadeOutTime);
    setInt(ObjectId, command.objectId);
    // The command has one member for both the file name and the snapshot's description, so the
    // source decides which of the two fields it belongs in.
    setText(command.source == Source::Snapshot ? Snapshot : File, command.file);
    const auto method = std::ranges::find(kMethods, command.method);
    // A stored method that is not in the table ticks no button, and collect() then keeps it as it
    // was.
    if (method != std::end(kMethods))
        check(kMethodRadios[method - std::begin(kMethods)]);
    check(Temporary, command.delayed);
    showOptional(*this, IsRelative, BaseLayer, command.baseLayer);
    showOptions(command);
    // Without a text layer the name and area stay blank, so the "-1" that collect() stores for
    // that case is not shown as a name.
    if (command.isTextLayer()) {
        check(IsTextLayer);
        setText(TextAreaName, command.textAreaName);
        kTextArea.write(*this, command.textArea);
        FCString font = command.font;
        font_ = FontSpec::fromText(font);
    }
    // The command has no flag for resizing, so it is worked out from the size. In a view of 640 by
    // 480, an area of 320 by 240 ticks the box and one of 640 by 480 does not. collect() writes
    // the view's size when the box is off, which makes the two agree.
    if (command.source == Source::Snapshot)
        check(Resizes, command.area.width != settings.viewWidth || command.area.height != settings.viewHeight);
    if (command.source != Source::Plane && command.hasSourceArea()) {
        check(HasSourceArea);
        kSourceArea.write(*this, command.sourceArea);
    }
}

void BillboardDialog::showOptions(const Billboard& command) {
    showFlags(*this, kOptions, command.options);
    // The transformable flag is shown only together with full colour, the same pair that
    // collectOptions() requires for storing it.
    check(Transformable, command.options & Billboard::kFullColour && command.options & Billboard::kTransformable);
    if (command.source == Source::Plane || command.source == Source::Snapshot) {
        const unsigned alpha = command.options & (Billboard::kLevelAlpha | Billboard::kAlpha256);
        // Picks the index of the alpha button. The level flag is tested first, so it wins if both
        // are set: it gives 1, the 256 flag alone gives 2, and neither gives 0.
        checkIndex(alpha & Billboard::kLevelAlpha ? 1 : alpha ? 2 : 0, {NoAlpha, Alpha17, Alpha256});
    } else
        check(NoAlpha);
    if (command.source != Source::Plane) {
        showFlags(*this, kImageOptions, command.options);
        // Without the flag the colour is a stored 0, and the field stays empty instead of
        // suggesting black.
        if (command.options & Billboard::kMonotone)
            setText(MonotoneColour, hexText(command.monotoneColour));
    }
    // Dividing the masked bits by the step gives the button's index: 0x4000 gives 1, which is
    // Blur2, and no bits give 0, which is no blur.
    checkIndex(static_cast<int>((command.options & Billboard::kBlurBits) / kBlurStep), kBlurRadios);
}

Refusal BillboardDialog::collect(Billboard& command) {
    const ProjectSettings& settings = project().settings();
    // The inverse of the coordinate conversion in show(). Negative values get no base and stay
    // negative. The sum is formed unsigned, and checkRegisters(), which must run first, has
    // already refused numbers that reach the base.
    const auto plusBase = [this](int item) {
        const int value = textInt(item);
        return isChecked(ByRegisters) && value >= 0
                   ? static_cast<int>(static_cast<std::uint32_t>(value) + Billboard::kFirstRegister)
                   : value;
    };
    if (const Refusal registers = checkRegisters())
        return registers;
    if (isChecked(IsTextLayer) && !Billboard::namesTextArea(text(TextAreaName)))
        return {"printArea名を指定して下さい。-1 は、文字描画レイヤーでないことを表します。", TextAreaName};
    // Colours are tested only where they are stored, so a bad text in a field that does not apply
    // does not block the dialog. The two tests cannot both apply, because a plane takes no
    // monotone.
    if (is(Source::Plane) && !showsAgainAsColour(*this, PlaneColour))
        return {kColourRefusal, PlaneColour};
    if (!is(Source::Plane) && isChecked(Monotone) && !showsAgainAsColour(*this, MonotoneColour))
        return {kColourRefusal, MonotoneColour};
    command.source = source();
    command.delayed = isChecked(Temporary);
    command.layer = text(Layer);
    command.opacity = textInt(Opacity);
    command.transparentColour = textInt(TransparentIndex);
    command.area = {plusBase(kArea.x), plusBase(kArea.y), textInt(kArea.width), textInt(kArea.height)};
    command.fadeInTime = textInt(FadeInTime);
    command.showTime = textInt(ShowTime);
    command.fadeOutTime = textInt(FadeOutTime);
    command.baseLayer = optionalInt(*this, IsRelative, BaseLayer);
    const int method = checkedIndex(kMethodRadios);
    // With no button ticked the command keeps the method it came with, so an unknown one survives
    // being opened and confirmed.
    command.method = method >= 0 ? kMethods[method] : command.method;
    // A snapshot that is not resized gets the view's size, whatever the greyed fields say. show()
    // recognises exactly this size as not resized.
    if (is(Source::Snapshot) && !isChecked(Resizes)) {
        command.area.width = settings.viewWidth;
        command.area.height = settings.viewHeight;
    }
    // A width or height left blank becomes -1 instead of 0. A plane, or a source area that is not
    // ticked, stores kWholeSource, which the check below leaves alone.
    command.sourceArea = !is(Source::Plane) && isChecked(HasSourceArea)
                             ? StoredArea{textInt(kSourceArea.x), textInt(kSourceArea.y),
                                          intOr(*this, kSourceArea.width, -1), intOr(*this, kSourceArea.height, -1)}
                             : Billboard::kWholeSource;
    // An area at the origin with no width and no height would read back as the whole source.
    if (const Refusal below =
            atLeast(kSourceArea.width, 1, command.sourceArea != Billboard::kWholeSource && !command.hasSourceArea()))
        return below;
    // "-1" is the stored name for a layer without text, which is why the check above refuses it as
    // a typed name.
    command.textAreaName = isChecked(IsTextLayer) ? text(TextAreaName) : FCString("-1");
    command.textArea = isChecked(IsTextLayer) ? kTextArea.read(*this) : StoredArea();
    // An existing line keeps its font unless one was chosen in this dialog. A command without a
    // font takes the shared one, even when it is no text layer.
    if (fontChosen_ || command.font.empty())
        command.font = font_.toText();
    command.options = collectOptions();
    // The field holds bare hexadecimal digits, so the prefix is needed to have them read as such:
    // FF0000 becomes 0xFF0000, or 16711680.
    command.monotoneColour = !is(Source::Plane) && isChecked(Monotone) ? parseInt("0x" + text(MonotoneColour)) : 0;
    collectSource(command);
    // This comes last because it judges the finished command: it needs the source, the file member
    // from collectSource() and the options.
    return checkSnapshot(command);
}

Refusal BillboardDialog::checkRegisters() const {
    // The numbers are limited only when they name registers. As plain coordinates they may have
    // any value, including two negative ones.
    if (!isChecked(ByRegisters))
        return {};
    for (const int item : {kArea.x, kArea.y}) {
        if (textInt(item) >= Billboard::kFirstRegister)
            return {FCString::format("通常レジスタの番号は、%d までで指定して下さい。", Billboard::kFirstRegister - 1),
                    item};
    }
    // Without a register on either axis, the line reads the place back as plain coordinates.
    if (textInt(kArea.x) < 0 && textInt(kArea.y) < 0)
        return {"通常レジスタの番号を、x か y の少なくとも一方に、0 以上で指定して下さい。", kArea.x};
    return {};
}

// Gathers the flags under the same source rules as showOptions(). A box ticked for an earlier
// source and now greyed is left out by its table not being read.
unsigned BillboardDialog::collectOptions() const {
    unsigned options = checkedFlags(*this, kOptions);
    // Full colour is asked for again here, since a tick on the transformable box can outlast the
    // one it depends on.
    if (isChecked(FullColour) && isChecked(Transformable))
        options |= Billboard::kTransformable;
    if (is(Source::Plane) || is(Source::Snapshot))
        options |= checkedFlags(*this, kAlphaOptions);
    if (!is(Source::Plane))
        options |= checkedFlags(*this, kImageOptions);
    // With no blur button ticked the index is negative. Raising it to 0 avoids turning it into a
    // huge unsigned number that would set unrelated bits.
    if (is(Source::Snapshot))
        options |= static_cast<unsigned>(std::max(checkedIndex(kBlurRadios), 0)) * kBlurStep;
    return options;
}

// Fills the members of the chosen source and gives the others fixed values: "0" for the CG, 0 for
// the plane's index and colour, an empty text for the file. A file name is stored relative to the
// game's folder, while a snapshot's description is kept as typed.
void BillboardDialog::collectSource(Billboard& command) const {
    command.cg = is(Source::Cg) ? text(Cg) : FCString("0");
    command.planeIndex = is(Source::Plane) ? textInt(PlaneIndex) : 0;
    command.planeColour = is(Source::Plane) ? static_cast<int>(hexTextToColor(text(PlaneColour))) : 0;
    command.file = is(Source::File)       ? project().paths().toRelativePath(PathBase::Game, text(File))
                   : is(Source::Snapshot) ? text(Snapshot)
                                          : FCString();
}

Refusal BillboardDialog::checkSnapshot(const Billboard& command) const {
    static bool explained = false;  // once a run
    if (command.source != Source::Snapshot)
        return {};
    // A period or a hyphen marks a description of several layers, such as "3.7" or "0-600". A
    // plain "5" names a single layer, and that case needs no full colour.
    const bool severalLayers = command.file.contains(".") || command.file.contains("-");
    if (severalLayers && !(command.options & Billboard::kFullColour))
        return {"スナップショットでは、フルカラーレイヤーを利用しなければなりません。", FullColour};
    // The order of the two tests matters: the flag is set just when a single layer is met, so a
    // description of several layers does not use up the notice. The command is accepted after the
    // notice all the same.
    if (!severalLayers && !std::exchange(explained, true)) {
        const int n = command.file.toInt();
        infoBox(
            hwnd,
            concatenate("ver.1.83 rev.5以降、ソースに単体のレイヤーを指定した場合、このコマンドは「LID:", n,
                        "のコピーを LID:", command.layer,
                        "として作成」します。\n領域その他のパラメータは無視され、ソースと同じレイヤーが同じ位置に"
                        "作られます。\nコピーはソースと同じ種類のレイヤーになり、フルカラーの指定は必要ありません。"
                        "\n以前の動作にしたい場合は、",
                        n, "-", n,
                        " のように範囲で指定して下さい。\n\nこのメッセージは起動後初めてこのコマンドが実行された場合"
                        "のみ表示されます。"),
            "変更された動作の解説");
    }
    return {};
}

// Opens the position tool on the creation area, or picks the register for y when coordinates come
// from registers. The tool's background is the character that the layer is placed against, if
// there is one.
void BillboardDialog::sendArea() {
    if (isChecked(ByRegisters)) {
        pickRegisterToItem(*this, kArea.y);
        return;
    }
    FCString base;
    const int relative = textInt(BaseLayer);
    // Base layers from 1000 on belong to characters, and the remainder is the character's number:
    // layer 1003 is character 3. Any other base layer gives no background picture.
    if (isChecked(IsRelative) && relative >= kFirstCharacterLayer) {
        const int character = relative - kFirstCharacterLayer;
        // The image the character has at this line of the scene is preferred. If there is none,
        // the user is asked for a body, and cancelling that leaves the background empty.
        if (const auto image = currentCharacterImage(project(), sceneLines(), character, lineIndex()))
            base = image->path;
        else if (const auto body = pickCharacterBody(*this, character, kNoItem, kNoItem))
            base = project().paths().getCharacterImagePaths(character, *body).body;
    }
    // Without a character the tool shows the game's screen, if it can have it.
    using enum position_tool::Flag;
    PositionOptions options{kPlacement, {}, base.empty() ? unsigned{LockAspect | GrabScreen} : unsigned{LockAspect}};
    position_tool::Request request = requestFromItems(*this, kArea, options, base);
    // The layer's own picture is laid over the background. It is empty for a plane, a snapshot or
    // a missing picture.
    request.overlay = pictureFile();
    startRuzedEditing(*this, kPlacement, request);
}

void BillboardDialog::sendTextArea() {
    if (is(Source::Snapshot))
        return;
    const bool onPlane = is(Source::Plane);
    // A file source without a name has no picture to place text on, so the tool is not started.
    if (is(Source::File) && !hasText(File))
        return;
    ruzedWithDialogItems(*this, onPlane ? kArea : kTextArea, {kTextPlacement}, onPlane ? FCString() : pictureFile());
}

void BillboardDialog::sendSourceArea() {
    const FCString picture = pictureFile();
    // The source area is a part of a picture, so without one there is nothing to mark and the
    // button does nothing.
    if (picture.empty())
        return;
    position_tool::Request request = requestFromItems(*this, kSourceArea, {kSourcePlacement}, picture);
    // Sides that are blank or not positive are replaced so that the tool has a rectangle to show.
    // A width of 0 with a height of 40 is sent as 16 by 40, and the dialog's own fields are not
    // changed here.
    request.width = request.width > 0 ? request.width : kSideForTool;
    request.height = request.height > 0 ? request.height : kSideForTool;
    startRuzedEditing(*this, kSourcePlacement, request);
}

void BillboardDialog::takeSourceImageSize() {
    const FCString picture = pictureFile();
    if (picture.empty())
        return;
    UxImageInfo info;
    if (!info.read(picture.c_str()))
        return;
    // Takes a third of the width and the full height: a picture of 300 by 480 gives 100 by 480.
    // The division drops the remainder, so a width of 100 gives 33. x and y are left as they are.
    setInt(kSourceArea.width, info.width / kSourceImageParts);
    // A bitmap stored from the top down can carry a negative height, so the sign is removed.
    setInt(kSourceArea.height, std::abs(info.height));
}

// Uses just the first of the dropped files. For a file source it stores the path relative to the
// game's folder; for a CG it takes the number from the file name, or 0 if there is none. The other
// sources accept no picture and answer with a hint.
bool BillboardDialog::takeDrop(const DroppedFiles& drop) {
    if (is(Source::File))
        setText(File, project().paths().toRelativePath(PathBase::Game, drop.paths.front()));
    else if (is(Source::Cg))
        setInt(Cg, fileNumber(drop.paths.front()).value_or(0));
    else
        hint("単色平面指定では、画像ファイルをドロップできません");
    return true;
}

}  // namespace

int runBillboardDialog(CommandEditParam& param) {
    return BillboardDialog(param).run();
}

int runRemoveBillboardDialog(CommandEditParam& param) {
    return RemoveBillboardDialog(param).run();
}
