/*
 * Checks the field reader and writer with two small records of its own. Each record lists its
 * fields once, in a static function that reading and writing both go through, so the order there
 * is the stored layout. The tests read a text by its own version, write it as version 1 and
 * compare, then try texts that contain a separator.
 */
#include "editor/model/commands/field_io.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

struct Step {
    int time = 0;
    FCString name;

    static void fields(auto& io, auto& self) { io(field::nested('#', self.time, field::starred(self.name))); }
};

struct Sample {
    enum class Mode { Cut, Fade, Slide };

    Mode mode = Mode::Fade;
    std::array<int, 2> point{};
    double zoom = 1;
    bool waits = false;
    int level = 0;
    std::vector<Step> steps;
    unsigned mask = 0;
    int added = 7;
    FCString comment;

    static void fields(auto& io, auto& self, int version) {
        // Values out of range are brought back: mode 3 or -1 becomes 0, a step count of 2000000000
        // becomes 2 and -5 becomes 0. The flags 49 are 0x31, so waits is set and level is 3.
        io(field::choice(self.mode, Mode::Slide), self.point, self.zoom, field::fixed("-"),
           field::flags(field::bit(0x1, self.waits), field::bit(0xF0, self.level)),
           field::nested(';', field::counted(self.steps, 2)));
        // Version 0 goes straight from the steps to the comment, so its mask stays 0 and added
        // keeps its 7.
        if (version >= 1)
            io(field::unsignedWord(self.mask), field::optional(self.added));
        io(field::rest(self.comment));
    }
};

TEST(FieldIo, ReadsAnyTextAndWritesTheNewestLayout) {
    const struct {
        int version;
        const char* stored;
        const char* written;
    } cases[] = {
        {1, "2,3,-4,1.5,-,49,2;5#表;6#*,4294967295,8,a,b", "2,3,-4,1.5,-,49,2;5#表;6#*,4294967295,8,a,b"},
        {0, "1,0x10,,2,x,0x10F,0,a,b", "1,16,0,2,-,1,0,0,7,a,b"},
        {1, "", "0,0,0,0,-,0,0,0,7,"},
        {1, "3,,,,,,2000000000;1;2;3", "0,0,0,0,-,0,2;1#*;2#*,0,7,"},
        {1, "-1,,,,,,-5;1", "0,0,0,0,-,0,0,0,7,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeFields(readFields<Sample>(c.stored, c.version), 1), c.written) << c.stored;
}

TEST(FieldIo, RefusesATextThatWouldShiftTheFields) {
    Sample sample;
    // One name for each level: # parts a step, the semicolon the steps and the comma the fields.
    for (const char* name : {"a#b", "a;b", "a,b"}) {
        sample.steps = {{1, name}};
        EXPECT_THROW(writeFields(sample, 1), FieldSeparatorException) << name;
    }
    EXPECT_EQ(FieldWriter('\\')("表", "チ").text(), "表\\チ");
}

}  // namespace
