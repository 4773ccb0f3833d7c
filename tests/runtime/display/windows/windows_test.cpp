/*
 * Real windows are opened under a GameWindow, fed with messages and asked for their results. Sent
 * messages act at once; those for a window that runs its own loop are posted or scheduled
 * beforehand, since that call returns only when the entry is over. Movies and clips play in real
 * time while the test pumps messages and waits for an end report or an event.
 */
#include <gmock/gmock.h>

#include "runtime/display/windows/avi_view.h"
#include "runtime/display/windows/edit_viewport.h"
#include "runtime/display/windows/movie_window.h"
#include "runtime/display/windows/name_viewport.h"
#include "tests/runtime/display/windows/game_window.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

HWND editOf(const FCVWin& window) {
    return FindWindowExA(window.handle, nullptr, "edit", nullptr);
}

void type(const FCVWin& window, const char* text) {
    SendMessageA(editOf(window), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

TEST(ClickMap, ReportsRegionsToTheFirstMapThatTakesThem) {
    GameWindow game;
    FCViewport& window = *game.client;
    FCClickMap upper, lower;
    upper.create(10, 10, 0);
    upper.rows()[2][3] = 5;
    upper.skipZero = true;
    lower.create(10, 10, 9);
    window.addClickMap(&upper, 20, 30, true);
    window.addClickMap(&lower, 20, 30, false);
    upper.event.reset();

    // Less the position (20, 30) this is cell (3, 2), the 5. Moving there sets no event, but a
    // click does. At (29, 39) the upper map has 0, which skipZero hands on to the lower one.
    SendMessageA(window.handle, WM_MOUSEMOVE, 0, MAKELPARAM(23, 32));
    EXPECT_EQ(upper.event.wait(0), WAIT_TIMEOUT);
    click(window.handle, 23, 32);
    EXPECT_EQ(upper.event.wait(0), WAIT_OBJECT_0);
    EXPECT_THAT((std::array<int, 2>{upper.lastValue, lower.lastValue}), ElementsAre(5, 0));
    click(window.handle, 29, 39);
    EXPECT_EQ(lower.lastValue, 9);
    EXPECT_EQ(lower.hitTest(30, 39), FCClickMap::kOutside);

    window.surface.fill(7);
    game.client.reset();
    EXPECT_EQ(upper.owner, nullptr);
}

TEST(Viewport, InputLineCountsBlanksUpToItsLimit) {
    GameWindow game;
    FCViewport& window = *game.client;
    window.inputLimit = 6;
    window.inputMode = true;
    for (const WPARAM key : {'\b', 'a', '\r'})
        SendMessageA(window.handle, WM_CHAR, key, 0);
    // 0x955C is 表 in code page 932, and its second byte alone would be a backslash. What comes
    // back at the end is blanks, not the characters typed.
    window.onImeChar(0x955C, 0);
    window.onImeChar(0x955C, 0);
    window.onChar('\b', 0);
    EXPECT_EQ(window.endInput(), "    ");
}

TEST(TextEntry, EndsByKeyClickOrRequest) {
    using Result = FCEditViewport::Result;
    std::string longText;
    for (int i = 0; i < 100; ++i)
        longText += "表";
    // The limit counts bytes but keeps characters whole: of the 7 bytes of aあいう, a limit of 6
    // leaves aあい with 5. Typing nothing gives the initial 初め back, and a cancelled entry still
    // returns its text.
    const struct {
        const char* typed;
        int limit;
        UINT message;
        WPARAM key;
        Result result;
        const char* text;
    } cases[] = {
        {"表チ～", 54, WM_KEYDOWN, VK_RETURN, Result::Confirmed, "表チ～"},
        {"abc", 54, WM_KEYDOWN, VK_ESCAPE, Result::Cancelled, "abc"},
        {"", 54, WM_LBUTTONDOWN, 0, Result::Confirmed, "初め"},
        {"aあいう", 6, WM_RBUTTONDOWN, 0, Result::Cancelled, "aあい"},
        {longText.c_str(), 300, kEndEntryMessage, 0, Result::Ended, longText.c_str()},
    };
    GameWindow game;
    for (const auto& c : cases) {
        FCEditViewport entry(game.handle, 0, 0, 800, 600);
        entry.setLimit(c.limit);
        entry.setText("初め");
        entry.create();
        entry.place({.rect = {100, 100, 500, 140}, .fontHeight = 28, .flags = TextEntryRequest::kMincho}, true);
        type(entry, c.typed);
        // Posted before run, whose loop then finds it. Rows without a key go to the entry window
        // itself, not to its edit control.
        PostMessageA(c.key ? editOf(entry) : entry.handle, c.message, c.key, 0);
        entry.run();
        EXPECT_EQ(entry.result(), c.result) << c.typed;
        EXPECT_EQ(entry.getText(), c.text);
        EXPECT_FALSE(entry.isLive());
    }
}

TEST(NameCandidates, FillTheGrid) {
    // 杏 is the 41st kanji in JIS order: counted from 亜 at the start of row 1, with 24 to a row,
    // index 40 falls on row 2, column 16. Column 17 is past the list and gives an empty string.
    const struct {
        int key;
        bool reading;
        int column, row;
        const char* character;
    } cases[] = {
        {0, false, 3, 0, "ァ"},  {0, false, 4, 0, ""},   {0, false, 0, 1, "亜"},    {0, false, 16, 2, "杏"},
        {0, false, 17, 2, ""},   {0, true, 0, 1, ""},    {11, false, 12, 17, "靭"}, {50, true, 1, 0, "～"},
        {53, false, 0, 3, "０"}, {53, false, 14, 6, ""}, {53, false, 15, 6, "÷"},   {38, false, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameCandidates(c.key, c.reading).at(c.column, c.row), c.character) << c.key << " " << c.column;
}

struct NameEntry : testing::Test {
    // enterNames stays in its own loop, where the script runs, so a script has to finish by
    // closing the entry.
    void enter(std::function<void()> script) {
        game.later(std::move(script));
        window.enterNames(names);
    }
    // Five keys to a row: key 58 is column 3 of row 11, clicked at (108, 447).
    void pressKey(int key) { click(window.handle, 30 + key % 5 * 26, 183 + key / 5 * 24); }
    void pick(int column, int row) { click(window.handle, 199 + column * 18, 160 + row * 18); }

    GameWindow game;
    FCNameViewport window{game.handle, 0, 0, 800, 600};
    EnteredNames names{"佐藤", "さとう", "花子", "はなこ"};
};

TEST_F(NameEntry, TakesCandidatesUpToTheLimit) {
    enter([this] {
        pressKey(0);
        pick(0, 1);
        pick(10, 0);
        pressKey(55);
        pick(2, 0);
        pressKey(58);
        for (int i = 0; i < 3; ++i)
            pick(0, 0);
        click(window.handle, 430, 120);
        pick(1, 1);
        click(window.handle, 530, 120);
        pick(0, 0);  // a reading's field has emptied the grid
        click(window.handle, 700, 170);
    });
    // Six picks went to the first field, and it holds four characters.
    EXPECT_THAT(names, ElementsAre("亜　ああ", "さとう", "唖", "はなこ"));
}

TEST_F(NameEntry, RestoresTheDefaultsAndDropsTheOpenFieldOnEscape) {
    enter([this] {
        type(window, "鈴木");
        click(window.handle, 700, 200);
        type(window, "田中");
        PostMessageA(editOf(window), WM_KEYDOWN, VK_TAB, 0);
        // Scheduled behind the posted Tab, so the typing lands in the field that Tab opens. Escape
        // then drops たなか, and the default reading stays.
        game.later([this] {
            type(window, "たなか");
            PostMessageA(editOf(window), WM_KEYDOWN, VK_ESCAPE, 0);
        });
    });
    EXPECT_THAT(names, ElementsAre("田中", "やまだ", "太郎", "たろう"));
}

TEST(MovieWindow, ReportsItsEndOrASkipOnce) {
    const std::string path = sourcePath("tests/lib/media/movie/fixtures/colours.mpg");
    GameWindow game;
    UxWmvWindow movie(game.handle, 100, 100, 400, 300);
    movie.create();
    game.client->show(SW_HIDE);
    ManualClock clock;
    movie.setSkipDelay(500);

    ASSERT_EQ(movie.play(path, 192), UxWmvWindow::Running);
    movie.show(SW_SHOWNORMAL);
    // The clock stands still, so this click comes before the 500 have passed and is ignored: the
    // movie runs to its end.
    click(movie.handle, 5, 5);
    ASSERT_TRUE(GameWindow::pumpUntil([&] { return !game.movieEnds.empty(); }));
    const COLORREF last = GetPixel(FCDeviceContext(game.handle, FCDeviceContext::Kind::Window).handle(), 490, 110);
    EXPECT_TRUE(GetBValue(last) > 200 && GetRValue(last) < 50) << "the movie ends in blue: " << last;

    ASSERT_EQ(movie.play(path, 192), UxWmvWindow::Running);
    // Just past the delay: the first click skips the movie, and the second must not add another
    // report.
    clock.now += 501;
    click(movie.handle, 5, 5);
    click(movie.handle, 5, 5);
    GameWindow::pumpUntil([] { return true; });
    EXPECT_THAT(game.movieEnds, ElementsAre(MovieEnd::Complete, MovieEnd::Skipped));

    const TempFolder folder;
    EXPECT_GE(movie.play(folder.write("text.mpg", "no movie"), 192), UxWmvWindow::CannotRender);
    EXPECT_FALSE(movie.isRunning());
    EXPECT_EQ(UxWmvWindow::attenuation(192), -2500);
}

TEST(AviView, PlaysToTheEnd) {
    GameWindow game;
    FCAviView view(game.handle, 0, 0, 100, 100);
    view.setClip(sourcePath("runtime/display/text/wait_marker.avi"));
    view.create();
    view.finished.reset();
    view.postMessage(kAviPlayMessage);
    EXPECT_TRUE(GameWindow::pumpUntil([&] { return view.finished.wait(0) == WAIT_OBJECT_0; }));
}

}  // namespace
