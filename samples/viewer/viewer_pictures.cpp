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

/// A short text in the middle of a box, in a face that the Japanese system has.
void label(FCVSurface24& picture, const FCRect& box, const char* text, COLORREF ink = kInk) {
    if (!*text)
        return;
    FCFont font;
    font.setHeight(box.height() <= 18 ? 12 : 14);
    font.logFont.lfCharSet = SHIFTJIS_CHARSET;
    font.logFont.lfWeight = FW_BOLD;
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
    {303, 16, 16, 4, "i", kLevelColours},
    {305, 14, 14, 2, ""},
    {311, 24, 24, 1, "全"},
    {312, 24, 24, 2, "表"},
    {313, 24, 24, 1, "？"},
    {314, 24, 24, 2, "風"},
    {315, 24, 24, 3, "正"},
    {316, 24, 24, 2, "電"},
    {317, 24, 24, 1, "更"},
    {319, 32, 32, 1, "カメ"},
    {320, 32, 32, 1, "地震"},
    {321, 32, 16, 1, "LINK"},
    {389, 18, 18, 2, "自"},
    {390, 18, 18, 2, "↓"},
    {391, 18, 18, 2, "↑"},
    {392, 18, 18, 2, "他"},
    {393, 18, 18, 2, "福"},
    {394, 18, 18, 2, "敷"},
    {395, 18, 18, 2, "炉"},
    {396, 18, 18, 2, "海"},
    {397, 18, 18, 2, "水"},
    {379, 18, 18, 1, "値"},
    {380, 18, 18, 1, "差"},
};
constexpr int kFirstPreset = 361, kPresetCount = 18;

/// The dragged marker, by unit kind.
constexpr int kDragMarkers[] = {350, 351, 352, 353};

}  // namespace

void drawViewerPictures(const std::string& game) {
    createDirectories((game + "cg").c_str());
    createDirectories((game + "res\\g\\ev\\03").c_str());
    writeMap(game);
    for (const Button& button : kButtons)
        writeButton(game, button);
    for (int preset = 0; preset < kPresetCount; ++preset) {
        const char letter[] = {static_cast<char>('A' + preset), 0};
        writeButton(game, {kFirstPreset + preset, 18, 18, 1, letter});
    }
    writePlain(cgPath(game, 302), 232, 66, kWindow);
    writePlain(cgPath(game, 304), 282, 41, RGB(20, 30, 50));
    writePlain(cgPath(game, 318), 434, 68, RGB(30, 30, 40));
    writePlain(cgPath(game, 334), 24, 24, RGB(240, 200, 40));
    writePlain(cgPath(game, 335), 512, 40, RGB(20, 20, 30), "放射線モニタリング ビューア");
    writePlain(cgPath(game, 337), 512, 40, RGB(20, 20, 30), "Radiation Monitoring Viewer");
    for (const int marker : kDragMarkers)
        writePlain(cgPath(game, marker), 24, 24, RGB(250, 120, 40));
    writePlain(cgPath(game, 360), 342, 36, kBar);

    FCVSurface24 frame(420, 270);
    framed(frame, FCRect::fromXYWH(0, 0, 420, 270), RGB(20, 30, 50));
    saveSurfaceAsZup(frame, (game + "res\\g\\ev\\03\\0340.zup").c_str());
    // The detail window's buttons: open the page, reload, close.
    const struct {
        const char* name;
        const char* text;
    } detailButtons[] = {{"0341", "頁"}, {"0342", "更"}, {"0343", "×"}};
    for (const auto& button : detailButtons) {
        FCVSurface24 picture(32 * kLooks, 32);
        for (int look = 0; look < kLooks; ++look) {
            const FCRect box = FCRect::fromXYWH(look * 32, 0, 32, 32);
            framed(picture, box, look == 1 ? kHighlight : kPanel);
            label(picture, box, button.text);
        }
        saveSurfaceAsZup(picture, (game + "res\\g\\ev\\03\\" + button.name + ".zup").c_str());
    }
}
