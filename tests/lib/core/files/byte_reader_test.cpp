/*
 * Reads back what ByteWriter lays out and checks that a reader which has once left its data stays
 * failed.
 */
#include <gtest/gtest.h>

#include "lib/core/files/byte_writer.h"

TEST(ByteReader, ReadsWhatTheWriterLaysOut) {
    ByteWriter out;
    out.text("ID");
    out.i16(-2);
    out.u32BigEndian(0x01020304);
    // The value -2 is 0xFFFE and is stored low byte first, unlike the big-endian number after it.
    ASSERT_EQ(out.data(), (Bytes{'I', 'D', 0xFE, 0xFF, 1, 2, 3, 4}));

    ByteReader in(out.data());
    // A mismatch neither consumes bytes nor fails the reader, so the right text is still accepted
    // at the same place.
    EXPECT_FALSE(in.accept("IX"));
    EXPECT_TRUE(in.accept("ID"));
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.u32BigEndian(), 0x01020304u);
    EXPECT_TRUE(in.ok() && in.atEnd());
}

TEST(ByteReader, StaysFailedAfterLeavingItsBytes) {
    const Bytes data = {2, 0, 0, 0, 9, 9, 9};
    // Each call just oversteps the 7 bytes. A u64 needs 8, and skipping SIZE_MAX from position 1
    // would wrap round to 0 if simply added. The count of 2 read from the data needs 4 bytes where
    // 3 are left, and 15 units at two per byte need 8.
    void (*const overruns[])(ByteReader&) = {
        [](ByteReader& in) { in.u64(); },
        [](ByteReader& in) { in.skip(1) && in.skip(SIZE_MAX); },
        [](ByteReader& in) { in.seek(8); },
        [](ByteReader& in) { in.count(2); },
        [](ByteReader& in) { in.canHold(15, {.units = 2, .bytes = 1}); },
    };
    for (const auto overrun : overruns) {
        ByteReader in(data);
        overrun(in);
        // Position 0 is valid, but a failed reader refuses even that, and reads give 0 instead of
        // the first byte, 2.
        EXPECT_FALSE(in.seek(0));
        EXPECT_EQ(in.u8(), 0);
        EXPECT_FALSE(in.ok());
    }
}
