// Two values that belong together: bounds and pairs.
#pragma once

/// Both bounds are inclusive.
template <class T>
struct FCRange {
    T low{};
    T high{};

    constexpr bool contains(const T& value) const { return low <= value && value <= high; }
    bool operator==(const FCRange&) const = default;
};

template <class T>
struct UxPair {
    T first{};
    T second{};

    bool operator==(const UxPair&) const = default;
};

/// Stores the value brought within the bounds; true when it lay outside. `low` wins when the bounds cross.
constexpr bool clampInt(int& out, int value, int low, int high) {
    out = value < low ? low : high < value ? high : value;
    return value < low || high < value;
}
