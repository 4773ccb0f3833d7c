/*
 * Builds, fills and reads the tabbed pages that choose how a new picture replaces the old one. The
 * page functions describe the controls, show puts a stored command into them and opens the
 * matching tab, and refusal and collect look at the open tab alone. Every control is addressed by
 * id(page, item), so the same item numbers serve several pages. Two tables tie the direction
 * radios to transition codes, and both showDirections and checkedTransition walk them, which keeps
 * showing and storing in step. The layout must exist before show runs, because show fills combo
 * boxes that the layout leaves empty.
 */
#include "editor/dialogs/layer/draw_transition_pages.h"

#include <algorithm>

#include "editor/model/commands/value_texts.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/media_items.h"
#include "lib/core/text/fields.h"

namespace {

// The items of the pages, before each page adds its base.
enum Item {
    // An interpolation list on most pages that have it, but the opacity list on the fade page. The
    // stored transitionValue is the selected index in either case.
    Value = 1558,
    // The recollection page has no such box, so code that serves several pages must test the page
    // before it asks for this item.
    Option = 1078,  ///< without update, cube or card show
    Top = 1206,
    Left = 1212,
    Right = 1218,
    Bottom = 1200,
    CentreLine = 1204,  ///< "CH": opens up and down
    CentreColumn = 1208,
    Centre = 1202,
    MaskKind = 1505,
    HasMaskStart = 1507,
    MaskX = 1530,
    MaskY = 1531,
    TilesMask = 1769,
    ByFade = 1585,
    ByCard = 1596,
    ByWipe = 1607,
    FlashColour = 1560,
    PickFlashColour = 1636,
    Sound = 1270,
    PickSound = 1624,
    InTime = 1146,
    OutTime = 1147,
    // Equal to Sound without a clash, because the page base keeps them apart: Sound becomes 11270
    // on the recollection page and DltId becomes 13270 on the DLT page. Item numbers must stay
    // below 2000, the distance between two bases, for this to hold.
    DltId = 1270,
    PickDlt = 1625,
    Speed = 1271,
};
/// The recollection page has its directions one higher.
constexpr int kRecollectionShift = 1;
// In the order in which directionRadios uses them: top left, top right, bottom left, bottom right.
constexpr int kCorners[] = {1214, 1220, 1210, 1216};
// The list runs from 16 down to 1, so index 0 stands for 16 and index 15 for 1.
constexpr int kOpacityLevels = 16;
constexpr int kInterpolations = 4;
// Both ends belong to the ranges. They are wider than the direction tables: 30 counts as a card
// transition, yet no card radio stands for it.
constexpr int kCardFirst = 26, kCardLast = 37, kWipeFirst = 10, kWipeLast = 23;
constexpr int kRecollectionNone = -1;

/// A radio and the transition that it chooses, in the order in which the radios are asked.
struct DirectionChoice {
    // An item number without page base or shift; the callers add both.
    int radio;
    int plain;
    int alternative;  ///< with cube or card show
};
// With the box ticked the code moves from the plain to the alternative column: Left is 31 as a
// plain card and 81 as a cube.
constexpr DirectionChoice kCardDirections[] = {{Top, 37, 83}, {Left, 31, 81}, {Right, 35, 82}, {Bottom, 33, 84}};
// The three centre shapes have the same code twice, because card show does not apply to them.
// Their equal columns also tell showDirections not to tick the box for them.
constexpr DirectionChoice kWipeDirections[] = {{Top, 17, 88},    {Left, 11, 85},         {Right, 15, 87},
                                               {Bottom, 13, 86}, {CentreColumn, 19, 19}, {CentreLine, 18, 18},
                                               {Centre, 20, 20}};

bool inRange(int value, int first, int last) {
    return value >= first && value <= last;
}

const char kDirectionHelp[] = "新しい画像が登場する辺を指定します。";
const char kInterpolationHelp[] = "移動の位置計算式を指定します。";

}  // namespace

