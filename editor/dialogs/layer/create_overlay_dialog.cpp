// Creating an overlay of a layer, from a CG, a file or a snapshot.
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/overlay.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/palette_tool.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/position_pictures.h"
#include "editor/widgets/register_picker.h"

namespace {

using Source = CreateOverlay::Source;

class CreateOverlayDialog : public CommandDialog<CreateOverlay> {
public:
    explicit CreateOverlayDialog(CommandEditParam& param)
        : CommandDialog(param, "オーバーレイの作成"), paletteTool_(*this) {}

private:
    enum Item {
        Target = 1478,
        PickTarget = 1625,
        OverlayId = 1271,
        ZOrder = 1272,
        Fade = 1274,
        FadeUnlinked = 1090,
        FromCg = 1585,
        FromFile = 1596,
        FromSnapshot = 1607,
        FromLayer = 1611,
        Dx = 1743,
        Dy = 1755,
        Dw = 1740,
        Dh = 1698,
        TakeDisplay = 1435,
        SendDisplay = 1668,
        StandardPosition = 1086,
        SizeGiven = 1089,
        ViewRelative = 1087,
        SourceGroup = 1730,
        SourceText = 1273,
        PickSource = 1636,
        FromRegister = 1085,
        Sx = 1747,
        Sy = 1759,
        Sw = 1741,
        Sh = 1699,
        TakeClip = 1437,
        SendClip = 1670,
        Clips = 1088,
        BoundaryOnly = 1612,
        Behind = 1613,
        InFront = 1614,
        WithFullColourLayer = 1091,
        WithBoundary = 1092,
        FullColour = 1078,
        SetsPalette = 1079,
        RankMask = 1080,
        RankMask256 = 1081,
        Additive = 1082,
        Clipped = 1083,
        Shows = 1084,
    };
    enum Request { DisplayRequest = 0, ClipRequest = 1 };

