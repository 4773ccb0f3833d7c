/*
 * Starts the debug viewer as a program of its own, sends it debug strings from this process and
 * reads them back from its list box. The viewer works at its own pace, so each expectation is
 * polled until it holds or the patience runs out.
 */
#include <gtest/gtest.h>

#include "lib/core/system/services.h"
#include "lib/core/text/string.h"
#include "lib/protocol/debug_viewer.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"

namespace {

/// Asked in wide characters, which reach another process whole.
std::vector<std::string> linesOf(HWND viewer) {
    const HWND list = FindWindowExA(viewer, nullptr, WC_LISTBOXA, nullptr);
    std::vector<std::string> lines;
    for (int i = 0, count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); i < count; ++i) {
        // LB_GETTEXTLEN answers LB_ERR, which is -1, for a line that is gone since the count; as a
        // length it would ask for a huge string. LB_GETTEXT also writes a terminator, which lands
        // on the string's own.
        std::wstring line(std::max<LRESULT>(SendMessageW(list, LB_GETTEXTLEN, i, 0), 0), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(FCString().fromWide(line.c_str()).c_str());
    }
    return lines;
}

TEST(Dbgview, ShowsEachMessageOfAProgramAsALineWithTheNewestAtTheBottom) {
    const std::string program = productPath("tools\\dbgview.exe");
    ASSERT_TRUE(LaunchService::current().start({.file = program.c_str()}));
    HWND viewer = nullptr;
    // It reads the channel by the time it shows.
    ASSERT_TRUE(eventually([&] {
        viewer = FindWindowA(debug_viewer::kWindowClass, nullptr);
        return viewer && IsWindowVisible(viewer);
    }));

    OutputDebugStringA("表示の確認\n");
    OutputDebugStringA("二行\r\nの一件");
    const std::string process = FCString::format("[%lu] ", GetCurrentProcessId()).c_str();
    // A line break within a message shows as two spaces, one each for CR and LF; the one at its
    // end is dropped.
    const std::vector<std::string> expected = {process + "表示の確認", process + "二行  の一件"};
    EXPECT_TRUE(eventually([&] { return linesOf(viewer) == expected; })) << testing::PrintToString(linesOf(viewer));

    PostMessageA(viewer, WM_CLOSE, 0, 0);
    EXPECT_TRUE(eventually([&] { return !IsWindow(viewer); }));
}

}  // namespace
