/*
 * Lets the author place a character with radio buttons, a pixel distance and a slider, and
 * converts between that placement and a position code. pickCharaPositionToItem reads the code from
 * an item and hands it to pickCharaPosition, which decodes it, runs the dialog and encodes the
 * result with the same view width. Inside the dialog, onInit spreads `chosen` over the controls
 * and accept builds it anew from them.
 */
#include "editor/widgets/character_position.h"

#include <commctrl.h>

#include "editor/model/project/definitions.h"
#include "editor/model/project/position_code.h"
#include "editor/model/scene/edit_data.h"
#include "editor/widgets/dialog_items.h"

namespace {

using Base = CharacterPlacement::Base;
using Style = CharacterPlacement::Style;

// Stands for kNotGiven in an item. It is understood whenever an item is read, but written only on
// request.
constexpr char kAutomaticText[] = "n/a";

enum Item {
    Automatic = 1078,
    Above = 1585,
    Top = 1596,
    Bottom = 1607,
    Below = 1611,
    LeftBase = 1612,
    CentreBase = 1613,
    ProportionalBase = 1614,
    RightBase = 1615,
    OffLeft = 1616,
    OffRight = 1586,
    Relative = 1587,
    Divided = 1588,
    Pixels = 1270,
    Divisions = 1146,
    Slider = 1704,
    LowLimit = 1271,
    HighLimit = 1272,
    Step = 1273,
    ToBase = 1052,
    ToInitial = 1053,
    LeftMark = 1403,
    RightMark = 1404,
    MiddleMark = 1405,
};

// In the order of CharacterPlacement's enumerations.
constexpr int kVerticalItems[] = {Bottom, Below, Above, Top};
// Used in both directions: onInit indexes the array by the enumeration's value, and accept casts
// the checked index back. An entry out of order would show and store a different base.
constexpr int kBaseItems[] = {CentreBase, RightBase, LeftBase, ProportionalBase};
constexpr int kStyleItems[] = {OffLeft, OffRight, Relative, Divided};

// One radio button. Its help text serves both the hint and the long help.
struct Choice {
    int id;
    const char* caption;
    const char* help;
};

// In the order shown on the screen, which differs from that of kVerticalItems; the id links the
// two, not the index.
constexpr Choice kVerticalChoices[] = {
    {Above, "上の外", "画像の下端を画面の上端に合わせます。"},
    {Top, "上端配置", "画像の上端を画面の上端に合わせます。"},
    {Bottom, "下端配置（標準）", "画像の下端を画面の下端に合わせます。"},
    {Below, "下の外", "画像の上端を画面の下端に合わせます。"},
};
constexpr Choice kBaseChoices[] = {
    {LeftBase, "左基準 |←", "画面の左端を基準にします。"},
    {CentreBase, "中央基準（標準）", "画面の中央を基準にします。"},
    {ProportionalBase, "中央基準比例配分", "画面の中央を基準に、分割数に対する比率で位置を決めます。"},
    {RightBase, "右基準 →|", "画面の右端を基準にします。"},
};
constexpr Choice kStyleChoices[] = {
    {OffLeft, "左の外 |←", "画像の右端を画面の左端に合わせます。"},
    {OffRight, "右の外 →|", "画像の左端を画面の右端に合わせます。"},
    {Relative, "相対座標指定スタイル", "基準位置からの距離をピクセルで指定します。"},
    {Divided, "均等割スタイル", "ビューの横幅を等分した目盛りで、基準位置からの距離を指定します。"},
};
constexpr Choice kAutomaticChoice{Automatic, "標準位置（自動指定）",
                                  "対象キャラがすでに登場している場合はその位置のまま、いない場合は中央に表示します。"};

Layout radioGroup(const char* caption, std::span<const Choice> choices) {
    Layout radios = column();
    for (const Choice& choice : choices) {
        Layout option = radio(choice.id, choice.caption).help(choice.help);
        // Relative cannot go with ProportionalBase, which measures in divisions rather than
        // pixels.
        radios.add(choice.id == Relative ? option.disabledBy(ProportionalBase) : std::move(option));
    }
    return group(caption, std::move(radios));
}

// Built from the tables that make the radio buttons, so a choice added there is explained here
// too.
FCString longHelp() {
    FCString text = "キャラの位置は、縦位置、横の基準位置、基準からの横位置の組で指定します。\n";
    for (const std::span<const Choice> choices : std::initializer_list<std::span<const Choice>>{
             {&kAutomaticChoice, 1}, kVerticalChoices, kBaseChoices, kStyleChoices}) {
        for (const Choice& choice : choices)
            text += FCString::format("\n【0xC00000】%s【-1】：%s", choice.caption, choice.help);
        text += "\n";
    }
    return text;
}

class CharaPositionDialog : public EditorDialog {
public:
    CharaPositionDialog(EditorHost& editor, const CharacterPlacement& initial)
        : EditorDialog(editor, "キャラ位置指定"), chosen(initial) {}

    // Holds the opening state until accept replaces it, which lets the button for the initial
    // position restore the division count and the slider from it.
    CharacterPlacement chosen;

private:
    Layout layout() override {
        // A base counts only for the two styles that measure a distance from it; the other two sit
        // outside a screen edge.
        const auto onScreen = [this] { return isChecked(Relative) || isChecked(Divided); };
        // Another division count puts the slider back to 0, as a step has a different width under
        // each count.
        Layout values = column(group("相対座標", row(number(Pixels), "pix")).enabledBy(Relative),
                               group("分割数", combo(Divisions).chars(6).on([this] {
                                   showSlider(cbCurSel(Divisions), 0);
                               })).enabledBy(Divided));
        return column(checkBox(Automatic, kAutomaticChoice.caption).help(kAutomaticChoice.help),
                      column(row(radioGroup("縦位置指定", kVerticalChoices),
                                 radioGroup("横基準位置指定", kBaseChoices).enabledIf(onScreen),
                                 radioGroup("横位置指定", kStyleChoices), std::move(values)),
                             sliderGroup().enabledBy(Divided))
                          .disabledBy(Automatic));
    }

