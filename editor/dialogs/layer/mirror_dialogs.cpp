/*
 * Provides the dialogs that prepare, run and end a mirror, and the one that ends a layer
 * transform. The preparing and transform dialogs are classes whose show() fills the items from a
 * command and whose collect() reads them back, while running and ending a mirror need only a
 * constant form description. In the preparing dialog the enabled state of the fields matters as
 * much as their text, because a disabled field is collected as 0. Its two areas can also be sent
 * to the position tool, each under its own request number.
 */
#include "editor/dialogs/layer/layer_forms.h"
#include "editor/dialogs/layer/move_dialogs.h"
#include "editor/model/commands/layer/mirror.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/form_dialog.h"
#include "editor/widgets/position_pictures.h"

namespace {

using enum FormItemKind;
constexpr int kNumberChars = 6;
constexpr int kInterpolationChars = 14;  // the longest kind, "a*sqr(x)補間"

// Edits the source and destination of a mirror. The destination size has two meanings: pixels, or
// a factor of the source size while kScaleBox is checked. The layout, the check in collect() and
// sendDestination() all ask that box, so a change to one usually concerns the others.
class PrepareMirrorDialog : public CommandDialog<PrepareMirror> {
public:
    explicit PrepareMirrorDialog(CommandEditParam& param) : CommandDialog(param, "ミラーレイヤーの準備") {}

private:
    enum Item {
        Source = 1703,
        PickSource = 1625,
        Destination = 1198,
        PickDestination = 1636,
        Opacity = 1270,
        HasSourceArea = 1078,
        HasDestinationSize = 1079,
        SizeGroup = 1457,
        EditSourceArea = 1653,
        SaveSourceArea = 1465,
        EditDestinationArea = 1655,
        SaveDestinationArea = 1467,
    };
    // Has a constant of its own because, unlike the other flag boxes, it is also asked by name
    // outside the loops over kFlags.
    static constexpr int kScaleBox = 1084;
    struct FlagBox {
        PrepareMirror::Flag flag;
        int id;
        const char* caption;
        const char* help;
    };
    // One row ties a flag bit to its box. layout(), show() and collect() all loop over this table,
    // so a row added here is displayed, loaded and stored without further code.
    static constexpr FlagBox kFlags[] = {
        {PrepareMirror::kCopiesMask, 1080, "マスクもコピー対象にする", "転送元のマスクも転送します。"},
        {PrepareMirror::kSetsPalette, 1081, "転送先作成時にパレットを設定する",
         "転送先レイヤーを作成する際、転送元のパレットをコピーします。"},
        {PrepareMirror::kFlipsVertically, 1082, "上下反転", "転送領域の上下/左右を反転させます。"},
        {PrepareMirror::kFlipsHorizontally, 1083, "左右反転", "転送領域の上下/左右を反転させます。"},
        {PrepareMirror::kScaledDestination, kScaleBox, "転送先の領域を転送元の倍率で指定",
         "転送先の領域指定が、転送元に対する倍率で指定できるようになります。倍率Nは整数ですが、Nが正の数の時はN倍を、"
         "Nが負の数の時(1/-N)倍を表します。"},
    };
    static constexpr RectItems kSourceArea{1743, 1755, 1740, 1698};
    static constexpr RectItems kDestinationArea{1236, 1253, 1229, 1190};
    // The request numbers differ so that the source (0) and the destination (1) stay apart; the
    // sending methods must pass the number of their own area.
    static constexpr PositionButtons kSourceButtons{.take = 1435, .send = 1668, .requestId = 0};
    static constexpr PositionButtons kDestinationButtons{.take = 1437, .send = 1670, .requestId = 1};
    static constexpr char kSourceHelp[] = "転送元になるレイヤーと転送領域を指定します。";
    static constexpr char kDestinationHelp[] =
        "転送先になるレイヤーを作成する領域を指定します。始点に-12345が指定されるとその座標は転送元のレイヤーの位置と"
        "同じになります。";

