// Lines of earlier versions, whose fields lie elsewhere.
#include <gtest/gtest.h>

#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/blink.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/media/movie.h"
#include "editor/model/commands/media/sound.h"
#include "tests/support/printers.h"

namespace {

// Puts the text into a line of the record's own type with an empty summary and no flags, so the
// values checked below can come only from the text and the version.
template <class Record>
Record read(int version, TextView text) {
    return Record::read(UxQuilletEditData(Record::kType, -1, text, "", 0, version));
}

// The 18 fields of the head are common to all versions; only what follows differs. Version 0
// occurs with and without a field before the file, so the version number alone does not tell where
// the file lies.
TEST(OlderLayouts, ABillboardsFileMovedAsFieldsWereAdded) {
    const struct {
        int version;
        const char* tail;
    } cases[] = {
        {0, "表.zup"},
        {0, "16,表.zup"},
        {1, "16,表.zup,-1,0,0,0,0,font"},
        {2, "16,255,表.zup,-1,0,0,0,0,font"},
        {4, "16,255,表.zup,0,0,-1,-1,-1,0,0,0,0,font,1"},
    };
    for (const auto& c : cases) {
        const FCString head = "12,600,0,0,1,2,3,4,0,9,16,0,-2,0,0,0,0,-1,";
        EXPECT_EQ(read<Billboard>(c.version, head + c.tail).file, "表.zup") << c.tail;
    }
}

// Both DrawPicture lines are version 0, with 15 and 16 fields, and the value wanted is the last of
// each. EnterBlink has rows of seven fields after its object, which puts layer 601 at the start of
// the second. A blank before a field, as in "0, 1", is ignored.
TEST(OlderLayouts, GiveTheSameValues) {
    EXPECT_EQ(read<DrawPicture>(0, "300,9,0,500,0,0,0,0,0,0,0,-1,-1,0,5").cleanUp, 5u);
    EXPECT_EQ(read<DrawPicture>(0, "300,9,0,500,0,0,0,0,0,0,0,-1,-1,0,7,5").cleanUp, 5u);
    EXPECT_EQ(read<EnterCharacters>(0, "-1,0,0,0,0,0,0,0,5,2,0,0,0,0,0,0").poses[1].body, 2);
    EXPECT_EQ(read<EnterBlink>(0, "0,600,16,0,1,1,0,0,601,16,0,1,1,0,0").rows[1].layer, 601);
    EXPECT_TRUE(read<LeaveBlink>(0, "1").destroysLayers);
    EXPECT_TRUE(read<LeaveBlink>(1, "0, 1").destroysLayers);
    EXPECT_EQ(read<EnterMovie>(0, "-1,-1,-1,1,0,0,0,0,a.mpg").file, "a.mpg");
    // The start is converted, not copied: 3600 in version 1 becomes 88200, 24.5 times as much.
    EXPECT_EQ(read<PlayMusic>(1, "3,0,144,144,1,0,3600").start, "88200");
    // Version 0 keeps one mask after the time: 262401 is 0x40101 and gives a clean-up of 0xA41.
    EXPECT_EQ(read<FadeOutScene>(0, "500,262401,0,0,83").cleanUp, 0xA41u);
    EXPECT_EQ(read<FadeOutScene>(1, "0,49151,500,400,0,83").endedEffects, 0x1BFFFu);
}

}  // namespace
