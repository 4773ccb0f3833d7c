/*
 * Checks the string class from its storage up: growth and sharing of the buffer, formatting and
 * mapping, the cursor with the searches and splits that use it, and numbers read and written. Most
 * tests run a table of inputs through one method and compare the text, the cursor or both.
 * Positions are byte offsets, so a Shift-JIS character moves them by two. The last tests cover the
 * field helpers built on the same strings.
 */
#include "lib/core/text/string.h"

#include <gtest/gtest.h>

#include <climits>

#include "lib/core/system/diagnostic.h"
#include "lib/core/text/encoding.h"
#include "lib/core/text/fields.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

// The brackets keep an empty field, "<>", apart from a field that was not counted.
FCString joined(const FCString* fields, int count) {
    FCString text;
    for (int index = 0; index < count; ++index)
        text += "<" + fields[index] + ">";
    return text;
}

TEST(String, GrowsByItsBlockSize) {
    FCString text(10);
    EXPECT_EQ(text.blockSize(), 16);
    // Fifteen characters and the NUL would just fill 16 bytes, but create leaves a block to spare.
    // The next 16 characters make 31 plus the NUL, exactly 32, so buffer and cursor stay; one more
    // moves the text to 48 bytes and the cursor to 0.
    text.create(16, "123456789012345");
    EXPECT_EQ(text.capacity(), 32);

    const char* buffer = text.c_str();
    text.seek(3);
    text += "1234567890123456";
    EXPECT_EQ(text.c_str(), buffer);
    EXPECT_EQ(text.position(), 3);

    text += 'x';
    EXPECT_EQ(text.capacity(), 48);
    EXPECT_EQ(text.position(), 0);
}

TEST(String, ChangesLeaveCopiesAlone) {
    const struct {
        void (*change)(FCString&);
        const char* result;
    } cases[] = {
        {[](FCString& text) { text += "!"; }, "アbC!"},
        {[](FCString& text) { text.prepend("!"); }, "!アbC"},
        {[](FCString& text) { text.toLower(); }, "アbc"},
        {[](FCString& text) { text.toUpper(); }, "アBC"},
        {[](FCString& text) { text.replace("b", nullptr); }, "アC"},
        {[](FCString& text) { text.clear(); }, ""},
    };
    FCString original = "アbC";
    original.seek(2);
    for (const auto& c : cases) {
        FCString copy = original;
        // Equal cursor pointers mean that the copy shares the original's buffer, so each change
        // below must first give the copy a buffer of its own.
        EXPECT_EQ(copy.cursor(), original.cursor());
        c.change(copy);
        EXPECT_EQ(copy, c.result);
        EXPECT_EQ(copy.position(), 0);
        EXPECT_EQ(original, "アbC");
    }
}

TEST(String, TakesTextFromItsOwnBuffer) {
    FCString text(16);
    text += "0123456789";
    // From here on each source lies in the buffer being rewritten, so the text has to be taken
    // before that buffer is changed or let go.
    text += text;
    text.create(16, text.c_str() + 2);
    text.create("%s|", text.c_str());
    EXPECT_EQ(text, "234567890123456789|");
    text.token(text, "7");
    EXPECT_EQ(text, "23456");
}

TEST(String, AppendsNoHalfCharacter) {
    EXPECT_EQ(FCString().append("a表b", 2), "a");
    // The last byte of る could also lead a character, so whether the cut is clean cannot be told
    // from that byte alone.
    EXPECT_EQ(FCString().append("aるb", 3), "aる");
    EXPECT_EQ(FCString().append("a表b", 99), "a表b");
}

TEST(String, FormatsTextsOfAnyLength) {
    for (const int width : {255, 256, 5000})
        EXPECT_EQ(FCString::format("%*s", width, "表"), std::string(width - 2, ' ') + "表");
    EXPECT_EQ(FCString::format("表%1.2f", 0.5), "表0.50");
}

TEST(String, OrdersAsTheLocaleDoes) {
    EXPECT_LT(FCString("a"), FCString("B"));
    EXPECT_NE(FCString("a"), FCString("A"));
}

