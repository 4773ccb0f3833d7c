/*
 * Checks the texts of the boxes for a failed allocation and for a system error, which
 * ScriptedBoxes collects.
 */
#include "lib/core/system/diagnostic.h"

#include <gtest/gtest.h>

#include "lib/core/system/heap.h"
#include "tests/support/services.h"

namespace {

TEST(Diagnostic, FailedAllocationShowsItsThrower) {
    constexpr std::size_t kTooMuch = 0xF0000000;
    ScriptedBoxes boxes;
    EXPECT_EQ(FCHeap::malloc(kTooMuch), nullptr);
    try {
        FCHeap::malloc(kTooMuch, FCHeap::ThrowOnFailure);
    } catch (NotEnoughMemoryException& failure) {
        // A null place leaves the recorded one, which the title below still shows.
        failure.setWhere(nullptr);
        failure.appendMessage("abc");
        failure.show();
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "FCHeap - malloc");
    EXPECT_EQ(boxes.shown[0].text, "メモリが足りません！abc");
}

TEST(Diagnostic, ReportsTheLastError) {
    ScriptedBoxes boxes;
    // Set after the boxes are in place, so that their setup cannot replace the error code.
    SetLastError(ERROR_ACCESS_DENIED);
    showLastErrorBox("表示");
    EXPECT_EQ(boxes.lastText(), "表示でエラーが発生しました\nエラーコードは、5です");
}

}  // namespace
