#include "samples/pictures.h"

#include <cmath>
#include <random>

#include "lib/core/system/drawing.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

/// 0xRRGGBB.
using Colour = unsigned;
constexpr Colour kWhite = 0xFFFFFF;

Colour mix(Colour from, Colour to, int percent) {
    Colour mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= ((from >> shift & 0xFF) * (100 - percent) + (to >> shift & 0xFF) * percent) / 100 << shift;
    return mixed;
}

/// Draws at several times the size, so that the finished picture has smooth edges.
class Canvas {
public:
    Canvas() {
        SetMapMode(dc(), MM_ANISOTROPIC);
        SetViewportExtEx(dc(), kScale, kScale, nullptr);
        SelectObject(dc(), GetStockObject(NULL_PEN));
        SelectObject(dc(), GetStockObject(DC_BRUSH));
    }

    /// The shapes that follow are placed from here, and tinted by the light.
    void place(int x, int y, Colour light = kWhite, int strength = 0) {
        SetViewportOrgEx(dc(), x * kScale, y * kScale, nullptr);
        light_ = light;
        strength_ = strength;
    }

    void oval(Colour colour, int x, int y, int rx, int ry) {
        use(colour);
        Ellipse(dc(), x - rx, y - ry, x + rx, y + ry);
    }
    void polygon(Colour colour, const std::vector<POINT>& corners) {
        use(colour);
        Polygon(dc(), corners.data(), std::ssize(corners));
    }
    void gradient(int top, int bottom, Colour from, Colour to) {
        for (int y = top; y < bottom; ++y) {
            use(mix(from, to, (y - top) * 100 / (bottom - top)));
            PatBlt(dc(), 0, y, kWidth, 1, PATCOPY);
        }
    }

    FCVSurface24 finish() const {
        GdiFlush();
        FCVSurface24 picture(kWidth, kHeight);
        const auto large = surface_.rows();
        const auto small = picture.rows();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                unsigned red = 0, green = 0, blue = 0;
                for (int sample = 0; sample < kSamples; ++sample) {
                    const Pixel pixel = large[y * kScale + sample / kScale][x * kScale + sample % kScale];
                    red += pixel >> 16 & 0xFF;
                    green += pixel >> 8 & 0xFF;
                    blue += pixel & 0xFF;
                }
                small[y][x] = red / kSamples << 16 | green / kSamples << 8 | blue / kSamples;
            }
        }
        return picture;
    }

private:
    static constexpr int kScale = 3;
    static constexpr int kSamples = kScale * kScale;

    HDC dc() const { return dc_.handle(); }
    void use(Colour colour) {
        colour = mix(colour, light_, strength_);
        SetDCBrushColor(dc(), RGB(colour >> 16, colour >> 8, colour));
    }

    FCVSurface24 surface_{kWidth * kScale, kHeight* kScale};
    SurfaceDC dc_{surface_};
    Colour light_ = kWhite;
    int strength_ = 0;
};

void hill(Canvas& canvas, Colour colour, int level, int rise, double phase) {
    std::vector<POINT> outline = {{kWidth, kHeight}, {0, kHeight}};
    for (int x = 0; x <= kWidth; x += 20)
        outline.push_back({x, level - std::lround(rise * std::sin(x / 170.0 + phase))});
    canvas.polygon(colour, outline);
}

void cloud(Canvas& canvas, Colour colour, int x, int y, int size) {
    canvas.oval(colour, x, y, size * 2, size / 2);
    canvas.oval(colour, x - size * 2 / 3, y - size / 3, size * 2 / 3, size * 3 / 5);
    canvas.oval(colour, x + size / 3, y - size / 2, size * 5 / 6, size * 4 / 5);
}

void tree(Canvas& canvas, Colour trunk, Colour leaves, int x, int y) {
    canvas.polygon(trunk, {{x - 11, y}, {x - 5, y - 100}, {x + 5, y - 100}, {x + 11, y}});
    canvas.oval(leaves, x - 38, y - 100, 44, 36);
    canvas.oval(leaves, x + 38, y - 102, 44, 36);
    canvas.oval(mix(leaves, kWhite, 8), x, y - 136, 54, 46);
}

/// Dots at the same random places each time.
void scatter(Canvas& canvas, Colour colour, int count, int top, int bottom, int largest) {
    std::minstd_rand random(colour);
    for (int dot = 0; dot < count; ++dot) {
        const int x = random() % kWidth;
        const int y = top + random() % (bottom - top);
        const int radius = 1 + random() % largest;
        canvas.oval(colour, x, y, radius, radius);
    }
}

struct Looks {
    Colour hair;
    Colour eyes;
    Colour dress;
    Colour ribbon;
    bool hasLongHair;
};
constexpr Looks kHinata = {0xC9733A, 0x6B3A1E, 0xFFD45E, 0xE5484D, false};
constexpr Looks kShiori = {0x343A66, 0x34508C, 0xF4F6FF, 0x4F7FD9, true};
constexpr Colour kSkin = 0xFFE3CF;

