/*
 * Edits the two commands for a flame: one sets up to three flames on layers, the other changes a
 * running flame's strength, speed, movement or colours. Both dialogs fill their controls from the
 * stored command in show and write them back in collect, which returns a refusal at the first
 * problem. The controls are described by tables of ids, so the same code serves the three sets,
 * the movement radios and the two gradient ends. In the first dialog, maskGreyed_ holds whether a
 * set's mask box is disabled, and it is updated as the author picks attributes.
 */
#include <algorithm>

#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/model/commands/effect/fire.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

namespace {

constexpr int kObjectId = 1539;
constexpr char kObjectIdHelp[] = "炎を識別するobjectID(0～1)を指定します。";

using Flame = InitFire::Flame;

/// The controls of one of the three sets of CMD_INITFIRE.
struct FlameItems {
    // Where this is kNoItem there is no check box, so code that asks whether a set is on has to
    // test for it before calling isChecked.
    int use;  ///< kNoItem: the first set, which is always used
    int layer;
    int pickLayer;
    RectItems area;
    int pickArea;
    PositionButtons position;
    int blends[4];  ///< in the order of Flame::Blend
    int drawsMask;
    int frameTime;
    int seedCount;
    int seedWidth;
    int seedHeight;
};

// The index into this table is also the index into InitFire::flames and maskGreyed_, so the sets
// must stay in the order of the stored flames.
constexpr FlameItems kFlames[] = {
    {kNoItem,
     1271,
     1625,
     {1236, 1253, 1229, 1190},
     1653,
     {1435, 1668, 0},
     {1586, 1587, 1588, 1595},
     1080,
     1272,
     1273,
     1274,
     1275},
    {1078,
     1276,
     1636,
     {1237, 1254, 1230, 1191},
     1655,
     {1437, 1670, 1},
     {1589, 1590, 1591, 1597},
     1081,
     1277,
     1278,
     1279,
     1280},
    {1079,
     1281,
     1646,
     {1238, 1255, 1231, 1192},
     1656,
     {1438, 1671, 2},
     {1592, 1593, 1594, 1598},
     1082,
     1282,
     1283,
     1284,
     1285},
};

// Three sets side by side, built, shown and read by the same code from kFlames.
class InitFireDialog : public CommandDialog<InitFire> {
public:
    explicit InitFireDialog(CommandEditParam& param) : CommandDialog(param, "炎初期化") {}

private:
    static constexpr char kHint[] =
        "objectIDは0～1。layerIDは炎を表示するレイヤー。単位時間は１コマの時間(ms)。火種数が多いほど火力が強いが、"
        "火種幅x火種数がlayerIDの幅より小さくなければならない。";

    Layout layout() override {
        Layout sets = row();
        for (int index = 0; index < std::ssize(kFlames); ++index)
            sets.add(flameSet(index));
        return column(row("objectID", objectIdField(kObjectId, InitFire::kType).help(kObjectIdHelp)), std::move(sets),
                      eLineRadios());
    }

    // Builds one set and connects its handlers. They capture the table entry and the index by
    // value, as they run long after this function has returned.
    Layout flameSet(int index) {
        const FlameItems& items = kFlames[index];
        // Relies on blends being in the order of Flame::Blend, since the enum value is used as the
        // index.
        const auto isBlend = [this, items](Flame::Blend blend) {
            return isChecked(items.blends[static_cast<int>(blend)]);
        };
        // Choosing an attribute greys the mask box for the two that draw no mask; switching the set on greys it only
        // for the additive one, as opening does. A line that is confirmed unchanged keeps its mask output.
        const auto blendChosen = [this, index, isBlend] {
            maskGreyed_[index] = isBlend(Flame::Blend::Additive) || isBlend(Flame::Blend::MaskOnly);
        };
        // Switching the set off leaves maskGreyed_ as it was; the value is worked out afresh when
        // the set is switched on again.
        const auto switchedOn = [this, index, items, isBlend] {
            if (isChecked(items.use))
                maskGreyed_[index] = isBlend(Flame::Blend::Additive);
        };
        // Attached to the seed count and the seed width, the two numbers whose product the hint
        // shows. The seed height plays no part in it.
        const auto showSeedWidth = [this, items] { hintSeedWidth(items); };
        Layout set = column(
            form("layerID", layerField(*this, items.layer, items.pickLayer, &view())),
            group("レイヤーの領域(x, y, w, h)",
                  // The position above the size, so that three sets fit beside each other on a small screen.
                  grid(row(number(items.area.x), number(items.area.y)),
                       row(number(items.area.width), number(items.area.height))),
                  row(button(items.pickArea, "参照").on([this, items] { editRectFields(*this, items.area); }),
                      positionButtons(*this, items.area, {}, items.position))),
            group("属性", radio(items.blends[0], "通常").on(blendChosen),
                  radio(items.blends[1], "加算合成").on(blendChosen),
                  radio(items.blends[2], "RankMask").on(blendChosen),
                  radio(items.blends[3], "maskのみ").on(blendChosen),
                  checkBox(items.drawsMask, "mask出力").enabledIf([this, index] { return !maskGreyed_[index]; })),
            form("単位時間", number(items.frameTime), "火種数", number(items.seedCount).on(showSeedWidth),
                 "火種サイズ(W,H)", row(number(items.seedWidth).on(showSeedWidth), number(items.seedHeight))));
        // The first set gets no box for switching it off, so its fields are not tied to one.
        if (items.use == kNoItem)
            return group(FCString::format("設定%d", index + 1), std::move(set));
        return group(FCString::format("設定%d", index + 1), checkBox(items.use, "使用").on(switchedOn),
                     std::move(set).enabledBy(items.use));
    }

