// The sliders of the configuration screen's pages, and their form as a select item.
#pragma once

#include <array>

#include "lib/core/text/fields.h"

/// Size, the two pictures, place and range of one slider, as the pages store it: fields 2 and 5 are the pictures.
using SliderSetting = std::array<FCString, 15>;

FCString sliderText(const SliderSetting& slider);
/// Its two pictures.
std::array<TextView, 2> sliderPictures(const SliderSetting& slider);
/// Missing fields are empty.
SliderSetting sliderFromText(TextView text);

/// The text of a select-item line, in its oldest layout, that shows the slider; and back from the text that the
/// select-item dialog writes, which has one more field before the size.
FCString sliderToSelectItem(const SliderSetting& slider);
SliderSetting sliderFromSelectItem(TextView selectItem);

/// The sliders that new pages start with: the same pictures, at `x`, `y`, with the range and step of the last three.
SliderSetting defaultSlider(int x, int y, int low, int high, int step);
