/*
 * Line breaking is checked on bare strings, then on a print area that draws on a surface and tells
 * by its position where the text ended. Glyph drawing and its palette are tested apart, on pixel
 * indices and red values. The last test prints through a window that is also the host: the area
 * asks it for a marker, waits, gets a return key and goes on.
 */
#include "runtime/display/text/print_area.h"

#include <gmock/gmock.h>

#include "runtime/display/layers/layer.h"
#include "runtime/display/text/line_breaking.h"
#include "tests/runtime/display/windows/game_window.h"
#include "tests/support/services.h"

namespace {

using testing::ElementsAre;

int countOthers(const FCVSurface& surface, const FCRect& rect, int index) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += surface.getPixel(x, y) != index;
    return count;
}

TEST(LineBreaking, KeepsCharactersWholeAndPunctuationOffTheLineStart) {
    const auto measure = [](std::string_view text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(fittingPart("a表チ", 5, measure), "a表チ");
    EXPECT_EQ(fittingPart("a表チ", 4, measure), "a表");
    EXPECT_EQ(fittingPart("表", -1, measure), "");
    // Offset 6 would begin the line with 。 and offset 4 with 、, so the break moves back to 2.
    // Where every character is forbidden it stays at 4.
    EXPECT_EQ(breakBefore("あい、。う", 6, "、。"), 2u);
    EXPECT_EQ(breakBefore("、、、", 4, "、。"), 4u);
    EXPECT_EQ(breakBefore("あいA", 4, "、"), 4u);  // "A" is the trail byte of "、"
}

/// The default font is 8 pixels wide for each byte, and a line 20 high.
TEST(PrintArea, LaysOutLines) {
    // A width of 64 holds four double-byte characters. 表 after 56 pixels needs 16 more and wraps;
    // え goes down with its 、, which may not start a line; a bold edge leaves room for three.
    // Centring starts the last 16 pixels at (64 - 16) / 2 = 24, so they end at 40. A height of 70
    // takes three lines, and the fourth is Full. A width of 10 still takes one character per line.
    const struct {
        const char* text;
        unsigned kind;
        FCPoint end;
        FCPrintArea::Outcome outcome = FCPrintArea::Fits;
        int width = 64;
    } cases[] = {
        {"a\n\nb", 0, {8, 20}},
        {"\n\na", 0, {8, 40}},
        {"あいうえ", 0, {64, 0}},
        {"aあいう表", 0, {16, 20}},
        {"あいうえ、", 0, {32, 20}},
        {"あいうえ", FCPRINTAREA_BOLDEDGE, {16, 20}},
        {"a\nあいうえお\nc", FCPRINTAREA_NOWRAP, {64, 20}},
        {"あいうえお", FCPRINTAREA_CENTER, {40, 20}},
        {"<name>", 0, {32, 0}},
        {"a\nb\nc\nd", FCPrintArea::kNoWait, {0, 60}, FCPrintArea::Full},
        {"あい", 0, {16, 20}, FCPrintArea::Fits, 10},
    };
    for (const auto& c : cases) {
        // Both ways of drawing must lay the text out alike.
        for (const bool glyphs : {false, true}) {
            FCVSurface surface(100, 100, 200);
            FCPrintArea area;
            area.setSurface(&surface);
            area.setBounds(0, 0, c.width, 70);
            area.kindFlags = c.kind;
            area.glyphMode = glyphs;
            area.noLineStartChars = "、";
            area.conversions = {{"<name>", "表チ"}};
            EXPECT_EQ(area.print(c.text), c.outcome) << c.text;
            EXPECT_EQ(area.position, c.end) << c.text;
            EXPECT_GT(countOthers(surface, area.bounds, 200), 0) << c.text;
            EXPECT_EQ(countOthers(surface, {c.width + 2, 0, 100, 100}, 200), 0) << c.text;
        }
    }
}

TEST(PrintArea, ComplainsOfAPositionOutside) {
    const ScriptedBoxes boxes;
    FCPrintArea area;
    area.setBounds(10, 20, 30, 40);
    area.modeFlags = FCPrintArea::kRightToLeft;
    // The bounds are left, top, width and height, so 40 is one past the right edge. The position
    // is pulled back to 10 + 30 - 1, and one box is shown.
    area.setPosition(40, 20);
    EXPECT_EQ(area.position, FCPoint(39, 20));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(PrintArea, MirrorsALayerIntoAnOverlay) {
    FCLayerSurface layer;
    layer.surface.create(UxLayerSurface::Kind::Indexed, 64, 30);
    layer.position = {0, 0, 64, 30};
    FCPrintArea area;
    ASSERT_TRUE(area.setLayer(&layer, false));
    area.modeFlags |= FCPrintArea::kMirrorToOverlay;
    area.bounds = layer.position;
    area.glyphMode = true;
    area.print("影", nullptr, nullptr, nullptr, FCPrintArea::kRefresh);
    const FCOverlaySurface* shadow = layer.overlays.find(255);
    ASSERT_TRUE(shadow && shadow->isShown());
    EXPECT_GT(countOthers(*shadow->picture.surface8(), area.bounds, 0), 0);
    EXPECT_EQ(shadow->picture.surface8()->palette()[15].rgbRed, 32);
}

TEST(Glyphs, MapCoverageToIndices) {
    const std::uint8_t coverage[] = {0, 1, 3, 7, 16};
    // Coverage c above 0 becomes base + c - 1, so 7 gives 22. With an edge that ramp goes to the
    // rim, and the text moves two right and one down into 144 + c - 1. Coverage 0 leaves the 99
    // below, unless a box fills it with 118.
    const struct {
        GlyphStyle style;
        int row;
        std::vector<int> pixels;
    } cases[] = {
        {{.base = 16}, 0, {99, 16, 18, 22, 31, 99, 99}},
        {{.box = true, .base = 16, .boxSlot = 6}, 0, {118, 118, 146, 117, 127, 99, 99}},
        {{.edge = true, .base = 16}, 1, {99, 99, 99, 144, 146, 150, 159}},
        {{.edge = true, .base = 16}, 0, {99, 99, 99, 18, 22, 31, 31}},
        {{.edge = true, .box = true, .base = 16, .boxSlot = 6}, 2, {118, 118, 118, 118, 22, 31, 31}},
    };
    for (const auto& c : cases) {
        FCVSurface surface(7, 3, 99);
        drawGlyph(surface.rows(), {0, 0}, {coverage, 5, 5, 1}, c.style);
        EXPECT_EQ(std::vector<int>(surface.rows()[c.row], surface.rows()[c.row] + 7), c.pixels);
    }
}

TEST(Glyphs, SetTheirPaletteRamps) {
    FCVSurface surface;
    const auto red = [&surface](int index) { return surface.palette()[index].rgbRed; };
    const GlyphColors colors{.text = RGB(160, 0, 0), .edge = 0, .box = RGB(20, 0, 0)};
    setGlyphPalette(surface, {.edge = true, .base = 16}, colors);
    // The steps from edge to text are 160 / 16 = 10 apart, so 159 stops at 150, short of the full
    // text colour.
    EXPECT_THAT((std::array{red(31), red(144), red(145), red(159)}), ElementsAre(0, 0, 10, 150));
    setGlyphPalette(surface, {.box = true, .boxSlot = 6}, colors);
    EXPECT_THAT((std::array{red(117), red(118), red(128), red(133)}), ElementsAre(160, 20, 40, 140));
}

TEST(PrintArea, WaitsWithAMarkerWhenFullAndAtTheEnd) {
    GameWindow game;
    FCVSurface& surface = game.client->surface;
    surface.fill(200);
    game.client->redraw();
    FCPrintArea area;
    area.attach(game.client.get());
    area.setBounds(40, 40, 320, 84);
    // Saved while the surface is still all 200, which the last check expects to find again.
    area.saveBackground();
    area.home();
    area.glyphMode = true;
    area.kindFlags = FCPRINTAREA_BOLDEDGE;
    area.hitret.data.manager = &game;

    std::vector<int> lineOfWait;
    game.whileWaiting = [&] {
        lineOfWait.push_back((area.position.y - area.bounds.top) / area.lineHeight);
        EXPECT_EQ(game.marker->placement, FCRect(336, 100, 360, 124));
        EXPECT_TRUE(IsWindowVisible(game.marker->handle));  // only with a clip open
        EXPECT_GT(countOthers(surface, area.bounds, 200), 0);
    };
    FCString text;
    for (int i = 0; i < 4; ++i)
        text += "表通りの時計が、ちょうど十二時を打ったところだった。";
    area.print(text, nullptr, nullptr, nullptr, FCPrintArea::kWaitAtEnd | FCPrintArea::kRefresh);
    EXPECT_THAT(lineOfWait, ElementsAre(4, 1));
    EXPECT_EQ(game.marker, nullptr);
    EXPECT_EQ(countOthers(surface, area.bounds, 200), 0);
}

}  // namespace
