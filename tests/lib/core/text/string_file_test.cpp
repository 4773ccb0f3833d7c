/*
 * Checks how a string goes to a file and back in three forms: a counted binary record, a text
 * scrambled by a key after some plain lines, and a plain text. The file tests each work in a
 * temporary folder of their own and look at the raw bytes or read them back. One test scrambles in
 * memory alone.
 */
#include <gtest/gtest.h>

#include "lib/core/files/safe_file.h"
#include "lib/core/text/string.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;

TEST(StringFile, CountedFormHoldsTheNul) {
    TempFolder folder;
    SafeFile written(folder.path("a"));
    EXPECT_TRUE(FCString("表").save(written));
    EXPECT_TRUE(FCString().save(written));
    written.commit();
    EXPECT_EQ(folder.read("a"), "\3\0\0\0表\0\1\0\0\0\0"s);

    FCFile file;
    file.openRead(folder.path("a"));
    FCString text;
    for (const char* expected : {"表", ""}) {
        // The stored count 3 includes the NUL, yet the length peeked is 2. Peeking must leave the
        // read position alone, since load then reads the same record.
        EXPECT_EQ(FCString::peekSavedLength(file), FCString(expected).length());
        EXPECT_TRUE(text.load(file));
        EXPECT_EQ(text, expected);
    }
    EXPECT_FALSE(text.load(file));
}

TEST(StringFile, RefusesACountBeyondTheFile) {
    TempFolder folder;
    FCFile file;
    file.openRead(folder.write("a", "\xFF\xFF\xFF\x7Fxyz"));
    EXPECT_FALSE(FCString().load(file));
}

TEST(StringFile, ScramblesWhatFollowsThePlainLines) {
    const struct {
        const char* text;
        int plainLines;
        const char* stored;
    } cases[] = {
        {"a=1\nz=2\n", 0, "\x85\x4F\x98\x05\xF4\x9E\x23\x50"},
        {"h\r\n\na=1\nz=2\n", 2, "h\r\n\n\x85\x4F\x98\x05\xF4\x9E\x23\x50"},
        {"one line\n", 1, "one line\n"},
        {"too\nfew", 2, "too\nfew"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        // The longer text already in the file shows that saving leaves no old tail behind.
        const char* path = folder.write("a", "a longer text that was there before");
        FCString text = c.text;
        text.saveFile(path, 1234, c.plainLines);
        EXPECT_EQ(folder.read("a"), c.stored);
        EXPECT_EQ(text, c.text);
        EXPECT_STREQ(FCString().loadFileWithKey(path, 0, 1234, c.plainLines), c.text);
    }
}

TEST(StringFile, RotationsRepeatEvery256Bytes) {
    FCString text = std::string(600, 'a');
    text.scramble(5, 0, text.length());
    // Of 600 bytes, the first 344 are compared with those 256 further on. The next check rules out
    // a period of 128.
    EXPECT_EQ(text.view().substr(0, 344), text.view().substr(256));
    EXPECT_NE(text.view().substr(0, 128), text.view().substr(128, 128));
}

TEST(StringFile, TextEndsAtANulOrTheGivenSize) {
    TempFolder folder;
    const char* path = folder.write("a", "abc\0def"s);
    FCString text;
    text.loadFile(path);
    EXPECT_EQ(text, "abc");
    text.loadFile(path, 2);
    EXPECT_EQ(text, "ab");
}

}  // namespace