    Layout layout() override {
        Layout flags = column();
        for (const FlagBox& box : kFlags)
            flags.add(checkBox(box.id, box.caption).help(box.help));
        // The source fields are enabled by their box alone, and the destination size by either
        // HasDestinationSize or the scale box. The destination position has no such condition.
        // These conditions also decide what collect() stores, since typedValue() ignores a
        // disabled item.
        return column(
            row(group("objectId", objectIdField(kObjectIdItem, CMD_PREPAREMIRROR)),
                group("転送元LID", layerField(*this, Source, PickSource, &view())).help(kSourceHelp),
                group("転送先LID", layerField(*this, Destination, PickDestination, &view())).help(kDestinationHelp),
                group("不透明度(0-16)", number(Opacity).chars(kNumberChars))
                    .help("転送先LIDが作られるとき、その透明度を(0-16)で指定します。")),
            std::move(flags),
            group("転送元領域(x,y,w,h)",
                  row(checkBox(HasSourceArea, ""),
                      row(rectFields(kSourceArea),
                          areaButtons(
                              kSourceArea, kSourceButtons, [this] { sendSource(); }, EditSourceArea, SaveSourceArea,
                              "転送元領域を領域参照に保存しました"))
                          .enabledBy(HasSourceArea)))
                .help(kSourceHelp),
            group("転送先領域",
                  row("位置(x,y)", number(kDestinationArea.x).chars(kNumberChars),
                      number(kDestinationArea.y).chars(kNumberChars), checkBox(HasDestinationSize, ""),
                      group(SizeGroup, "領域(w,h)",
                            row(number(kDestinationArea.width).chars(kNumberChars),
                                number(kDestinationArea.height).chars(kNumberChars)))
                          .enabledIf([this] { return isChecked(HasDestinationSize) || isChecked(kScaleBox); }),
                      areaButtons(
                          kDestinationArea, kDestinationButtons, [this] { sendDestination(); }, EditDestinationArea,
                          SaveDestinationArea, "転送先領域を領域参照に保存しました")))
                .help(kDestinationHelp));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    /// The position tool's buttons, and the presets of the project's areas.
    Layout areaButtons(const RectItems& area, const PositionButtons& buttons, std::function<void()> send, int edit,
                       int save, const char* saved) {
        // The button handlers run after this call has ended, so they capture the area's item
        // numbers by copy and not through the reference parameter.
        return group("領域プリセット", row(positionButtons(*this, area, std::move(send), buttons),
                                           button(edit, "参照").on([this, area] { editRectFields(*this, area); }),
                                           button(save, "保存").on([this, area, saved] {
                                               saveAreaFields(*this, area, AreaGroup::Latest, saved);
                                           })));
    }

    void show(const PrepareMirror& command) override {
        setInt(kObjectIdItem, command.objectId);
        // Done before the return for a new line, so the boxes show the flags a new command starts
        // with while the number fields stay as they are.
        for (const FlagBox& box : kFlags)
            check(box.id, command.flags & box.flag);
        if (isNewLine())
            return;
        setInt(Source, command.sourceLayer);
        setInt(Destination, command.destinationLayer);
        setInt(Opacity, command.opacity);
        const bool scaled = command.flags & PrepareMirror::kScaledDestination;
        // Only the caption and the hint change for a scaled destination; the same two fields hold
        // the factors.
        if (scaled) {
            setText(SizeGroup, "倍率(w,h)");
            hint("倍率Nが正の数の時、sw*Nを、Nが負の数の時、sw/abs(N)を表します。");
        }
        // A factor may be negative, so its sign cannot tell whether a size exists: a scaled width
        // of -2 counts as sized, while an unscaled width of 0 leaves the box unchecked.
        const bool sized = scaled || command.destination.width >= 1;
        check(HasDestinationSize, sized);
        // Names only the x and y items, so a destination without a size gets its position written
        // and its size fields left alone.
        RectItems{kDestinationArea.x, kDestinationArea.y}.write(*this, command.destination);
        if (sized)
            kDestinationArea.write(*this, command.destination);
        // A width of 0 stands for no source area, which is what collect() stores when the box is
        // unchecked.
        if (command.source.width > 0) {
            check(HasSourceArea);
            kSourceArea.write(*this, command.source);
        }
    }

    /// An area's value counts while its box is enabled and not empty.
    std::optional<int> typedValue(int id) const {
        return isItemEnabled(id) && hasText(id) ? std::optional(textInt(id)) : std::nullopt;
    }
    // Turns "nothing typed" into 0. With HasSourceArea unchecked its four fields are disabled, so
    // areaOf() gives 0, 0, 0, 0 even if old numbers are still visible in them.
    int areaValue(int id) const { return typedValue(id).value_or(0); }
    StoredArea areaOf(const RectItems& area) const {
        return {areaValue(area.x), areaValue(area.y), areaValue(area.width), areaValue(area.height)};
    }

    Refusal collect(PrepareMirror& command) override {
        // A source area or an unscaled destination size reads back only with a width of 1 or more.
        if (const Refusal narrow = atLeast(kSourceArea.width, 1, isChecked(HasSourceArea)))
            return narrow;
        // The width of a scaled destination is a factor that may be 0 or negative, so the minimum
        // of 1 applies only to a size in pixels.
        const bool sized = isChecked(HasDestinationSize) && !isChecked(kScaleBox);
        if (const Refusal narrow = atLeast(kDestinationArea.width, 1, sized))
            return narrow;
        command.objectId = textInt(kObjectIdItem);
        command.sourceLayer = textInt(Source);
        command.destinationLayer = textInt(Destination);
        // Cleared first because the loop only adds bits; a box that was unchecked would otherwise
        // keep its old flag.
        command.flags = 0;
        for (const FlagBox& box : kFlags)
            command.flags |= isChecked(box.id) ? unsigned{box.flag} : 0u;
        command.destination = areaOf(kDestinationArea);
        command.source = areaOf(kSourceArea);
        command.opacity = textInt(Opacity);
        return {};
    }

    // Needs a source layer to start from, so an empty field ends in a hint and the tool is not
    // called.
    void sendSource() {
        if (!hasText(Source)) {
            hint("転送元レイヤーIDを指定して下さい。");
            return;
        }
        sendLayerToRuzed(*this, kSourceArea, textInt(Source), kSourceButtons.requestId);
    }

    /// A scaled size is a factor of the source's, and an unset start is the source layer's.
    void sendDestination() {
        const StoredArea typed = areaOf(kDestinationArea);
        const LayerImage image = characterLayerImage(project(), sceneLines(), textInt(Source), lineIndex());
        // Without a picture rectangle the default one stands in, so the calculations below need no
        // separate case.
        const FCRect layer = image.rect.value_or(FCRect{});
        // A scaled size counts an empty box as 0; an unscaled one takes the source's size for it.
        const auto size = [this](int item, int sourceItem, int layerSize) {
            // The source size is the typed one if its field counts, and otherwise the layer's own.
            const int sourceSize = typedValue(sourceItem).value_or(layerSize);
            if (!isChecked(kScaleBox))
                return typedValue(item).value_or(sourceSize);
            const int factor = areaValue(item);
            // With a source width of 200, a factor of 3 gives 600 and -2 gives 200 / 2 = 100. A
            // factor of 0 takes the first branch, so the division never meets a zero divisor. The
            // division drops any remainder: 201 with -2 also gives 100.
            return factor >= 0 ? sourceSize * factor : sourceSize / -factor;
        };
        // Each axis is replaced on its own, so x may follow the source layer while y keeps a typed
        // number.
        const int x = typed.x == PrepareMirror::kSourcePosition ? layer.left : typed.x;
        const int y = typed.y == PrepareMirror::kSourcePosition ? layer.top : typed.y;
        startRuzedEditing(*this, kDestinationButtons.requestId,
                          {x,
                           y,
                           size(kDestinationArea.width, kSourceArea.width, layer.width()),
                           size(kDestinationArea.height, kSourceArea.height, layer.height()),
                           {},
                           {},
                           position_tool::GrabScreen});
    }
};

// The member pointer ties the box to its field, so this form needs no show() or collect() of its
// own.
constexpr FormItem<ExitMirror> kExitItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "対象（コピー先）レイヤーを破棄する",
     .flag = &ExitMirror::destroysDestinations,
     .help = "終了時に関連づけられている転送「先」をすべて破棄します。"},
};

