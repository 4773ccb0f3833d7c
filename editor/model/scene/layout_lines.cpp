/*
 * Turns a layout of characters, picture and view area into command lines and adds them to a scene
 * at a given row. Each method composes a line's text, whose fields stand at fixed places, together
 * with a summary for the list, and hands both to `add`. Characters, faces and the picture come
 * from the one layout held by the object, names and view size from the project. Methods that write
 * a line for each character pass a rising offset to keep their order; the joint moves instead add
 * their lines from the last to the first, because each goes in ahead of those added before.
 */
#include "editor/model/scene/layout_lines.h"

#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/line_editing.h"
#include "editor/model/scene/line_queries.h"

namespace {

using Line = UxQuilletEditData;
using Slot = DefCharaCorrect::PointSlot;

constexpr int kEventLayer = 350;
constexpr int kFadeIn = EnterCharacter::kFadeIn;
constexpr int kNoUpdateMethod = 255;
constexpr char kLayersBelowSnapshot[] = "-1.0-699";
// These go into the `flags` of the lines that start the movements and the skip block.
constexpr unsigned kMoveELine = 14, kClipELine = 15, kSkipELine = 16;
// Used for the layer move and for the picture movement that goes with it, so that both lines carry
// the same time.
constexpr int kLayerMoveTime = 1200;

template <class... Values>
FCString commas(const Values&... values) {
    return joinFields(",", values...);
}

FCString areaFields(const StoredArea& area) {
    return writeFields(area);
}

/// So many slots, each after a comma, of which those that the layout does not fill are `unused`.
FCString slotFields(std::span<const Slot> slots, int count, TextView unused, const auto& fieldsOf) {
    // The result begins with a comma and has exactly `count` entries, so it can be appended
    // straight to the fields before it. Slots past `count` are dropped, and a negative character
    // id counts as unfilled. `unused` must have as many fields as `fieldsOf` writes, or every
    // field behind it would shift. With a count of 4, one character 3 at position 2 and a time of
    // 500, addCharacterMoveFromLayout gets ",3,2,0,500" followed by ",-1,0,0,0" three times.
    FCString text;
    for (int i = 0; i < count; ++i)
        text.append(",").append(i < std::ssize(slots) && slots[i].characterId >= 0 ? fieldsOf(slots[i])
                                                                                   : FCString(unused));
    return text;
}

FCString poseFields(const Slot& slot) {
    return commas(slot.characterId, slot.body, slot.face, slot.position);
}

// Seven fields for each slot, filled or not: the four of the pose, -1, and the two of the
// correction.
FCString sceneSlotFields(std::span<const Slot> slots) {
    return slotFields(
        slots, DefCharaCorrect::kMaxCharacters, commas("-1,0,0,0,0", kNotGiven, kNotGiven),
        [](const Slot& slot) { return commas(poseFields(slot), -1, slot.correction.x, slot.correction.y); });
}

FCString poseSummary(const Slot& slot, TextView position) {
    return concatenate("CID:", slot.characterId, " 体:", slot.body, " 顔:", slot.face, " 位置:", position);
}

// Three cases: a correction that is not given adds nothing to the summary, one equal to
// StoredPoint{} is shown as lifted, and any other is shown with its numbers.
FCString correctionSummary(StoredPoint correction) {
    if (correction == StoredPoint{kNotGiven, kNotGiven})
        return {};
    return correction == StoredPoint{} ? " 補正解除" : concatenate(" 補正(", correction.x, ",", correction.y, ")");
}

// What sets one way of leaving a layer scene apart from another. The defaults are the plain fade
// with picture and characters, so a table row names only its differences.
struct SceneExitStyle {
    int layer = LayoutLines::kSnapshotLayer;
    const char* cover = kLayersBelowSnapshot;
    int fadeTime = LayoutLines::kUsualTime;
    unsigned options = 0;
    bool withPicture = true;
    bool withCharacters = true;
};

// In the order of LayoutLines::SceneExit.
constexpr SceneExitStyle kSceneExits[] = {
    {},
    {},
    {.cover = "0.800", .options = 128},
    {.layer = LayoutLines::kFrameCoverLayer, .cover = "0.800", .options = 16000},
    {.fadeTime = ExitLayerScene::kCoverStays, .withPicture = false},
    {.layer = LayoutLines::kFrameCoverLayer, .cover = "0.0", .fadeTime = ExitLayerScene::kCoverStays, .options = 128},
    {.fadeTime = ExitLayerScene::kCoverStays, .withPicture = false, .withCharacters = false},
};

}  // namespace