    Layout sliderGroup() {
        const auto mark = [](int id, const char* text, DWORD align) -> Layout {
            return label(id, text).grow().style(align);
        };
        // The range -1 to 1 is only a start; showSlider sets the one that fits the division count.
        return group(
            "位置指定（スライダーの長さがビューの横幅）", slider(Slider, -1, 1).grow(),
            row(mark(LeftMark, "|←", SS_LEFT), mark(MiddleMark, "→|", SS_CENTER), mark(RightMark, "→|", SS_RIGHT)),
            row(number(LowLimit).readOnly(), spacer(),
                button(ToBase, "基準位置")
                    .on([this] { setSliderPos(Slider, 0); })
                    .help("「基準位置」ボタンを押すと、スライダーが基準位置（０）に戻ります。"),
                number(Step).readOnly(),
                button(ToInitial, "初期位置")
                    .on([this] { showSlider(chosen.divisionIndex, chosen.step); })
                    .help("「初期位置」ボタンを押すと、分割数とスライダーがダイアログを開いたときの状態に戻ります。"),
                spacer(), number(HighLimit).readOnly()));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }
    int hintLines() const override { return 2; }

    void onInit() override {
        check(Automatic, chosen.automatic);
        check(kVerticalItems[static_cast<int>(chosen.vertical)]);
        check(kBaseItems[static_cast<int>(chosen.base)]);
        check(kStyleItems[static_cast<int>(chosen.style)]);
        setInt(Pixels, chosen.pixels);
        // The combo box must be filled before showSlider can select an entry in it.
        fillNumberListCombo(*this, Divisions, CharacterPlacement::kDivisionCounts);
        showSlider(chosen.divisionIndex, chosen.step);
    }

    void showSlider(int divisionIndex, int step) {
        // A placement made only to ask how far the slider may go for this division count.
        const int limit = CharacterPlacement{.divisionIndex = divisionIndex}.stepLimit();
        setCbCurSel(Divisions, divisionIndex);
        sendItem(Slider, TBM_SETRANGEMIN, FALSE, -limit);
        sendItem(Slider, TBM_SETRANGEMAX, TRUE, limit);
        setSliderPos(Slider, limit);  // the thumb follows a new range only when the position changes
        setSliderPos(Slider, step);
        setInt(LowLimit, -limit);
        setInt(HighLimit, limit);
    }

    // Relative may still be checked while this base disables it, so the style moves to Divided.
    void onClick(int id) override {
        if (id == ProportionalBase)
            check(Divided);
    }

    void sync() override {
        setInt(Step, sliderPos(Slider));
        const bool marked = !isChecked(Automatic) && isChecked(Divided);
        const bool fromCentre = isChecked(CentreBase) || isChecked(ProportionalBase);
        // The slider's middle is position 0, the base. With a centre base its two ends are the
        // screen's edges and carry marks. With the left or right base the middle itself stands for
        // that edge, so the end marks are hidden and the middle one takes the edge's arrow.
        showItems({LeftMark, RightMark}, marked && fromCentre);
        showItem(MiddleMark, marked);
        setText(MiddleMark, fromCentre ? "|" : isChecked(LeftBase) ? "|←" : "→|");
    }

    // The pane explains all the choices at once, while the hint shows the text of the item asked
    // about.
    void onHelp(int id) override {
        host().showHelpPane({"HELP", longHelp()});
        hint(helpText(id));
    }

    // Refuses nothing: the pixel distance is brought into the 16-bit range instead, so 40000
    // becomes 32767.
    Refusal accept() override {
        chosen = {.automatic = isChecked(Automatic),
                  .vertical = static_cast<CharacterPlacement::Vertical>(checkedIndex(kVerticalItems)),
                  .base = static_cast<Base>(checkedIndex(kBaseItems)),
                  .style = static_cast<Style>(checkedIndex(kStyleItems)),
                  .pixels = std::clamp(textInt(Pixels), SHRT_MIN, SHRT_MAX),
                  .divisionIndex = cbCurSel(Divisions),
                  .step = sliderPos(Slider)};
        return {};
    }
};

}  // namespace

// No value means cancelled. That differs from kNotGiven, which is an answer: the automatic
// position.
std::optional<int> pickCharaPosition(EditorHost& host, HWND owner, int code) {
    const int viewWidth = host.project().settings().viewWidth;
    CharaPositionDialog dialog(host, CharacterPlacement::fromCode(code, viewWidth));
    return dialog.doModal(owner) == IDOK ? std::optional(dialog.chosen.toCode(viewWidth)) : std::nullopt;
}

bool pickCharaPositionToItem(EditorDialog& dialog, int item, bool setAutoText, int textItem) {
    // The text is compared first, because "n/a" is no number to read.
    const int current = dialog.text(item) == kAutomaticText ? kNotGiven : intOr(dialog, item, kNotGiven);
    const std::optional<int> code = pickCharaPosition(dialog.host(), dialog.hwnd, current);
    if (!code)
        return false;
    // Without `setAutoText`, the automatic position is written as the number kNotGiven.
    if (setAutoText && code == kNotGiven)
        dialog.setText(item, kAutomaticText);
    else
        dialog.setInt(item, *code);
    if (textItem != kNoItem)
        dialog.setText(textItem, dialog.project().definitions().characters.positionCodeText(*code));
    return true;
}
