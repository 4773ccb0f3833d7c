/*
 * Checks UxLyt, a set of keys and values that is read from a file and written back by save or,
 * after changes, by the destructor. Several tests therefore end a scope or use a temporary object
 * before they look at the file. Others make sure that reading alone or a failure leaves the file
 * as it was.
 */
#include "lib/core/text/lyt.h"

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/core/system/geometry.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(Lyt, RewritesItsFileInKeyOrderWithStoredDefaults) {
    TempFolder folder;
    {
        // Wide and narrow blanks around a key go, a value ends at a tab or semicolon, and the
        // first of two equal keys stays. A key without an equals sign gets an empty value.
        UxLyt lyt(folder.write("a.lyt", "B=2\r\n　a = 1\r; note\n\nc=x y=表\tcomment\nB=3\nd"));
        int value = 0;
        // The 3 is added to the key, giving e3, and the final true stores the default. Without it,
        // as for g, the default is only returned.
        EXPECT_FALSE(lyt.readInt(value, "e", 7, 3, true));
        EXPECT_FALSE(lyt.readInt(value, "f", 8, true));
        EXPECT_FALSE(lyt.readInt(value, "g", 9));
        EXPECT_EQ(value, 9);
    }
    EXPECT_EQ(folder.read("a.lyt"), "a=1\nB=2\nc=x y=表\nd=\ne3=7\nf=8\n");
}

TEST(Lyt, ReadersLeaveTheFileAlone) {
    TempFolder folder;
    const char* path = folder.write("a.lyt", "; note\na=1");
    UxLyt(path).markModified(false);
    // Entries added by parseText do not count as a change that has to be saved.
    UxLyt(path).parseText("b=2");
    EXPECT_EQ(folder.read("a.lyt"), "; note\na=1");
}

TEST(Lyt, ReadsAndWritesTypedValues) {
    UxLyt lyt;
    // The text holds position and size, so r0 with a height of -5 runs from 15 to 20 and is
    // written back as 10,15,30,5. Parts that are missing become 0, as in r1 and d, and the text of
    // a position may hold commas.
    lyt.parseText("r0=10, 20,0x1E,-5\nr1=10,20\np=1,2, a,b\nd=3");
    FCRect rect;
    EXPECT_TRUE(lyt.getRect(rect, "r", 1));
    EXPECT_EQ(rect, FCRect(10, 20, 10, 20));
    EXPECT_TRUE(lyt.getRect(rect, "r", 0));
    FCPosString position;
    EXPECT_TRUE(lyt.getPosString(position, "p"));
    UxPair<int> pair{9, 9};
    EXPECT_TRUE(lyt.getData(pair, "d"));

    UxLyt copy;
    copy.setRect("r", rect);
    copy.setPosString("p", position.x, position.y, position);
    copy.setData("d", pair);
    EXPECT_EQ(copy.entries().toText(), "d=3,0\np=1,2,a,b\nr=10,15,30,5\n");
}

TEST(Lyt, ScrambledFileStaysScrambledUnderItsHeader) {
    TempFolder folder;
    const std::string stored = "LytType=1, 1234\n\x85\x4F\x98\x05\xF4\x9E\x23\x50";
    EXPECT_EQ(UxLyt(folder.write("a.lyt", stored)).intOr("z", 0), 2);
    EXPECT_EQ(folder.read("a.lyt"), stored);

    // None of these headers marks the rest as scrambled. The second read uses what the first
    // object left on disk, where sorting the keys must not turn the line into a valid header.
    for (const char* plain : {"lyttype =1,1234\nz=2", "\nlyttype=1,1234\nz=2", "lyttype=2,1234\nz=2"}) {
        const char* path = folder.write("b.lyt", plain);
        EXPECT_EQ(UxLyt(path).intOr("z", 0), 2) << plain;
        EXPECT_EQ(UxLyt(path).intOr("z", 0), 2) << "after writing back " << plain;
    }
}

TEST(Lyt, SubstitutesVariablesAndImportsSections) {
    TempFolder folder;
    UxLyt lyt;
    // Definitions are split at semicolons, and the first dot ends the number: 1 stands for a.b and
    // 2 for x. Keys are replaced as well, and %3%, which has no definition, stays.
    lyt.loadWithVariables(folder.write("a.lyt", "k%2%=%1%/%1%/%3%"), "1.a.b;;2.x");
    EXPECT_EQ(lyt.textOr("kx"), "a.b/a.b/%3%");

    lyt.clear();
    // Keys get their section in front, or only a dot before the first section, and here the last
    // of two equal keys wins. The second byte of ゾ is that of a closing bracket and must not end
    // the name.
    EXPECT_TRUE(lyt.importSections(folder.write("b.ini", "top=1\n[ ゾ]\nx=4\nx=5\n")));
    EXPECT_EQ(lyt.intOr(".top", 0), 1);
    EXPECT_EQ(lyt.intOr("ゾ.x", 0), 5);
    EXPECT_EQ(lyt.fileName(), folder.path("b.configuration"));
}

TEST(Lyt, CreatesAMissingFileAndRemovesAnEmptyOne) {
    TempFolder folder;
    UxLyt(folder.path("a.lyt")).setInt("a", 1);
    EXPECT_EQ(folder.read("a.lyt"), "a=1\n");

    UxLyt lyt(folder.path("a.lyt"));
    // Removing the key has to count as a change again, or the save below would have nothing to do.
    lyt.markModified(false);
    lyt.removeKey("a");
    lyt.save({}, true);
    EXPECT_FALSE(folder.exists("a.lyt"));
    lyt.save({}, true);
    EXPECT_FALSE(folder.exists("a.lyt"));
}

TEST(Lyt, FailuresNeverCostTheFile) {
    ScriptedBoxes boxes;
    TempFolder folder;
    const char* path = folder.write("a.lyt", "a=1\n");
    {
        UxLyt unread;
        const FCFile lock(path, OPEN_EXISTING, GENERIC_READ, 0);
        EXPECT_THROW(unread.load(path), CannotOpenException);
        // Without a file name the destructor has nothing to write over the file it could not read.
        EXPECT_TRUE(unread.fileName().empty());
    }
    {
        // Declared first and so destroyed last: the file is still locked when the destructor of
        // unsaved tries to write.
        FCFile lock;
        UxLyt unsaved(path);
        unsaved.setInt("a", 2);
        lock.open(path, OPEN_EXISTING, GENERIC_READ, 0);
    }
    EXPECT_EQ(folder.read("a.lyt"), "a=1\n");
}

}  // namespace
