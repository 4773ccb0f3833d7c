// Reads and writes the fields of a line's text. A record lists its fields once, for both directions:
//
//     static void fields(auto& io, auto& self, int version) {
//         io(self.layer, field::starred(self.image), field::nested(';', self.area));
//         if (version >= 1)
//             io(field::flags(field::bit(0x1, self.wait), field::bit(0x2, self.loop)));
//         io(field::rest(self.comment));
//     }
//
// `read` is then `readFields<Record>(line.text, line.version())`, and `write` stores `writeFields(*this, kVersion)`.
//
// A field can be an int, unsigned (a flag word, written signed), bool, enum, double or FCString; an array of fields;
// a record with a `fields(io, self)` of its own; or one of the forms in namespace `field`.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"

/// Thrown in place of writing a text that would shift the fields behind it. Its message is a hint for the author.
class FieldSeparatorException : public UnstorableValue {
public:
    FieldSeparatorException(TextView text, char separator);
};

template <class T>
concept FieldArray = decltype(std::span(std::declval<T&>()))::extent != std::dynamic_extent;

/// No text makes it fail. A field that the text lacks reads as 0 or empty, which is also what the game gets.
class FieldReader {
public:
    /// The text must outlive the reader.
    explicit FieldReader(TextView text, char separator = ',')
        : rest_(text), separator_(separator), atEnd_(text.empty()) {}

    template <class... Items>
    FieldReader& operator()(Items&&... items) {
        (read(items), ...);
        return *this;
    }

    bool atEnd() const { return atEnd_; }
    std::string_view next();
    std::string_view takeRest();

private:
    template <class T>
    void read(T& item) {
        if constexpr (std::is_same_v<T, FCString>)
            item = next();
        else if constexpr (std::is_floating_point_v<T>)
            item = static_cast<T>(parseDouble(next()));
        else if constexpr (std::is_same_v<T, unsigned>)
            item = parseUInt(next());
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            item = static_cast<T>(parseInt(next()));
        else if constexpr (FieldArray<T>)
            std::for_each(std::begin(item), std::end(item), [this](auto& element) { read(element); });
        else if constexpr (requires { item.readFrom(*this); })
            item.readFrom(*this);
        else
            T::fields(*this, item);
    }

    std::string_view rest_;
    char separator_;
    bool atEnd_;
};

class FieldWriter {
public:
    explicit FieldWriter(char separator = ',') : separator_(separator) {}

    template <class... Items>
    FieldWriter& operator()(const Items&... items) {
        (write(items), ...);
        return *this;
    }

    /// Throws FieldSeparatorException when the text holds the separator.
    void add(TextView text);
    void addRest(TextView text) { startField() += text; }
    const FCString& text() const { return text_; }

private:
    template <class T>
    void write(const T& item) {
        if constexpr (std::is_convertible_v<const T&, TextView>)
            add(item);
        else if constexpr (std::is_floating_point_v<T>)
            startField().appendDouble(item);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            startField().appendInt(static_cast<int>(item));
        else if constexpr (FieldArray<const T>)
            std::for_each(std::begin(item), std::end(item), [this](const auto& element) { write(element); });
        else if constexpr (requires { item.writeTo(*this); })
            item.writeTo(*this);
        else
            T::fields(*this, item);
    }

    FCString& startField();

    FCString text_;
    char separator_;
    bool started_ = false;
};

/// `layout` (a version, for example) is handed on to `Record::fields`.
template <class Record, char separator = ',', class... Layout>
Record readFields(TextView text, Layout... layout) {
    Record record;
    FieldReader reader(text, separator);
    Record::fields(reader, record, layout...);
    return record;
}

template <char separator = ',', class Record, class... Layout>
FCString writeFields(const Record& record, Layout... layout) {
    FieldWriter writer(separator);
    Record::fields(writer, record, layout...);
    return writer.text();
}

/// The forms refer to their arguments, so they are made inside the call of the reader or writer. A record can add
/// its own: any type with `readFrom(FieldReader&)` and `writeTo(FieldWriter&)`.
namespace field {

constexpr char kNone[] = "*";

template <class Text>
struct TextForm {
    Text& text;
    bool takesRest;
    bool starred;

    void readFrom(FieldReader& in) const {
        const std::string_view stored = takesRest ? in.takeRest() : in.next();
        text = starred && stored == kNone ? std::string_view() : stored;
    }
    void writeTo(FieldWriter& out) const {
        const TextView stored = starred && text.empty() ? TextView(kNone) : TextView(text);
        takesRest ? out.addRest(stored) : out.add(stored);
    }
};

/// The last field, with any separators in it.
template <class Text>
TextForm<Text> rest(Text& text) {
    return {text, true, false};
}

/// A text that is stored as "*" when empty.
template <class Text>
TextForm<Text> starred(Text& text) {
    return {text, false, true};
}

template <class Text>
TextForm<Text> starredRest(Text& text) {
    return {text, true, true};
}

/// `fixed("0")`: a field that is always written so, and never read.
struct fixed {
    const char* stored;

