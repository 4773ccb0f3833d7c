// The text type of every program: shared Shift-JIS bytes with a scan cursor.
#pragma once

#include <atomic>
#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class FCFile;
class FCString;

/// A text parameter that accepts every kind of string, and takes a null pointer as empty.
struct TextView : std::string_view {
    constexpr TextView() = default;
    constexpr TextView(const char* text) : std::string_view(text ? text : "") {}
    constexpr TextView(std::string_view text) : std::string_view(text) {}
    TextView(const std::string& text) : std::string_view(text) {}
    TextView(const FCString& text);
};

/// A literal, pointer, standard string or view.
template <class T>
concept PlainText = !std::derived_from<T, FCString> && std::convertible_to<const T&, TextView>;

/// The record that copies of a string share. `capacity` bytes of text follow it in the same allocation.
struct FCStringRep {
    std::atomic<int> refCount;
    int length;
    int capacity;
    int blockSize;

    char* buffer() { return reinterpret_cast<char*>(this + 1); }
};

/// Copies share their text and take the cursor along. A change is made in place when the text is unshared and fits;
/// otherwise it builds a new record, and the cursor returns to the first byte. Lengths and positions count bytes.
class FCString {
public:
    static constexpr int kDefaultBlockSize = 256;

    enum Origin { FromStart, FromCursor, FromEnd };
    enum FieldResult { NoField, Field, FieldBeforeEmpty };
    enum SplitFlag : unsigned { KeepEmpty = 1, RestToLast = 2 };
    enum SubstringFlag : unsigned { CountChars = 1, WholeChars = 2 };
    enum MapMode { HtmlEscape = -2, HtmlUnescape = -3 };
    enum LineFlag : unsigned {
        SkipSpaces = 0x1,
        SkipWideSpaces = 0x2,  ///< only together with SkipSpaces
        KeepEmptyLines = 0x10,
        ExplicitSet = 0x8000,  ///< the flags below count instead of those above
        ExplicitTab = 0x100,
        ExplicitSpace = 0x200,
        ExplicitWideSpace = 0x400,
        ExplicitKeepEmpty = 0x4000,
    };

    FCString() = default;
    /// An empty text that grows in steps of `blockSize`; choose a large one to build a long text.
    explicit FCString(int blockSize) { create(blockSize, {}); }
    FCString(char) = delete;
    FCString(const char* text) : FCString(TextView(text)) {}
    FCString(const std::string& text) : FCString(TextView(text)) {}
    FCString(std::string_view text) { create(kDefaultBlockSize, text); }
    FCString(const FCString& other) noexcept;
    FCString(FCString&& other) noexcept
        : rep_(std::exchange(other.rep_, nullptr)), cursor_(std::exchange(other.cursor_, 0)) {}
    /// Changes nothing, not even the cursor, when both already share one record.
    FCString& operator=(const FCString& other) noexcept;
    FCString& operator=(FCString&& other) noexcept;
    ~FCString() { release(); }

    [[nodiscard, gnu::format(gnu_printf, 1, 2)]] static FCString format(const char* format, ...);
    [[nodiscard, gnu::format(gnu_printf, 1, 0)]] static FCString formatList(const char* format, std::va_list arguments);

    void create(int blockSize, TextView text);
    [[gnu::format(gnu_printf, 2, 3)]] void create(const char* format, ...);
    FCString& createInt(int value);
    FCString& createDouble(double value);
    FCString& fromWide(const wchar_t* text);
    FCString& fromUtf8(TextView text);
    /// Lets go of the text; returns how many strings still share it.
    int release() noexcept;

    const char* c_str() const { return rep_ ? rep_->buffer() : kEmpty; }
    std::string_view view() const { return {c_str(), size()}; }
    operator std::string_view() const { return view(); }
    int length() const { return rep_ ? rep_->length : 0; }
    std::size_t size() const { return static_cast<std::size_t>(length()); }
    bool empty() const { return length() == 0; }
    int capacity() const { return rep_ ? rep_->capacity : kDefaultBlockSize; }
    int blockSize() const { return rep_ ? rep_->blockSize : kDefaultBlockSize; }
    /// The byte at `index`; NUL outside the text.
    char operator[](std::size_t index) const { return index < size() ? c_str()[index] : '\0'; }