TEST(String, ReplacesAndMaps) {
    FCString text = "aaa表\\";
    // The search goes on behind the inserted "a", so the "aa" this leaves is not replaced again.
    EXPECT_EQ(text.replace("aa", "a"), 1);
    EXPECT_EQ(text.replace("\\", "\\\\"), 1);
    EXPECT_EQ(text.replace("", "x"), 0);
    EXPECT_EQ(text, "aa表\\\\");

    text = "<a&lt;\">";
    text.mapString(FCString::HtmlEscape);
    EXPECT_EQ(text, "&lt;a&amp;lt;&quot;&gt;");
    // Unescaping is a single pass: "&amp;lt;" becomes "&lt;" and is not read once more as "<".
    text.mapString(FCString::HtmlUnescape);
    EXPECT_EQ(text, "<a&lt;\">");

    text = "1ｱ";
    text.mapString(LCMAP_FULLWIDTH);
    EXPECT_EQ(text, "１ア");
}

TEST(String, ConvertsFromUtf8) {
    EXPECT_EQ(FCString().fromUtf8("a\xE8\xA1\xA8"), "a表");
    EXPECT_EQ(FCString("old").fromUtf8(""), "");
    // The 4 counts UTF-8 bytes: three for 表 and one for x.
    EXPECT_EQ(utf8ToAnsi("\xE8\xA1\xA8xyz", 4), "表x");
}

TEST(StringCursor, SeeksOnlyInsideTheText) {
    FCString text = "るA";
    EXPECT_STREQ(text.seek(0, FCString::FromEnd), "");
    EXPECT_THROW(text.seek(1, FCString::FromEnd), OutOfBoundException);
    EXPECT_THROW(text.seek(-4, FCString::FromCursor), OutOfBoundException);
    EXPECT_THROW(text.seek(0, 3), OutOfBoundException);
    // The cursor is still at the end, so the three refused seeks did not move it.
    EXPECT_TRUE(text.atEnd());

    EXPECT_EQ(text.seekChar(-2, FCString::FromEnd), 0x82E9);
    // Unlike seek, seekChar counts characters and answers 0 instead of throwing when it would
    // leave the text.
    EXPECT_EQ(text.seekChar(-3, FCString::FromEnd), 0);
    EXPECT_EQ(text.seekChar(2), 0);
    EXPECT_EQ(text.seekChar(1), 'A');
    EXPECT_EQ(text.currentChar(), 'A');
    // Offset 1 is the second byte of る, yet the whole character is read.
    text.seek(1);
    EXPECT_EQ(text.currentChar(), 0x82E9);
}

TEST(StringCursor, SearchesMoveOntoTheHitOrTheEnd) {
    FCString text = "cat category cat  ";
    EXPECT_STREQ(text.findNextString("cat"), "category cat  ");
    EXPECT_STREQ(text.findString("cat", " "), "cat  ");
    EXPECT_EQ(text.findChar('x'), nullptr);
    EXPECT_TRUE(text.atEnd());
    EXPECT_STREQ(text.skipBackCharsOf(" "), "t  ");
    // Walking back over "cat" from offset 15 would stop at the space at 12, but the second
    // argument bounds the walk at 14. Nothing is found, and the cursor goes to the start.
    EXPECT_EQ(text.skipBackCharsOf("cat", text.cursor() - 1), nullptr);
    EXPECT_EQ(text.position(), 0);
}

TEST(StringCursor, TakesTokensAndFields) {
    FCString text = "  abc,def", out;
    EXPECT_EQ(text.token(out, " ,"), text.c_str() + 2);
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(text.rest(), ",def");
    text.rewind();
    text.token(out, " ,", true);
    EXPECT_EQ(out, "abc,");

    text = "a,b、";
    int delimiter = 0;
    EXPECT_EQ(text.nextField(out, ",、", true), FCString::Field);
    // The delimiter 、 ends the text, so "b" is reported as the field before an empty one. The
    // failing calls that follow leave out as it was.
    EXPECT_EQ(text.nextField(out, ",、", true, &delimiter), FCString::FieldBeforeEmpty);
    EXPECT_EQ(delimiter, 0x8141);
    EXPECT_EQ(text.nextField(out, ",、", true), FCString::NoField);
    EXPECT_EQ(text.token(out, ","), nullptr);
    EXPECT_EQ(out, "b");
}

