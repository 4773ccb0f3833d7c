/*
 * Builds archives from numbered files in a temporary folder, loads them back and damages them on
 * purpose. The Archive fixture supplies the folder, the options and the archive object, and tests
 * adjust the options before they call build. An index file, res2000.grp, gives the place of each
 * id within numbered group files that hold the contents end to end. kIndex is such an index byte
 * by byte, used both as the expected output of a build and as the input of loads.
 */
#include "lib/core/files/archive.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

constexpr ArchiveKind kVoice = ArchiveKind::Voice;

// Ids 1 ("one") and 3 ("three") at width 5.
const Bytes kIndex = {
    'A', 'i', 'F', 'S', 0, 0, 5, 0, 32, 0, 0, 0, 1, 0, 0, 0,                          // header
    1,   0,   0,   0,   1, 0, 0, 0, 3,  0, 0, 0, 3, 0, 0, 0,                          // group, first, last, count
    0,   0,   0,   0,   3, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0,  // places
};

class Archive : public testing::Test {
protected:
    // Packs the folder "voices" into "res". The result is the number of group files on success, or
    // one of the UxArchiveIdFile codes.
    int build() { return archive.build(folder.path("res"), kVoice, folder.path("voices"), options); }

    TempFolder folder;
    ArchiveOptions options{.includeSubfolders = true, .createDestination = true, .width = 5};
    UxArchiveIdFile archive;
};

TEST_F(Archive, IsWrittenInItsFormat) {
    folder.write("voices\\表\\00003.V", "three");
    folder.write("voices\\00001.v", "one");
    // This file and the one in the subfolder both carry id 3. The subfolder's copy is the one
    // packed, as "onethree" shows, and the clash is reported in a box.
    folder.write("voices\\00003.v", "duplicate");
    const ScriptedBoxes boxes;
    EXPECT_EQ(build(), 1);
    EXPECT_EQ(folder.readBytes("res\\res2000.grp"), kIndex);
    EXPECT_EQ(folder.read("res\\res2001.grp"), "onethree");
    EXPECT_THAT(boxes.texts(), ElementsAre(testing::StartsWith("1個の重複が見つかりました。")));
}

TEST_F(Archive, GivesItsFilesBack) {
    folder.write("res2000.grp", kIndex);
    folder.write("res2001.grp", "onethree");
    ASSERT_TRUE(archive.loadIndex(folder.path(), kVoice));
    // Ids 0 and 4 lie outside the table. Id 2 lies inside it, but its place has length 0, which
    // counts as not contained.
    for (int id = 0; id <= 4; ++id)
        EXPECT_EQ(archive.contains(id), id == 1 || id == 3) << id;

    UxArchiveEntry entry;
    FCFileMapping mapping;
    ASSERT_TRUE(archive.find(1, entry) && mapping.openRead(entry.groupPath));
    EXPECT_EQ(asText(entry.view(mapping)), "one");
    // Reads are cut to the entry: from offset 1 only two of the 100 bytes asked for exist. Offset
    // 4 lies past the three bytes of "one" and gives nothing, even though "three" follows in the
    // same group file.
    EXPECT_EQ(asText(entry.read(mapping, 1, 100)), "ne");
    EXPECT_TRUE(entry.read(mapping, 4, 1).empty());

    // Extraction fails while the folder "out" does not exist. The old file written next is longer
    // than the entry, so leftover bytes would show if it were not cut to the new length.
    EXPECT_FALSE(archive.extract(3, folder.path("out")));
    folder.write("out\\00003.v", "a longer old file");
    EXPECT_TRUE(archive.extract(3, folder.path("out")));
    EXPECT_EQ(folder.read("out\\00003.v"), "three");
}