    /// These three look at the whole text and ignore the cursor.
    bool contains(TextView wanted) const;
    bool startsWith(TextView prefix) const { return view().starts_with(prefix); }
    bool endsWith(TextView suffix) const;

    bool operator==(const FCString& other) const { return rep_ == other.rep_ || view() == other.view(); }
    template <PlainText T>
    bool operator==(const T& other) const {
        return view() == std::string_view(TextView(other));
    }
    /// The order of `lstrcmp`, as users see names sorted. Where order is of no interest, hashing is much quicker.
    std::strong_ordering operator<=>(const FCString& other) const;

    // Changing

    FCString& append(TextView text);
    /// Appends at most `count` bytes, never half a character.
    FCString& append(const char* text, int count);
    /// Appends a byte, or a double-byte character given as lead * 256 + trail.
    FCString& appendChar(int code);
    /// A `width` other than 0 pads in front (of the sign, too) or keeps only the last `width` characters.
    FCString& appendInt(int value, int radix = 10, int width = 0, char pad = ' ');
    FCString& appendUInt(unsigned value, int radix = 10, int width = 0, char pad = ' ');
    FCString& appendInt64(std::int64_t value, int radix = 10, int width = 0, char pad = ' ');
    FCString& appendNumber(unsigned value) { return appendUInt(value); }
    /// At most 14 decimals, with no exponent and no trailing zeros.
    FCString& appendDouble(double value);
    FCString& prepend(TextView text);
    FCString& operator+=(TextView text) { return append(text); }
    FCString& operator+=(char byte) { return appendChar(byte); }
    FCString& operator+=(double value) { return appendDouble(value); }
    template <std::integral T>
    FCString& operator+=(T value) {
        return appendInt64(static_cast<std::int64_t>(value));
    }
    void clear();
    /// Case concerns single-byte ASCII letters only.
    const char* toLower();
    const char* toUpper();
    /// Replaces every occurrence, left to right; returns their number.
    int replace(TextView find, TextView with);
    /// `mode` is a MapMode or a set of `LCMapString` flags.
    void mapString(int mode);

    // The cursor

    const char* cursor() const { return c_str() + cursor_; }
    int position() const { return cursor_; }
    bool atEnd() const { return cursor_ == length(); }
    /// The text from the cursor on.
    std::string_view rest() const { return {cursor(), static_cast<std::size_t>(length() - cursor_)}; }
    void rewind() { cursor_ = 0; }
    /// Throws OutOfBoundException for a target outside the text; the end is inside.
    const char* seek(int offset, int origin = FromStart);
    /// Moves by characters and returns the code reached, or 0 when the text ran out.
    int seekChar(int count, int origin = FromStart);
    /// False once the cursor is on the end.
    bool next();
    /// False once the cursor is on the first byte.
    bool prev();
    const char* nextChar();
    /// The character under the cursor, also from its trail byte. Single bytes are signed.
    int currentChar() const;
    /// The character that starts at the cursor; 0 on the end. Single bytes are unsigned.
    int charAtCursor() const { return charCodeAt(cursor()); }
    static int charCodeAt(const char* position);

    // Searches start at the cursor and move it onto the hit. A miss gives null and leaves the cursor on the end.

    const char* findChar(int code);
    const char* findLastChar(int code);
    const char* findCharOf(TextView set);
    const char* findLastCharOf(TextView set);
    const char* skipCharsOf(TextView set);
    /// Walks back over characters of the set as far as `limit`. A miss leaves the cursor on the first byte.
    const char* skipBackCharsOf(TextView set, const char* limit = nullptr);
    /// With delimiters, only a whole token matches.
    const char* findString(TextView text, TextView delimiters = {});
    /// As findString, after stepping over the occurrence at the cursor.
    const char* findNextString(TextView text, TextView delimiters = {});
    /// Copies the text up to `byte` or the end; true when the byte was found.
    bool copyUntilChar(FCString& out, char byte);

    // Fields, lines and parts

