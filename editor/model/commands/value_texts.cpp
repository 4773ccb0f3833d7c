/*
 * Converts between what authors type and the integers that lines store: registers, times, colours,
 * simple sums and numbers in file names. The parsers accept whatever they are given and fall back
 * to 0 or wrap round, while separate checks tell whether a text is read as it was meant. Register
 * kinds share one int by ranges, which typedId adds to and splitIdBase takes apart. Sums and
 * products are formed in 64 bits and narrowed in one place.
 */
#include "editor/model/commands/value_texts.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>

#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kSecond = 1000;
constexpr int kMinute = 60 * kSecond;
constexpr int kHexRadix = 16;
constexpr int kColourDigits = 6;

/// Typed numbers can be of any size, so sums wrap instead of overflowing.
int wrapped(std::int64_t value) {
    return static_cast<int>(value);
}

// 62003 ms gives 1, 2 and 3: 62003 / 60000, then 2003 / 1000, then the remainder. The parts are
// not padded, and for a negative time each part that is not 0 has its own minus sign.
FCString timeParts(int milliseconds, const char* afterMinutes, const char* afterSeconds) {
    return concatenate(milliseconds / kMinute, afterMinutes, milliseconds % kMinute / kSecond, afterSeconds,
                       milliseconds % kSecond);
}

// Its own inverse for the three colour bytes, so it serves both directions. The top byte is
// dropped.
std::uint32_t swapRedAndBlue(std::uint32_t colour) {
    return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
}

// Both operands come from ints, so no result can overflow 64 bits, not even the lowest int divided
// by -1. The caller must rule out a right side of 0.
std::int64_t apply(char operation, std::int64_t left, std::int64_t right) {
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        default: return left / right;
    }
}

/// The kind that an identifier text names by its letter, and the number after the letter.
struct TypedId {
    IdBase base;
    std::int64_t number;
};

// Leading blanks are skipped and the letter may be of either case. Without a letter the text must
// begin with a digit.
TypedId typedId(TextView text) {
    const std::string_view id = sjis::trimLeft(text);
    const int first = sjis::charCode(id);
    if (first == 'R' || first == 'r')
        return {kRegisterBase, parseInt(id.substr(1))};
    if (first == 'S' || first == 's')
        return {kSystemRegisterBase, parseInt(id.substr(1))};
    return {kPlainNumberBase, first >= '0' && first <= '9' ? parseInt(id) : 0};
}

}  // namespace

SplitId splitIdBase(int id) {
    // The higher range is tested first, since a system register also lies above kRegisterBase.
    // 200000012 gives S and 12; a negative id stays a plain number.
    const IdBase base = id >= kSystemRegisterBase ? kSystemRegisterBase
                        : id >= kRegisterBase     ? kRegisterBase
                                                  : kPlainNumberBase;
    return {base, id - base};
}

int parseIdText(TextView text) {
    const auto [base, number] = typedId(text);
    return wrapped(base + number);
}

bool namesItsRegister(TextView text) {
    const auto [base, number] = typedId(text);
    const std::int64_t id = base + number;
    // The number after the letter, and nothing else: "R12x" reads as R12, and "-5" as 0.
    const std::string_view digits = sjis::trimLeft(text).substr(base == kPlainNumberBase ? 0 : 1);
    // The 64-bit parse must agree with the number already read, which excludes digits that did not
    // survive as an int. Splitting the sum again shows whether it slipped into the next letter's
    // range.
    return isWholeInt(digits) && parseInt64(digits) == number && number >= 0 && id <= std::numeric_limits<int>::max() &&
           (base == kPlainNumberBase || splitIdBase(static_cast<int>(id)).base == base);
}

FCString idText(int id) {
    const auto [base, rest] = splitIdBase(id);
    return concatenate(base == kSystemRegisterBase ? "S" : base == kRegisterBase ? "R" : "", rest);
}

int parseTimeText(TextView text) {
    const Fields parts(text, "'");
    // Without a "'" the number is taken as milliseconds, not minutes: "90" is 90, but "1'30" is
    // 60000 + 30000 = 90000.
    if (parts.count() <= 1)
        return parts.toInt(0);
    return wrapped(std::int64_t{kMinute} * parts.toInt(0) + std::int64_t{kSecond} * parts.toInt(1) + parts.toInt(2));
}