// The pages must stand in the order of enum Page: current() casts the index of the open tab to
// Page, and show selects a tab by the same number.
Layout DrawTransitionPages::layout() {
    return tabs(kTabs, page("フェード系", fadePage()), page("カード系", cardPage()), page("ワイプ系", wipePage()),
                page("マスク系", maskPage()), page("回想系", recollectionPage()), page("DLT系", dltPage()));
}

namespace {

/// The 3 x 3 grid of the side from which the picture comes; the corners stay disabled.
Layout directionRadios(int base) {
    // The base already contains the page's offset and, on the recollection page, the shift by one.
    const auto at = [base](int item, const char* caption) { return radio(base + item, caption).help(kDirectionHelp); };
    // The condition is constantly false, so a corner can't be chosen. The corners only fill out
    // the grid, and no direction table mentions them.
    const auto corner = [base](int index) { return radio(base + kCorners[index], "").enabledIf([] { return false; }); };
    return grid(row(corner(0), at(Top, "↓"), corner(1)), row(at(Left, "→"), blank(), at(Right, "←")),
                row(corner(2), at(Bottom, "↑"), corner(3)));
}

// Kept apart from the grid because only wipes have these shapes: the card page leaves them out and
// the recollection page enables them for wipes alone.
Layout shapeRadios(int base) {
    return row(radio(base + CentreLine, "CH").help("水平方向中央から上下に開くワイプです。"),
               radio(base + CentreColumn, "CV").help("垂直方向中央から左右に開くワイプです。"),
               radio(base + Centre, "CC").help("中央から、四隅に開くワイプです。"));
}

/// Filled when the pages are shown.
Layout interpolationCombo(int id) {
    constexpr int kLongestName = 14;
    return combo(id).chars(kLongestName).help(kInterpolationHelp);
}

}  // namespace

Layout DrawTransitionPages::fadePage() {
    // Counts down, so the position in the list is not the number that is read there: choosing "13"
    // gives index 3, and 3 is what collect stores.
    std::vector<std::string> levels;
    for (int level = kOpacityLevels; level >= 1; --level)
        levels.push_back(std::to_string(level));
    return column(row("-[不透明度]", combo(id(Fade, Value), levels)
                                         .help("不透明度を【0xFF0000】quillet標準形式（0～16）【-1】で指定します。"
                                               "0が透明、16が100%不透明です。")),
                  checkBox(id(Fade, Option), "画面更新を行わない").help("画面の更新を行わない場合にチェックします。"));
}

// The Option item is the cube box here; checkedTransition reads it to take the alternative code of
// the chosen side.
Layout DrawTransitionPages::cardPage() {
    return column(row("-[移動位置算出法]", interpolationCombo(id(Card, Value))),
                  group("-[出現方向]", directionRadios(id(Card, 0)).oneChoice()),
                  checkBox(id(Card, Option), "CUBE").help("チェックするとキューブモードになります。"));
}

// The grid and the centre shapes share a single oneChoice, so that choosing a shape releases a
// side and the other way round.
Layout DrawTransitionPages::wipePage() {
    return column(row("-[移動位置算出法]", interpolationCombo(id(Wipe, Value))),
                  group("-[出現方向]", column(directionRadios(id(Wipe, 0)), shapeRadios(id(Wipe, 0))).oneChoice()),
                  checkBox(id(Wipe, Option), "紙芝居")
                      .help("古い絵が抜け、新しい絵が登場する紙芝居系の表示です。CH/CV/CCには適用できません。"));
}

// The two coordinates open only with their tick box. Without the tick collect stores 0, 0, which
// show reads as no start, and refusal turns down a ticked 0, 0 for the same reason.
Layout DrawTransitionPages::maskPage() {
    return column(
        form("-[描画方法]", interpolationCombo(id(Mask, Value)), "-[マスク]",
             combo(id(Mask, MaskKind)).help("マスクの種類を指定します。")),
        group("mask切出始点(x,y)",
              checkBox(id(Mask, HasMaskStart), "マスクのソース位置指定")
                  .help("マスク画像の左上を配置する座標を指定します。1600x1200以上のサイズのマスクを使う場合、"
                        "マスク画像の中央を配置する座標になります。"),
              row(number(id(Mask, MaskX)), number(id(Mask, MaskY)))
                  .enabledBy(id(Mask, HasMaskStart))
                  .help("マスク画像を配置するゲーム画面上の座標です。通常は指定しません。")),
        checkBox(id(Mask, TilesMask), "タイルに並べる")
            .help("マスク画像が描画面よりも小さいとき、タイルに並べて描画面と同じ大きさのマスクを作ります。"));
}