    // The area entry needs the four edits plus the buttons beside them, so the ids are collected
    // in a list first. The texts are the same for all three sets.
    std::vector<ItemHelp> itemHelp() const override {
        std::vector<ItemHelp> help;
        for (const FlameItems& items : kFlames) {
            ItemIds area = items.area.ids();
            area.insert(area.end(), {items.pickArea, items.position.take, items.position.send});
            help.push_back({area, "レイヤーを表示する位置と領域を指定します。"});
            help.push_back({{items.layer, items.pickLayer}, "炎を描画するレイヤーID(0～)を指定します。"});
            help.push_back({{items.blends[0], items.blends[1], items.blends[2], items.blends[3], items.drawsMask},
                            "通常：通常のレイヤー。加算合成：加算合成で表示します。RankMask：パレット番号の下位4bitを"
                            "不透明度とします。maskのみ：レイヤーの256階調のマスクだけを操作します。\nmask出力："
                            "炎をレイヤーのマスクにも描画します。"});
            help.push_back(
                {{items.frameTime, items.seedCount, items.seedWidth, items.seedHeight},
                 "単位時間：１コマを表示する時間(ms)。\n火種数：下端に並ぶ火種の数。多いほど火力が強くなります。"
                 "\n火種サイズ：火種ひとつの幅と高さ。大きくて少ないほど速く描けますが、炎は粗くなります。"});
        }
        help.push_back({{kObjectId}, kObjectIdHelp});
        return help;
    }

    // Tells how wide the layer must be: 40 seeds of width 8 need at least 320. Nothing is shown
    // until a layer of 0 or above is entered and both numbers are positive, so half-typed input
    // leaves the hint strip alone.
    void hintSeedWidth(const FlameItems& items) {
        const int seeds = textInt(items.seedCount);
        const int width = textInt(items.seedWidth);
        if (hasText(items.layer) && textInt(items.layer) >= 0 && seeds > 0 && width > 0)
            hint(FCString("レイヤー")
                     .append(text(items.layer))
                     .append("の幅は、")
                     .appendInt(seeds * width)
                     .append("以上に設定してください"));
    }

    // Fills the sets first, then the e-line radios and the general hint. The attribute radio is
    // also set for an unused set, so one that is switched on later starts with an attribute
    // chosen.
    void show(const InitFire& command) override {
        setInt(kObjectId, command.objectId);
        for (int index = 0; index < std::ssize(kFlames); ++index) {
            const FlameItems& items = kFlames[index];
            const Flame& flame = command.flames[index];
            // On a new line the first set is on and the others off, whatever the record holds; on
            // a stored line the flame itself decides.
            const bool used = isNewLine() ? index == 0 : flame.used();
            if (items.use != kNoItem)
                check(items.use, used);
            // A stored attribute beyond the four leaves every radio off, which OK reads as ordinary.
            if (const int blend = static_cast<int>(flame.blend); blend < std::ssize(items.blends))
                check(items.blends[blend]);
            // The number fields of an unused set stay blank.
            if (!used)
                continue;
            // Greys the mask box for the additive attribute alone. Doing so for maskのみ too would
            // make flameIn store false for a mask output that the line had, because it ignores a
            // disabled box.
            maskGreyed_[index] = flame.blend == Flame::Blend::Additive;
            // On a new line the layer, area, time and seed count are left blank for the author.
            // The mask box and the seed size below are shown from the record in both cases.
            if (!isNewLine()) {
                setInt(items.layer, flame.layer);
                items.area.write(*this, flame.area);
                setInt(items.frameTime, flame.frameTime);
                setInt(items.seedCount, flame.seedCount);
            }
            check(items.drawsMask, flame.drawsMask);
            setInt(items.seedWidth, flame.seedWidth);
            setInt(items.seedHeight, flame.seedHeight);
        }
        // After the attributes, whose radios would otherwise clear the e-line's.
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        hint(kHint);
    }

