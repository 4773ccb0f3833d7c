/*
 * Draws flat bordered rectangles and a simple map, and saves them as numbered picture files below
 * a game folder. drawViewerPictures makes the folders first and then works through the pictures by
 * number; one helper turns a number into a path, the others draw on a surface and save it there.
 * The game folder is joined to the names as it stands, so it has to arrive with its closing
 * separator.
 */
#include "tests/mod006/app/viewer_pictures.h"

#include <cstdio>

#include "lib/core/files/path_name.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr COLORREF kPanel = RGB(60, 70, 90), kHighlight = RGB(110, 130, 170), kDisabled = RGB(40, 40, 40);
constexpr COLORREF kBorder = RGB(200, 200, 210);

// The number is padded to four digits: 300 in the folder "game\" gives "game\cg\0300.bmp".
std::string cgPath(const std::string& game, int cg) {
    char name[32];
    std::snprintf(name, sizeof name, "cg\\%04d.bmp", cg);
    return std::string(game).append(name);
}

// The border is what the second fill leaves of the first, so their order matters. The inset is one
// pixel on each side: a 24 by 24 rectangle keeps a middle of 22 by 22.
void framed(FCVSurface24& picture, const FCRect& rect, COLORREF fill) {
    picture.fill(kBorder, &rect);
    FCRect inner = rect;
    inner.adjust(1, 1, -1, -1);
    picture.fill(fill, &inner);
}

/// Frames side by side: normal, highlighted, disabled, for each state; a state's colour marks its normal frame.
void writeFrames(const std::string& path, int width, int height, int states, const COLORREF* stateColours = nullptr) {
    // The three frames of a state stand together. With a width of 16 and four states the strip is
    // 192 wide, and frame 2 of state 1 starts at (1 * 3 + 2) * 16 = 80.
    FCVSurface24 picture(width * 3 * states, height);
    for (int state = 0; state < states; ++state) {
        // A given stateColours needs at least as many entries as there are states; without it the
        // normal frames of the states look alike.
        const COLORREF looks[] = {stateColours ? stateColours[state] : kPanel, kHighlight, kDisabled};
        for (int frame = 0; frame < 3; ++frame)
            framed(picture, FCRect::fromXYWH((state * 3 + frame) * width, 0, width, height), looks[frame]);
    }
    picture.save(path.c_str());
}

void writePlain(const std::string& path, int width, int height, COLORREF fill) {
    FCVSurface24 picture(width, height);
    framed(picture, FCRect::fromXYWH(0, 0, width, height), fill);
    picture.save(path.c_str());
}

void writeMap(const std::string& path) {
    FCVSurface map(3000, 3000);
    map.setPaletteEntry(1, 40, 70, 120);
    map.setPaletteEntry(2, 90, 120, 80);
    map.setPaletteEntry(3, 230, 230, 230);
    map.fill(1);
    // These are edges, not sizes, and the areas touch: the second ends at y 1500, where the first
    // begins, and the third ends at x 1200, the first one's left edge.
    for (const FCRect land :
         {FCRect{1200, 1500, 2400, 2200}, FCRect{1500, 300, 2200, 1500}, FCRect{0, 2100, 1200, 2600}})
        map.fill(2, &land);
    map.save(path.c_str());
}

}  // namespace

void drawViewerPictures(const std::string& game) {
    createDirectories((game + "cg").c_str());
    createDirectories((game + "res\\g\\ev\\03").c_str());
    writeMap(cgPath(game, 300));
    writePlain(cgPath(game, 302), 232, 66, RGB(30, 40, 60));
    const COLORREF levels[] = {RGB(90, 90, 90), RGB(60, 200, 60), RGB(230, 220, 60), RGB(220, 60, 60)};
    writeFrames(cgPath(game, 303), 16, 16, 4, levels);
    writePlain(cgPath(game, 304), 282, 41, RGB(20, 30, 50));
    writeFrames(cgPath(game, 305), 14, 14, 2);
    for (const int button : {311, 313, 317})
        writeFrames(cgPath(game, button), 24, 24, 1);
    for (const int check : {312, 314, 316})
        writeFrames(cgPath(game, check), 24, 24, 2);
    writeFrames(cgPath(game, 315), 24, 24, 3);
    writePlain(cgPath(game, 318), 434, 68, RGB(30, 30, 40));
    writeFrames(cgPath(game, 319), 32, 32, 1);
    writeFrames(cgPath(game, 320), 32, 32, 1);
    writeFrames(cgPath(game, 321), 32, 16, 1);
    writePlain(cgPath(game, 334), 24, 24, RGB(240, 200, 40));
    writePlain(cgPath(game, 335), 512, 40, RGB(20, 20, 30));
    writePlain(cgPath(game, 337), 512, 40, RGB(20, 20, 30));
    for (const int marker : {350, 351, 352, 353})
        writePlain(cgPath(game, marker), 24, 24, RGB(250, 120, 40));
    writePlain(cgPath(game, 360), 342, 36, RGB(25, 25, 35));
    for (int page = 361; page <= 380; ++page)
        writeFrames(cgPath(game, page), 18, 18, 1);
    for (int check = 389; check <= 397; ++check)
        writeFrames(cgPath(game, check), 18, 18, 2);

    FCVSurface24 frame(420, 270);
    framed(frame, FCRect::fromXYWH(0, 0, 420, 270), RGB(20, 30, 50));
    saveSurfaceAsZup(frame, (game + "res\\g\\ev\\03\\0340.zup").c_str());
    for (const char* button : {"0341", "0342", "0343"}) {
        FCVSurface24 picture(96, 32);
        // Unlike in writeFrames, the third look is kPanel again, so just the middle square stands
        // out.
        for (int look = 0; look < 3; ++look)
            framed(picture, FCRect::fromXYWH(look * 32, 0, 32, 32), look == 1 ? kHighlight : kPanel);
        saveSurfaceAsZup(picture, (game + "res\\g\\ev\\03\\" + button + ".zup").c_str());
    }
}
