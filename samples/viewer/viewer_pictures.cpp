#include "samples/viewer/viewer_pictures.h"

#include <cstdio>

#include "lib/core/files/path_name.h"
#include "lib/core/system/drawing.h"
#include "lib/core/text/lyt.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr COLORREF kPanel = RGB(60, 70, 90), kHighlight = RGB(110, 130, 170), kDisabled = RGB(40, 40, 40);
constexpr COLORREF kBorder = RGB(200, 200, 210), kInk = RGB(235, 235, 240);
constexpr COLORREF kWindow = RGB(30, 40, 60), kBar = RGB(25, 25, 35);

/// The looks of a button, left to right: normal, pressed, disabled.
constexpr int kLooks = 3;

std::string cgPath(const std::string& game, int cg) {
    char name[32];
    std::snprintf(name, sizeof name, "cg\\%04d.bmp", cg);
    return std::string(game).append(name);
}

void framed(FCVSurface24& picture, const FCRect& rect, COLORREF fill) {
    picture.fill(kBorder, &rect);
    FCRect inner = rect;
    inner.adjust(1, 1, -1, -1);
    picture.fill(fill, &inner);
}

/// A short text in the middle of a box, in a face that the Japanese system has. An 8-bit picture takes it without
/// smoothing, whose shades its palette does not have.
void label(DibSurface& picture, const FCRect& box, const char* text, COLORREF ink = kInk) {
    if (!*text)
        return;
    FCFont font;
    font.setHeight(box.height() <= 18 ? 12 : 14);
    font.logFont.lfCharSet = SHIFTJIS_CHARSET;
    font.logFont.lfWeight = FW_BOLD;
    if (picture.header().biBitCount == 8)
        font.logFont.lfQuality = NONANTIALIASED_QUALITY;
    font.setFaceName("ＭＳ Ｐゴシック");
    const SurfaceDC dc(picture);
    const HGDIOBJ before = SelectObject(dc.handle(), font.create());
    SetBkMode(dc.handle(), TRANSPARENT);
    SetTextColor(dc.handle(), ink);
    RECT rect{box.left, box.top, box.right, box.bottom};
    DrawTextA(dc.handle(), text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc.handle(), before);
    GdiFlush();
}

/// The looks of each state side by side; a state's colour fills its normal look.
struct Button {
    int cg;
    int width, height;
    int states;
    const char* text;
    const COLORREF* stateColours = nullptr;
};

void writeButton(const std::string& game, const Button& button) {
    FCVSurface24 picture(button.width * kLooks * button.states, button.height);
    for (int state = 0; state < button.states; ++state) {
        // A second state of a check is its "on" look.
        const COLORREF normal = button.stateColours ? button.stateColours[state] : state ? kHighlight : kPanel;
        const COLORREF looks[kLooks] = {normal, kHighlight, kDisabled};
        for (int look = 0; look < kLooks; ++look) {
            const FCRect box = FCRect::fromXYWH((state * kLooks + look) * button.width, 0, button.width, button.height);
            framed(picture, box, looks[look]);
            label(picture, box, button.text);
        }
    }
    picture.save(cgPath(game, button.cg).c_str());
}

void writePlain(const std::string& path, int width, int height, COLORREF fill, const char* text = "") {
    FCVSurface24 picture(width, height);
    const FCRect whole = FCRect::fromXYWH(0, 0, width, height);
    framed(picture, whole, fill);
    label(picture, whole, text);
    picture.save(path.c_str());
}

constexpr int kMapSize = 3000;
enum MapColour { kSea = 1, kLand, kCoast, kMarker };
/// The marker box of a post is the 5 x 5 square at its map position.
constexpr int kMarkerSize = 5;

/// Sea, three stretches of land, and a marker at each post of the game's post file.
void writeMap(const std::string& game) {
    FCVSurface map(kMapSize, kMapSize);
    map.setPaletteEntry(kSea, 40, 70, 120);
    map.setPaletteEntry(kLand, 90, 120, 80);
    map.setPaletteEntry(kCoast, 150, 170, 120);
    map.setPaletteEntry(kMarker, 250, 120, 40);
    map.fill(kSea);
    for (const FCRect land :
         {FCRect{1200, 1500, 2400, 2200}, FCRect{1500, 300, 2200, 1500}, FCRect{0, 2100, 1200, 2600}}) {
        FCRect coast = land;
        coast.adjust(-6, -6, 6, 6);
        map.fill(kCoast, &coast);
        map.fill(kLand, &land);
    }
    UxLyt posts(game + "res\\c\\mp.lyt");
    posts.markModified(false);
    for (int entry = 0, count = posts.intOr("N_MP", 0); entry < count; ++entry) {
        FCString fields[5];
        if (posts.textOr("MP", {}, entry)
                .splitEx(fields, std::ssize(fields), ",", FCString::KeepEmpty | FCString::RestToLast, " \t") < 5)
            continue;
        const FCRect marker = FCRect::fromXYWH(fields[3].toInt(), fields[4].toInt(), kMarkerSize, kMarkerSize);
        map.fill(kMarker, &marker);
    }
    map.save(cgPath(game, 300).c_str());
}

const COLORREF kLevelColours[] = {RGB(90, 90, 90), RGB(60, 200, 60), RGB(230, 220, 60), RGB(220, 60, 60)};

