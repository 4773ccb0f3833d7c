// The on-screen keyboard of the name entry, and the characters that each key offers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Keys are numbered row by row.
constexpr int kNameKeyColumns = 5;
constexpr int kNameKeyRows = 12;

enum class NameKeyAction { None, Candidates, Space, Delete };

NameKeyAction nameKeyAction(int key);
/// One character; empty for a key that does nothing.
std::string nameKeyLabel(int key);

/// A grid of double-byte characters.
class NameCandidates {
public:
    static constexpr int kColumns = 24;
    static constexpr int kRows = 18;

    NameCandidates() = default;
    /// A reading is offered kana only.
    NameCandidates(int key, bool forReading);

    /// Empty for an empty cell.
    std::string at(int column, int row) const;

private:
    void add(std::string_view characters);
    void endRow();

    std::vector<std::uint16_t> codes_;  // row by row; 0 is an empty cell
};
