#include "editor/model/commands/change_scenario.h"

#include <gtest/gtest.h>

#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

TEST(ChangeScenario, UpgradesOlderLayouts) {
    const struct {
        unsigned flags;
        const char* stored;
        const char* written;
        const char* summary;
    } cases[] = {
        {0, "表通り;note", "表通り,*,0", "表通り [ * ]"},
        {1, "next,R1＝2", "next,R1＝2,0", "next [ R1＝2 ]"},
        {2, "3,,2", "3,*,2", "DBID:3 [ * ]"},
    };
    for (const auto& c : cases) {
        const auto line = rewrite<ChangeScenario>(UxQuilletEditData(CMD_CHANGESCENARIO, -1, c.stored, "", c.flags));
        EXPECT_EQ(line, UxQuilletEditData(CMD_CHANGESCENARIO, -1, c.written, c.summary, 2, 2)) << line.text.c_str();
    }
}