// A figure is drawn round the middle of its face.
void body(Canvas& canvas, const Looks& looks) {
    canvas.oval(looks.hair, 0, -8, 70, 72);
    if (looks.hasLongHair)
        canvas.oval(looks.hair, 0, 62, 76, 108);
    for (const int side : {-1, 1}) {
        if (!looks.hasLongHair)
            canvas.oval(looks.hair, side * 78, 30, 22, 56);
        canvas.oval(kSkin, side * 20, 275, 12, 62);
        canvas.oval(looks.ribbon, side * 22, 332, 17, 10);
        canvas.polygon(kSkin, {{side * 34, 90}, {side * 54, 86}, {side * 76, 186}, {side * 60, 190}});
        canvas.oval(kSkin, side * 69, 192, 11, 13);
        canvas.oval(looks.dress, side * 40, 92, 20, 22);
    }
    canvas.polygon(looks.dress, {{-38, 70}, {38, 70}, {34, 150}, {72, 250}, {-72, 250}, {-34, 150}});
    canvas.oval(looks.dress, 0, 249, 72, 14);
    canvas.polygon(looks.ribbon, {{-35, 144}, {35, 144}, {37, 156}, {-37, 156}});
    canvas.oval(kSkin, 0, 64, 14, 20);
    canvas.polygon(looks.ribbon, {{-22, 80}, {22, 102}, {22, 80}, {-22, 102}});
}

void head(Canvas& canvas, const Looks& looks) {
    canvas.oval(kSkin, 0, 6, 56, 54);
    for (const int side : {-1, 1}) {
        canvas.oval(0xFFBDB0, side * 35, 29, 11, 6);
        canvas.oval(looks.eyes, side * 24, 10, 9, 13);
        canvas.oval(kWhite, side * 24 - 3, 5, 4, 4);
        canvas.oval(looks.hair, side * 57, 2, 10, 44);
    }
    canvas.oval(0xD9605A, 0, 36, 9, looks.hasLongHair ? 4 : 9);
    canvas.oval(kSkin, 0, 30, 12, 6);
    for (const int x : {-34, 0, 34})
        canvas.oval(looks.hair, x, x == 0 ? -38 : -33, 27, 28);
    canvas.oval(mix(looks.hair, kWhite, 25), -16, -56, 24, 5);
    canvas.polygon(looks.ribbon, {{32, -68}, {70, -30}, {76, -54}, {28, -44}});
}

void friends(Canvas& canvas, int left, int right, Colour light, int strength) {
    for (const auto& [looks, x, y] : {std::tuple(kHinata, left, 238), std::tuple(kShiori, right, 226)}) {
        canvas.place(x, y, light, strength);
        body(canvas, looks);
        head(canvas, looks);
    }
}

void meadow(Canvas& canvas) {
    canvas.gradient(0, 380, 0x4A9BE8, 0xDDF2FB);
    cloud(canvas, kWhite, 130, 110, 44);
    cloud(canvas, 0xF2F9FF, 420, 70, 24);
    cloud(canvas, kWhite, 660, 130, 36);
    hill(canvas, 0x9CC4D4, 310, 34, 0.4);
    hill(canvas, 0x8FCB86, 365, 26, 2.6);
    tree(canvas, 0x7A5638, 0x3F9155, 700, 420);
    hill(canvas, 0x6DB65F, 425, 20, 4.2);
    hill(canvas, 0x58A452, 520, 22, 1.0);
    scatter(canvas, kWhite, 70, 450, kHeight, 3);
    scatter(canvas, 0xFFE070, 50, 450, kHeight, 4);
}

void sunset(Canvas& canvas) {
    constexpr int kHorizon = 330;
    constexpr int kSunX = 620;
    canvas.gradient(0, 170, 0x4B3F86, 0xE0788A);
    canvas.gradient(170, kHorizon, 0xE0788A, 0xFFD08A);
    cloud(canvas, 0xF5A79B, 560, 130, 30);
    cloud(canvas, 0xC9789A, 110, 80, 26);
    canvas.oval(0xFFF3C4, kSunX, kHorizon - 14, 62, 62);
    canvas.gradient(kHorizon, kHeight, 0xE89A7C, 0x3C4684);
    for (int wave = 0; wave < 12; ++wave)
        canvas.oval(0xFFE2A8, kSunX + (wave % 3 - 1) * 14, kHorizon + 8 + wave * 13, 74 - wave * 4, 2);
    hill(canvas, 0xC99A78, 520, 36, 0.6);
    friends(canvas, 170, 380, 0xFF8A4A, 16);
}

void stars(Canvas& canvas) {
    canvas.gradient(0, 440, 0x0A1038, 0x41508F);
    scatter(canvas, 0xA9B8F0, 260, 0, 400, 1);
    scatter(canvas, 0xFFF8DC, 70, 0, 360, 2);
    canvas.oval(0xFFF4C8, 100, 90, 36, 36);
    canvas.polygon(0xDDE6FF, {{420, 30}, {250, 128}, {253, 133}});
    canvas.oval(kWhite, 251, 131, 5, 5);
    hill(canvas, 0x242F62, 380, 28, 2.2);
    tree(canvas, 0x111834, 0x16284A, 120, 470);
    hill(canvas, 0x1A3048, 460, 24, 4.6);
    scatter(canvas, 0xD8F59A, 24, 380, kHeight, 3);
    friends(canvas, 430, 640, 0x8090E0, 30);
}

}  // namespace

FCVSurface24 paintSamplePicture(SamplePicture picture) {
    Canvas canvas;
    switch (picture) {
        case SamplePicture::Meadow: meadow(canvas); break;
        case SamplePicture::Meeting:
            meadow(canvas);
            friends(canvas, 270, 510, kWhite, 0);
            break;
        case SamplePicture::Sunset: sunset(canvas); break;
        case SamplePicture::Stars: stars(canvas); break;
    }
    return canvas.finish();
}
