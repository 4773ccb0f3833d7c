/*
 * Pins the LZSS coder byte for byte in its Classic and LargeWindow formats, and checks that
 * decoding restores the source. The local helpers give coder and decoder a buffer of a chosen size
 * and cut it to the returned length, so tests can also probe damaged code and tight buffers. Long
 * generated data makes the same round trip through memory and a file.
 */
#include <gmock/gmock.h>

#include <random>

#include "lib/core/compress/compress.h"
#include "lib/core/compress/lzss.h"
#include "lib/core/files/file.h"
#include "tests/support/temp_folder.h"

namespace {

using enum CompressMethod;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Code that does not fit the room comes back empty, just as the code of an empty source does.
Bytes encode(ByteView source, CompressMethod method, std::size_t room = 1000) {
    Bytes code(room);
    code.resize(UxCompressLzssOrg().encodeMemory(code, source, method));
    return code;
}

Bytes decode(ByteView code, CompressMethod method, std::size_t room = 1000) {
    Bytes plain(room);
    plain.resize(FCCompress::decode(plain, code, method));
    return plain;
}

/// Runs, noise and repeats from near and far, several times the length of either ring.
Bytes mixedData() {
    std::minstd_rand random;
    Bytes data(1, 0);
    while (data.size() < 60000) {
        // The one byte at the start keeps the modulus above zero, and no distance reaches before
        // the data. A count above the distance repeats bytes just added, which makes runs.
        const std::size_t distance = 1 + random() % std::min<std::size_t>(data.size(), 1u << random() % 15);
        for (int count = random() % (2 << random() % 9); count > 0; --count)
            data.push_back(data[data.size() - distance]);
        data.push_back(random() % 7);
    }
    return data;
}

// Classic flags run from the lowest bit: 1 is a literal, 0 a match. For abcabcabc, 0x07 marks
// three literals, then 0xEE 0xF3 means ring position 0xFEE, where output begins, and length 3 + 3.
// Eighteen zeros need no literal, as the ring starts zeroed.
TEST(Lzss, CodesKnownStreams) {
    // LargeWindow begins with the plain length and first byte. Its flags run from the highest bit:
    // 1 is a literal, 00 a short match, 01 a long one, which ends the code when its three bytes
    // are zero.
    const struct {
        CompressMethod method;
        Bytes plain;
        Bytes code;
    } cases[] = {
        {Classic, {}, {}},
        {Classic, {'x'}, {0x01, 'x'}},
        {Classic, bytesOf("abcabcabc"), {0x07, 'a', 'b', 'c', 0xEE, 0xF3}},
        {Classic, bytesOf("123456789"), {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, '9'}},
        {Classic, Bytes(100, 'A'), {0x01, 'A', 0xEE, 0xFF, 0x00, 0x0F, 0x12, 0x0F, 0x24, 0x0F, 0x36, 0x0F, 0x40, 0x06}},
        {Classic, Bytes(18, 0), {0x00, 0xDC, 0xFF}},
        {LargeWindow, {}, {}},
        {LargeWindow, {'x'}, {0, 0, 0, 1, 'x', 0x40, 0, 0, 0}},
        {LargeWindow, bytesOf("abcabcabX"), {0, 0, 0, 9, 'a', 0xCE, 'b', 'c', 0xFD, 'X', 0x80, 0, 0, 0}},
        {LargeWindow, Bytes(300, 'A'), {0, 0, 1, 0x2C, 'A', 0x54, 0xFF, 0xF8, 0xFF, 0xFF, 0xF8, 0x2A, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode(c.plain, c.method), c.code);
        EXPECT_EQ(decode(c.code, c.method), c.plain);
    }
}

// At distance 200 one byte holds 256 - 200 = 0x38. At 300 the long form holds (8192 - 300) * 8 + 2
// = 0xF6A2, the 2 meaning length 4. Two bytes at 300 are cheaper as literals.
TEST(Lzss, LargeWindowChoosesTheTokenByLengthAndDistance) {
    const struct {
        int distance;
        int length;
        Bytes tail;
    } cases[] = {
        {200, 4, {0x48, 0x38, 0, 0, 0}},
        {300, 4, {0xF6, 0xA2, 0, 0, 0}},
        {300, 2, {0x00, 0x01, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bytes plain;
        for (int i = 0; i < c.distance; ++i)
            plain.push_back(i < 256 ? i : i * 2);  // no pair of bytes occurs twice
        for (int i = 0; i < c.length; ++i)
            plain.push_back(i);
        const Bytes code = encode(plain, LargeWindow);
        EXPECT_EQ(Bytes(code.end() - c.tail.size(), code.end()), c.tail) << c.distance << " " << c.length;
        EXPECT_EQ(decode(code, LargeWindow), plain);
    }
}

// Whatever was decoded before the stop is kept. In the second case the match starts one before the
// 7, so it copies a zero of the filling, the 7, and then its own first two bytes.
TEST(Lzss, StopsAtDamageAndAtTheEndOfTheDestination) {
    const struct {
        const char* what;
        CompressMethod method;
        Bytes code;
        std::size_t room;
        Bytes plain;
    } cases[] = {
        {"the ring's first filling", Classic, {0x00, 0xEE, 0xFF}, 99, Bytes(18, 0)},
        {"a match from the filling into the data", Classic, {0x01, 7, 0xED, 0xF1}, 99, {7, 0, 7, 0, 7}},
        {"half a match", Classic, {0x01, 'a', 0xEE}, 99, {'a'}},
        {"no room", Classic, {0x01, 'a', 0xEE, 0xFF}, 3, bytesOf("aaa")},
        {"bytes after the end", LargeWindow, {0, 0, 0, 9, 'x', 0x7F, 0, 0, 0, 'y'}, 99, {'x'}},
        {"more than stated", LargeWindow, {0, 0, 0, 2, 'x', 0x40, 0xFF, 0xFF}, 99, bytesOf("xx")},
        {"no room", LargeWindow, {0, 0, 0, 99, 'x', 0x40, 0xFF, 0xFF}, 3, bytesOf("xxx")},
        {"a distance before the start", LargeWindow, {0, 0, 0, 9, 'x', 0x00, 0xFE}, 99, {'x'}},
        {"cut short", LargeWindow, {0, 0, 0, 9, 'x', 0xFF, 'y'}, 99, bytesOf("xy")},
        {"an unknown method", CompressMethod{4}, {0x01, 'a'}, 99, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.code, c.method, c.room), c.plain) << c.what;
}

// The code decodes to 0, 5, 0xFE twice, the second time by a match. Skipped bytes leave the
// picture alone but still enter the ring and count towards the 6 returned.
TEST(Lzss, SkippingMethodsMatchAgainstDecodedBytesNotTheDestination) {
    const Bytes code = {0x07, 0, 5, 0xFE, 0xEE, 0xF0};
    Bytes picture = {1, 2, 3, 4, 6, 7, 8};
    EXPECT_EQ(FCCompress::decode(picture, code, ClassicSkipZero), 6u);
    EXPECT_EQ(picture, (Bytes{1, 5, 0xFE, 4, 5, 0xFE, 8}));
    picture = {1, 2, 3, 4, 6, 7, 8};
    FCCompress::decode(picture, code, ClassicSkipFE);
    EXPECT_EQ(picture, (Bytes{0, 5, 3, 0, 5, 7, 8}));
}

TEST(Lzss, StoresWhatDoesNotShrink) {
    for (const CompressMethod method : {Classic, LargeWindow}) {
        for (const char* text : {"", "x", "abcdefghijklmnop"})
            EXPECT_EQ(FCCompress::encode(asBytes(text), method), bytesOf(text));
    }
    // Classic needs room beyond its 6 bytes of code, while LargeWindow may fill its 9 exactly.
    EXPECT_TRUE(encode(asBytes("abcabcabc"), Classic, 6).empty());
    EXPECT_EQ(encode(asBytes("x"), LargeWindow, 9).size(), 9u);
    EXPECT_TRUE(encode(asBytes("x"), LargeWindow, 8).empty());
}

TEST(Lzss, LongDataSurvivesMemoryAndFiles) {
    const Bytes plain = mixedData();
    const TempFolder folder;
    for (const CompressMethod method : {Classic, LargeWindow}) {
        const Bytes code = FCCompress::encode(plain, method);
        EXPECT_LT(code.size(), plain.size() / 2);
        EXPECT_TRUE(decode(code, method, plain.size()) == plain);

        FCFile file(folder.path("code"), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0);
        // With four bytes ahead of the code, both file calls have to work from the current
        // position.
        file.write("head", 4);
        EXPECT_EQ(UxCompressLzssOrg().encodeFile(file, plain, method), code.size());
        file.seek(FILE_BEGIN, 4);
        Bytes decoded(plain.size());
        UxCompressLzssOrg().decodeFile(file, decoded, -1, method);
        EXPECT_TRUE(decoded == plain);
    }
}

}  // namespace
