// One command line of a scene, and its form in a staging file.
#pragma once

#include <vector>

#include "editor/model/commands/command_type.h"
#include "lib/core/text/string.h"

/// Stands in a line's fields for a number that is not given.
constexpr int kNotGiven = -12345;

/// A plain value: a copy has everything, children included. What `text`, `param` and `flags` mean for a command is
/// known to its record in editor/model/commands.
struct UxQuilletEditData {
    /// The bits of `flagWord`.
    enum Bits : unsigned {
        kColumnBits = 0x0000FFFF,  ///< bit n - 1: state column n is active here
        kDepthBits = 0x000F0000,
        kVersionBits = 0x00F00000,  ///< which layout `text` has
        kMarkBits = 0x03000000,     ///< highlight
        kHasExtras = 0x04000000,
        kAlternateShade = 0x08000000,  ///< in an odd-numbered labelled block
        kSuppressed = 0x10000000,
        kError = 0x20000000,
        kChanged = 0x40000000,
        kPlainComment = 0x80000000,
        /// What belongs to the place in a list rather than to the command.
        kRowBits = kColumnBits | kAlternateShade | kError | kChanged,
    };
    /// In `stateWord`, beside a bit for each column that was opened while open: a scene change that no link shows.
    static constexpr unsigned kUnlinkedSceneChange = 0x80000000;

    static constexpr int kStateColumnCount = 16;
    static constexpr int kMaxDepth = 15;
    static constexpr int kMaxVersion = 15;
    static constexpr int kKeepVersion = kMaxVersion + 1;
    static constexpr int kNoCommand = -1;
    static constexpr int kNoBackColour = -1;

    CommandType type = CMD_INIT;
    int param = -1;
    FCString text;
    unsigned flags = 0;
    FCString text2;  ///< mostly the summary for the list
    FCString text3;  ///< not stored; replaces the description of a CMD_C_ENTER line
    int extraCount = 2;
    int backColour = kNoBackColour;  ///< 0xRRGGBB
    int extraValue = 0;
    std::vector<UxQuilletEditData> children;
    unsigned flagWord = kHasExtras;
    unsigned stateWord = 0;  ///< not stored
    FCString unknownName;    ///< the name that a CMD_UNKNOWN line was read with

    UxQuilletEditData() = default;
    explicit UxQuilletEditData(CommandType type, int param = -1, TextView text = {}, TextView text2 = {},
                               unsigned flags = 0, int version = 0) {
        set(type, param, text, text2, flags, version);
    }

    bool operator==(const UxQuilletEditData&) const = default;

    /// Children, extras and the other bits stay. Here and in `setText` a back-quote, which would end the field in the
    /// file, becomes the full-width one.
    void set(CommandType type, int param, TextView text, TextView text2, unsigned flags, int version);
    void setText(TextView text);
    void setMessage(int param, TextView speaker, TextView displayForm, TextView text, unsigned flags, int version);
    /// Takes over another line's command and keeps the own kRowBits.
    void copyFrom(const UxQuilletEditData& other);
    /// Does nothing for no lines.
    void makeCommentGroup(std::vector<UxQuilletEditData> lines);

    bool has(unsigned bits) const { return (flagWord & bits) != 0; }
    void setBits(unsigned bits, bool on) { flagWord = on ? flagWord | bits : flagWord & ~bits; }
    bool suppressed() const { return has(kSuppressed); }
    int version() const { return number(kVersionBits); }
    int depth() const { return number(kDepthBits); }
    int mark() const { return number(kMarkBits); }
    void setVersion(int version) { setNumber(kVersionBits, version); }
    void setDepth(int depth) { setNumber(kDepthBits, depth); }
    void setMark(int mark) { setNumber(kMarkBits, mark); }

    /// Columns count from 1; any other number has no bit.
    static constexpr unsigned columnBit(int column) {
        return column >= 1 && column <= kStateColumnCount ? 1u << (column - 1) : 0;
    }
    void setColumnBit(int column, bool active, bool error, bool again);
    void copyColumnBitsTo(UxQuilletEditData& other) const;

    /// Reads one line of a staging file and returns how many of the following lines are its children. An empty or
    /// "/" line gives kNoCommand and changes nothing.
    int parse(TextView line, bool numericType = false);
    /// Appends the line and its children.
    void toText(FCString& out, bool numericType = false) const;
    /// Appends a form without what changes merely by showing a line.
    void toComparableText(FCString& out) const;
    /// False when a text holds a line break that the file has no way to write, or a lead byte without its second
    /// byte, which would take the separator behind it.
    bool isStorable() const;

private:
    int number(unsigned bits) const { return static_cast<int>((flagWord & bits) / (bits & -bits)); }
    void setNumber(unsigned bits, int value) {
        flagWord = (flagWord & ~bits) | (static_cast<unsigned>(value) * (bits & -bits) & bits);
    }
};

using LineList = std::vector<UxQuilletEditData>;

/// The text as a line can hold it: with full-width back-quotes.
FCString withoutBackQuotes(TextView text);

/// Appends the line that closes a staging text.
void appendTerminatorLine(FCString& out);