LayoutLines::LayoutLines(SceneDocument& document, const Project& project, int row, DefCharaCorrect layout)
    : document_(document),
      project_(project),
      row_(row),
      layout_(std::move(layout)),
      edit_(document, "レイアウト受信") {}

// A negative row is passed on as it is, without the offset. Otherwise the offset keeps successive
// lines in order, where the same row would put each one ahead of the last. `addLine` returns the
// row that the line got, and `text3` is set there afterwards.
void LayoutLines::add(const Line& line, int offset) {
    const int row = addLine(document_, row_ < 0 ? row_ : row_ + offset, line);
    edit_.changeLine(row)->text3 = line.text3;
}

// Null for an id that the project does not define. Callers then leave out the name or the whole
// line.
const UxQuilletCharacterData* LayoutLines::characterOf(const Slot& slot) const {
    return project_.definitions().characters.findCharacterById(slot.characterId);
}

FCString LayoutLines::positionCodeText(const Slot& slot) const {
    return project_.definitions().characters.positionCodeText(slot.position);
}

StoredArea LayoutLines::wholeView() const {
    return {0, 0, project_.settings().viewWidth, project_.settings().viewHeight};
}

// The text opens with everybody leaving because both callers set the option for that. A slot whose
// character is unknown is missing here, though its fields are still written to the line.
FCString LayoutLines::sceneSlotNames(std::span<const Slot> slots) const {
    FCString names = " 全退";
    for (const Slot& slot : slots) {
        if (const UxQuilletCharacterData* character = characterOf(slot)) {
            names += concatenate(slot.body == CharacterPose::kLeaves ? " 退:" : " ", character->viewName,
                                 slot.correction != Slot().correction ? " 補正有" : "");
        }
    }
    return names;
}

void LayoutLines::addFaceUpFromLayout() {
    using Scene = EnterLayerScene;
    constexpr unsigned kFromPreparedClip = 0x2000, kEventBlur = 0x10000;
    constexpr int kVersion = 3, kNoLayer = -2, kOpaque = 16;

    // A picture can be there without a CG. It then comes from the prepared clip, and the CG number
    // is written as 0.
    const bool hasPicture = layout_.hasPicture();
    unsigned options = Scene::kHasCover | Scene::kAllLeaveFirst;
    if (hasPicture)
        options |= Scene::kHasEventLayer | kEventBlur | (layout_.hasCg() ? 0 : kFromPreparedClip);
    if (layout_.hasArea())
        options |= Scene::kHasEventArea;
    if (!layout_.characters.empty())
        options |= Scene::kHasPoses;

    // Stands in the area fields where no area applies, so the fields behind it keep their places.
    const FCString noArea = "0,0,-1,-1";
    const int cg = layout_.hasCg() ? layout_.baseId : 0;
    const FCString cover = commas(kSnapshotLayer, 0, 0, kLayersBelowSnapshot, noArea, 0, kUsualTime, "*");
    const FCString event = commas(hasPicture ? kEventLayer : kNoLayer, noArea, kOpaque, cg,
                                  layout_.hasArea() ? areaFields(layout_.area) : noArea, 0, 0, "*");
    const FCString summary =
        concatenate("lidCover:", kSnapshotLayer, ",lidEv:", hasPicture ? concatenate(kEventLayer) : "n/a",
                    ",srcEv:", cg, sceneSlotNames(layout_.characters));
    // The slot fields bring their own leading comma, which is why they are joined with a plus and
    // not passed to `commas`.
    add(Line(CMD_FACEUP, -1, commas(options, cover, event) + sceneSlotFields(layout_.characters), summary, 0,
             kVersion));
}