bool isTimeText(TextView text) {
    constexpr int kMostParts = 3;
    if (text.empty())
        return true;
    const Fields parts(text, "'");
    if (parts.count() > kMostParts ||
        !std::ranges::all_of(std::views::iota(0, parts.count()), [&](int index) { return isWholeInt(parts[index]); }))
        return false;
    if (parts.count() <= 1)
        return true;
    // The same sum as in parseTimeText, but checked before it is narrowed. 35791'23'648 makes
    // 2147483648, one more than an int holds. Keep the two formulas alike.
    const std::int64_t sum =
        std::int64_t{kMinute} * parts.toInt(0) + std::int64_t{kSecond} * parts.toInt(1) + parts.toInt(2);
    return sum >= std::numeric_limits<int>::min() && sum <= std::numeric_limits<int>::max();
}

FCString timeFieldText(int milliseconds) {
    return timeParts(milliseconds, "'", "'");
}

FCString timeText(int milliseconds) {
    return timeParts(milliseconds, "分", "秒");
}

int parseHex(TextView text) {
    return parseInt(FCString("0x") + text);
}

FCString hexText(int value) {
    // The cast to unsigned makes a negative value appear as its bit pattern instead of with a
    // minus sign.
    return FCString().appendUInt(static_cast<unsigned>(value), kHexRadix, kColourDigits, '0');
}

bool isColourText(TextView text) {
    const auto isHexDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    return !text.empty() && text.size() <= kColourDigits && std::ranges::all_of(text, isHexDigit);
}

std::optional<FCString> colourTextAfter(TextView summary, TextView label) {
    // The last label counts, so the same words earlier in the summary, for instance in a name, do
    // not mislead the search.
    const std::size_t at = summary.rfind(label);
    if (at == TextView::npos)
        return std::nullopt;
    const std::string_view rest = summary.substr(at + label.size());
    const std::string_view typed = rest.substr(0, rest.find(','));
    // An empty colour is a valid answer and comes back as an empty text; nullopt means that the
    // label is absent or that what follows is no colour.
    if (!typed.empty() && !isColourText(typed))
        return std::nullopt;
    return FCString(typed);
}

FCString colorToHexText(std::uint32_t colour) {
    // A COLORREF has red in its lowest byte: pure red is 0x0000FF there and becomes FF0000 here.
    return hexText(static_cast<int>(swapRedAndBlue(colour)));
}

std::uint32_t hexTextToColor(TextView text) {
    return swapRedAndBlue(static_cast<std::uint32_t>(parseHex(text)));
}

const char* accelName(int kind) {
    static constexpr const char* kNames[] = {"加速:なし", "加速:x^2", "加速:SQR(x)", "加速:log(x)"};
    return kind >= 0 && kind < std::ssize(kNames) ? kNames[kind] : "";
}

const char* wideAccelName(int kind) {
    static constexpr const char* kNames[] = {"加速：なし", "加速：x^2", "加速：SQR(x)", "加速：log(x)"};
    return kind >= 0 && kind < std::ssize(kNames) ? kNames[kind] : "";
}

FCString numberedPath(TextView pattern, int number, int width, char pad) {
    FCString text = pattern;
    // A negative width counts as 0.
    text.replace("*", FCString().appendInt(number, 10, std::max(width, 0), pad));
    return text;
}

int evaluateExpression(TextView text) {
    constexpr char kOperators[] = "+-*/";
    // The first number is read with its sign. In "-5+3" the search for operators then starts
    // behind the minus, so the result is -2.
    int value = parseInt(text);
    // The sign of the first number is no operator.
    std::size_t position = sjis::findFirstNotOf(text, " \t");
    if (position != sjis::npos && (text[position] == '-' || text[position] == '+'))
        ++position;
    while (position != sjis::npos && (position = sjis::findFirstOf(text, kOperators, position)) != sjis::npos) {
        const char operation = text[position];
        // A run of operators counts as its first one: "5--3" is 5 - 3 = 2. With nothing behind the
        // operator the operand is 0, so "5*" gives 0, while "5/" stops and keeps 5.
        position = sjis::findFirstNotOf(text, kOperators, position);
        const int operand = position == sjis::npos ? 0 : parseInt(text.substr(position));
        if (operation == '/' && operand == 0)
            break;
        // Each result is narrowed before the next step, which keeps the operands of apply() within
        // an int. There is no precedence: "2+3*4" is 5 * 4 = 20.
        value = wrapped(apply(operation, value, operand));
    }
    return value;
}

std::optional<int> fileNumber(TextView path, TextView extension) {
    const FCPathName file(path);
    if (!extension.empty() && !file.isExtension(extension))
        return std::nullopt;
    return parseInt(file.getFileName());
}
