// The 32-bit code that says where a character stands.
#pragma once

#include <array>
#include <cstdint>

#include "lib/core/text/string.h"

/// A signed number in the low half, and in the high half what that number means.
struct PositionCode {
    static constexpr int kOffLeft = -1;
    static constexpr int kOffRight = -2;
    static constexpr int kRatioAnchor = 3;
    static constexpr int kFinestRatio = 4;

    int number() const { return static_cast<std::int16_t>(code); }
    /// Old codes are plain numbers.
    bool isOld() const { return code >> 16 == 0 || code >> 16 == -1; }
    bool swaps() const { return (code >> 17 & 1) != 0; }
    int horizontalAnchor() const { return code >> 18 & 3; }
    int verticalAnchor() const { return code >> 21 & 3; }
    /// The screen's width has 4 << this many steps.
    int ratioScale() const { return code >> 24 & 0xF; }

    /// "左外" or "右外" for those two numbers; empty for any other.
    static FCString offScreenText(int number);
    /// A code of the new form in words. A swap is told by the side it leaves to; whom it names is the caller's to say.
    FCString anchorText() const;

    int code;
};

/// A position code as an author chooses it. The first two enumerations have the values that codes hold.
struct CharacterPlacement {
    enum class Vertical { Bottom, Below, Above, Top };
    enum class Base { Centre, Right, Left, Proportional };
    enum class Style { OffLeft, OffRight, Relative, Divided };

    static constexpr std::array kDivisionCounts{4, 8, 16, 32, 64};
    static constexpr int kOldDivisionIndex = 1;

    bool automatic = false;
    Vertical vertical = Vertical::Bottom;
    Base base = Base::Centre;
    Style style = Style::Divided;
    int pixels = 0;  ///< of the relative style
    int divisionIndex = kOldDivisionIndex;
    int step = 0;  ///< in divisions from the base

    bool operator==(const CharacterPlacement&) const = default;

    /// A code that means nothing counts as automatic.
    static CharacterPlacement fromCode(int code, int viewWidth);
    /// Always of the new form.
    int toCode(int viewWidth) const;

    int divisions() const { return kDivisionCounts[divisionIndex]; }
    /// `step` runs from minus this to this.
    int stepLimit() const { return divisions() / 2; }
};