    static constexpr int kSources[] = {FromCg, FromFile, FromSnapshot, FromLayer};
    static_assert(std::size(kSources) == EditorHost::kOverlaySourceKinds);
    static constexpr const char* kSourceTitles[] = {"ソースCGID", "ソースファイル", "境界レイヤーID", "対象レイヤーID"};
    static constexpr FlagItem kRangeBoxes[] = {{CreateOverlay::kBehindBoundary, Behind},
                                               {CreateOverlay::kInFrontOfBoundary, InFront}};
    static constexpr FlagItem kOptionBoxes[] = {
        {CreateOverlay::kShows, Shows},
        {CreateOverlay::kSetsPalette, SetsPalette},
        {CreateOverlay::kRankMask, RankMask},
        {CreateOverlay::kRankMask256, RankMask256},
        {CreateOverlay::kAdditive, Additive},
        {CreateOverlay::kClipped, Clipped},
        {CreateOverlay::kFromRegister, FromRegister},
        {CreateOverlay::kFullColour, FullColour},
        {CreateOverlay::kViewRelative, ViewRelative},
        {CreateOverlay::kWithBoundary, WithBoundary},
        {CreateOverlay::kWithFullColourLayer, WithFullColourLayer},
    };
    static constexpr FileChoice kCgChoice{
        "画像ファイルの選択", "quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\ev\\", PathBase::None};
    static constexpr FileChoice kFileChoice{"画像ファイルの選択",
                                            "quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\"};
    static constexpr char kSnapshotHasNoPosition[] = "現在、スナップショットは位置情報が無視されます。";
    static constexpr int kNumberChars = 7;

    RectItems displayItems() const {
        return {Dx, Dy, isChecked(SizeGiven) ? Dw : kNoItem, isChecked(SizeGiven) ? Dh : kNoItem};
    }
    static constexpr RectItems kClip{Sx, Sy, Sw, Sh};

    Layout layout() override {
        acceptDrops();
        whenActivated([this] { takeReturnedAreas(); });
        return column(
            row(group("対象LID", layerField(*this, Target, PickTarget, &view())),
                group("OVID", number(OverlayId).chars(kNumberChars)),
                group("ZOrder", number(ZOrder).chars(kNumberChars)),
                group("fade17", row(number(Fade).chars(kNumberChars).disabled(),
                                    checkBox(FadeUnlinked, "フェード値をレイヤーと連動させない").disabled()))),
            group("作成元", row(radio(FromCg, "画像ID"), radio(FromFile, "画像ファイル"),
                                radio(FromSnapshot, "スナップショット"), radio(FromLayer, "レイヤースナップ"))
                                .on([this] { switchSource(); })),
            sourceGroup(), row(attributeGroup(), column(displayGroup(), clipGroup())));
    }

    Layout sourceGroup() {
        return group(
            SourceGroup, kSourceTitles[0],
            row(edit(SourceText).grow(), button(PickSource, "参照...").on([this] { pickSource(); }),
                checkBox(FromRegister, "文字列レジスタ間接参照")),
            row(radio(BoundaryOnly, "境界レイヤーのみ"), radio(Behind, "境界レイヤーより奧"),
                radio(InFront, "境界レイヤーより手前"), checkBox(WithFullColourLayer, "フルカラーレイヤーを含む"),
                checkBox(WithBoundary, "境界レイヤーを含む"))
                .enabledBy(FromSnapshot));
    }

    static Layout attributeGroup() {
        return group("属性", checkBox(FullColour, "フルカラーで作成する"),
                     column(checkBox(SetsPalette, "パレットを設定する"), checkBox(RankMask, "RankMask属性"),
                            checkBox(RankMask256, "RankMask256属性"), checkBox(Additive, "加算合成属性"))
                         .disabledBy(FullColour),
                     checkBox(Clipped, "clipperの影響を受ける"), checkBox(Shows, "表示を開始する"));
    }

    Layout displayGroup() {
        return group(
            "表示領域(dx,dy,dw,dh)",
            row(row(number(Dx).chars(kNumberChars), number(Dy).chars(kNumberChars)).disabledBy(StandardPosition),
                row(number(Dw).chars(kNumberChars), number(Dh).chars(kNumberChars)).enabledBy(SizeGiven)),
            row(checkBox(StandardPosition, "標準位置利用"), checkBox(SizeGiven, "サイズ指定"),
                checkBox(ViewRelative, "ビュー相対位置指定"),
                button(TakeDisplay, "＜POS").on([this] { takeDisplay(); }),
                button(SendDisplay, "＞POS").on([this] { sendDisplay(); })));
    }

    Layout clipGroup() {
        return group(
            "ソースクリップ(sx,sy,sw,sh)",
            row(row(number(Sx).chars(kNumberChars), number(Sy).chars(kNumberChars), number(Sw).chars(kNumberChars),
                    number(Sh).chars(kNumberChars), button(TakeClip, "＜POS").on([this] { takeClip(); }),
                    button(SendClip, "＞POS").on([this] { sendClip(); }))
                    .enabledBy(Clips)),
            checkBox(Clips, "ソース領域を切り取る"));
    }

    std::vector<ItemHelp> itemHelp() const override;

    void acceptDrops() {
        whenDropped([this](const DroppedFiles& drop) {
            switch (source()) {
                case Source::Cg: return dropFileNumberToItems(*this, drop, {SourceText}, "zup") != 0;
                case Source::File: return dropFileNameToItems(*this, drop, {SourceText}, "zup") != 0;
                default: return false;
            }
        });
    }

    Source source() const { return static_cast<Source>(std::max(checkedIndex(kSources), 0)); }
    int sourceIndex() const { return static_cast<int>(source()); }

    void show(const CreateOverlay& command) override {
        hint("現時点でclipperの影響指定はダミーですべて無視されます。");
        shownSource_ = static_cast<int>(command.source);
        checkIndex(shownSource_, kSources);
        setTitleOfSource();
        showFlags(*this, kOptionBoxes, shownOptions(command.options));
        if (command.source == Source::Snapshot)
            checkRange(command.options);
        if (isNewLine())
            return;
        setText(SourceText, command.sourceText);
        setInt(Target, command.layer);
        setInt(OverlayId, command.overlayId);
        setInt(ZOrder, command.zOrder);
        showDisplay(command);
        if (command.hasClip()) {
            check(Clips);
            kClip.write(*this, command.clip);
        }
    }

    /// The attributes that a full-colour overlay does not use stay unchecked under their disabled boxes.
    static unsigned shownOptions(unsigned options) {
        constexpr unsigned kPaletteAttributes = CreateOverlay::kSetsPalette | CreateOverlay::kRankMask |
                                                CreateOverlay::kRankMask256 | CreateOverlay::kAdditive;
        return options & CreateOverlay::kFullColour ? options & ~kPaletteAttributes : options;
    }

    void checkRange(unsigned options) {
        const unsigned side = options & (CreateOverlay::kBehindBoundary | CreateOverlay::kInFrontOfBoundary);
        if (side == 0)
            check(BoundaryOnly);
        else if (side == CreateOverlay::kBehindBoundary)
            check(Behind);
        else if (side == CreateOverlay::kInFrontOfBoundary)
            check(InFront);
    }

    void showDisplay(const CreateOverlay& command) {
        check(StandardPosition, command.hasStandardPosition());
        // A line at the standard position opens without its position buttons; the box itself switches the edits only.
        if (command.hasStandardPosition()) {
            disableItems({TakeDisplay, SendDisplay});
        } else {
            setInt(Dx, command.display.x);
            setInt(Dy, command.display.y);
        }
        check(SizeGiven, command.hasSize());
        if (command.hasSize()) {
            setInt(Dw, command.display.width);
            setInt(Dh, command.display.height);
        }
    }

    void setTitleOfSource() { setText(SourceGroup, kSourceTitles[sourceIndex()]); }

    /// Each kind of source keeps what was typed for it.
    void switchSource() {
        const int now = sourceIndex();
        if (now == shownSource_)
            return;
        auto& remembered = host().overlaySources;
        remembered[static_cast<std::size_t>(shownSource_)] = text(SourceText);
        setText(SourceText, remembered[static_cast<std::size_t>(now)]);
        shownSource_ = now;
        setTitleOfSource();
    }

    void pickSource() {
        if (isChecked(FromRegister)) {
            pickRegisterToItem(*this, SourceText, kNoItem, RegisterKind::String);
            return;
        }
        switch (source()) {
            case Source::Cg:
                if (!paletteTool_.request(SourceText) && browseGameResFileToItem(*this, SourceText, kCgChoice))
                    setInt(SourceText, fileNumber(text(SourceText)).value_or(0));
                break;
            case Source::File:
                if (!paletteTool_.request(SourceText, PaletteToolLink::Answer::GameRelativePath))
                    chooseGameFileToItem(*this, SourceText, kFileChoice);
                break;
            case Source::Snapshot:
            case Source::LayerSnapshot: pickLayerToItem(*this, SourceText, &view()); break;
        }
    }

    /// The path of the picture that the source names, if it is a picture.
    FCString sourcePicture() const {
        if (!hasText(SourceText))
            return {};
        const ProjectPaths& paths = project().paths();
        switch (source()) {
            case Source::Cg: return paths.getCgPath(textInt(SourceText));
            case Source::File: return paths.toGamePath(text(SourceText));
            default: return {};
        }
    }

    bool refusesPosition() {
        if (source() != Source::Snapshot)
            return false;
        hint(kSnapshotHasNoPosition);
        return true;
    }

    void takeReturnedAreas() {
        if (source() == Source::Snapshot)
            return;
        fillItemsFromRuzed(*this, displayItems(), DisplayRequest);
        if (isChecked(Clips))
            fillItemsFromRuzed(*this, kClip, ClipRequest);
    }

    void takeDisplay() {
        if (!refusesPosition())
            fillItemsFromRuzed(*this, displayItems(), DisplayRequest);
    }

    void takeClip() {
        if (!refusesPosition() && isChecked(Clips))
            fillItemsFromRuzed(*this, kClip, ClipRequest);
    }

    void sendDisplay() {
        if (refusesPosition())
            return;
        if (isChecked(ViewRelative)) {
            sendViewRelativeDisplay();
        } else if (!hasText(Target)) {
            hint("対象LIDを設定して下さい。");
        } else {
            ruzedWithLayerImage(*this, displayItems(), textInt(Target), {DisplayRequest});
        }
    }

    /// The source's picture goes inside the rectangle, whose size is the one given or none.
    void sendViewRelativeDisplay() {
        position_tool::Request request = requestFromItems(*this, displayItems(), {DisplayRequest, sourcePicture()}, {});
        if (!isChecked(SizeGiven))
            request.width = request.height = position_tool::kKeepSize;
        startRuzedEditing(*this, DisplayRequest, request);
    }

    void sendClip() {
        if (refusesPosition())
            return;
        if (!hasText(SourceText)) {
            hint("ソースが指定されていません");
        } else if (source() == Source::LayerSnapshot) {
            ruzedWithLayerImage(*this, kClip, textInt(SourceText), {ClipRequest});
        } else {
            ruzedWithDialogItems(*this, kClip, {ClipRequest}, sourcePicture());
        }
    }

    bool counts(int box) const { return isEnabledAndChecked(*this, box); }

    Refusal collect(CreateOverlay& command) override {
        if (!hasTexts({Target, OverlayId, ZOrder, SourceText}))
            return "対象レイヤー、ID、ZOrder、ソースは省略できません。";
        if (textInt(ZOrder) == 0)
            return {"ZOrderに０を指定することはできません。-2147483648～-1, 1～2147483647の範囲で指定して下さい。",
                    ZOrder};
        if (counts(SizeGiven) && textInt(Dw) == kNotGiven)
            return {FCString::format("%d は、サイズを指定しない印です。", kNotGiven), Dw};
        // A clip reads back only with a width of 1 or more.
        if (const Refusal narrow = atLeast(Sw, 1, counts(Clips)))
            return narrow;
        command.source = source();
        command.layer = textInt(Target);
        command.overlayId = textInt(OverlayId);
        command.zOrder = textInt(ZOrder);
        command.sourceText = text(SourceText);
        command.display.x = counts(StandardPosition) ? kNotGiven : textInt(Dx);
        command.display.y = counts(StandardPosition) ? kNotGiven : textInt(Dy);
        command.display.width = counts(SizeGiven) ? textInt(Dw) : kNotGiven;
        command.display.height = counts(SizeGiven) ? textInt(Dh) : kNotGiven;
        command.clip = counts(Clips) ? kClip.read(*this) : StoredArea{0, 0, -1, -1};
        command.options = enabledCheckedFlags(*this, kOptionBoxes);
        if (command.source == Source::Snapshot)
            command.options |= checkedFlags(*this, kRangeBoxes);
        return {};
    }

    PaletteToolLink paletteTool_;
    int shownSource_ = 0;
};

std::vector<ItemHelp> CreateOverlayDialog::itemHelp() const {
    return {
        {{FullColour, SetsPalette, RankMask, RankMask256, Additive, Clipped, Shows},
         paneHelp("オーバーレイの属性を指定します。\n"
                  "フルカラーで作成すると、パレット・RankMask・加算合成の指定は利用されません。"
                  "RankMask256属性はRankMask属性と加算合成に優先し、RankMask属性は加算合成に優先します。\n"
                  "clipperの影響は現在ダミーで、オーバーレイはclipperの影響を受けません。\n"
                  "表示を開始しない場合は、作成だけを行います。")},
        {{FromRegister,
          StandardPosition,
          ViewRelative,
          Clips,
          SizeGiven,
          WithFullColourLayer,
          WithBoundary,
          OverlayId,
          ZOrder,
          SourceText,
          TakeDisplay,
          TakeClip,
          Target,
          BoundaryOnly,
          Behind,
          InFront,
          PickSource,
          SendDisplay,
          SendClip,
          Dh,
          Sh,
          Dw,
          Sw,
          Dx,
          Sx,
          Dy,
          Sy},
         paneHelp(
             "対象LIDのレイヤーに、OVIDで識別されるオーバーレイを作成します。OVIDはレイヤー内で固有の0以上の値です。\n"
             "ZOrderはレイヤー自身を0とした前後関係で、大きい値ほど手前になります。負の値も使えますが、0は指定できませ"
             "ん。\n"
             "ソースはCGID、画像ファイル名、スナップショットの境界レイヤーID、スナップするレイヤーIDのいずれかです。"
             "文字列レジスタ間接参照では、ソースに画像名を持つ文字列レジスタの番号を指定します。\n"
             "表示位置は対象レイヤーの左上からの相対位置で、ビュー相対位置指定ではビューの左上からになります。"
             "標準位置利用では位置を指定しません。サイズ指定ではソースが拡大縮小されます。")},
        {{FadeUnlinked, Fade},
         paneHelp("fade17はもう利用できません。オーバーレイは常にレイヤーの不透明度に従います。")},
        {{FromCg, FromFile, FromSnapshot, FromLayer},
         paneHelp("作成元を選びます。\n画像ID：CGIDの画像から作成します。\n画像ファイル：ゲームフォルダからの相対パスの"
                  "画像から"
                  "作成します。\nスナップショット：境界レイヤーで決まる画面のスナップショットから、ビューの大きさで作成"
                  "します。"
                  "位置の指定は無視されます。\nレイヤースナップ：対象レイヤーの画像から作成します。位置が標準であれば、"
                  "そのレイヤーの表示位置に重なります。")},
    };
}

}  // namespace

int runCreateOverlayDialog(CommandEditParam& param) {
    return runDialog<CreateOverlayDialog>(param);
}