// The style from the table decides what may take part, and the layout decides what is there to
// take part. For Destroy, the scene that began above supplies the layers.
void LayoutLines::addExitFaceUpFromLayout(SceneExit exit) {
    constexpr unsigned kHasArea = 0x1, kHasCg = 0x2, kClearsLinks = 0x100, kAllLeaveFirst = 0x800000,
                       kDestroys = 0x10000000, kHasPicture = 0x20000000, kHasPoses = 0x40000000;
    constexpr int kVersion = 2;

    // The enum's value is the index, so a new SceneExit needs its row at the same place in the
    // table.
    const SceneExitStyle& style = kSceneExits[static_cast<int>(exit)];
    FCString layer = concatenate(style.layer);
    std::optional<FCString> destroyed;
    // Destroy has to name the layers that the scene was entered with, so the nearest CMD_FACEUP
    // before this row is read. Its cover layer replaces the style's, and its event layer is the
    // one to destroy. When there is no such line, the style's layer stays and nothing is
    // destroyed.
    if (const Line* start =
            exit == SceneExit::Destroy ? findPreviousLine(document_.lines(), row_, {CMD_FACEUP}) : nullptr) {
        const EnterLayerScene scene = EnterLayerScene::read(*start);
        if (scene.options & EnterLayerScene::kHasCover)
            layer = scene.coverLayer;
        if (scene.options & EnterLayerScene::kHasEventLayer)
            destroyed = scene.eventLayer;
    }

    const bool hasPicture = style.withPicture && layout_.hasPicture();
    // Each condition includes the one before it: an area counts only with a CG, and a CG only
    // where the style takes the picture. Without an area the line gets the whole view.
    const bool hasCg = hasPicture && layout_.hasCg(), hasArea = hasCg && layout_.hasArea();
    const std::span<const Slot> slots = style.withCharacters ? layout_.characters : std::span<const Slot>();
    // A style without options of its own, with CG, area and characters and nothing to destroy,
    // gives 0x40000000 + 0x20000000 + 0x800000 + 0x100 + 0x2 + 0x1 = 0x60800103.
    const unsigned options = style.options | kClearsLinks | kAllLeaveFirst | (destroyed ? kDestroys : 0) |
                             (hasPicture ? kHasPicture : 0) | (hasCg ? kHasCg : 0) | (hasArea ? kHasArea : 0) |
                             (slots.empty() ? 0 : kHasPoses);
    const int cg = hasCg ? layout_.baseId : 0;
    const FCString text = commas(options, layer, style.cover, style.fadeTime, destroyed.value_or("*"), cg,
                                 areaFields(hasArea ? layout_.area : wholeView()));

    // A fade time of 0 or less is shown as a cover that is kept.
    FCString summary =
        concatenate("COVER:", layer, style.fadeTime > 0 ? concatenate("-F/O:", style.fadeTime) : "-KEEP");
    if (exit == SceneExit::Fade700)
        summary += concatenate(",COL:0x", style.cover);
    if (destroyed)
        summary += concatenate(",破棄:", *destroyed);
    if (hasPicture)
        summary += concatenate(",CG:", cg);
    summary += concatenate(" LINK消去", sceneSlotNames(slots));
    add(Line(CMD_EXITFACEUP, destroyed ? -1 : 0, text + sceneSlotFields(slots), summary, 0, kVersion));
}

// Writes one CMD_C_ENTER line for each known character. The entrance changes only how the picture
// is updated and whether the slot's correction is used.
void LayoutLines::addCharacterEntersFromLayout(Entrance entrance) {
    constexpr int kVersion = 2, kPaleGrey = 0xEBEBEB;
    const bool unseen = entrance == Entrance::MonochromeUnseen;
    // Both forms have five fields, so the correction behind them stays at the same place.
    const FCString method =
        unseen ? commas(kNoUpdateMethod, -1, 0, 1, kPaleGrey) : commas(kFadeIn, -1, -1, -1, kNotGiven);
    int added = 0;
    for (const Slot& slot : layout_.characters) {
        const FCString position = positionCodeText(slot);
        const UxQuilletCharacterData* character = characterOf(slot);
        if (!character)
            continue;
        const StoredPoint correction = entrance == Entrance::WithoutCorrection ? Slot().correction : slot.correction;
        Line line(CMD_C_ENTER, slot.characterId, commas(poseFields(slot), method, correction.x, correction.y),
                  objectAndViewName(*character), EnterCharacter::kLayoutWithCorrection, kVersion);
        // The list shows this in place of the usual description. It is not stored with the line.
        line.text3 = concatenate(poseSummary(slot, position), " 手法:", unseen ? "更新しない" : "フェードイン",
                                 " 検索:奧優先探索", correctionSummary(correction));
        // Counts lines and not slots, so a skipped character leaves no gap in the rows.
        add(line, added++);
    }
}

