/*
 * Translates between the packed 32-bit code and the fields of CharacterPlacement. Reading first
 * separates old plain numbers from new codes by the high half, then lets the swap bit and the
 * ratio scale decide what the low half means; writing packs the same fields again. Steps from the
 * centre, right or left are stored as pixels, so a code must be read with the view width it was
 * written with to give the same step.
 */
#include "editor/model/project/position_code.h"

#include <algorithm>
#include <cstdlib>

#include "editor/model/scene/edit_data.h"

namespace {

using Style = CharacterPlacement::Style;

// The high half of a code.
constexpr int kNewForm = 0x1;
constexpr int kOutside = 0x2;
constexpr int kBaseShift = 2;
constexpr int kVerticalShift = 5;
constexpr int kScaleShift = 8;
constexpr int kRelativeScale = 0xF;

/// Old codes count this many places on the screen's bottom edge, and as many below it.
constexpr int kOldPlaces = 20;

/// The count whose divisions are nearest to 100 pixels wide.
int defaultDivisionIndex(int viewWidth) {
    // On a tie the smaller count wins. A width of 1280 gives 16 divisions, and 1200, equally far
    // from 8 and 16, gives 8.
    const auto& counts = CharacterPlacement::kDivisionCounts;
    const auto distance = [=](int count) { return std::abs(count * 100 - viewWidth); };
    return static_cast<int>(std::ranges::min_element(counts, {}, distance) - counts.begin());
}

/// The reverse of `step * viewWidth / divisions`, also where that was rounded.
int stepAt(int pixels, int divisions, int viewWidth) {
    // Rounding up undoes the truncation in toCode. With 16 divisions of 1000 pixels, step 1 is
    // stored as 62; 62 * 16 + 15 is 1007, which gives 1 again, where 992 alone would give 0.
    const int steps = (std::abs(pixels) * divisions + divisions - 1) / std::max(viewWidth, 1);
    return pixels < 0 ? -steps : steps;
}

Style outsideStyle(int number) {
    return number == PositionCode::kOffLeft ? Style::OffLeft : Style::OffRight;
}

// The two off-screen numbers are negative, so they must be picked out before the range check makes
// other negative codes automatic.
CharacterPlacement fromOldCode(int code, int viewWidth) {
    if (code == PositionCode::kOffLeft || code == PositionCode::kOffRight)
        return {.style = outsideStyle(code), .divisionIndex = defaultDivisionIndex(viewWidth)};
    if (code < 0 || code >= 2 * kOldPlaces)
        return {.automatic = true};
    CharacterPlacement place;
    if (code >= kOldPlaces)
        place.vertical = CharacterPlacement::Vertical::Below;
    // The default placement has 8 divisions and so a limit of 4: code 0 becomes step -4, code 4
    // the centre, and codes 8 to 19 all end at step 4. Code 23 is step -1 below the edge.
    place.step = std::min(code % kOldPlaces - place.stepLimit(), place.stepLimit());
    return place;
}

}  // namespace

FCString PositionCode::offScreenText(int number) {
    if (number == kOffLeft)
        return "左外";
    return number == kOffRight ? "右外" : "";
}

// Both tables are indexed by two-bit fields, so their four entries cover every code.
FCString PositionCode::anchorText() const {
    static constexpr const char* kVerticalAnchors[] = {"下揃-", "下外-", "上外-", "上揃-"};
    static constexpr const char* kHorizontalAnchors[] = {"中央", "右端", "左端", "中央"};
    const FCString vertical = kVerticalAnchors[verticalAnchor()];
    if (swaps())
        return vertical + offScreenText(number());
    const char* anchor = kHorizontalAnchors[horizontalAnchor()];
    if (horizontalAnchor() != kRatioAnchor)
        return vertical + FCString::format("%s 相対:%dpix", anchor, number());
    if (ratioScale() > kFinestRatio)
        return vertical + FCString::format("%s 比率:%d(不明)", anchor, number());
    // Half the number of divisions, as in stepLimit: scale 1 means 8 divisions and a range of -4
    // to 4.
    const int half = 2 << ratioScale();
    return vertical + FCString::format("%s 比率:%d(-%d～%d)", anchor, number(), half, half);
}

CharacterPlacement CharacterPlacement::fromCode(int code, int viewWidth) {
    const PositionCode position{code};
    if (position.isOld())
        return fromOldCode(code, viewWidth);

    CharacterPlacement place{.vertical = static_cast<Vertical>(position.verticalAnchor()),
                             .divisionIndex = defaultDivisionIndex(viewWidth)};
    if (position.swaps()) {
        place.style = outsideStyle(position.number());
        return place;
    }
    place.base = static_cast<Base>(position.horizontalAnchor());
    // This scale lies outside kDivisionCounts and marks plain pixels, so it is handled before the
    // scale is used as an index.
    if (position.ratioScale() == kRelativeScale) {
        place.style = Style::Relative;
        place.pixels = position.number();
        return place;
    }
    // Scales 5 to 14 have no division count either and fall back to 8 divisions, which keeps
    // divisions() within its array.
    place.divisionIndex =
        position.ratioScale() <= PositionCode::kFinestRatio ? position.ratioScale() : kOldDivisionIndex;
    const int step =
        place.base == Base::Proportional ? position.number() : stepAt(position.number(), place.divisions(), viewWidth);
    place.step = std::clamp(step, -place.stepLimit(), place.stepLimit());
    return place;
}

// Bottom, centre, 8 divisions and step 1 at a width of 800 give the flags 0x101 and the number
// 100, so the code is 0x01010064.
int CharacterPlacement::toCode(int viewWidth) const {
    if (automatic)
        return kNotGiven;
    int flags = kNewForm | static_cast<int>(vertical) << kVerticalShift | static_cast<int>(base) << kBaseShift;
    int number = pixels;
    if (style == Style::Relative) {
        flags |= kRelativeScale << kScaleShift;
    } else if (style == Style::Divided) {
        flags |= divisionIndex << kScaleShift;
        number =
            base == Base::Proportional ? std::clamp(step, -stepLimit(), stepLimit()) : step * viewWidth / divisions();
    } else {
        flags |= kOutside;
        number = style == Style::OffLeft ? PositionCode::kOffLeft : PositionCode::kOffRight;
    }
    // The cast keeps the sign bits of a negative number out of the flags; number() restores the
    // sign.
    return flags << 16 | static_cast<std::uint16_t>(number);
}