TEST_F(Archive, RefusesADamagedIndexAndKeepsItsTables) {
    folder.write("res2000.grp", kIndex);
    ASSERT_TRUE(archive.loadIndex(folder.path(), kVoice));
    // The magic, the number of tables, the last id and the count.
    for (const int offset : {0, 12, 15, 24, 31}) {
        Bytes damaged = kIndex;
        // Flipping these bits turns the table count 1 into 127 at offset 12 and into 0x7E000001 at
        // offset 15, so both modest and enormous wrong numbers are tried.
        damaged[offset] ^= 0x7E;
        folder.write("res2000.grp", damaged);
        EXPECT_FALSE(archive.loadIndex(folder.path(), kVoice)) << offset;
        // A load that fails must leave the tables of the earlier successful one in use.
        EXPECT_TRUE(archive.contains(3));
    }
}

TEST_F(Archive, TakesNamesByWidthAndSize) {
    // Each file holds the first character of its own name, so the packed group shows which names
    // were taken.
    for (const char* name : {"00001.v", "2.v", "3rd.v", "x4.v", "00005.wav"})
        folder.write(std::string("voices\\") + name, std::string(1, name[0]));
    folder.write("voices\\00006.v", "too large");
    // "too large" is exactly 9 bytes long and is still left out, so a file has to be smaller than
    // the limit.
    options.maxFileSize = 9;
    // Width 5 refuses the single digit of 2.v, width 0 accepts it, and width -1 also accepts a
    // number followed by other text, as in 3rd.v. The name x4.v and the extension .wav are refused
    // at all three.
    for (const auto& [width, taken] : {std::pair{5, "0"}, {0, "02"}, {-1, "023"}}) {
        options.width = width;
        build();
        EXPECT_EQ(folder.read("res\\res2001.grp"), taken);
    }
}

TEST_F(Archive, GroupsByCountAndSizeAndDropsOldGroups) {
    // With two files and 4 bytes per group, "ab" is closed by the count and "c" by the size of
    // what follows. The 9 bytes of "oversized" exceed the limit and get a group of their own,
    // while "de" and "fg" fill the 4 bytes exactly.
    const char* contents[] = {"a", "b", "c", "oversized", "de", "fg"};
    for (int id = 0; id < 6; ++id)
        folder.write("voices\\0000" + std::to_string(id) + ".v", contents[id]);
    folder.write("res\\res200a.grp", "left over");
    folder.write("res\\res1101.grp", "another kind");
    options.maxFilesPerGroup = 2;
    options.maxGroupSize = 4;
    ASSERT_EQ(build(), 4);
    std::vector<std::string> groups;
    for (const std::string& name : folder.list("res"))
        groups.push_back(folder.read("res\\" + name));
    // The leftover res200a.grp is gone, whereas res1101.grp, which belongs to another kind, is
    // untouched. The wildcard stands for the index.
    EXPECT_THAT(groups, ElementsAre("another kind", testing::_, "ab", "c", "oversized", "defg"));
}

TEST_F(Archive, SurvivesAFailedOrCancelledRebuild) {
    folder.write("res\\res2000.grp", kIndex);
    folder.write("res\\res2001.grp", "onethree");
    EXPECT_EQ(build(), UxArchiveIdFile::NoSource);
    folder.makeFolder("voices");
    EXPECT_EQ(build(), UxArchiveIdFile::NoFiles);

    folder.write("voices\\00001.v", "new");
    // A table has a place for every id from its first to its last, so these two files in one group
    // would need two billion places.
    folder.write("voices\\2000000000.v", "new");
    EXPECT_EQ(build(), UxArchiveIdFile::NoMemory);

    // One file per group gives each id a table of its own with a single place. The gap between the
    // ids no longer matters, and the build gets far enough to be cancelled.
    options.maxFilesPerGroup = 1;
    RecordedProgress progress;
    progress.cancelAtStep = 2;
    archive.setProgress(progress);
    EXPECT_EQ(build(), UxArchiveIdFile::Cancelled);
    EXPECT_FALSE(progress.isOpen);
    // The exact listing shows that no partial output stays behind, and the old index still has its
    // old group.
    EXPECT_THAT(folder.list("res"), ElementsAre("res2000.grp", "res2001.grp"));
    EXPECT_EQ(folder.read("res\\res2001.grp"), "onethree");
}

}  // namespace