    void readFrom(FieldReader& in) const { in.next(); }
    void writeTo(FieldWriter& out) const { out.addRest(stored); }
};

/// `unsignedWord(word)`: a flag word that is written without a sign.
template <class Word>
struct unsignedWord {
    Word& word;

    explicit unsignedWord(Word& word) : word(word) {}
    void readFrom(FieldReader& in) const { word = parseUInt(in.next()); }
    void writeTo(FieldWriter& out) const { out.add(FCString().appendUInt(word)); }
};

/// `choice(mode, Mode::Last)`: an enum or index. What lies outside reads as 0, so it is safe to look up in a table.
template <class Value>
struct choice {
    Value& value;
    int last;

    choice(Value& value, std::remove_const_t<Value> last) : value(value), last(static_cast<int>(last)) {}
    void readFrom(FieldReader& in) const {
        const int stored = parseInt(in.next());
        value = static_cast<Value>(stored >= 0 && stored <= last ? stored : 0);
    }
    void writeTo(FieldWriter& out) const { out(value); }
};

/// `optional(item)`: keeps its value where the text ends before it.
template <class Item>
struct optional {
    Item& item;

    explicit optional(Item& item) : item(item) {}
    void readFrom(FieldReader& in) const {
        if (!in.atEnd())
            in(item);
    }
    void writeTo(FieldWriter& out) const { out(item); }
};

template <class... Items>
struct NestedForm {
    char separator;
    std::tuple<Items&...> items;

    void readFrom(FieldReader& in) const { std::apply(FieldReader(in.next(), separator), items); }
    void writeTo(FieldWriter& out) const {
        FieldWriter inner(separator);
        out.add(std::apply(inner, items).text());
    }
};

/// One field that holds fields of its own.
template <class... Items>
auto nested(char separator, Items&&... items) {
    return NestedForm<std::remove_reference_t<Items>...>{separator, {items...}};
}

template <class Vector>
struct ListForm {
    Vector& items;
    bool withCount;
    int limit;

    void readFrom(FieldReader& in) const {
        const int count = withCount ? std::min(parseInt(in.next()), limit) : limit;
        items.clear();
        for (int i = 0; i < count && !in.atEnd(); ++i)
            in(items.emplace_back());
    }
    void writeTo(FieldWriter& out) const {
        if (withCount)
            out(items.size());
        for (const auto& item : items)
            out(item);
    }
};

/// A vector that takes the remaining fields.
template <class Vector>
ListForm<Vector> list(Vector& items, int limit = std::numeric_limits<int>::max()) {
    return {items, false, limit};
}

/// A count and that many items. Whatever the count claims, no more are read than the text holds.
template <class Vector>
ListForm<Vector> counted(Vector& items, int limit = std::numeric_limits<int>::max()) {
    return {items, true, limit};
}

/// The number kept in the bits of `mask`, and the bits that keep `value` there.
constexpr unsigned valueInBits(unsigned word, unsigned mask) {
    return (word & mask) / (mask & -mask);
}
constexpr unsigned bitsOfValue(unsigned value, unsigned mask) {
    return value * (mask & -mask) & mask;
}

/// `bit(mask, value)`: a bool, or a number or enum kept in the bits of `mask`.
template <class Value>
struct bit {
    unsigned mask;
    Value& value;

    bit(unsigned mask, Value& value) : mask(mask), value(value) {}
    void unpack(unsigned word) const { value = static_cast<Value>(valueInBits(word, mask)); }
    unsigned packed() const { return bitsOfValue(static_cast<unsigned>(value), mask); }
};

/// `flags(bit(...), ...)`: a flag word. `unpack` and `packed` serve one that is no field, such as a line's `flags`.
template <class... Bits>
struct flags {
    std::tuple<Bits...> bits;

    explicit flags(Bits... bits) : bits(bits...) {}
    void unpack(unsigned word) const {
        std::apply([word](const Bits&... each) { (each.unpack(word), ...); }, bits);
    }
    unsigned packed() const {
        return std::apply([](const Bits&... each) { return (each.packed() | ...); }, bits);
    }
    void readFrom(FieldReader& in) const { unpack(parseUInt(in.next())); }
    void writeTo(FieldWriter& out) const { out(packed()); }
};

}  // namespace field
