// The records of the particle effects: fire, fireflies, fireworks and evaporation, with their starts and ends.
#include <gtest/gtest.h>

#include "editor/model/commands/effect/evaporation.h"
#include "editor/model/commands/effect/fire.h"
#include "editor/model/commands/effect/firefly.h"
#include "editor/model/commands/effect/fireworks.h"
#include "editor/model/commands/effect/particle.h"
#include "editor/model/commands/field_io.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// Ten fields, as for a used set. The -2 in the layer's place marks the set as unused, and the rest
// are the values that a set absent from the line is given.
constexpr char kUnusedFlame[] = "-2,0,0,0,0,0,120,40,4,4";

TEST(EffectRecords, FireIsSetUpOnUsedSetsAndControlledByTheGivenParts) {
    // The object id comes first, then three sets of ten fields.
    const std::string oneSet = std::string("0,600,0,0,640,100,0,120,40,4,4,") + kUnusedFlame + "," + kUnusedFlame;
    // None of the three sets equals kUnusedFlame, so a writer that put fillers into the third one
    // would show up here.
    const std::string additive = "1,600,0,380,640,100,257,80,20,8,6,0,1,2,3,4,3,100,10,2,2,-5,9,9,9,9,1,1,1,1,1";
    const std::string firstSetOnly = std::string("0,5,1,2,3,4,0,120,40,4,4,") + kUnusedFlame + "," + kUnusedFlame;
    // The third field of a CtrlFire line tells which parts are on: 7 covers strength, time and
    // mode, 4 the mode alone, 8 the palette. With 4 the stored 33 and 99 fall back to 0 and 120.
    // Mode -1 turns the nine matrix values into 0, while mode 1 keeps them. The palette takes the
    // last four fields: -1 and a file, -2 and a number, or two colours with their bounds.
    const RewrittenLine cases[] = {
        {rewrite<InitFire>, Line(CMD_INITFIRE, -1, oneSet.c_str(), "", 9), oneSet.c_str(),
         "oid：0, lid：600, time：120, num：40", CMD_INITFIRE, -1, 9, 0},
        // Additive with the mask output: 1 + 256. A set on layer 0 is used; one on -5 is not, and is kept as stored.
        {rewrite<InitFire>, Line(CMD_INITFIRE, -1, additive.c_str(), "", 16), additive.c_str(),
         "oid：1, lid：600, time：80, num：20, lid：0, time：100, num：10", CMD_INITFIRE, -1, 16, 0},
        // A line that ends after the first set keeps the others unused.
        {rewrite<InitFire>, Line(CMD_INITFIRE, -1, "0,5,1,2,3,4,0,120,40,4,4", "", 8), firstSetOnly.c_str(),
         "oid：0, lid：5, time：120, num：40", CMD_INITFIRE, -1, 8, 0},

        {rewrite<CtrlFire>, Line(CMD_CTRLFIRE, -1, "0,600,0,0,120,0,0,0,0,0,0,0,0,0,0,-1,-1,0,0"),
         "0,600,0,0,120,0,0,0,0,0,0,0,0,0,0,-1,-1,0,0", "OID：0, LID：600", CMD_CTRLFIRE, -1, 0, 0},
        // Parts that are off store their fillers, whatever was there; a matrix only with its mode.
        {rewrite<CtrlFire>, Line(CMD_CTRLFIRE, -1, "1,7,4,33,99,-1,1,2,3,4,5,6,7,8,9,-1,-1,0,0"),
         "1,7,4,0,120,-1,0,0,0,0,0,0,0,0,0,-1,-1,0,0", "OID：1, LID：7, mode：-1", CMD_CTRLFIRE, -1, 0, 0},
        {rewrite<CtrlFire>, Line(CMD_CTRLFIRE, -1, "1,7,7,20,60,1,1,2,1,2,4,2,1,2,1,-1,-1,0,0"),
         "1,7,7,20,60,1,1,2,1,2,4,2,1,2,1,-1,-1,0,0", "OID：1, LID：7, 強さ：20, 時間：60, mode：1", CMD_CTRLFIRE, -1,
         0, 0},
        {rewrite<CtrlFire>, Line(CMD_CTRLFIRE, -1, "0,3,136,0,120,0,0,0,0,0,0,0,0,0,0,-1,g\\ev\\fire.act,0,0"),
         "0,3,136,0,120,0,0,0,0,0,0,0,0,0,0,-1,g\\ev\\fire.act,0,0", "OID：0, LID：3, パレット定義", CMD_CTRLFIRE, -1,
         0, 0},
        {rewrite<CtrlFire>, Line(CMD_CTRLFIRE, -1, "0,3,8,0,120,0,0,0,0,0,0,0,0,0,0,-2,513,0,0"),
         "0,3,8,0,120,0,0,0,0,0,0,0,0,0,0,-2,513,0,0", "OID：0, LID：3, パレット定義", CMD_CTRLFIRE, -1, 0, 0},
        // A gradient from 0x0000FF (red) to 0xFFFF00, at 16 to 240.
        {rewrite<CtrlFire>, Line(CMD_CTRLFIRE, -1, "0,3,8,0,120,0,0,0,0,0,0,0,0,0,0,255,16776960,16,240"),
         "0,3,8,0,120,0,0,0,0,0,0,0,0,0,0,255,16776960,16,240", "OID：0, LID：3, パレット定義", CMD_CTRLFIRE, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(EffectRecords, FirefliesFlyInTheirAreaOnTheirLayers) {
    // A size of -1 in both directions is the whole view, and the summary then has no area. With
    // one side given, the other is stored as -1 even if the line had 0: 300,0 becomes 300,-1. The
    // layers 305,300 are put in rising order in the text and in the summary alike.
    const RewrittenLine cases[] = {
        {rewrite<InitFirefly>, Line(CMD_INITFIREFLY, -1, "0,0,0,-1,-1", "", 10), "0,0,0,-1,-1", "oid：0",
         CMD_INITFIREFLY, -1, 10, 0},
        {rewrite<InitFirefly>, Line(CMD_INITFIREFLY, -1, "1,0,100,640,200", "", 10), "1,0,100,640,200",
         "oid：1 有効領域:0,100(640x200)", CMD_INITFIREFLY, -1, 10, 0},
        // A size of 0 is the view's.
        {rewrite<InitFirefly>, Line(CMD_INITFIREFLY, -1, "0,10,20,300,0", "", 8), "0,10,20,300,-1",
         "oid：0 有効領域:10,20(300x-1)", CMD_INITFIREFLY, -1, 8, 0},

        {rewrite<PrepareFirefly>,
         Line(CMD_PREPAREFIREFLY, -1, "0,0,300,303,1,g\\fly.png,4,0.1.2.3,120,8,-12345,-12345,16,0,0"),
         "0,0,300,303,1,g\\fly.png,4,0.1.2.3,120,8,-12345,-12345,16,0,0", "OID：0 LID:300～303 fname:g\\fly.png",
         CMD_PREPAREFIREFLY, -1, 0, 0},
        // The smaller layer goes first; the sequence "-1" stays.
        {rewrite<PrepareFirefly>, Line(CMD_PREPAREFIREFLY, -1, "1,0,305,300,0,a.zup,2,-1,100,4,-12345,5,8,200,300"),
         "1,0,300,305,0,a.zup,2,-1,100,4,-12345,5,8,200,300", "OID：1 LID:300～305 fname:a.zup", CMD_PREPAREFIREFLY, -1,
         0, 0},
    };
    expectRewritten(cases);
}

TEST(EffectRecords, FireworksKeepTheirRowsAndDefinitions) {
    // Eight sequences joined by semicolons, nine numbers joined likewise and eight definitions
    // with a field each; -1 marks an empty sequence or definition.
    const char* empty =
        "0,600,1,1,0,0,0,640,480,0,0,640,480,-1;-1;-1;-1;-1;-1;-1;-1,0;-1;-1;-1;-1;-1;-1;-1;-1,-1,-1,-1,"
        "-1,-1,-1,-1,-1";
    // A definition takes one comma field, however long: inside it semicolons part its values, and
    // # parts those of a chip.
    const char* full =
        "0,600,3,1,16,0,0,640,480,100,50,440,200,1.2.3;-1;0b1000000100010001;-1;-1;-1;-1;-1,4;10;-1;-1;-1;-1;-1;-1;12,"
        "0;0;-1;300;-12345;-12345;0;0;0#200#0#25#10#1#0#0#0#30#0#360#0#-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1,-1,-1,-1,-1,-1,"
        "-1,-1";
    // The number in the summary is the third field as stored, not a count of the definitions: the
    // second row shows 3 with one definition, the last shows 2 with none.
    const RewrittenLine cases[] = {
        {rewrite<InitFireworks>, Line(CMD_INITFIREWORKS, -1, empty, "", 12), empty, "OID:0, 花火数:1",
         CMD_INITFIREWORKS, -1, 12, 0},
        {rewrite<InitFireworks>, Line(CMD_INITFIREWORKS, -1, full, "", 9), full, "OID:0, 花火数:3", CMD_INITFIREWORKS,
         -1, 9, 0},
        // A sequence or a definition that starts with a negative number is undefined.
        {rewrite<InitFireworks>,
         Line(CMD_INITFIREWORKS, -1,
              "0,1,2,1,3,0,0,8,8,0,0,8,8,-2.1;-1;-1;-1;-1;-1;-1;-1,0;-1;-1;-1;-1;-1;-1;-1;-1,-1;0;-1,-1,-1,-1,-1,-1,-1,"
              "-1",
              "", 9),
         "0,1,2,1,3,0,0,8,8,0,0,8,8,-1;-1;-1;-1;-1;-1;-1;-1,0;-1;-1;-1;-1;-1;-1;-1;-1,-1,-1,-1,-1,-1,-1,-1,-1",
         "OID:0, 花火数:2", CMD_INITFIREWORKS, -1, 9, 0},
    };
    expectRewritten(cases);
}

TEST(EffectRecords, AFireworksDefinitionAndItsChipsAreTextsOfTheirOwn) {
    // A new definition has to write all its fields, with -1 for the empty chips, so that the
    // positions hold when it is parsed again.
    FireworksDefinition definition;
    definition.index = 2;
    EXPECT_EQ(definition.text(), "2;0;-1;0;-12345;-12345;0;0;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1");
    // An unused definition is written as -1, and one that was never filled in is an empty text;
    // both have to count as undefined.
    EXPECT_FALSE(FireworksDefinition::isDefined("-1"));
    EXPECT_FALSE(FireworksDefinition::isDefined(""));

    // The first and the last chip are filled and those between are -1, so a parser that closed the
    // gaps would move the last one.
    const char* stored =
        "1;0;g\\ev\\a.act;300;100;-12345;180;3;0#200#0#25#10#1#0#0#0#30#0#360#0#-1;-1;-1;-1;-1;-1;-1;-1;-1;"
        "-1;-1;5#10#2#20#5#3#1#-1#30#0#90#45#33751296#4";
    const FireworksDefinition read = FireworksDefinition::parse(stored);
    EXPECT_EQ(read.paletteFile, "g\\ev\\a.act");
    EXPECT_EQ(read.downDirection, 180);
    EXPECT_EQ(read.sound, 3);
    // A stored -1 is an empty text in memory and becomes -1 again on writing.
    EXPECT_TRUE(read.chips[1].empty());
    EXPECT_EQ(read.text(), stored);

    // A new chip with a count of 200 gives the very text of the first chip in the definition
    // above; the count is the second of its fourteen values.
    FireChip chip;
    chip.chipCount = 200;
    EXPECT_EQ(chip.text(), "0#200#0#25#10#1#0#0#0#30#0#360#0#-1");
    // The user sequence with half gravity and the second palette change: 0x500 + 0x10000 + 0x1000000.
    const FireChip user = FireChip::parse("5#10#2#20#5#3#1#-1#30#0#90#45#16844032#4");
    // Parsing splits the options word into pattern, palette change and gravity, and text() has to
    // put the same 16844032 together again.
    EXPECT_EQ(user.pattern, FireChip::kUserSequence);
    EXPECT_EQ(user.paletteChange, 1);
    EXPECT_EQ(user.gravity, 1);
    EXPECT_EQ(user.sequenceId, 4);
    EXPECT_EQ(user.text(), "5#10#2#20#5#3#1#-1#30#0#90#45#16844032#4");
    // The pattern takes its part of the word from 0x500 to 0x100: 16844032 - 1024 = 16843008. The
    // copy still holds the sequence id 4, but -1 is written for it.
    FireChip other = user;
    other.pattern = 1;
    EXPECT_EQ(other.text(), "5#10#2#20#5#3#1#-1#30#0#90#45#16843008#-1") << "a sequence only with its option";
}

TEST(EffectRecords, EvaporationCountsItsUsedItems) {
    // An item starts with its own slot number, 0 and 3 here, which matches its place among the
    // twelve slots.
    const char* item0 = "0;1;600;-1;-1;-2;16;1;0;0.1.2;100;0;500;1000;500;2000;300;0;0;640;480;100;100;50;50";
    const char* item3 = "3;0;603;-1;-1;-1;12;0;2;-1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0";
    // The second field says 5 though two items are used. Writing counts them and puts 2, the sole
    // difference between the two texts. The empty slots between the items stay, as nothing is
    // moved up.
    const std::string stored =
        std::string("0,5,1,g\\ev\\drop.png,8,") + item0 + ",-1,-1," + item3 + ",-1,-1,-1,-1,-1,-1,-1,-1";
    const std::string written =
        std::string("0,2,1,g\\ev\\drop.png,8,") + item0 + ",-1,-1," + item3 + ",-1,-1,-1,-1,-1,-1,-1,-1";
    const RewrittenLine cases[] = {
        {rewrite<PrepareEvaporation>, Line(CMD_PREPAREEVAPORATION, -1, stored.c_str(), "", 11), written.c_str(),
         "OID：0 PTN8 g\\ev\\drop.png 乱数初期化", CMD_PREPAREEVAPORATION, -1, 11, 0},
    };
    expectRewritten(cases);
    EXPECT_EQ(PrepareEvaporation::Item::parse(item3).text(), item3);
    // On its own, an empty row carries its slot behind the -1. In the text of the command an empty
    // item is a bare -1.
    EXPECT_EQ(PrepareEvaporation::Item::emptyRow(5), "-1;5");
}

// One record serves the starts and ends of all four effects, and the type of the line decides
// which fields follow the object id.
TEST(EffectRecords, ParticleEffectsStartAndEnd) {
    // For the end of a fire the param repeats the fade time, and the text wins: "1" with param -1
    // becomes 1,0 with param 0. At the end of fireworks and evaporation the second field is a sum,
    // 1 for a natural end and 2 for destroying the layers, so 3 is both and 0 a forced end that
    // keeps them. The start of an evaporation turns 1,0 into 1,1.
    const RewrittenLine cases[] = {
        {rewrite<ParticleCommand>, Line(CMD_EXECFIRE, -1, "3"), "3", "OID：3", CMD_EXECFIRE, -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITFIRE, 0, "0,0"), "0,0", "OID：0,使用レイヤーを破棄する:C/O",
         CMD_EXITFIRE, 0, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITFIRE, 250, "1,250"), "1,250", "OID：1,使用レイヤーを破棄する:F/O 250ms",
         CMD_EXITFIRE, 250, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITFIRE, -1, "0,-1"), "0,-1", "OID：0,使用レイヤーを破棄しない",
         CMD_EXITFIRE, -1, 0, 0},
        // What the text lacks is 0, for the editor as for the game.
        {rewrite<ParticleCommand>, Line(CMD_EXITFIRE, -1, "1"), "1,0", "OID：1,使用レイヤーを破棄する:C/O",
         CMD_EXITFIRE, 0, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXECFIREFLY, -1, "1"), "1", "OID：1", CMD_EXECFIREFLY, -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITFIREFLY, -1, "0"), "0", "OID：0", CMD_EXITFIREFLY, -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXECFIREWORKS, -1, "0,1"), "0,1", "OID：0", CMD_EXECFIREWORKS, -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITFIREWORKS, -1, "0,2"), "0,2", "OID：0 強制終了 レイヤーを破棄",
         CMD_EXITFIREWORKS, -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITFIREWORKS, -1, "0,1"), "0,1", "OID：0 自然終了", CMD_EXITFIREWORKS, -1,
         0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXECEVAPORATION, -1, "1,0"), "1,1", "OID：1 非同期", CMD_EXECEVAPORATION,
         -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITEVAPORATION, -1, "0,3,0"), "0,3,0",
         "OID：0 C/O 自然終了 レイヤーを破棄", CMD_EXITEVAPORATION, -1, 0, 0},
        {rewrite<ParticleCommand>, Line(CMD_EXITEVAPORATION, -1, "1,0,500"), "1,0,500", "OID：1 F/O:500ms 強制終了",
         CMD_EXITEVAPORATION, -1, 0, 0},
    };
    expectRewritten(cases);

    // What a new command starts with depends on its type: the end of an evaporation fades for 500
    // ms and destroys its layers, while the end of a fire has -1, which keeps them.
    const ParticleCommand newEnd = ParticleCommand::initial(CMD_EXITEVAPORATION);
    EXPECT_EQ(newEnd.fadeTime, 500);
    EXPECT_TRUE(newEnd.destroysLayers);
    EXPECT_TRUE(ParticleCommand::initial(CMD_EXITFIREWORKS).destroysLayers);
    EXPECT_EQ(ParticleCommand::initial(CMD_EXITFIRE).fadeTime, -1);
}