    /// Skips delimiters and takes the text up to the next one. Null, with `out` untouched, when nothing is left.
    const char* token(FCString& out, TextView delimiters, bool withDelimiter = false);
    /// Takes the text up to the next delimiter and steps over that. `delimiterOut` receives its code, 0 at the end.
    FieldResult nextField(FCString& out, TextView delimiters, bool keepEmpty, int* delimiterOut = nullptr);
    /// Fills up to `count` fields from the cursor and returns how many. `flags` are SplitFlags.
    int splitEx(FCString* fields, int count, TextView delimiters, unsigned flags, TextView skipSet = {});
    int split(FCString* fields, int count, TextView delimiters, bool restToLast, bool keepEmpty, TextView skipSet = {});
    /// `flags` are LineFlags. CR and LF each end a line, so with empty lines kept CR LF holds an empty one.
    FieldResult getLineEx(FCString& out, unsigned flags);
    /// The next line that is not empty.
    bool getLine(FCString& out, bool skipSpaces = false, bool skipWideSpaces = false);
    /// Takes `count` + 1 bytes or characters from `start`. Start -1 takes the last `count` + 1 bytes, or the last
    /// `count` characters. `out` is written only when a range results. `flags` are SubstringFlags.
    void substring(FCString& out, int start, int count, unsigned flags = 0) const;
    /// Copies the inclusive range; null stands for the first byte and for the end.
    void extract(FCString& out, const char* from, const char* to) const;
    /// Returns the position of the copied NUL, or null, copying nothing, when the text does not fit.
    char* copyTo(char* buffer, int bufferSize) const;

    // Numbers: decimal, or hexadecimal after "0x" and binary after "0b"; 0 when there is none

    int toInt(bool fromCursor = false) const;
    unsigned toUInt(bool fromCursor = false) const;
    std::int64_t toInt64(bool fromCursor = false) const;
    double toDouble(bool fromCursor = false) const;
    /// These two skip a prefix of two characters and leave the cursor after the digits.
    int hexValue(bool fromCursor = false);
    int binValue(bool fromCursor = false);
    bool startsWithDigit() const;
    /// Whether there are digits, and nothing else, up to the terminator or the end.
    bool isNumberUntil(char terminator) const;

    // Files

    /// The stored form is a 32-bit count, then that many bytes: the text and its NUL.
    bool save(FCFile& file) const;
    bool load(FCFile& file);
    static int peekSavedLength(FCFile& file);
    /// Writes the bare text. A key other than 0 scrambles what follows the first `plainLines` lines. Returns the bytes
    /// written, or -1 when the file is not open.
    int saveText(FCFile& file, std::uint32_t key = 0, int plainLines = 0) const;
    /// A `byteCount` of 0 reads the rest of the file.
    const char* loadText(FCFile& file, std::uint32_t byteCount = 0, std::uint32_t key = 0, int plainLines = 0);
    /// A failed save leaves the old file as it was.
    void saveFile(TextView path, std::uint32_t key = 0, int plainLines = 0) const;
    const char* loadFile(TextView path, std::uint32_t byteCount = 0) { return loadFileWithKey(path, byteCount, 0, 0); }
    const char* loadFileWithKey(TextView path, std::uint32_t byteCount, std::uint32_t key, int plainLines);
    /// `start` is a byte offset.
    void scramble(std::uint32_t key, int start, int byteCount);
    void unscramble(std::uint32_t key, int start, int byteCount);
    void unscrambleAll(std::uint32_t key) { unscramble(key, 0, length()); }

private:
    static constexpr char kEmpty[] = "";

    void rebuild(int blockSize, std::string_view head, std::string_view tail);
    bool ownsRecord() const { return rep_ && rep_->refCount.load(std::memory_order_acquire) == 1; }
    /// The text, made private to this string first.
    char* writableBuffer();
    const char* moveToHit(std::size_t hit);
    int readPrefixedDigits(bool fromCursor, int radix);

    FCStringRep* rep_ = nullptr;  ///< null: empty, with the default block size
    int cursor_ = 0;
};

inline TextView::TextView(const FCString& text) : std::string_view(text.view()) {}

inline FCString operator+(FCString left, const FCString& right) {
    left.append(right).rewind();
    return left;
}

template <PlainText T>
FCString operator+(FCString left, const T& right) {
    left.append(right).rewind();
    return left;
}

inline FCString operator+(FCString left, std::same_as<char> auto right) {
    left.appendChar(right).rewind();
    return left;
}

/// The last byte that is an ASCII letter, or 0.
char lastAsciiLetter(const FCString& text);

template <>
struct std::hash<FCString> {
    std::size_t operator()(const FCString& text) const noexcept { return std::hash<std::string_view>{}(text.view()); }
};
