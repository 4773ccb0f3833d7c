/*
 * Keeps a slider's fifteen fields as an array in stored order, and converts it to and from both
 * its own comma text and the longer text of a select item. The array index is the stored position,
 * so the enum, the position table and the loops must agree on one order. In the select-item
 * conversions the two pictures pass as text, while the other fields go through integers.
 */
#include "editor/model/commands/sysscreen/slider_setting.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

enum Field { Width, Height, FirstPicture, X, Y, SecondPicture, FirstValue, LastValue = 11, Low, High, Step };
constexpr int kSelectItemFields = 26;

bool isText(int field) {
    return field == FirstPicture || field == SecondPicture;
}

}  // namespace

FCString sliderText(const SliderSetting& slider) {
    FieldWriter out;
    for (const FCString& field : slider)
        out.addRest(field);
    return out.text();
}

std::array<TextView, 2> sliderPictures(const SliderSetting& slider) {
    return {slider[FirstPicture], slider[SecondPicture]};
}

SliderSetting sliderFromText(TextView text) {
    SliderSetting slider;
    FieldReader{text}(slider);
    return slider;
}

FCString sliderToSelectItem(const SliderSetting& slider) {
    const auto number = [&](int field) { return parseInt(slider[field]); };
    constexpr int kSliderKind = 0xC00C;
    constexpr int kSliderPanel = 2;
    constexpr int kNone = -1;
    FieldWriter out;
    // Low goes out twice, at 8 and 9. The way back takes the second copy, which the dialog's text
    // has at 10.
    out(0, kSliderKind, 0, 0, number(X), number(Y), number(Width), number(Height), number(Low), number(Low),
        number(High));
    for (int field = FirstValue; field < FirstValue + 4; ++field)
        out(number(field));
    out.addRest(slider[SecondPicture]);
    out(kSliderPanel, number(FirstValue + 4), number(LastValue));
    out.addRest(slider[FirstPicture]);
    out(kNone, number(Step), 0, kNone, kNone);
    return out.text();
}

SliderSetting sliderFromSelectItem(TextView selectItem) {
    // Indexed by Field. From the width on, each place is one above that in sliderToSelectItem: the
    // step is written at 21 and read at 22, while X stays at 4.
    static constexpr int kPositions[] = {7, 8, 20, 4, 5, 16, 12, 13, 14, 15, 18, 19, 10, 11, 22};
    const Fields fields(selectItem, ",", kSelectItemFields);
    SliderSetting slider;
    for (int field = 0; field < std::ssize(slider); ++field) {
        const int at = kPositions[field];
        // A coordinate in a register range loses its base here: 100000005 is stored as 5.
        if (isText(field))
            slider[field] = fields[at];
        else if (field == X || field == Y)
            slider[field].createInt(splitIdBase(fields.toInt(at)).rest);
        else
            slider[field].createInt(fields.toInt(at));
    }
    return slider;
}

SliderSetting defaultSlider(int x, int y, int low, int high, int step) {
    return sliderFromText(concatenate("200,12,res\\g\\sy\\04\\04_023.zup,", x, ",", y,
                                      ",res\\g\\sy\\04\\04_022.zup,0,0,200,0,4,-1,", low, ",", high, ",", step));
}