/// The buttons and checks by CG: the screen's controls, the slot's level indicator, the map-link markers.
const Button kButtons[] = {
    {305, 14, 14, 2, ""},     {311, 24, 24, 1, "全"},   {312, 24, 24, 2, "表"},   {313, 24, 24, 1, "？"},
    {314, 24, 24, 2, "風"},   {315, 24, 24, 3, "正"},   {316, 24, 24, 2, "電"},   {317, 24, 24, 1, "更"},
    {319, 32, 32, 1, "カメ"}, {320, 32, 32, 1, "地震"}, {321, 32, 16, 1, "LINK"}, {389, 18, 18, 2, "自"},
    {390, 18, 18, 2, "↓"},    {391, 18, 18, 2, "↑"},    {392, 18, 18, 2, "他"},   {393, 18, 18, 2, "福"},
    {394, 18, 18, 2, "敷"},   {395, 18, 18, 2, "炉"},   {396, 18, 18, 2, "海"},   {397, 18, 18, 2, "水"},
    {379, 18, 18, 1, "値"},   {380, 18, 18, 1, "差"},
};
constexpr int kFirstPreset = 361, kPresetCount = 18;

/// The detail window goes onto an 8-bit layer, and its buttons are copied onto that as they are: 8-bit pictures.
enum DetailColour { kDetailBorder = 1, kDetailPanel, kDetailHighlight, kDetailWindow, kDetailInk };

FCVSurface detailPicture(int width, int height) {
    FCVSurface picture(width, height, 0);
    for (const auto& [index, colour] : {std::pair{kDetailBorder, kBorder},
                                        {kDetailPanel, kPanel},
                                        {kDetailHighlight, kHighlight},
                                        {kDetailWindow, RGB(20, 30, 50)},
                                        {kDetailInk, kInk}})
        picture.setPaletteEntry(index, GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return picture;
}

void framed(FCVSurface& picture, const FCRect& rect, int fill) {
    picture.fill(kDetailBorder, &rect);
    FCRect inner = rect;
    inner.adjust(1, 1, -1, -1);
    picture.fill(fill, &inner);
}

void writeDetailWindow(const std::string& game) {
    const std::string folder = game + "res\\g\\ev\\03\\";
    createDirectories(folder.c_str());
    FCVSurface frame = detailPicture(420, 270);
    framed(frame, FCRect::fromXYWH(0, 0, 420, 270), kDetailWindow);
    saveSurfaceAsZup(frame, (folder + "0340.zup").c_str());
    // Open the page, reload, close: normal, pressed and disabled looks.
    constexpr int kSide = 32;
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"0341", "頁"}, {"0342", "更"}, {"0343", "×"}};
    for (const auto& button : buttons) {
        FCVSurface picture = detailPicture(kSide * kLooks, kSide);
        for (int look = 0; look < kLooks; ++look) {
            const FCRect box = FCRect::fromXYWH(look * kSide, 0, kSide, kSide);
            framed(picture, box, look == 1 ? kDetailHighlight : kDetailPanel);
            label(picture, box, button.text);
        }
        saveSurfaceAsZup(picture, (folder + button.name + ".zup").c_str());
    }
}

/// The graph window's info button covers the window, so that a click anywhere on it opens the details; a border of
/// the level's colour shows the level around the drawing, which leaves 3 pixels free on each side.
void writeLevelFrames(const std::string& game) {
    constexpr int kWidth = 232, kHeight = 66, kBorderWidth = 3, kLevels = 4;
    FCVSurface24 picture(kWidth * kLooks * kLevels, kHeight);
    for (int level = 0; level < kLevels; ++level) {
        const COLORREF borders[kLooks] = {kLevelColours[level], kLevelColours[level], kDisabled};
        const COLORREF insides[kLooks] = {kWindow, RGB(45, 58, 85), kWindow};
        for (int look = 0; look < kLooks; ++look) {
            const FCRect box = FCRect::fromXYWH((level * kLooks + look) * kWidth, 0, kWidth, kHeight);
            picture.fill(borders[look], &box);
            FCRect inside = box;
            inside.adjust(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
            picture.fill(insides[look], &inside);
        }
    }
    picture.save(cgPath(game, 303).c_str());
}

/// The dragged marker, by unit kind.
constexpr int kDragMarkers[] = {350, 351, 352, 353};

}  // namespace

void drawViewerPictures(const std::string& game) {
    createDirectories((game + "cg").c_str());
    writeMap(game);
    for (const Button& button : kButtons)
        writeButton(game, button);
    for (int preset = 0; preset < kPresetCount; ++preset) {
        const char letter[] = {static_cast<char>('A' + preset), 0};
        writeButton(game, {kFirstPreset + preset, 18, 18, 1, letter});
    }
    writePlain(cgPath(game, 302), 232, 66, kWindow);
    writePlain(cgPath(game, 304), 282, 41, RGB(20, 30, 50));
    writeLevelFrames(game);
    // The link bar ends where the right column of windows begins, above the row of buttons.
    writePlain(cgPath(game, 318), 198, 40, RGB(30, 30, 40));
    writePlain(cgPath(game, 334), 24, 24, RGB(240, 200, 40));
    writePlain(cgPath(game, 335), 512, 40, RGB(20, 20, 30), "放射線モニタリング ビューア");
    writePlain(cgPath(game, 337), 512, 40, RGB(20, 20, 30), "Radiation Monitoring Viewer");
    for (const int marker : kDragMarkers)
        writePlain(cgPath(game, marker), 24, 24, RGB(250, 120, 40));
    writePlain(cgPath(game, 360), 342, 36, kBar);

    writeDetailWindow(game);
}
