/*
 * Checks how a message line is written, how lines of earlier versions are brought up to date, and
 * how the markup inside a message is built and removed. The line tests go through stored text: a
 * MessageLine is written into a line, or an old line is read and written again, and the result is
 * compared field by field or read back. The message is the last field of the text, so it may hold
 * commas, and the summary is an input too, because reading can take the speaker's name from it.
 * The markup tests work on strings alone and need no line.
 */
#include "editor/model/commands/message_line.h"

#include <gtest/gtest.h>

#include "editor/model/commands/message_markup.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// The line break CR LF is stored as LF, and the comma in the message stays as it is. With only a
// speaker's name given, that name fills both halves of the summary.
TEST(MessageLine, WritesANewLine) {
    MessageLine message;
    message.characterId = 3;
    message.speakerName = "太郎";
    message.message = "a,b\r\nc";
    Line line;
    message.write(line);
    EXPECT_EQ(line, Line(CMD_MESSAGE, 3, "3,-1,1,1,0,0,0,1073741824,-1,-1,0,0,0,-1,太郎,a,b\nc", "太郎.太郎", 2, 4));
}

// The speaker's * is replaced by 父, which only the summary holds. Missing fields get the values a
// new line has. In the third field after the message's 9, version 2 gains 64 (4 to 68), version 3
// gains 0xF00040 (1 to 15728705), and version 4 loses bit 31 (-1627257455 to 520226193). Where
// 1073741825 becomes 1073741824, the five fields after it go back to -1,-1,0,0,0.
TEST(MessageLine, UpgradesOlderLayouts) {
    const struct {
        int version;
        const char* stored;
        const char* written;
    } cases[] = {
        {0, "3,9,0,7,0,0,0,*,a,b", "3,9,0,9,0,0,0,1073741824,-1,-1,0,0,0,-1,父,a,b"},
        {2, "3,9,1,4,0,0,0,17,1,2,30,40,*,a,b", "3,9,1,68,0,0,0,17,1,2,30,40,0,-1,父,a,b"},
        {3, "3,9,1,1,0,0,0,17,1,2,30,40,20,*,a", "3,9,1,15728705,0,0,0,17,1,2,30,40,20,-1,父,a"},
        {4, "3,9,1,-1627257455,99,65538,0,1073741825,1,2,3,4,5,250,*,a",
         "3,9,1,520226193,99,65538,0,1073741824,-1,-1,0,0,0,250,父,a"},
    };
    for (const auto& c : cases) {
        const Line line = rewrite<MessageLine>(Line(CMD_MESSAGE, 3, c.stored, "太郎.父（太郎）", 0xF, c.version));
        EXPECT_EQ(line.text, c.written);
        EXPECT_EQ(line.text2, "太郎.父（太郎）");
        // Bit 1 is cleared and the others stay, 0xF to 0xD; the new line above, whose two names
        // are equal, has that bit set.
        EXPECT_EQ(line.flags, 0xDu);
    }
}

// Values beyond a limit come back as the limit: 256 as 255, 9000 as 8192, 5 as 4, 30000 as 22050
// and -1 as 0. The second case comes back as the default effects, its 0x100 included.
TEST(MessageLine, ClampsVoiceEffects) {
    const struct {
        VoiceEffects given, stored;
    } cases[] = {
        {{0x700, 256, 9000, 5, 30000, -1}, {0x700, 255, 8192, 4, 22050, 0}},
        {{0x100, 0, 10, 1, 5, 5}, {}},
    };
    for (const auto& c : cases) {
        MessageLine message;
        message.voice = c.given;
        Line line;
        message.write(line);
        EXPECT_EQ(MessageLine::read(line).voice, c.stored) << line.text.c_str();
    }
}

// A style is closed by its own tag with 0, and ruby may stand inside it. Stripping keeps the base
// text of ruby and the label of a link. Broken markup must not fail: a lone 》 stays, and an
// unclosed tag leaves what stands before its colon.
TEST(MessageMarkup, WrapsAndStrips) {
    const FCString text = withStyle(withRuby("表", "おもて"), MessageStyle::Size, 20) + "へ" +
                          withLink("行く", MessageLinkKind::Url, 4, "http://a");
    EXPECT_EQ(text, "《S:20》《表:おもて》《S:0》へ《L:行く:2;4:http://a》");
    EXPECT_EQ(stripMessageMarkup(text), "表へ行く");
    EXPECT_EQ(stripMessageMarkup("a》b《U》《CC:x"), "a》bCC");
}

}  // namespace