void LayoutLines::addCharacterMovesFromLayout() {
    int added = 0;
    for (const Slot& slot : layout_.characters) {
        if (const UxQuilletCharacterData* character = characterOf(slot)) {
            add(Line(CMD_C_MOVE, -1, commas(slot.characterId, kUsualTime, "0,0,0,0", slot.position, 0),
                     concatenate("対象：", character->viewName, ", POS：", positionCodeText(slot))),
                added++);
        }
    }
}

void LayoutLines::addCharactersEnterFromLayout() {
    constexpr int kVersion = 3, kFadeTime = 350;
    // A single character gets an ordinary entrance line, and an empty layout adds nothing at all.
    if (layout_.characters.size() <= 1)
        return addCharacterEntersFromLayout();
    // Eight fields for each slot here, one more than in a layer scene, so the filler is longer as
    // well.
    const FCString poses = slotFields(
        layout_.characters, DefCharaCorrect::kMaxCharacters, "-1,0,0,0,0,0,0,0",
        [](const Slot& slot) { return commas(poseFields(slot), -1, kNotGiven, slot.correction.x, slot.correction.y); });
    FCString summary = concatenate("snapLid:", kSnapshotLayer, " F/O:", kFadeTime, " ");
    for (const Slot& slot : layout_.characters) {
        if (const UxQuilletCharacterData* character = characterOf(slot))
            summary +=
                concatenate(character->viewName, "(", slot.body, ",", slot.face, ")", positionCodeText(slot), " / ");
    }
    const FCString options = concatenate(unsigned{EnterCharacters::kSnapshotCover});
    add(Line(CMD_ENTERCHARACTERS, -1, commas(options + poses, kSnapshotLayer, kLayersBelowSnapshot, kFadeTime), summary,
             0, kVersion));
}

// Starts the movement of up to four characters, or waits for its end. Waiting needs neither the
// slots nor the time, so that case returns first.
void LayoutLines::addCharacterMoveFromLayout(Timing timing, int time, unsigned eLine) {
    // The count follows from the rows: one field for the timing and four for each of the four rows
    // make 1 + 4 * 4 = 17. It goes into the line's `param` and has to change with kRows.
    constexpr int kRows = 4, kFieldCount = 17;
    if (timing == Timing::Wait)
        return add(Line(CMD_EXITMOVECHARACTERS, -1, "1", "終了を待つ", eLine));
    const std::span<const Slot> slots =
        std::span(layout_.characters).first(std::min<int>(layout_.characters.size(), kRows));
    const FCString rows = slotFields(
        slots, kRows, "-1,0,0,0", [&](const Slot& slot) { return commas(slot.characterId, slot.position, 0, time); });
    // The line opens with whether the scene goes on meanwhile.
    const FCString text = concatenate(timing == Timing::Async ? 1 : 0, rows);
    FCString summary = timing == Timing::Async ? "[非同期]" : "[同期]";
    for (const Slot& slot : slots) {
        if (const UxQuilletCharacterData* character = characterOf(slot))
            summary += concatenate(" ", character->viewName, ":", positionCodeText(slot), " /");
    }
    add(Line(CMD_EXECMOVECHARACTERS, kFieldCount, text, summary, eLine));
}