Layout DrawTransitionPages::recollectionPage() {
    // Shortens the page's ids. The handlers that run later call id directly and capture only this.
    const auto item = [](int each) { return id(Recollection, each); };
    const int fade = item(ByFade);
    // A flash needs no movement, so its radio disables the interpolation list and the sides and
    // enables the colour and the out time. The centre shapes follow the wipe radio, since the card
    // table has no entry for them. Choosing card or wipe also calls chooseADirection, so that a
    // side is chosen from then on.
    return column(
        row(radio(fade, "フェード系"), radio(item(ByCard), "カード系").on([this] { chooseADirection(false); }),
            radio(item(ByWipe), "ワイプ系").on([this] { chooseADirection(true); }))
            .help("回想の種類を指定します。フェード系は指定色でフラッシュして表示します。"),
        row(colourField(dialog_, item(FlashColour), item(PickFlashColour), "参照").enabledBy(fade))
            .help("フェード系の場合、フラッシュする色をRRGGBB形式で指定します。"),
        row("-[移動位置算出法]", interpolationCombo(item(Value)).disabledBy(fade)),
        column(directionRadios(item(kRecollectionShift)).disabledBy(fade),
               shapeRadios(item(kRecollectionShift)).enabledBy(item(ByWipe)))
            .oneChoice(),
        group("同期効果音", row(pickerField(
                                    number(item(Sound)), item(PickSound),
                                    [this] { pickSoundToItem(dialog_, id(Recollection, Sound)); }, "参照")
                                    .help("画像の表示と同時に再生する効果音ＩＤを指定します。【0xFF0000】０で効果音を再"
                                          "生しません【-1】。"),
                                label(" 0: 効果音無し\n-1: 標準効果音"))),
        group("時間指定(ms)",
              row("-[in]",
                  editCombo(item(InTime), {"-1", "0xFFFFFFFF"})
                      .help("新しい画像が表示されるまでの時間、またはフラッシュする時間をms単位で指定します。"
                            "-1を指定するとデフォルトの値が使われます。"),
                  "-[out]",
                  editCombo(item(OutTime), {"-1"})
                      .enabledBy(fade)
                      .help("フェード系の時に有効で、フラッシュしてから新しい画像が表示されるまでの時間をms単位で指定し"
                            "ます。"
                            "-1でデフォルトの値になります。"))));
}

Layout DrawTransitionPages::dltPage() {
    const char* dltHelp =
        "マスクに利用するDLTのIDを指定します。DLTは非ループ構造＆グレースケールデータでなければなりません。";
    // Browsing leaves a file name in the ID field, which is then replaced by the number taken from
    // that name, or by 0 if it yields none. A cancelled choice leaves the field alone.
    const auto pickDlt = [this] {
        if (browseGameResFileToItem(dialog_, id(Dlt, DltId), kAnimationFileChoice))
            dialog_.setInt(id(Dlt, DltId), fileNumber(dialog_.text(id(Dlt, DltId))).value_or(0));
    };
    return column(
        group("DLT-ID指定", pickerField(number(id(Dlt, DltId)), id(Dlt, PickDlt), pickDlt).help(dltHelp)),
        group("再生速度",
              number(id(Dlt, Speed))
                  .help("DLT１コマあたりの表示時間をmsで指定します。-1が指定された場合は作成時に指定された時間が"
                        "利用されます。")),
        label("DLTと同じID名をもつZUPファイルを用意しておくとスキップ時にそのファイルがマスクとして利用されます。"
              "そのファイルがない場合は、0xFFで塗りつぶされたマスクが利用されます。")
            .chars(40));
}

