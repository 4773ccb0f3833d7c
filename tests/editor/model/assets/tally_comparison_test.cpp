#include "editor/model/assets/tally_comparison.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

// Paths that sort alike in every locale: lower-case letters and digits.
constexpr char kReference[] =
    "@I;tally;1\r\n"
    "early.dat\t1\tA\r\n"
    "@D,D:\\\r\n"
    "setup\\a.dat\t10\tAAA\r\n"
    "setup\\b.dat\t11\tBBB\r\n"
    "setup\\c.dat\t12\tCCC\r\n"
    "@X,ignored\r\n"
    "setup\\d.dat\t13\tDDD\r\n"
    "setup\\a.dat\t99\tZZZ\r\n"
    "@E\r\n"
    "after.dat\t1\tA\r\n"
    "@S,C:\\game\\\r\n"
    "game.exe\t5\tEEE\r\n"
    "res\\z.dat\t6\tFFF\r\n"
    "res\\y.dat\t7\tGGG\r\n"
    "@E\r\n";

constexpr char kUser[] =
    "@D,E:\\\r\n"
    "setup\\a.dat\t77\tAAA\r\n"
    "setup\\c.dat\t12\tCCX\r\n"
    "setup\\e.dat\t1\tEEE\textra\r\n"
    "@E\r\n"
    "@S,C:\\users\\game\\\r\n"
    "game.exe\t5\tEEE\r\n"
    "res\\save.dat\t1\tS\r\n"
    "res\\z.dat\t6\tF\r\n"
    "@E\r\n";

TEST(TallyComparison, ListsWhatWasAddedDeletedAndChanged) {
    const TallyComparison comparison = compareTallyResults(kReference, kUser);
    const std::array<std::vector<FCString>, TallyComparison::kListCount> expected = {{
        {"setup\\e.dat"},
        {"setup\\b.dat", "setup\\d.dat"},
        {"setup\\c.dat"},
        {"res\\save.dat"},
        {"res\\y.dat"},
        {"res\\z.dat"},
    }};
    EXPECT_EQ(comparison.lists, expected);

    EXPECT_EQ(tallyReport(comparison),
              "■追加されたメディアファイル\n  setup\\e.dat\n"
              "■削除されたメディアファイル\n  setup\\b.dat\n  setup\\d.dat\n"
              "■改変されたメディアファイル\n  setup\\c.dat\n"
              "\n\n"
              "■追加されたゲームファイル（res/以下はセーブデータの可能性）\n  res\\save.dat\n"
              "■削除されたゲームファイル\n  res\\y.dat\n"
              "■改変されたゲームファイル\n  res\\z.dat\n");
    EXPECT_EQ(tallySummary("C:\\r\\resultTally.txt", comparison),
              "C:\\r\\resultTally.txt\nを出力しました。エディタで開きます。\n"
              "【0xD00000】追加されたメディアファイルがあります【-1】\n"
              "【0xD00000】削除されたメディアファイルがあります【-1】\n"
              "【0xD00000】改変されたメディアファイルがあります【-1】\n"
              "【0x00D000】追加されたファイルがあります(save?)【-1】\n"
              "【0xD0D000】削除されたファイルがあります【-1】\n"
              "【0xD00000】改変されたファイルがあります【-1】\n");
}

TEST(TallyComparison, EmptySectionsGiveTheSixNoneLines) {
    const TallyComparison comparison = compareTallyResults("@D,D:\\\r\n@E\r\n@S,\r\n@E\r\n", "");
    EXPECT_EQ(tallyReport(comparison),
              "■追加されたメディアファイル\n  比較元から追加されているメディア上のファイルはありません。\n"
              "■削除されたメディアファイル\n  比較元から削除されているメディア上のファイルはありません。\n"
              "■改変されたメディアファイル\n  比較元から改変されているメディア上のファイルはありません。\n"
              "\n\n"
              "■追加されたゲームファイル（res/以下はセーブデータの可能性）\n"
              "  比較元から追加されているゲームファイルはありません。\n"
              "■削除されたゲームファイル\n  比較元から削除されているゲームファイルはありません。\n"
              "■改変されたゲームファイル\n  比較元から改変されているゲームファイルはありません。\n");
    EXPECT_EQ(tallySummary("r.txt", comparison), "r.txt\nを出力しました。エディタで開きます。\n");
}

}  // namespace