// Ends a running transform. The time and the interpolation describe the move to the final
// position, so they can be edited only while Corrects is checked.
class LeaveTransformDialog : public CommandDialog<LeaveTransform> {
public:
    explicit LeaveTransformDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの変形の終了") {}

private:
    enum Item { Waits = 1789, Corrects = 1163, Time = 1770, Interpolation = 1068 };

    Layout layout() override {
        return column(
            row("objID", objectIdField(kObjectIdItem, CMD_LEAVETRANSFORM)),
            group("option", checkBox(Waits, "自然終了を待つ"), checkBox(Corrects, "強制終了時、最終位置に補正"),
                  form("実行時間",
                       row(number(Time).chars(kNumberChars), "ms").help("最終位置へ移動する時間をms単位で指定します。"),
                       "計算方法",
                       combo(Interpolation).chars(kInterpolationChars).help("最終位置へ移動する方法を指定します。"))
                      .indent()
                      .enabledBy(Corrects)));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kObjectIdItem}, paneHelp("対象になるオブジェクトIDを指定します。")},
                {{Waits}, paneHelp("自然終了を待ちます。")},
                {{Corrects},
                 paneHelp("強制終了時、最終位置に移動するかどうかを指定します。\n"
                          "次の演出が最終位置から始まる場合は、補正が必要です。")}};
    }

    void show(const LeaveTransform& command) override {
        // Filled before an entry is selected, and before the return for a new line, so that a new
        // command also gets a list with its stored kind chosen.
        fillInterpolationCombo(*this, Interpolation);
        selectStoredIndex(*this, Interpolation, command.interpolation);
        if (isNewLine())
            return;
        setInt(kObjectIdItem, command.objectId);
        check(Waits, command.waits);
        check(Corrects, command.corrects);
        // Without a correction the time has no meaning, so its field is left as it is and no
        // number is shown there.
        if (command.corrects)
            setInt(Time, command.time);
    }

    Refusal collect(LeaveTransform& command) override {
        command.objectId = textInt(kObjectIdItem);
        command.waits = isChecked(Waits);
        command.corrects = isChecked(Corrects);
        command.time = textInt(Time);
        // A combo box without a selection reports a negative index; the command then gets the
        // first kind, index 0.
        command.interpolation = std::max(cbCurSel(Interpolation), 0);
        return {};
    }
};

}  // namespace

// Running a mirror adds no items beyond the object ID, hence the empty list, and its e-line may be
// left out. The form for ending a mirror differs in both points: it has the box from kExitItems
// and no e-line.
constexpr DialogForm<ExecMirror> kExecMirrorForm{
    "ミラーの実行", ObjectIdChoice::Listed, {}, ELineChoice::Optional, "", "objectID", false};

constexpr DialogForm<ExitMirror> kExitMirrorForm{
    "ミラーの終了", ObjectIdChoice::Listed, kExitItems, ELineChoice::None, "", "objectID", false};

int runPrepareMirrorDialog(CommandEditParam& param) {
    return runDialog<PrepareMirrorDialog>(param);
}

int runLeaveTransformDialog(CommandEditParam& param) {
    return runDialog<LeaveTransformDialog>(param);
}
