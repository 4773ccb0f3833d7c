/*
 * Pins down the byte layout of stored register banks and how they react to damaged records and bad
 * indexes. Valid banks make a round trip through a file, while damaged ones must leave the old
 * values alone.
 */
#include "runtime/host/registers.h"

#include <gmock/gmock.h>

#include "lib/core/files/file.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;

template <class Bank>
void expectStoredAs(const Bank& bank, const std::string& bytes) {
    const TempFolder folder;
    FCFile file(folder.path("bank"), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0);
    bank.store(file);
    file.seek(FILE_BEGIN, 0);
    Bank restored;
    // Nine items, so restoring has to replace the size as well as the values.
    restored.create(9);
    restored.restore(file);
    // Opened without sharing, so it must be closed before the folder can read it.
    file.close();
    EXPECT_EQ(folder.read("bank"), bytes);
    EXPECT_TRUE(restored.values == bank.values);
}

TEST(Registers, KeepTheirStoredForm) {
    FCReg numbers;
    numbers.values = {1, -2};
    // Name length with terminator (6), name, count (2), then 1 and -2 in four bytes each.
    expectStoredAs(numbers, "\6\0\0\0FCReg\0\2\0\0\0\1\0\0\0\xFE\xFF\xFF\xFF"s);
    FCStrReg texts;
    texts.values = {"表", ""};
    expectStoredAs(texts, "\x09\0\0\0FCStrReg\0\2\0\0\0\3\0\0\0表\0\1\0\0\0\0"s);
}

TEST(Registers, IgnoreADamagedRecord) {
    const TempFolder folder;
    // In turn: nothing, a wrong name, a count of zero, one value where two are announced, and a
    // huge count.
    for (const std::string& bytes : {""s, "\6\0\0\0FCRex\0\1\0\0\0\1\0\0\0"s, "\6\0\0\0FCReg\0\0\0\0\0"s,
                                     "\6\0\0\0FCReg\0\2\0\0\0\1\0\0\0"s, "\6\0\0\0FCReg\0\xFF\xFF\xFF\x7F"s}) {
        FCReg bank;
        bank.values = {7};
        FCFile file(folder.write("bank", bytes), OPEN_EXISTING, GENERIC_READ, 0);
        bank.restore(file);
        EXPECT_EQ(bank.values, std::vector{7});
    }
}

TEST(Registers, ReportABadIndexAndUseTheFirst) {
    ScriptedBoxes boxes;
    FCReg bank;
    bank.item(0) = 4;
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("まだ create されていません"));
    // Index 1 falls back to item 0, which holds 4.
    EXPECT_EQ(bank.item(1), 4);
    EXPECT_THAT(boxes.lastText(), testing::StartsWith("指定されたインデックス1は\n本レジスタの範囲 0 ～ 0を"));
}

}  // namespace
