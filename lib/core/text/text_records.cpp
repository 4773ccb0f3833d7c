#include "lib/core/text/text_records.h"

void UxSCVSearch::set(std::uint32_t newNode, int newLine, int newType, const char* newText, int newLevel,
                      int newFlags) {
    *this = {newNode, newLine, newType, newText ? FCString(newText) : text, newLevel, newFlags};
}

bool UxSCVSearch::matchesKey(const UxSCVSearch& key) const {
    return node == key.node && line == key.line && type == key.type && level == key.level && flags == key.flags;
}

void UxQuadKey::set(int newKind, int a, int b, int c, int d, TextView newText) {
    *this = {newKind, {a, b, c, d}, newText == "*" ? FCString() : FCString(newText)};
}

void UxQuadKey::parse(int newKind, TextView description, TextView separators) {
    FCString fields[5];
    FCString(description).split(fields, std::size(fields), separators.empty() ? "," : separators, true, true, " \t");
    if (fields[0].empty() || fields[0] == "*")
        set(newKind, 0, 0, 0, 0, {});
    else
        set(newKind, fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4]);
}