namespace {

// The returned list also limits which radios count: with the card list a checked centre shape is
// passed over.
std::span<const DirectionChoice> directionsOf(bool wipes) {
    return wipes ? std::span<const DirectionChoice>(kWipeDirections) : kCardDirections;
}

}  // namespace

std::vector<ItemHelp> DrawTransitionPages::itemHelp() const {
    return {{{id(Recollection, PickFlashColour)}, "フェード系の場合、色をスライダーで選択します。"},
            {{id(Recollection, PickSound)}, "効果音を一覧から選択します。"}};
}

// Checks the radio whose code equals the transition, and the Option box when it is the alternative
// code. On the card page 82 checks Right and the cube box, while 35 checks Right alone. A code
// that the list lacks changes nothing.
void DrawTransitionPages::showDirections(Page page, bool wipes, int transition) {
    const bool hasOption = page != Recollection;
    // Must be the same shift that recollectionPage added when it made the radios; otherwise a
    // neighbouring number would be addressed.
    const int shift = hasOption ? 0 : kRecollectionShift;
    for (const DirectionChoice& choice : directionsOf(wipes)) {
        // The last condition keeps the centre shapes from ticking the box: for 19 both columns
        // match, but the code says nothing about card show.
        const bool alternative = hasOption && transition == choice.alternative && choice.alternative != choice.plain;
        if (transition == choice.plain || alternative)
            dialog_.check(id(page, choice.radio + shift));
        if (alternative)
            dialog_.check(id(page, Option));
    }
}

