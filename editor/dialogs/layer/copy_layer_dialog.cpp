/*
 * Edits the command that copies one surface to another, or only applies filters to a destination.
 * Source and destination share their code: each is described by a SideItems, and functions taking
 * a side choose radios, titles and flags from it. kSurfaces links each kind of surface to its
 * radios and title. The command packs kind and number into one code, which showSide() takes apart
 * and readCode() builds again. collect() checks the sides in use before it writes anything, so a
 * refusal leaves the command untouched.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/layer_filter_editor.h"
#include "editor/model/commands/layer/copy_layer.h"
#include "editor/model/commands/layer_filter_entry.h"
#include "editor/model/project/project.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_pictures.h"
#include "lib/core/files/file.h"
#include "lib/core/system/keyboard.h"

namespace {

using Surface = CopyLayer::Surface;
using Option = CopyLayer::Option;

/// A kind of surface, its radio on each side, and the title of the group of its number.
struct SurfaceChoice {
    Surface surface;
    int sourceRadio;
    int destinationRadio;  ///< kNoItem: only a source
    const char* caption;
    const char* title;
};

// The order sets the order of the radios on screen. The first entry is also the choice on a new
// line, and lends its title while no surface is chosen.
constexpr SurfaceChoice kSurfaces[] = {
    {Surface::Layer, 1585, 1613, "レイヤー", "対象レイヤーID"},
    {Surface::EventScreen, 1596, 1614, "イベント画面", "対象はイベント画面です"},
    {Surface::ClipPreparation, 1607, 1615, "クリップ準備領域", "対象はクリップ準備領域です"},
    {Surface::Clipper, 1611, 1616, "クリッパー", "対象クリッパーID(0-7)"},
    {Surface::ImageFile, 1612, kNoItem, "画像ファイル", "対象ファイル名"},
    {Surface::LayerAlpha, 1587, 1586, "レイヤーのαチャンネル", "対象レイヤーID(αチャンネル)"},
};
// The number group is created with this title, and sync() then replaces it with that of the chosen
// surface. It repeats a title from the table and has to follow it if a longer one is added.
constexpr const char* kLongestTitle = "対象レイヤーID(αチャンネル)";

enum OptionItem { Body = 1080, Alpha = 1081, MakesAlpha = 1082, Transformable = 1083 };
// Pairs the flags that have a check box. kFiltersOnly and kFromFile are absent because they follow
// from the radios; show() and collect() handle them separately.
constexpr FlagItem kOptions[] = {{Option::kBody, Body},
                                 {Option::kAlpha, Alpha},
                                 {Option::kMakesAlpha, MakesAlpha},
                                 {Option::kTransformable, Transformable}};

/// The items of one side of the copy.
struct SideItems {
    // Tells the sides apart wherever their behaviour differs; handlers can hold a copy of this
    // struct, because the changing state lives in the dialog.
    bool isSource;
    int group;
    int id;
    int pick;
    int hasArea;
    RectItems area;
    PositionButtons buttons;
};

constexpr SideItems kSource{true, 1730, 1271, 1625, 1078, {1743, 1755, 1740, 1698}, {1435, 1668, 0, false, "<<", ">>"}};
constexpr SideItems kDestination{
    false, 1731, 1272, 1646, 1079, {1236, 1253, 1229, 1190}, {1437, 1670, 1, false, "<<", ">>"}};

// True for an image file as well, so it really tells whether the entry field is in use, be it for
// a number or a file name.
bool hasNumber(Surface surface) {
    return surface != Surface::EventScreen && surface != Surface::ClipPreparation && surface != Surface::None;
}

// Both kinds are numbered by layer, so they share the layer picker.
bool carriesLayer(Surface surface) {
    return surface == Surface::Layer || surface == Surface::LayerAlpha;
}

class CopyLayerDialog : public CommandDialog<CopyLayer> {
public:
    explicit CopyLayerDialog(CommandEditParam& param) : CommandDialog(param, "サーフェースのコピー") {}

private:
    enum Item { FiltersOnly = 1588, DestinationGroup = 1732, Filters = 1273, FilterText = 1274, EditFilters = 1648 };

    Layout surfaceRadios(const SideItems& side) {
        Layout radios = column();
        for (const SurfaceChoice& choice : kSurfaces) {
            // An image file can only be a source; its kNoItem leaves it out of the destination's
            // radios.
            if (const int id = side.isSource ? choice.sourceRadio : choice.destinationRadio; id != kNoItem)
                radios.add(radio(id, choice.caption).on([this, side, surface = choice.surface] {
                    positionBlocked(side) = surface == Surface::Clipper;
                }));
        }
        // Stands among the source radios because it takes the place of a source. It has no entry
        // in kSurfaces, so chosenSurface() does not report it.
        if (side.isSource)
            radios.add(radio(FiltersOnly, "フィルタの適用のみ行う"));
        return radios;
    }

    Layout sideLayout(const SideItems& side, const char* areaCaption) {
        const auto chosen = [this, side] { return chosenSurface(side); };
        // Only the source closes when filters alone are applied, as the destination is then what
        // they work on.
        const auto open = [this, side] { return side.isSource ? !isChecked(FiltersOnly) : true; };
        const auto areaOpen = [this, side, open] { return open() && isChecked(side.hasArea); };
        return column(
            surfaceRadios(side),
            group(side.group, kLongestTitle,
                  row(edit(side.id).grow().enabledIf([chosen] { return hasNumber(chosen()); }),
                      button(side.pick, "参照...").on([this, side] { pick(side); }).enabledIf([chosen] {
                          return hasNumber(chosen());
                      }))),
            checkBox(side.hasArea, areaCaption).enabledIf(open).on([this, side] { positionBlocked(side) = false; }),
            column(rectFields(side.area)).enabledIf(areaOpen),
            positionButtons(
                *this, side.area, [this, side] { send(side); }, side.buttons)
                .enabledIf([this, areaOpen, side] { return areaOpen() && !positionBlocked(side); }));
    }

    Layout layout() override {
        const auto sourceKind = [this] { return chosenSurface(kSource); };
        const auto destinationKind = [this] { return chosenSurface(kDestination); };
        // The alpha options open for a source that is a layer, a file or filters alone, and a
        // destination that is a layer or not chosen yet. Copying to or from an alpha channel by
        // itself does not qualify.
        const auto copiesAlpha = [sourceKind, destinationKind, this] {
            const Surface source = sourceKind();
            const Surface destination = destinationKind();
            return (source == Surface::Layer || source == Surface::ImageFile || isChecked(FiltersOnly)) &&
                   (destination == Surface::Layer || destination == Surface::None);
        };
        return column(
            row(group("コピー元", sideLayout(kSource, "コピー元領域指定(sx,sy,sw,sh)")),
                group(DestinationGroup, "フィルタ対象", sideLayout(kDestination, "コピー先領域指定(sx,sy,sw,sh)"))),
            group("オプション",
                  row(checkBox(Body, "本体を処理"), checkBox(Alpha, "αチャンネルを処理").enabledIf(copiesAlpha),
                      checkBox(MakesAlpha, "必要ならαを作成").enabledIf([this, copiesAlpha] {
                          return copiesAlpha() && !isChecked(FiltersOnly);
                      }),
                      checkBox(Transformable, "変形を許可する").disabledBy(FiltersOnly))),
            group("POSTフィルタ", row(edit(Filters).grow(), button(EditFilters, "参照...").on([this] {
                      // The raw list goes into Filters and its readable form into FilterText.
                      editLayerFilters(*this, view(), Filters, FilterText, false);
                  })),
                  edit(FilterText).readOnly().grow()));
    }

    /// Choosing a clipper disables the position buttons of its area, until its box is clicked again.
    bool& positionBlocked(const SideItems& side) { return side.isSource ? sourceBlocked_ : destinationBlocked_; }

    Surface chosenSurface(const SideItems& side) const {
        // Finds the kind by asking the radios each time instead of keeping it in a member. None
        // means that no radio of the table is checked on this side.
        for (const SurfaceChoice& choice : kSurfaces) {
            if (isChecked(side.isSource ? choice.sourceRadio : choice.destinationRadio))
                return choice.surface;
        }
        return Surface::None;
    }

    const char* titleOf(const SideItems& side) const {
        if (side.isSource && isChecked(FiltersOnly))
            return "対象はありません";
        const Surface surface = chosenSurface(side);
        const auto found = std::ranges::find(kSurfaces, surface, &SurfaceChoice::surface);
        return found == std::end(kSurfaces) ? kSurfaces[0].title : found->title;
    }

    // Derives every title from the radios as they stand, so it can run after any change.
    void sync() override {
        setText(kSource.group, titleOf(kSource));
        setText(kDestination.group, titleOf(kDestination));
        setText(DestinationGroup, isChecked(FiltersOnly) ? "フィルタ対象" : "コピー先");
    }

    void pick(const SideItems& side) {
        // Surfaces without an entry field need no branch, since the button is disabled for them.
        const Surface surface = chosenSurface(side);
        if (carriesLayer(surface))
            pickLayerToItem(*this, side.id, &view());
        else if (surface == Surface::Clipper)
            hint("クリッパーの参照は未実装です。０～７を指定して下さい。");
        else if (surface == Surface::ImageFile)
            chooseGameFileToItem(*this, side.id, kEventPictureChoice);
    }

    /// A width or height below 1 goes as the screen's; Shift lets the tool change the area's shape.
    void send(const SideItems& side) {
        const ProjectSettings& settings = project().settings();
        // The key is read at the moment of the click, so Shift must be held while pressing the
        // button.
        const unsigned flags = isKeyDown(VK_SHIFT) ? 0u : unsigned{position_tool::LockAspect};
        PositionOptions options{side.buttons.requestId, {}, flags, {settings.viewWidth, settings.viewHeight}};
        // For an image file the field holds a name, and this number goes unused.
        const int number = textInt(side.id);
        switch (chosenSurface(side)) {
            case Surface::Layer:
            case Surface::LayerAlpha:
                // A false result means there was no picture to place for that layer, which the
                // hint explains.
                if (!ruzedWithLayerImage(*this, side.area, number, options))
                    hint("指定されたLIDを作成するコマンドが見つかりません");
                return;
            case Surface::EventScreen:
                options.flags |= position_tool::GrabScreen;
                return ruzedWithDialogItems(*this, side.area, options);
            case Surface::ClipPreparation: ruzedWithLastDrawnCg(*this, side.area, options); return;
            case Surface::Clipper: return ruzedWithClipperFile(*this, side.area, number, options);
            case Surface::ImageFile: return sendImageFile(side, options);
            case Surface::None: return;
        }
    }

    // An empty name ends quietly, while a name that leads to no file gives a hint. The path is
    // resolved against the game's folder before the test, and the tool gets that resolved path.
    void sendImageFile(const SideItems& side, const PositionOptions& options) {
        if (!hasText(side.id))
            return;
        const FCString path = project().paths().toGamePath(text(side.id));
        if (!isFile(path))
            return hint("指定されたCGファイルが見つかりません");
        ruzedWithDialogItems(*this, side.area, options, path);
    }

    void showSide(const SideItems& side, int code, const FCString& file, const StoredArea& area) {
        const CopyLayer::Side end = sideOf(side);
        // A file name decides the kind for the source, whatever the code says. The destination has
        // no file and goes by its code.
        const Surface surface = file.empty() || !side.isSource ? CopyLayer::surfaceOf(code, end) : Surface::ImageFile;
        for (const SurfaceChoice& choice : kSurfaces) {
            if (choice.surface == surface)
                check(side.isSource ? choice.sourceRadio : choice.destinationRadio);
        }
        if (surface == Surface::ImageFile)
            setText(side.id, file);
        else if (hasNumber(surface))
            setInt(side.id, CopyLayer::numberOf(code, end));
        // An area covering the whole surface is stored as not given, so its box stays unchecked
        // and its fields empty.
        if (CopyLayer::isGiven(area)) {
            check(side.hasArea);
            side.area.write(*this, area);
        }
    }

    void show(const CopyLayer& command) override {
        // Comes before the early return, so a new line shows the default options too.
        showFlags(*this, kOptions, command.options);
        if (isNewLine()) {
            check(kSurfaces[0].sourceRadio);
            check(kSurfaces[0].destinationRadio);
            return;
        }
        const FCString filters = layerFilterListText(command.filters);
        setText(Filters, filters);
        // The description is built from the same text that went into Filters, so the two fields
        // agree on opening.
        setText(FilterText, describeLayerFilters(filters, false));
        if (command.options & Option::kFiltersOnly)
            check(FiltersOnly);
        else
            showSide(kSource, command.source, command.options & Option::kFromFile ? command.sourceFile : FCString(),
                     command.sourceArea);
        showSide(kDestination, command.destination, {}, command.destinationArea);
    }

    int readCode(const SideItems& side) const {
        const Surface surface = chosenSurface(side);
        // A file is named, not numbered: its code is the surface's alone.
        return CopyLayer::codeOf(surface, surface == Surface::ImageFile ? 0 : textInt(side.id));
    }

    static CopyLayer::Side sideOf(const SideItems& side) {
        return side.isSource ? CopyLayer::Side::Source : CopyLayer::Side::Destination;
    }

    /// A number beyond what the kind of surface takes is refused: its code would bring back another.
    Refusal checkNumber(const SideItems& side) const {
        // The limit itself is excluded: with a limit of 8, 7 passes, 8 is refused, and the message
        // names 0 to 7. A surface without a limit is not tested, and its field may hold anything.
        const std::optional<int> limit = CopyLayer::numberLimit(chosenSurface(side), sideOf(side));
        if (!limit)
            return {};
        const int number = textInt(side.id);
        if (number >= 0 && number < *limit)
            return {};
        return {FCString::format("「%s」には、0～%d を指定して下さい。", titleOf(side), *limit - 1), side.id};
    }

    /// A corner without a width or a height would read back as the whole surface, without it.
    Refusal checkArea(const SideItems& side) const {
        const StoredArea area = readArea(side);
        // A start of 10, 0 with width and height left empty is refused. A start of 0, 0 without a
        // size passes, since it means the whole surface anyway.
        if (CopyLayer::isGiven(area) || (area.x == 0 && area.y == 0))
            return {};
        return {"始点を指定するときは、幅か高さも指定して下さい。-1 は全体を表します。", side.area.width};
    }

    StoredArea readArea(const SideItems& side) const {
        // Numbers left in the area fields do not count while the box is unchecked or disabled.
        if (!isItemEnabled(side.hasArea) || !isChecked(side.hasArea))
            return CopyLayer::kWholeSurface;
        // An empty width or height becomes kWhole, so one of them can be given without the other.
        return {textInt(side.area.x), textInt(side.area.y), intOr(*this, side.area.width, CopyLayer::kWhole),
                intOr(*this, side.area.height, CopyLayer::kWhole)};
    }

    Refusal collect(CopyLayer& command) override {
        for (const SideItems* side : {&kSource, &kDestination}) {
            // Nothing of the source is stored in this mode, so leftovers in its fields must not
            // block OK.
            if (side->isSource && isChecked(FiltersOnly))
                continue;
            if (const Refusal number = checkNumber(*side))
                return number;
            if (const Refusal area = checkArea(*side))
                return area;
        }
        // This assignment replaces all flags, so the two that have no box must be added after it.
        command.options = checkedFlags(*this, kOptions);
        // The source is reset first. When only filters are applied, no code, file name or area
        // from an earlier copy survives in the command.
        command.source = CopyLayer::kNone;
        command.sourceFile.clear();
        command.sourceArea = CopyLayer::kWholeSurface;
        if (isChecked(FiltersOnly)) {
            command.options |= Option::kFiltersOnly;
        } else {
            command.source = readCode(kSource);
            if (chosenSurface(kSource) == Surface::ImageFile) {
                // Flag and file name are set together, as show() uses the name only when the flag
                // is there.
                command.options |= Option::kFromFile;
                command.sourceFile = text(kSource.id);
            }
            command.sourceArea = readArea(kSource);
        }
        command.destination = readCode(kDestination);
        command.destinationArea = readArea(kDestination);
        // Only the raw list is read back; FilterText is for display.
        command.filters = readLayerFilterList(text(Filters));
        return {};
    }

    // Read and written through positionBlocked(), one for each side. They affect the position
    // buttons alone and are not stored in the command.
    bool sourceBlocked_ = false;
    bool destinationBlocked_ = false;
};

}  // namespace

int runCopyLayerDialog(CommandEditParam& param) {
    return runDialog<CopyLayerDialog>(param);
}