TEST(StringCursor, Splits) {
    constexpr unsigned kKeep = FCString::KeepEmpty, kRest = FCString::RestToLast;
    // Without KeepEmpty, empty fields vanish; with it, a delimiter at the end adds one. Fields
    // beyond the room are dropped unless RestToLast puts the remainder, delimiters included, into
    // the last. An empty text gives no field even with KeepEmpty.
    const struct {
        const char* text;
        int room;
        unsigned flags;
        const char* fields;
    } cases[] = {
        {"チ``～", 5, kKeep, "<チ><><～>"},
        {"チ``～`", 5, 0, "<チ><～>"},
        {"a`b`", 5, kKeep, "<a><b><>"},
        {"a`b`", 2, kKeep, "<a><b>"},
        {"a` b`c`d", 2, kKeep | kRest, "<a><b`c`d>"},
        {"a", 2, kKeep | kRest, "<a><>"},
        {"a", 3, kKeep | kRest, "<a>"},
        {"", 2, kKeep, ""},
    };
    for (const auto& c : cases) {
        FCString fields[5] = {"old", "old", "old", "old", "old"};
        EXPECT_EQ(joined(fields, FCString(c.text).splitEx(fields, c.room, "`", c.flags, " ")), c.fields) << c.text;
    }
}

TEST(StringCursor, ReadsLines) {
    // The text starts with a tab and a wide space, so SkipWideSpaces alone stops at the tab and
    // SkipSpaces alone at the wide space. When empty lines are kept, CR LF yields one between its
    // two characters. Under ExplicitSet the ordinary KeepEmptyLines has no effect;
    // ExplicitKeepEmpty is needed.
    const struct {
        unsigned flags;
        const char* lines;
    } cases[] = {
        {0, "<\t　x>< y>"},
        {FCString::SkipWideSpaces, "<\t　x>< y>"},
        {FCString::SkipSpaces, "<　x><y>"},
        {FCString::SkipSpaces | FCString::SkipWideSpaces, "<x><y>"},
        {FCString::KeepEmptyLines, "<\t　x><>< y>"},
        {FCString::ExplicitSet | FCString::ExplicitTab | FCString::KeepEmptyLines, "<　x>< y>"},
        {FCString::ExplicitSet | FCString::ExplicitSpace | FCString::ExplicitKeepEmpty, "<\t　x><><y>"},
    };
    for (const auto& c : cases) {
        FCString text = "\t　x\r\n y", line, lines;
        while (text.getLineEx(line, c.flags))
            lines += joined(&line, 1);
        EXPECT_EQ(lines, c.lines) << c.flags;
    }
}

TEST(StringCursor, TakesSubstrings) {
    constexpr unsigned kChars = FCString::CountChars, kWhole = FCString::WholeChars;
    // A start of -1 takes the last characters, and asking for too many gives what there is.
    // Without flags, 2 from 1 gives the three bytes of "表b", so the count is in characters. With
    // WholeChars, offset 2 is the second byte of 表 and the part begins one byte earlier. A refused
    // range leaves "old".
    const struct {
        int start, count;
        unsigned flags;
        const char* part;
    } cases[] = {
        {0, 2, kChars, "a表b"}, {-1, 2, kChars, "チc"}, {3, 99, kChars, "チc"}, {5, 0, kChars, "old"},
        {1, 2, 0, "表b"},       {-1, 2, 0, "チc"},      {-1, 1, kWhole, "c"},   {2, 2, kWhole, "表b"},
        {1, 0, kWhole, "old"},  {7, 1, 0, "old"},       {-2, 1, 0, "old"},      {-1, INT_MAX, 0, "a表bチc"},
    };
    for (const auto& c : cases) {
        FCString out = "old";
        FCString("a表bチc").substring(out, c.start, c.count, c.flags);
        EXPECT_EQ(out, c.part) << c.start << ' ' << c.count << ' ' << c.flags;
    }
}

TEST(StringCursor, ExtractsOrReportsARange) {
    ScriptedBoxes boxes;
    FCString text = "ab表c", out;
    // The bounds may come in either order, and a null second bound stands for the end of the text.
    // Offset 6 lies beyond the NUL at 5, so the last call reports a box and leaves out alone.
    text.extract(out, text.c_str() + 2, text.c_str());
    EXPECT_EQ(out, "ab");
    text.extract(out, text.c_str() + 2, nullptr);
    EXPECT_EQ(out, "表c");
    text.extract(out, nullptr, text.c_str() + 6);
    EXPECT_EQ(out, "表c");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "FCString class");
}

