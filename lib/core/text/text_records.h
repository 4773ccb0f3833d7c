// Texts that carry an id, a position or a second text: the elements of lists and tables.
#pragma once

#include <array>

#include "lib/core/text/string.h"

// These records compare with == as their texts do. Lists search them by `matchesKey` and sort them by `sortKey`.

struct FCIdString : FCString {
    FCIdString() = default;
    FCIdString(int id, FCString text) : FCString(std::move(text)), id(id) {}

    void set(int newId, FCString text) { *this = {newId, std::move(text)}; }
    int sortKey() const { return id; }
    bool matchesKey(const FCIdString& key) const { return id == key.id; }

    int id = -1;
};

struct UxPairString : FCString {
    UxPairString() = default;
    /// The second text comes first, here and in `set`.
    UxPairString(FCString second, FCString first) : FCString(std::move(first)), second(std::move(second)) {}

    void set(FCString newSecond, FCString first) { *this = {std::move(newSecond), std::move(first)}; }
    bool matchesKey(const UxPairString& key) const { return second == key.second; }

    FCString second;
};

struct UxPairIntString : FCString {
    UxPairIntString() = default;
    UxPairIntString(int value, FCString text) : FCString(std::move(text)), value(value) {}

    int value = 0;
};

struct FCPosString : FCString {
    FCPosString() = default;
    FCPosString(int x, int y, FCString text) : FCString(std::move(text)), x(x), y(y) {}

    int x = 0;
    int y = 0;
};

struct FCParamString : FCString {
    FCParamString() = default;
    FCParamString(int param, FCString text) : FCString(std::move(text)), param(param) {}

    int param = -1;
};

struct UxPosPairStrings : FCString {
    UxPosPairStrings() = default;
    UxPosPairStrings(int x, int y, FCString first, FCString second)
        : FCString(std::move(first)), x(x), y(y), second(std::move(second)) {}

    bool matchesKey(const UxPosPairStrings& key) const { return *this == key && second == key.second; }

    int x = 0;
    int y = 0;
    FCString second;
};

/// One hit of a search or a check.
struct UxSCVSearch {
    static constexpr int kDefaultLevel = 4;

    std::uint32_t node = 0;  ///< the serial of its chart node; 0 for none
    int line = -1;
    int type = -1;  ///< the line's command type
    FCString text;
    int level = kDefaultLevel;
    int flags = 0;

    /// A null text leaves the text as it was.
    void set(std::uint32_t newNode, int newLine, int newType, const char* newText, int newLevel, int newFlags);
    /// Ignores the text.
    bool matchesKey(const UxSCVSearch& key) const;
};

/// A sort key of a kind, four numbers and a text, compared in that order.
struct UxQuadKey {
    int kind = -1;
    std::array<int, 4> numbers{};
    FCString text;

    /// The text "*" stands for none.
    void set(int newKind, int a, int b, int c, int d, TextView newText);
    /// Reads "a,b,c,d,text". When the first field is empty or "*", only the kind remains.
    void parse(int newKind, TextView description, TextView separators = {});
    const char* textOrNull() const { return text.empty() ? nullptr : text.c_str(); }

    auto operator<=>(const UxQuadKey&) const = default;
};