void DrawTransitionPages::show(const DrawPicture& command, bool fromLine, bool isRecollectionLine) {
    using P = DrawPicture;
    // The variant means a mask kind only on a mask line. A recollection keeps its own transition
    // code there, which must not reach the mask list.
    const int mask = command.transition == P::kMask ? command.variant : 0;
    const int maskIndex = fillMaskModeCombo(dialog_, id(Mask, MaskKind), mask);
    dialog_.setCbCurSel(id(Mask, MaskKind), command.transition == P::kMask ? maskIndex : 0);
    // The fade page is left out because its layout already brings the opacity levels. The lists
    // are filled before the next loop selects their first entry.
    for (const Page page : {Card, Wipe, Mask, Recollection})
        fillInterpolationCombo(dialog_, id(page, Value));
    for (const Page page : {Fade, Card, Wipe, Mask, Recollection})
        dialog_.setCbCurSel(id(page, Value), 0);
    // The value for the speed the DLT was made with, as the page's help says. A DLT line
    // overwrites it below.
    dialog_.setInt(id(Dlt, Speed), -1);
    if (!fromLine) {
        dialog_.check(id(Card, Top));
        dialog_.check(id(Wipe, Top));
    }
    // The recollection page is filled from any line that is one, and shows a flash otherwise.
    const int code = isRecollectionLine ? command.variant : P::kFlashRecollection;
    // The ranges 10 to 23 and 26 to 37 don't overlap, so at most one of the two flags is true. Any
    // other code counts as a flash.
    const bool isCard = inRange(code, kCardFirst, kCardLast);
    const bool isWipe = inRange(code, kWipeFirst, kWipeLast);
    dialog_.check(id(Recollection, isCard ? ByCard : isWipe ? ByWipe : ByFade));
    if (isCard || isWipe)
        showDirections(Recollection, isWipe, code);
    // A recollection reuses destinationSize: x carries the sound and y the out time. collect
    // writes them the same way, so both places must change together.
    dialog_.setInt(id(Recollection, Sound), isRecollectionLine ? command.destinationSize.x : 0);
    dialog_.setInt(id(Recollection, InTime), isRecollectionLine ? command.time : -1);
    dialog_.setInt(id(Recollection, OutTime), isRecollectionLine ? command.destinationSize.y : -1);
    // For a new line the defaults above are all there is to show. Everything below reads the
    // command's transition.
    if (!fromLine) {
        dialog_.selectPage(kTabs, Fade);
        return;
    }
    // Opacity is clamped to the nearest end, so 40 becomes index 15. An interpolation out of range
    // falls back to the first entry instead, so 4 becomes 0.
    const int value = std::clamp(command.transitionValue, 0, kOpacityLevels - 1);
    const int interpolation =
        command.transitionValue >= 0 && command.transitionValue < kInterpolations ? command.transitionValue : 0;
    const int transition = command.transition;
    Page page = Fade;
    if (transition == P::kMask) {
        page = Mask;
        dialog_.setCbCurSel(id(Mask, Value), interpolation);
        dialog_.check(id(Mask, TilesMask), command.filters & P::kTileMask);
        // The size fields hold the start of the mask here. A start of 0, 0 can't be told from
        // none, so the box stays clear for it.
        if (command.destinationSize.x != 0 || command.destinationSize.y != 0) {
            dialog_.check(id(Mask, HasMaskStart));
            dialog_.setInt(id(Mask, MaskX), command.destinationSize.x);
            dialog_.setInt(id(Mask, MaskY), command.destinationSize.y);
        }
    } else if (inRange(transition, kWipeFirst, kWipeLast) || inRange(transition, 85, 88)) {
        // Reached by the plain codes and by 85 to 88, the alternative column of the wipe table.
        // Both 17 and 88 check Top, and 88 ticks card show as well.
        page = Wipe;
        dialog_.setCbCurSel(id(Wipe, Value), interpolation);
        showDirections(Wipe, true, transition);
    } else if (inRange(transition, kCardFirst, kCardLast) || inRange(transition, 81, 84)) {
        // The alternative codes 81 to 84 belong to the card table, just as 85 to 88 belong to the
        // wipe table.
        page = Card;
        dialog_.setCbCurSel(id(Card, Value), interpolation);
        showDirections(Card, false, transition);
    } else if (transition == P::kDltMask) {
        // A DLT line has its own use for two shared fields: transitionValue is the DLT's ID and
        // time is the speed.
        page = Dlt;
        dialog_.setInt(id(Dlt, DltId), command.transitionValue);
        dialog_.setInt(id(Dlt, Speed), command.time);
    } else if (command.isRecollection()) {
        page = Recollection;
        // The same field is an index for a recollection that moves and a colour for one that
        // flashes, so the kind decides how it is shown. A line of the old kind shows white
        // whatever its transitionValue is.
        if (isCard || isWipe)
            dialog_.setCbCurSel(id(Recollection, Value), interpolation);
        else
            dialog_.setText(id(Recollection, FlashColour),
                            transition == P::kOldRecollection
                                ? FCString("FFFFFF")
                                : colorToHexText(static_cast<std::uint32_t>(command.transitionValue)));
    } else {
        // Takes whatever no branch above has claimed. Whether such a line fades or cuts has no
        // control here, because collect derives it from the time.
        dialog_.setCbCurSel(id(Fade, Value), value);
        dialog_.check(id(Fade, Option), transition == P::kWithoutUpdate);
    }
    dialog_.selectPage(kTabs, page);
}

// Top is checked only if the chosen kind finds no side of its own. With CV checked, a change to
// card finds nothing in the card list and checks Top; with Left checked, nothing changes.
void DrawTransitionPages::chooseADirection(bool wipes) {
    // Can stand for no side because neither table contains the code 0.
    constexpr int kNone = 0;
    if (dialog_.isChecked(id(Recollection, wipes ? ByWipe : ByCard)) &&
        checkedTransition(Recollection, wipes, kNone) == kNone)
        dialog_.check(id(Recollection, Top + kRecollectionShift));
}

// Returns the code of the first checked radio in table order, or none if there is none. On the
// card page Right gives 35, or 82 with the cube box ticked; on the recollection page it gives 35
// in either case. This is the reverse of showDirections.
int DrawTransitionPages::checkedTransition(Page page, bool wipes, int none) const {
    const bool hasOption = page != Recollection;
    const bool alternative = hasOption && dialog_.isChecked(id(page, Option));
    const int shift = hasOption ? 0 : kRecollectionShift;
    for (const DirectionChoice& choice : directionsOf(wipes))
        if (dialog_.isChecked(id(page, choice.radio + shift)))
            return alternative ? choice.alternative : choice.plain;
    return none;
}