TEST(EffectRecords, ASeparatorInAFreeTextIsRefused) {
    // A comma in the name would be read back as the start of another field and shift all later
    // ones, so writing throws instead.
    PrepareFirefly firefly;
    firefly.patternFile = "a,b.zup";
    Line line;
    EXPECT_THROW(firefly.write(line), FieldSeparatorException);

    InitFireworks fireworks;
    // Sequences are joined by semicolons within one field, so "1.2;3" would come back as two
    // sequences.
    fireworks.sequences[2] = "1.2;3";
    EXPECT_THROW(fireworks.write(line), FieldSeparatorException);
    // The bad sequence has to go first, or the next check would pass because of it and prove
    // nothing about the definitions.
    fireworks.sequences[2].clear();
    // Semicolons are proper here, as they part the values of a definition; the comma is what makes
    // it fail.
    fireworks.definitions[0] = "0;0;-1;3,0";
    EXPECT_THROW(fireworks.write(line), FieldSeparatorException);

    FireworksDefinition definition;
    // A chip may contain #, which parts its values, but not the semicolon that parts the chips.
    // Here text() itself throws, before any line is involved.
    definition.chips[0] = "0#1;2";
    EXPECT_THROW(definition.text(), FieldSeparatorException);

    CtrlFire fire;
    // The field of the file name holds a number for the other palettes, so the kind must be
    // Picture for the name to be written at all.
    fire.palette = CtrlFire::Palette::Picture;
    fire.paletteFile = "fire,1.zup";
    EXPECT_THROW(fire.write(line), FieldSeparatorException);
}

}  // namespace
