/*
 * Lays out a small project, starts the tool and talks to it through WM_COPYDATA: one message names
 * the project, the next makes a request. The answer comes back as a posted message, with the
 * file's path as a text on the clipboard. The project has to be named before the request, which is
 * answered from its files.
 */
#include <gtest/gtest.h>

#include "lib/core/system/clipboard.h"
#include "lib/core/system/services.h"
#include "lib/protocol/game_screen.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"

namespace {

// Its wParam brings the number of the CG, its lParam the number that the request began with.
constexpr UINT kAnswer = WM_APP + 19;

LRESULT sendCopy(HWND tool, ULONG_PTR kind, const std::string& text) {
    // The length counts the terminator, so the tool receives a complete C string.
    COPYDATASTRUCT copy{kind, static_cast<DWORD>(text.size() + 1), const_cast<char*>(text.c_str())};
    return SendMessageA(tool, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}

TEST(Tintboard, AnswersARequestWithTheProjectsFirstCg) {
    TempFolder project;
    project.write("game\\res\\g\\ev\\04\\0400.zup", "");
    project.write("game\\res\\g\\ev\\03\\0302.zup", "");
    project.write("game\\res\\g\\ev\\02\\0201.zup", "");  // no CG: a grey level has that number
    ASSERT_TRUE(LaunchService::current().start({.file = productPath("tools\\tintboard.exe").c_str()}));
    HWND tool = nullptr;
    ASSERT_TRUE(eventually([&] { return (tool = FindWindowA("quillettintboard", "tintboard")) != nullptr; }));

    const std::string root = project.path();
    EXPECT_EQ(sendCopy(tool, 1, root + ";;0"), 1);
    EXPECT_TRUE(FindWindowA("quillettintboard", (root + "game\\res\\g\\").c_str()));

    // A message-only window can receive the answer without ever showing. Its handle travels as
    // decimal text.
    const HWND asker = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    EXPECT_EQ(sendCopy(tool, 3, "1074;" + std::to_string(reinterpret_cast<UINT_PTR>(asker))), 1);
    MSG answer{};
    EXPECT_TRUE(eventually([&] { return PeekMessageA(&answer, asker, kAnswer, kAnswer, PM_REMOVE) != FALSE; }));
    // 0302.zup gives 302: 0201 is passed over and 0400 comes later.
    EXPECT_EQ(answer.wParam, 302u);
    EXPECT_EQ(answer.lParam, 1074);
    EXPECT_EQ(FCClipboardLocalText(asker, kPaletteToolTextFormat).getText(), root + "game\\res\\g\\ev\\03\\0302.zup");

    DestroyWindow(asker);
    PostMessageA(tool, WM_CLOSE, 0, 0);
    EXPECT_TRUE(eventually([&] { return !IsWindow(tool); }));
}

}  // namespace
