// Numbers to text and back.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/text/string.h"

namespace {

constexpr int kMaxRadix = 36;
constexpr int kMaxDecimals = 14;
constexpr std::size_t kPrefixSize = 2;
/// Holds any double written without an exponent.
constexpr std::size_t kDoubleTextSize = 400;

/// kMaxRadix for what is a digit in no radix.
int digitValue(char byte) {
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'z')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'Z')
        return byte - 'A' + 10;
    return kMaxRadix;
}

/// Removes a radix prefix that a digit follows, and returns the radix.
int takeRadix(std::string_view& text) {
    if (text.size() <= kPrefixSize || text[0] != '0')
        return 10;
    const int radix = text[1] == 'x' ? 16 : text[1] == 'b' ? 2 : 0;
    if (digitValue(text[kPrefixSize]) >= radix)
        return 10;
    text.remove_prefix(kPrefixSize);
    return radix;
}

/// Removes the leading digits and returns their value modulo 2^32, so that 0xFFFFFFFF reads as -1.
int takeWrappingDigits(std::string_view& text, int radix) {
    std::uint32_t value = 0;
    for (; !text.empty() && digitValue(text[0]) < radix; text.remove_prefix(1))
        value = value * radix + digitValue(text[0]);
    return static_cast<int>(value);
}

/// Reads blanks, a sign and digits, stopping at the limits of T. An unsigned T takes a negative number modulo 2^n.
template <class T>
T readSaturating(std::string_view text, int radix) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::make_unsigned_t<T> magnitude = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), magnitude, radix);
    if (parsed.ec == std::errc::result_out_of_range || std::cmp_greater(magnitude, std::numeric_limits<T>::max()))
        return negative && std::is_signed_v<T> ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

/// Whether the digits, in that radix, are all there is and fit in 32 bits, as `takeWrappingDigits` reads them.
bool areWrappingDigits(std::string_view digits, int radix) {
    std::uint64_t value = 0;
    for (const char digit : digits) {
        value = value * radix + digitValue(digit);
        if (digitValue(digit) >= radix || value > std::numeric_limits<std::uint32_t>::max())
            return false;
    }
    return !digits.empty();
}

/// The shortest text that reads back as the value, so that 100.1 stays 100.1; rounded when that is too long.
std::string_view writeDouble(char (&buffer)[kDoubleTextSize], double value) {
    std::string_view text(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr);
    const std::size_t point = text.find('.');
    if (point != text.npos && text.size() - point - 1 > kMaxDecimals) {
        text = {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, kMaxDecimals).ptr};
        text = text.substr(0, text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.remove_suffix(1);
    }
    return text == "-0" ? "0" : text;
}

}  // namespace

int parseInt(TextView text) {
    const int radix = takeRadix(text);
    return radix == 10 ? readSaturating<int>(text, radix) : takeWrappingDigits(text, radix);
}

bool isWholeInt(TextView whole) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = whole.find_first_not_of(kBlanks);
    if (first == whole.npos)
        return false;
    std::string_view text = whole.substr(first, whole.find_last_not_of(kBlanks) + 1 - first);
    const int radix = takeRadix(text);
    if (radix != 10)
        return areWrappingDigits(text, radix);
    // A plus sign is read, and std::from_chars takes none.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

unsigned parseUInt(TextView text) {
    const int radix = takeRadix(text);
    return readSaturating<unsigned>(text, radix);
}

std::int64_t parseInt64(TextView text) {
    const int radix = takeRadix(text);
    return readSaturating<std::int64_t>(text, radix);
}

int saturatedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double parseDouble(TextView text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

FCString& FCString::createInt(int value) {
    create(kDefaultBlockSize, {});
    return appendInt(value);
}

FCString& FCString::createDouble(double value) {
    create(kDefaultBlockSize, {});
    return appendDouble(value);
}

FCString& FCString::appendInt(int value, int radix, int width, char pad) {
    return appendInt64(value, radix, width, pad);
}

FCString& FCString::appendUInt(unsigned value, int radix, int width, char pad) {
    return appendInt64(value, radix, width, pad);
}

FCString& FCString::appendInt64(std::int64_t value, int radix, int width, char pad) {
    char buffer[std::numeric_limits<std::uint64_t>::digits + 1];
    const char* end = std::to_chars(buffer, std::end(buffer), value, std::clamp(radix, 2, kMaxRadix)).ptr;
    const int written = static_cast<int>(end - buffer);
    if (width > written)
        append(std::string(width - written, pad));
    return append(std::string_view(width > 0 && width < written ? end - width : buffer, end));
}

FCString& FCString::appendDouble(double value) {
    char buffer[kDoubleTextSize];
    return append(writeDouble(buffer, value));
}

int FCString::toInt(bool fromCursor) const {
    return parseInt(fromCursor ? rest() : view());
}

unsigned FCString::toUInt(bool fromCursor) const {
    return parseUInt(fromCursor ? rest() : view());
}

std::int64_t FCString::toInt64(bool fromCursor) const {
    return parseInt64(fromCursor ? rest() : view());
}

double FCString::toDouble(bool fromCursor) const {
    return parseDouble(fromCursor ? rest() : view());
}

int FCString::readPrefixedDigits(bool fromCursor, int radix) {
    seekChar(kPrefixSize, fromCursor ? FromCursor : FromStart);
    std::string_view digits = rest();
    const int value = takeWrappingDigits(digits, radix);
    cursor_ = length() - static_cast<int>(digits.size());
    return value;
}

int FCString::hexValue(bool fromCursor) {
    return readPrefixedDigits(fromCursor, 16);
}

int FCString::binValue(bool fromCursor) {
    return readPrefixedDigits(fromCursor, 2);
}

bool FCString::startsWithDigit() const {
    return digitValue(*c_str()) < 10;
}

bool FCString::isNumberUntil(char terminator) const {
    const std::string_view number = view().substr(0, sjis::findChar(view(), terminator));
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char byte) { return digitValue(byte) < 10; });
}