// Judges the open page only, since collect reads nothing from the others. What is typed on a
// hidden page therefore can't hold up the dialog.
Refusal DrawTransitionPages::refusal() const {
    const int colour = id(Recollection, FlashColour);
    if (current() == Recollection && !showsAgainAsColour(dialog_, colour))
        return {kColourRefusal, colour};
    if (current() == Mask)
        return refuseMarkWhileTicked(dialog_, id(Mask, HasMaskStart), {id(Mask, MaskX), id(Mask, MaskY)}, 0);
    return {};
}

// Writes the open page into the command. The caller must have set command.time beforehand, because
// the fade page reads it to tell a fade from a cut.
void DrawTransitionPages::collect(DrawPicture& command) const {
    using P = DrawPicture;
    // An empty selection or an index beyond the count becomes 0, so the stored value always lies
    // below count.
    const auto indexOf = [this](Page page, int count) {
        const int index = dialog_.cbCurSel(id(page, Value));
        return index >= 0 && index < count ? index : 0;
    };
    // Cleared first, because only masks and recollections give it a value below and an earlier one
    // would otherwise survive a change of page.
    command.variant = 0;
    switch (current()) {
        case Fade:
            command.transitionValue = indexOf(Fade, kOpacityLevels);
            if (dialog_.isChecked(id(Fade, Option)))
                command.time = 0;
            // Without update wins and has just set the time to 0. Otherwise the time decides: 500
            // gives a fade and 0 a cut.
            command.transition = dialog_.isChecked(id(Fade, Option)) ? P::kWithoutUpdate
                                 : command.time != 0                 ? P::kFade
                                                                     : P::kCut;
            break;
        case Card:
        case Wipe:
            command.transitionValue = indexOf(current(), kInterpolations);
            // kFade is stored if no direction radio is checked.
            command.transition = checkedTransition(current(), current() == Wipe, P::kFade);
            break;
        case Mask:
            command.transitionValue = indexOf(Mask, kInterpolations);
            // The kind is the number read from the entry's text, not the entry's position in the
            // list.
            command.variant = parseInt(dialog_.text(id(Mask, MaskKind)));
            // The bit is only ever added here, so a command that arrives with it keeps it even if
            // the box is clear.
            if (dialog_.isChecked(id(Mask, TilesMask)))
                command.filters |= P::kTileMask;
            command.destinationSize =
                dialog_.isChecked(id(Mask, HasMaskStart))
                    ? StoredPoint{dialog_.textInt(id(Mask, MaskX)), dialog_.textInt(id(Mask, MaskY))}
                    : StoredPoint{};
            command.transition = P::kMask;
            break;
        case Recollection: {
            // The order of the ids gives the meaning of the result: 1 is card, 2 is wipe, and
            // anything else is treated as a flash.
            const int item =
                dialog_.checkedIndex({id(Recollection, ByFade), id(Recollection, ByCard), id(Recollection, ByWipe)});
            command.time = dialog_.textInt(id(Recollection, InTime));
            command.destinationSize.x = dialog_.textInt(id(Recollection, Sound));
            // Only a flash has an out time, so y stays 0 for the kinds that move.
            command.destinationSize.y = 0;
            if (item == 1 || item == 2) {
                const bool wipes = item == 2;
                // 17 and 37 are the codes of Top in the wipe and the card table, the side that
                // chooseADirection checks as well.
                command.variant = checkedTransition(Recollection, wipes, wipes ? 17 : 37);
                command.transitionValue = indexOf(Recollection, kInterpolations);
            } else {
                command.transitionValue = static_cast<int>(hexTextToColor(dialog_.text(id(Recollection, FlashColour))));
                command.variant = P::kFlashRecollection;
                command.destinationSize.y = dialog_.textInt(id(Recollection, OutTime));
            }
            command.transition = P::kRecollection;
            break;
        }
        case Dlt:
            command.transitionValue = dialog_.textInt(id(Dlt, DltId));
            command.time = intOr(dialog_, id(Dlt, Speed), -1);
            command.transition = P::kDltMask;
            break;
    }
}