void LayoutLines::addDrawFromLayout(int time, Filter filter) {
    constexpr unsigned kStrongBlur = 0x4, kGrey = 0x80, kPreparesZoom = 0x10000, kWholePicture = 0x40000;
    constexpr int kCut = 1;
    if (!layout_.hasPicture())
        return;
    // Three cases by time: kNoUpdate draws without an update, 0 cuts, and any other time fades in.
    const int method = time == kNoUpdate ? kNoUpdateMethod : time == 0 ? kCut : kFadeIn;
    const FCString effect = time == kNoUpdate ? "更新無し"
                            : time == 0       ? "効果無し"
                                              : concatenate("フェード( ", time, "ms )");
    // Without an area the whole-picture bit is set and the area fields hold a default area. With
    // an area and the grey filter the flags are 0x10000 + 0x80 = 0x10080.
    const unsigned flags = kPreparesZoom | (layout_.hasArea() ? 0 : kWholePicture) |
                           (filter == Filter::Grey ? kGrey : 0) | (filter == Filter::StrongBlur ? kStrongBlur : 0);
    // Comes after the method and the effect text, which still need to tell kNoUpdate from 0. From
    // here on a negative time is written as 0.
    time = std::max(time, 0);
    const FCString text = commas(layout_.baseId, method, 0, time, "0,0,0",
                                 areaFields(layout_.hasArea() ? layout_.area : StoredArea{}), -1, -1, flags, 0, 0);
    const FCString summary = concatenate("CG：", layout_.baseId, ", ", effect, " /拡縮準備",
                                         flags & kGrey ? " /グレイ化" : "", flags & kStrongBlur ? " /ぼけ強" : "");
    add(Line(CMD_DRAW, layout_.baseId, text, summary, time));
}

void LayoutLines::addClipFromLayout(Timing timing, int time, unsigned eLine) {
    // Stands before the test for waiting, so a layout without a picture gets neither a start nor a
    // wait line, and the joint moves can call this unconditionally.
    if (!layout_.hasPicture())
        return;
    if (timing == Timing::Wait)
        return add(Line(CMD_LEAVECLIP, -1, "0,0,0,0,0,0,0,0,0,0", "実行の自然終了を待つ"));
    const StoredArea area = layout_.hasArea() ? layout_.area : wholeView();
    // Decided by comparing the values, so a layout area that equals the whole view counts as the
    // standard case too.
    const bool highQuality = area != wholeView();
    const FCString summary =
        concatenate(highQuality ? "HQ" : "ST", ", 実行時間：", time, "ms, ブラー：", 0, ", 現在->(", area.x, ",",
                    area.y, ")-(", area.width, "x", area.height, ")", " 加速：なし");
    add(Line(timing == Timing::Async ? CMD_ENTERCLIP : CMD_CLIP, -1,
             commas(areaFields(area), time, 0, 0, int{highQuality}), summary, eLine));
}

void LayoutLines::addZoomSnapFromLayout() {
    constexpr int kFadeTime = 300, kMode = 9;
    // The layout can hold a different effect, whose text would have other fields.
    if (layout_.effect != CMD_ZOOMSNAP)
        return;
    int count, x, y, length, extra, precision, density;
    // Reads the fields in the order in which they stand. `count` is read only to get to those
    // behind it.
    FieldReader(layout_.effectText)(count, x, y, length, extra, precision, density);
    const FCString summary = concatenate("LID:", kSnapshotLayer, " 中心:", x, ",", y, " 長さ:", length,
                                         extra != 0 ? concatenate("～", extra) : "", " F/I:", kFadeTime, " 加速:", 0,
                                         " 対象:", kSnapshotLayer, FCString::format(" 0x%02x", kMode),
                                         " 精度:", precision, " 濃度:", density);
    // The snapshot layer is given twice: first as the layer of the line, and again as its target.
    add(Line(CMD_ZOOMSNAP, -1,
             commas(kSnapshotLayer, x, y, length, extra, 0, kSnapshotLayer, kMode, precision, density, kFadeTime),
             summary));
}

void LayoutLines::addDrawCharactersFromLayout(bool withPosition) {
    constexpr int kFadeTime = 200, kAtCorrection = -12346;
    // A copy, because the position may be blanked below while the layout has to stay as it is for
    // later calls.
    for (Slot slot : layout_.faces) {
        const UxQuilletCharacterData* character = characterOf(slot);
        if (!character)
            continue;
        if (!withPosition)
            slot.position = slot.correction.x = slot.correction.y = kNotGiven;
        // This one position value means that the coordinates in the correction apply, so the
        // summary shows them in place of a position code.
        const FCString position = slot.position == kAtCorrection
                                      ? concatenate("(", slot.correction.x, ",", slot.correction.y, ")")
                                      : positionCodeText(slot);
        add(Line(CMD_DRAWCHARACTER, -1,
                 commas(slot.objectId, poseFields(slot), slot.correction.x, slot.correction.y, kFadeIn, kFadeTime),
                 concatenate("OID:", slot.objectId, " ", character->viewName, " ", poseSummary(slot, position),
                             " 手法:", "フェードイン")));
    }
}