TEST(StringNumbers, AreReadLeniently) {
    // A leading zero does not mean octal, and reading stops at the first character that is no
    // digit: "0b1012" is binary 101, or 5. Decimal numbers too large for int stop at its limit,
    // while 0xFFFFFFFF keeps its bits and gives -1.
    const struct {
        const char* text;
        int asInt;
        unsigned asUnsigned;
        std::int64_t asInt64;
    } cases[] = {
        {"", 0, 0, 0},
        {" +12abc", 12, 12, 12},
        {"010", 10, 10, 10},
        {"-1", -1, UINT_MAX, -1},
        {"0x1Fg", 31, 31, 31},
        {"0b1012", 5, 5, 5},
        {"0xg", 0, 0, 0},
        {"0xFFFFFFFF", -1, UINT_MAX, UINT_MAX},
        {"5000000000", INT_MAX, UINT_MAX, 5000000000},
        {"-99999999999999999999", INT_MIN, UINT_MAX, INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FCString(c.text).toInt(), c.asInt);
        EXPECT_EQ(FCString(c.text).toUInt(), c.asUnsigned);
        EXPECT_EQ(FCString(c.text).toInt64(), c.asInt64);
    }

    FCString text = "7,0x1f,";
    text.seek(2);
    // toInt reads from the start whatever the cursor, whereas hexValue reads at the cursor and
    // here moves it behind the number.
    EXPECT_EQ(text.toInt(), 7);
    EXPECT_EQ(text.hexValue(true), 31);
    EXPECT_EQ(text.rest(), ",");
}

TEST(StringNumbers, WiderResultsComeBackAsTypedNumbersDo) {
    EXPECT_EQ(saturatedInt(-7), -7);
    EXPECT_EQ(saturatedInt(std::int64_t{INT_MAX} + 1), INT_MAX);
    EXPECT_EQ(saturatedInt(std::int64_t{INT_MIN} * 2), INT_MIN);
}

TEST(StringNumbers, AreWritten) {
    // Padding goes before the sign, and the width also cuts: 12345 at width 3 keeps its last three
    // digits.
    EXPECT_EQ(FCString().appendInt(-5, 10, 4, '0'), "00-5");
    EXPECT_EQ(FCString().appendInt(12345, 10, 3), "345");
    EXPECT_EQ(FCString().appendUInt(UINT_MAX, 16), "ffffffff");
    EXPECT_EQ(FCString().appendInt64(INT64_MIN, 2), "-1" + std::string(63, '0'));

    // At most 14 decimals are written, without trailing zeros or an exponent, and a negative value
    // that rounds to nothing loses its sign.
    const std::pair<double, const char*> reals[] = {
        {100.0, "100"},
        {-0.25, "-0.25"},
        {0.05, "0.05"},
        {100.1, "100.1"},
        {1.00000000000001, "1.00000000000001"},
        {2.0 / 3, "0.66666666666667"},
        {0.1 + 0.2, "0.3"},
        {-1e-20, "0"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& [value, text] : reals)
        EXPECT_EQ(FCString().createDouble(value), text);
}

TEST(Fields, SplittingStartsAtTheCursorAndLeavesIt) {
    FCString source = "x,a,,b,", fields[5];
    source.seek(2);
    // Only splitText yields the empty field after the last comma.
    EXPECT_EQ(joined(fields, splitText(source, fields, 5, ",")), "<a><><b><>");
    EXPECT_EQ(joined(fields, splitTextByChar(source, fields, 5, ',')), "<a><><b>");
    EXPECT_EQ(joined(fields, splitTextByChar(source, fields, 2, ',', true)), "<a><,b,>");
    EXPECT_EQ(source.position(), 2);
}

TEST(Fields, OnlyMissingFieldsTakeTheFallback) {
    const Fields fields(joinFields(",", 16, "", " 表,x"), ",", 3, " ");
    // Field 1 is present but empty and reads as 0; field 3 does not exist, so it takes the 9.
    EXPECT_EQ(fields.toInt(0, 9), 16);
    EXPECT_EQ(fields.toInt(1, 9), 0);
    EXPECT_EQ(fields.text(2), "表,x");
    EXPECT_EQ(fields.toInt(3, 9), 9);
}

}  // namespace