    // Requires the object id, the first set's layer and an e-line, in that order, and then checks
    // the layers of the sets in use. The flames are replaced after the last check.
    Refusal collect(InitFire& command) override {
        if (!hasText(kObjectId))
            return {"オブジェクトＩＤ（０－１）を指定してください", kObjectId};
        if (!hasText(kFlames[0].layer))
            return {"最低でもひとつのlayerIDを指定する必要があります", kFlames[0].layer};
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return "e-line を設定してください。";
        // A set on a layer below 0 reads back as switched off.
        for (const FlameItems& items : kFlames)
            if (const Refusal below = atLeast(items.layer, 0, items.use == kNoItem || isChecked(items.use)))
                return below;
        command.objectId = textInt(kObjectId);
        // The old flame is passed along because flameIn may have to return it unchanged.
        for (int index = 0; index < std::ssize(kFlames); ++index)
            command.flames[index] = flameIn(kFlames[index], command.flames[index]);
        return {};
    }

    /// A set that the author switches off is written unused; one that was off when the dialog opened stays as stored.
    Flame flameIn(const FlameItems& items, const Flame& stored) const {
        if (items.use != kNoItem && !isChecked(items.use))
            return stored.used() ? Flame{} : stored;
        // Built from scratch, so nothing of the stored flame is carried into a set that is in use.
        Flame flame;
        flame.layer = textInt(items.layer);
        flame.area = items.area.read(*this);
        // The position of the ticked radio in blends becomes the attribute. If none is ticked, the
        // search ends past the last one and the ordinary attribute is stored.
        const auto* blend = std::ranges::find_if(items.blends, [this](int id) { return isChecked(id); });
        flame.blend = blend == std::end(items.blends) ? Flame::Blend::Normal
                                                      : static_cast<Flame::Blend>(blend - std::begin(items.blends));
        // A greyed box may still show its tick, so its enabled state is checked as well.
        flame.drawsMask = isItemEnabled(items.drawsMask) && isChecked(items.drawsMask);
        flame.frameTime = textInt(items.frameTime);
        flame.seedCount = textInt(items.seedCount);
        flame.seedWidth = textInt(items.seedWidth);
        flame.seedHeight = textInt(items.seedHeight);
        return flame;
    }