// The usual time goes into the text and, as the line's `flags`, a second time beside it.
void LayoutLines::addRemoveBillboard(int layer) {
    constexpr int kVersion = 2;
    add(Line(CMD_REMOVEBILLBOARD, layer, commas(layer, kUsualTime, 0, "*"),
             concatenate("LID:", layer, ", 消去時間：", kUsualTime, "ms", " F/O"), kUsualTime, kVersion));
}

void LayoutLines::addFrameShow() {
    add(Line(CMD_CTRLVIEW, 1, "1"));
    add(Line(CMD_FRAMEVIEW, 1, "1,0", "フレーム表示, FADE:なし"));
}

void LayoutLines::addEnterSkipBlock() {
    add(Line(CMD_ENTERSKIPBLOCK, -1, "0", "スキップブロックの開始", kSkipELine));
    // The next line takes one of these; the other is for what the author has happen during the move.
    insertBlankLines(document_, row_, 2);
}

void LayoutLines::addLeaveSkipBlock() {
    add(Line(CMD_LEAVESKIPBLOCK, -1, "0", "スキップブロックの終了"));
}

// Moves the layers of the layout's characters to the places noted in their slots. Without
// characters no line is added.
void LayoutLines::addEnterMoveFromLayout(unsigned eLine) {
    if (layout_.characters.empty())
        return;
    FCString layers;
    // The function passed here also collects the layer ids for the summary, so the rows must be
    // finished before the summary is put together. It runs only for filled slots, which keeps the
    // fillers out of that list.
    const FCString rows =
        slotFields(layout_.characters, DefCharaCorrect::kMaxCharacters, "-1,-1,-1,-1", [&](const Slot& slot) {
            // Added in 64 bits, so that a very large character id cannot overflow an int.
            const std::int64_t layer = std::int64_t{kFirstCharacterLayer} + slot.characterId;
            layers += concatenate(layers.empty() ? "" : ",", layer);
            return commas(layer, slot.layerPosition.x, slot.layerPosition.y, 0);
        });
    add(Line(CMD_ENTERMOVE, 1, commas(0, kLayerMoveTime, 1, 0) + rows,
             concatenate("OID:", 0, ", TIME:", kLayerMoveTime, ", LID:", layers), eLine));
}

// The 0 names the same object as the line from addEnterMoveFromLayout, so the two have to agree.
void LayoutLines::addLeaveMove() {
    add(Line(CMD_LEAVEMOVE, 0, "0,1", concatenate("OID:", 0, ", 終了を待つ"), 1));
}

// The calls run from the last line to the first. In the scene this reads: start of the clip, start
// of the characters' move, a blank line, start of the skip block, wait for the move, wait for the
// clip, end of the skip block. Another order of calls would put the waits before the starts. Both
// movements get the same time.
void LayoutLines::addJointCharacterMove() {
    constexpr int kTime = 10000;
    addLeaveSkipBlock();
    addClipFromLayout(Timing::Wait);
    addCharacterMoveFromLayout(Timing::Wait);
    addEnterSkipBlock();
    addCharacterMoveFromLayout(Timing::Async, kTime, kMoveELine);
    addClipFromLayout(Timing::Async, kTime, kClipELine);
}

// Built backwards like the character move, but it moves the characters' layers. The clip gets
// kLayerMoveTime, which addEnterMoveFromLayout uses too.
void LayoutLines::addJointLayerMove() {
    addLeaveSkipBlock();
    addClipFromLayout(Timing::Wait);
    addLeaveMove();
    addEnterSkipBlock();
    addEnterMoveFromLayout(kMoveELine);
    addClipFromLayout(Timing::Async, kLayerMoveTime, kClipELine);
}