    // One entry per set, true while its mask box is greyed. The box's enabledIf condition reads
    // it, and show, the attribute radios and the set's own check box write it.
    std::array<bool, std::size(kFlames)> maskGreyed_{};
};

using Palette = CtrlFire::Palette;

// Links a radio to the motion value it stands for; the layout, the help, showMotion and collect
// all walk the same table.
struct MotionRadio {
    int id;
    int motion;
    const char* caption;
};
constexpr MotionRadio kMotions[] = {
    {1585, CtrlFire::kStraight, "標準(preset)"},
    {1596, CtrlFire::kLeansLeft, "←揺れ(preset)"},
    {1607, CtrlFire::kLeansRight, "→揺れ(preset)"},
    {1611, CtrlFire::kMatrix, "マトリクス指定"},
};
// Must equal the id of the kMatrix entry above. The weights are enabled by this radio, and it is
// also the fallback for a motion that the table does not list.
constexpr int kMatrixRadio = 1611;

/// The two ends of a colour gradient: the colour, its chooser, the slider and the edit of its position.
struct GradientEnd {
    int colour;
    int pick;
    int slider;
    int position;
};
// Both ends share one builder, gradientEnd, and differ in nothing but their ids and caption.
constexpr GradientEnd kGradientStart{1283, 1636, 1704, 1286};
constexpr GradientEnd kGradientEnd{1284, 1646, 1705, 1287};
// The upper end of both sliders. Positions run from 0 to 256 inclusive, which is 257 values.
constexpr int kPaletteScale = 256;
// The step of a page move on a slider: 16 of 256, so sixteen of them cross the whole range.
constexpr int kSliderPage = 16;

// The check boxes choose which properties of the flame the command changes. The values are stored
// next to their flags, and the palette has one member that also covers the case of no change.
class CtrlFireDialog : public CommandDialog<CtrlFire> {
public:
    explicit CtrlFireDialog(CommandEditParam& param) : CommandDialog(param, "炎制御") {}

private:
    enum Item {
        Layer = 1282,
        PickLayer = 1625,
        SetsStrength = 1078,
        Strength = 1270,
        SetsSpeed = 1079,
        Speed = 1271,
        SetsMotion = 1080,
        // The first of nine consecutive ids, 1272 to 1280, for the 3x3 matrix. They are counted
        // row by row, so row r and column c is FirstWeight + 3 * r + c, and the weight in the
        // middle is 1276.
        FirstWeight = 1272,
        SetsPalette = 1081,
        ByPicture = 1612,
        ByActFile = 1615,
        File = 1285,
        PickFile = 1647,
        ByPreset = 1614,
        Preset = 1288,
        ByGradient = 1613,
    };
    static constexpr int kWeights = 9;
    // One hex digit for each colour channel, as in 012.
    static constexpr int kPresetDigits = 3;

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDroppedPalette(drop); });
        Layout motions = row();
        for (const MotionRadio& each : kMotions)
            motions.add(radio(each.id, each.caption));
        Layout matrix = grid();
        for (int r = 0; r < 3; ++r)
            matrix.add(
                row(number(FirstWeight + 3 * r), number(FirstWeight + 3 * r + 1), number(FirstWeight + 3 * r + 2)));
        // Turns a radio's id into a condition for enabledIf, which can then be evaluated again
        // whenever the selection changes.
        const auto palette = [this](int method) { return [this, method] { return isChecked(method); }; };
        // The file edit is shared by the picture and the ACT palette, so either radio enables it.
        const auto byFile = [this] { return isChecked(ByPicture) || isChecked(ByActFile); };
        return column(
            form("objectID", objectIdField(kObjectId, CtrlFire::kType).help(kObjectIdHelp), "layerID",
                 layerField(*this, Layer, PickLayer, &view()).help("炎を描画しているレイヤーIDを指定します。")),
            optionalField(SetsStrength, "炎の強さ（火種の数）", number(Strength)),
            optionalField(SetsSpeed, "炎の速度（１コマ表示時間）", row(number(Speed), "ms")),
            checkBox(SetsMotion, "炎の制御（マトリクス設定）"),
            column(std::move(motions), std::move(matrix).enabledIf(palette(kMatrixRadio)))
                .enabledBy(SetsMotion)
                .indent(),
            checkBox(SetsPalette, "炎の色設定"),
            column(row(radio(ByPicture, "画像ファイルによる指定"), radio(ByActFile, "パレットファイル(ACT)による指定")),
                   pickerField(
                       edit(File).grow(), PickFile, [this] { choosePaletteFile(); }, "参照")
                       .enabledIf(byFile),
                   row(radio(ByPreset, "プリセット値(RGB:各色0-2)").on([this] { hintPreset(); }),
                       edit(Preset).chars(kPresetDigits + 2).enabledBy(ByPreset)),
                   radio(ByGradient, "色指定による設定"),
                   column(gradientEnd(kGradientStart, "開始"), gradientEnd(kGradientEnd, "終了")).enabledBy(ByGradient))
                .enabledBy(SetsPalette)
                .indent());
    }

    // Keeps the slider and the number in step: moving the slider writes the number, and typing a
    // number moves the slider. When the line is stored, the slider is the one that is read.
    Layout gradientEnd(const GradientEnd& end, const char* caption) {
        return row(
            caption,
            pickerField(
                edit(end.colour).chars(8), end.pick, [this, end] { pickColorToItem(*this, end.colour); }, "参照"),
            slider(end.slider, 0, kPaletteScale).grow().on([this, end] {
                setInt(end.position, sliderPos(end.slider));
            }),
            number(end.position).on([this, end] { setSliderPos(end.slider, textInt(end.position)); }));
    }

    // The ids of the movement controls are collected from the radio table and the weight range, so
    // a radio added to kMotions gets this help as well.
    std::vector<ItemHelp> itemHelp() const override {
        ItemIds motion = {SetsMotion};
        for (const MotionRadio& each : kMotions)
            motion.push_back(each.id);
        for (int i = 0; i < kWeights; ++i)
            motion.push_back(FirstWeight + i);
        return {
            {{SetsStrength, Strength}, "炎の強さを、火種の数で指定します。多いほど強い炎になります。"},
            {{SetsSpeed, Speed}, "炎の速度を、１コマを表示する時間(ms)で指定します。"},
            {motion,
             "炎の形を制御します。標準はまっすぐ上に、←揺れは左に、→揺れは右に揺れます。\nマトリクス指定では、"
             "現在のコマを3x3のマトリクスの重みで平均したものが次のコマになります。"},
            {{SetsPalette, ByPicture, ByActFile, File, PickFile, ByPreset, Preset, ByGradient, kGradientStart.colour,
              kGradientStart.pick, kGradientStart.slider, kGradientStart.position, kGradientEnd.colour,
              kGradientEnd.pick, kGradientEnd.slider, kGradientEnd.position},
             "炎の色を、画像ファイルやACTパレットファイルのパレット、プリセット、または２色のグラデーションで指定"
             "します。グラデーションの位置は0-256で、開始位置は終了位置より手前でなければなりません。"},
        };
    }

    void hintPreset() {
        hint(
            "プリセットは、RGBの形で設定します。それぞれのチャンネルが、0-2の値を取ります。デフォルトの炎は、012で作ら"
            "れます。");
    }

    // Offers ACT files or pictures depending on the chosen method. The picker is disabled unless
    // one of the two file radios is on, so not ACT means picture here.
    void choosePaletteFile() {
        const bool act = isChecked(ByActFile);
        chooseGameFileToItem(
            *this, File,
            act ? FileChoice{"パレットファイルの選択", "ACTパレットファイル,*.act,全てのファイル,*.*", "g\\ev\\"}
                : FileChoice{"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                             "g\\ev\\"});
    }

    // The selected radio decides which extension is accepted. If neither file method is chosen the
    // drop changes nothing, and the function returns true in every case.
    bool takeDroppedPalette(const DroppedFiles& drop) {
        const bool act = isChecked(ByActFile);
        if (!act && !isChecked(ByPicture))
            return true;
        if (!dropFileNameToItems(*this, drop, {File}, act ? "act" : "zup"))
            hint(act ? "ACTファイル以外はドロップできません" : "zupファイル以外はドロップできません");
        return true;
    }

    // For a stored line, the strength, speed and movement fields are filled when their box is
    // ticked; otherwise they stay blank.
    void show(const CtrlFire& command) override {
        // Done before the early return, because the sliders of a new line need their page size
        // too.
        for (const GradientEnd& end : {kGradientStart, kGradientEnd})
            sendItem(end.slider, TBM_SETPAGESIZE, 0, kSliderPage);
        hint("objectIDは0または1です。objectIDとlayerIDで目的の炎を識別します");
        setInt(kObjectId, command.objectId);
        if (isNewLine())
            return;
        setInt(Layer, command.layer);
        if (command.setsStrength)
            setInt(Strength, command.strength);
        check(SetsStrength, command.setsStrength);
        check(SetsSpeed, command.setsSpeed);
        if (command.setsSpeed)
            setInt(Speed, command.speed);
        check(SetsMotion, command.setsMotion);
        if (command.setsMotion)
            showMotion(command);
        showPalette(command);
    }

    // A preset ticks its radio and leaves the weights blank. The matrix, and a motion that the
    // table does not list, tick the matrix radio and show the nine stored weights.
    void showMotion(const CtrlFire& command) {
        const auto* radio = std::ranges::find(kMotions, command.motion, &MotionRadio::motion);
        check(radio == std::end(kMotions) ? kMatrixRadio : radio->id);
        if (radio == std::end(kMotions) || radio->id == kMatrixRadio) {
            for (int i = 0; i < kWeights; ++i)
                setInt(FirstWeight + i, command.matrix[i]);
        }
    }

    // Fills the controls of the one method the line uses, so the fields of the others stay blank.
    // Palette::Kept leaves the box unticked and no method chosen.
    void showPalette(const CtrlFire& command) {
        check(SetsPalette, command.palette != Palette::Kept);
        switch (command.palette) {
            case Palette::Kept: break;
            case Palette::Picture:
            case Palette::ActFile:
                check(command.palette == Palette::ActFile ? ByActFile : ByPicture);
                setText(File, command.paletteFile);
                break;
            case Palette::Preset:
                check(ByPreset);
                // Shown as three hex digits with leading zeros, so a stored 18, which is 0x012,
                // appears as 012. collectPalette reads it back the same way.
                setText(Preset, FCString::format("%03X", static_cast<unsigned>(command.preset)));
                break;
            case Palette::Gradient:
                check(ByGradient);
                setText(kGradientStart.colour, colorToHexText(command.startColour));
                setText(kGradientEnd.colour, colorToHexText(command.endColour));
                // Both the sliders and the number fields are set, since the author sees the two
                // side by side.
                setSliderPos(kGradientStart.slider, command.gradientStart);
                setSliderPos(kGradientEnd.slider, command.gradientEnd);
                setInt(kGradientStart.position, command.gradientStart);
                setInt(kGradientEnd.position, command.gradientEnd);
                break;
        }
    }

    // The object id and the layer are required; unlike the dialog for the initialisation, this one
    // has no e-line. The palette comes last because it has refusals of its own.
    Refusal collect(CtrlFire& command) override {
        if (!hasText(kObjectId))
            return {"objectIDを指定してください", kObjectId};
        if (!hasText(Layer))
            return {"layerIDを指定してください", Layer};
        command.objectId = textInt(kObjectId);
        command.layer = textInt(Layer);
        command.setsStrength = isChecked(SetsStrength);
        command.strength = textInt(Strength);
        command.setsSpeed = isChecked(SetsSpeed);
        command.speed = textInt(Speed);
        command.setsMotion = isChecked(SetsMotion);
        // The first ticked radio gives the motion. With none ticked, as on a new line where no
        // movement was chosen, the straight preset is stored.
        const auto* radio =
            std::ranges::find_if(kMotions, [this](const MotionRadio& each) { return isChecked(each.id); });
        command.motion = radio == std::end(kMotions) ? CtrlFire::kStraight : radio->motion;
        for (int i = 0; i < kWeights; ++i)
            command.matrix[i] = textInt(FirstWeight + i);
        return collectPalette(command);
    }

    Refusal collectPalette(CtrlFire& command) {
        // Set first, so an unticked box means no change to the colours. The other values are
        // assigned in the branch of the chosen method, after its checks.
        command.palette = Palette::Kept;
        if (!isChecked(SetsPalette))
            return {};
        if (isChecked(ByPicture) || isChecked(ByActFile)) {
            if (!hasText(File))
                return {"パレットの元になるファイル名を入力してください", File};
            command.palette = isChecked(ByActFile) ? Palette::ActFile : Palette::Picture;
            // The author may pick a file by its full path; the line stores it relative to the
            // game.
            command.paletteFile = project().paths().toGameRelativePath(text(File));
        } else if (isChecked(ByGradient)) {
            command.gradientStart = sliderPos(kGradientStart.slider);
            command.gradientEnd = sliderPos(kGradientEnd.slider);
            // Equal positions are refused as well: 128 and 128 would leave no room for a gradient,
            // while 0 and 256 span the whole palette.
            if (command.gradientStart >= command.gradientEnd)
                return {"カラーのスタート位置は、終了位置よりも手前になければなりません", kGradientStart.slider};
            command.palette = Palette::Gradient;
            command.startColour = hexTextToColor(text(kGradientStart.colour));
            command.endColour = hexTextToColor(text(kGradientEnd.colour));
        } else if (isChecked(ByPreset)) {
            command.palette = Palette::Preset;
            // The digits are typed without a prefix, so 0x is added to have them read as hex: 012
            // becomes 0x012, which is 18.
            command.preset = parseInt(FCString("0x").append(text(Preset)));
        } else {
            // Reached when the colour box is ticked but no method is chosen. There is no single
            // control to point at, so the refusal is a message alone.
            return "パレットの設定方法を選択してください";
        }
        return {};
    }
};

}  // namespace

int runInitFireDialog(CommandEditParam& param) {
    return runDialog<InitFireDialog>(param);
}

int runCtrlFireDialog(CommandEditParam& param) {
    return runDialog<CtrlFireDialog>(param);
}
