/*
 * Paints the sample's scenes and config screen pictures with GDI on an enlarged surface, then
 * averages that down to the finished size. Painters take a Canvas and work from back to front,
 * since later shapes cover earlier ones. The page painters read item positions from the text that
 * sampleConfigScreen() defines, so labels follow the items when the layout changes. One table ties
 * each ScreenPicture to its file, size and painter, and the public functions make a canvas, run
 * the painter and return what finish() gives.
 */
#include "samples/pictures.h"

#include <cmath>
#include <functional>
#include <random>

#include "lib/core/system/drawing.h"
#include "lib/core/system/handle.h"
#include "samples/config_screen.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

/// 0xRRGGBB.
using Colour = unsigned;
constexpr Colour kWhite = 0xFFFFFF;

// Blends each channel on its own and rounds down; percent must lie between 0, which gives from,
// and 100, which gives to. For example, 0x0A1038 with 10 percent white gives 0x22274B: its blue is
// (56 * 90 + 255 * 10) / 100 = 75.
Colour mix(Colour from, Colour to, int percent) {
    Colour mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= ((from >> shift & 0xFF) * (100 - percent) + (to >> shift & 0xFF) * percent) / 100 << shift;
    return mixed;
}

/// Draws at several times the size, so that the finished picture has smooth edges. Shapes drawn into a canvas that
/// shrinks come out that many times smaller.
class Canvas {
public:
    explicit Canvas(int width = kWidth, int height = kHeight, int shrink = 1)
        : width_(width), height_(height), surface_(width * kScale, height * kScale), dc_(surface_) {
        // The mode has to be set first, because GDI ignores the extents in its fixed mapping
        // modes. One drawing unit then covers kScale / shrink pixels of the large surface.
        SetMapMode(dc(), MM_ANISOTROPIC);
        SetWindowExtEx(dc(), shrink, shrink, nullptr);
        SetViewportExtEx(dc(), kScale, kScale, nullptr);
        // Without a pen the shapes get no outline. The DC brush takes its colour from
        // SetDCBrushColor, so no brush has to be created and freed for each colour.
        SelectObject(dc(), GetStockObject(NULL_PEN));
        SelectObject(dc(), GetStockObject(DC_BRUSH));
    }

    /// The shapes that follow are placed from here, and tinted by the light.
    void place(int x, int y, Colour light = kWhite, int strength = 0) {
        // The origin is in pixels of the finished picture and is not divided by shrink, unlike the
        // coordinates of the shapes. A call without a light also ends the tint of the one before.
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
            // The first row has exactly the colour from, but the last stops just short of to: over
            // 380 rows it gets 379 * 100 / 380 = 99 percent. An empty range draws nothing and
            // never reaches the division.
            use(mix(from, to, (y - top) * 100 / (bottom - top)));
            PatBlt(dc(), 0, y, width_, 1, PATCOPY);
        }
    }
    void box(Colour colour, int left, int top, int right, int bottom) {
        use(colour);
        PatBlt(dc(), left, top, right - left, bottom - top, PATCOPY);
    }
    /// Words in a plain face, `height` pixels high, from their top left corner.
    void label(Colour colour, int x, int y, int height, TextView text) {
        // A negative height asks for the height of the characters without the leading above them.
        // It is in drawing units, so the mapping enlarges the text along with the shapes. The
        // character set must match the bytes that TextOutA is given.
        const UniqueFont font(CreateFontA(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                          VARIABLE_PITCH | FF_SWISS, "ＭＳ Ｐゴシック"));
        const HGDIOBJ previous = SelectObject(dc(), font.get());
        SetBkMode(dc(), TRANSPARENT);
        colour = mix(colour, light_, strength_);
        SetTextColor(dc(), RGB(colour >> 16, colour >> 8, colour));
        TextOutA(dc(), x, y, text.data(), static_cast<int>(text.size()));
        // The font has to leave the device context before UniqueFont deletes it at the end of the
        // method.
        SelectObject(dc(), previous);
    }

    FCVSurface24 finish() const {
        // GDI may hold drawing calls back in a batch; without the flush, the last shapes could be
        // missing from the pixels read below.
        GdiFlush();
        FCVSurface24 picture(width_, height_);
        const auto large = surface_.rows();
        const auto small = picture.rows();
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                unsigned red = 0, green = 0, blue = 0;
                for (int sample = 0; sample < kSamples; ++sample) {
                    // Walks the kScale by kScale block behind one finished pixel, row by row:
                    // sample 5 is row 1, column 2.
                    const Pixel pixel = large[y * kScale + sample / kScale][x * kScale + sample % kScale];
                    red += pixel >> 16 & 0xFF;
                    green += pixel >> 8 & 0xFF;
                    blue += pixel & 0xFF;
                }
                // Each sum is at most 9 * 255, so the average fits its eight bits. A pixel with
                // three white samples and six black ones becomes 765 / 9 = 85 in each channel.
                small[y][x] = red / kSamples << 16 | green / kSamples << 8 | blue / kSamples;
            }
        }
        return picture;
    }

private:
    // Enlargement in each direction; time and memory for a picture grow with its square.
    static constexpr int kScale = 3;
    static constexpr int kSamples = kScale * kScale;

    HDC dc() const { return dc_.handle(); }
    void use(Colour colour) {
        colour = mix(colour, light_, strength_);
        // GDI's colours keep red in the lowest byte, the reverse of Colour, so the channels are
        // taken apart here. RGB cuts each argument down to its low byte.
        SetDCBrushColor(dc(), RGB(colour >> 16, colour >> 8, colour));
    }

    int width_;
    int height_;
    // Must stay declared before dc_, which is constructed on it and has to be destroyed first.
    FCVSurface24 surface_;
    SurfaceDC dc_;
    Colour light_ = kWhite;
    int strength_ = 0;
};

void hill(Canvas& canvas, Colour colour, int level, int rise, double phase) {
    // Starts with the two bottom corners, right then left, so that the ridge added from left to
    // right closes into a filled area. The ridge swings between level - rise and level + rise, and
    // phase shifts it sideways.
    std::vector<POINT> outline = {{kWidth, kHeight}, {0, kHeight}};
    for (int x = 0; x <= kWidth; x += 20)
        outline.push_back({x, level - std::lround(rise * std::sin(x / 170.0 + phase))});
    canvas.polygon(colour, outline);
}

// A flat oval as the base with two higher ones on it. The position is the middle of the base,
// which reaches twice the size to either side.
void cloud(Canvas& canvas, Colour colour, int x, int y, int size) {
    canvas.oval(colour, x, y, size * 2, size / 2);
    canvas.oval(colour, x - size * 2 / 3, y - size / 3, size * 2 / 3, size * 3 / 5);
    canvas.oval(colour, x + size / 3, y - size / 2, size * 5 / 6, size * 4 / 5);
}

// The position is the foot of the trunk; the crown reaches 182 pixels above it. The middle of the
// crown is a little lighter and covers the inner edges of the other two ovals.
void tree(Canvas& canvas, Colour trunk, Colour leaves, int x, int y) {
    canvas.polygon(trunk, {{x - 11, y}, {x - 5, y - 100}, {x + 5, y - 100}, {x + 11, y}});
    canvas.oval(leaves, x - 38, y - 100, 44, 36);
    canvas.oval(leaves, x + 38, y - 102, 44, 36);
    canvas.oval(mix(leaves, kWhite, 8), x, y - 136, 54, 46);
}

/// Dots at the same random places each time.
void scatter(Canvas& canvas, Colour colour, int count, int top, int bottom, int largest) {
    // The colour is the seed, so two calls with the same colour draw the same sequence of numbers.
    // The standard fixes this generator's sequence, which keeps the pictures the same from run to
    // run.
    std::minstd_rand random(colour);
    for (int dot = 0; dot < count; ++dot) {
        // The numbers are drawn in separate statements because the order in which call arguments
        // are evaluated is not fixed. The range from top to bottom must not be empty, as its
        // height is a divisor.
        const int x = random() % kWidth;
        const int y = top + random() % (bottom - top);
        const int radius = 1 + random() % largest;
        canvas.oval(colour, x, y, radius, radius);
    }
}

// What tells one figure from another; body() and head() draw the same shapes for both apart from
// this.
struct Looks {
    Colour hair;
    Colour eyes;
    Colour dress;
    Colour ribbon;
    // Chooses one long fall of hair behind the back instead of a bunch at each side, and also a
    // smaller mouth.
    bool hasLongHair;
};
constexpr Looks kHinata = {0xC9733A, 0x6B3A1E, 0xFFD45E, 0xE5484D, false};
constexpr Looks kShiori = {0x343A66, 0x34508C, 0xF4F6FF, 0x4F7FD9, true};
constexpr Colour kSkin = 0xFFE3CF;

// A figure is drawn round the middle of its face.
void body(Canvas& canvas, const Looks& looks) {
    // The hair behind the head comes first, so that the body and later the face cover its middle
    // and leave a rim.
    canvas.oval(looks.hair, 0, -8, 70, 72);
    if (looks.hasLongHair)
        canvas.oval(looks.hair, 0, 62, 76, 108);
    // Multiplying x by side mirrors the limbs, so a change to one side keeps the figure
    // symmetrical.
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
    // The neck goes over the top of the dress and forms its neckline.
    canvas.oval(kSkin, 0, 64, 14, 20);
    // The corners are listed crosswise, so the outline crosses itself at (0, 91) and fills two
    // triangles: a bow. The ribbon in the hair is made the same way.
    canvas.polygon(looks.ribbon, {{-22, 80}, {22, 102}, {22, 80}, {-22, 102}});
}

// Has to follow body() at the same place, since the face covers the hair drawn there.
void head(Canvas& canvas, const Looks& looks) {
    canvas.oval(kSkin, 0, 6, 56, 54);
    for (const int side : {-1, 1}) {
        canvas.oval(0xFFBDB0, side * 35, 29, 11, 6);
        canvas.oval(looks.eyes, side * 24, 10, 9, 13);
        // The shift of 3 is not mirrored, so the glint sits on the same side of both eyes.
        canvas.oval(kWhite, side * 24 - 3, 5, 4, 4);
        canvas.oval(looks.hair, side * 57, 2, 10, 44);
    }
    canvas.oval(0xD9605A, 0, 36, 9, looks.hasLongHair ? 4 : 9);
    // Skin over the upper part of the mouth leaves only its lower curve, a smile. With short hair
    // the mouth spans 27 to 45, and what is below 36 stays in the middle.
    canvas.oval(kSkin, 0, 30, 12, 6);
    for (const int x : {-34, 0, 34})
        canvas.oval(looks.hair, x, x == 0 ? -38 : -33, 27, 28);
    canvas.oval(mix(looks.hair, kWhite, 25), -16, -56, 24, 5);
    canvas.polygon(looks.ribbon, {{32, -68}, {70, -30}, {76, -54}, {28, -44}});
}

// Leaves the canvas placed and tinted for the second figure, so callers draw the figures last or
// call place() again. The feet end 342 pixels below the given y, at 580 and 568, inside the
// picture.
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
    // Drawn between two hills so that the nearer one hides the foot of the trunk: at x = 700 that
    // ridge stands at 425 - 18 = 407, above the foot at 420.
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
    // Starts at the row and colour where the gradient above ends, so the sky shows no edge.
    canvas.gradient(170, kHorizon, 0xE0788A, 0xFFD08A);
    cloud(canvas, 0xF5A79B, 560, 130, 30);
    cloud(canvas, 0xC9789A, 110, 80, 26);
    canvas.oval(0xFFF3C4, kSunX, kHorizon - 14, 62, 62);
    // The water is painted after the sun and cuts it off at the horizon.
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
    // Comes after the hills but before the figures, so that no dot lands on the girls.
    scatter(canvas, 0xD8F59A, 24, 380, kHeight, 3);
    friends(canvas, 430, 640, 0x8090E0, 30);
}

// The config screen is drawn in the colours of the night on the hill, with the girls' ribbons for what is chosen.
constexpr Colour kNight = 0x0A1038;
constexpr Colour kDusk = 0x41508F;
constexpr Colour kPaper = 0xF4F6FF;
constexpr Colour kInk = 0x343A66;
constexpr Colour kEdge = 0x4F7FD9;
constexpr int kTitleHeight = 20;
constexpr int kLabelHeight = 14;
/// A label stands this far to the right of its item, and this much above its top.
constexpr int kLabelGap = 24;
constexpr int kLabelRise = 1;
/// A toggle panel or check box: the state off above the state on.
constexpr int kToggleSize = 16;
// With the page placed at sample_config::kPageBackground, it ends at 760 by 576, inside the 800 by
// 600 screen.
constexpr int kPageWidth = 720;
constexpr int kPageHeight = 480;
constexpr int kMenuBandHeight = 72;
// Has to change together with the slider sizes in the config screen's definition.
constexpr int kSliderWidth = 200;  ///< as the pages' sliders are sized
constexpr int kSliderHeight = 12;
constexpr int kFaceSize = 48;
constexpr int kFaceShrink = 3;
constexpr FCPoint kButtonBase{80, 32};
constexpr FCPoint kButton{72, 24};
// In the order of the panels within each group; the page painters pick a name by the panel's
// index.
constexpr const char* kEffectNames[] = {"アニメーション効果", "フェード効果", "効果無し"};

void labelBeside(Canvas& canvas, StoredPoint item, TextView text) {
    canvas.label(kInk, item.x + kLabelGap, item.y - kLabelRise, kLabelHeight, text);
}
/// Labels to the left of a slider.
void labelSlider(Canvas& canvas, const SliderSetting& slider, TextView text) {
    enum { X = 3, Y = 4 };  // the slider's fields
    constexpr int kSliderLabelWidth = 150;
    // The slider's fields are text and are parsed here. The label starts 150 pixels left of the
    // slider, so the slider needs that much room on the page, and a longer text would run into it.
    canvas.label(kInk, parseInt(slider[X]) - kSliderLabelWidth, parseInt(slider[Y]) - kLabelRise, kLabelHeight, text);
}
void heading(Canvas& canvas, StoredPoint firstItem, TextView text) {
    // Leaves 8 pixels between a heading of kLabelHeight and the first item's top.
    constexpr int kAbove = 22;
    canvas.label(kEdge, firstItem.x, firstItem.y - kAbove, kLabelHeight, text);
}

void menuBackground(Canvas& canvas) {
    canvas.gradient(0, kHeight, kNight, kDusk);
    scatter(canvas, 0xA9B8F0, 120, 0, kHeight, 1);
    // The same band as in menuForeground(), so that the two pictures match where one lies over the
    // other.
    canvas.box(mix(kNight, kWhite, 10), 0, 0, kWidth, kMenuBandHeight);
}

void menuForeground(Canvas& canvas) {
    constexpr const char* kItems[] = {"各種設定", "メッセージ", "サウンド", "ビデオ"};
    canvas.box(mix(kNight, kWhite, 10), 0, 0, kWidth, kMenuBandHeight);
    canvas.label(kWhite, 24, 20, 26, "コンフィグ");
    for (int item = 0; item < std::ssize(kItems); ++item) {
        // Follows the same start and step as the menu's items: item 2 stands at 200 + 2 * 130 =
        // 460, and its label starts at 484.
        const StoredPoint at{sample_config::kFirstItem.x + item * sample_config::kItemStep.x,
                             sample_config::kFirstItem.y + item * sample_config::kItemStep.y};
        canvas.label(kWhite, at.x + kLabelGap, at.y - kLabelRise, kLabelHeight + 2, kItems[item]);
    }
    const StoredPoint exit = sample_config::kExitButton;
    canvas.label(kWhite, exit.x + kLabelGap, exit.y - kLabelRise, kLabelHeight + 2, "もどる");
}

void page(Canvas& canvas, TextView title) {
    constexpr int kBorder = 4;
    canvas.box(kEdge, 0, 0, kPageWidth, kPageHeight);
    // The smaller box over the full one leaves the edge colour showing as a border.
    canvas.box(kPaper, kBorder, kBorder, kPageWidth - kBorder, kPageHeight - kBorder);
    if (!title.empty())
        canvas.label(kEdge, 16, 12, kTitleHeight, title);
}
void pageBackground(Canvas& canvas) {
    // An empty title gives the same frame and paper as the pages, without words.
    page(canvas, {});
}

void effectsPage(Canvas& canvas) {
    constexpr const char* kHeadings[] = {"ウィンドウの表示", "セーブ・ロード等の表示", "メッセージの表示"};
    constexpr const char* kUserItems[] = {"履歴のアンチエイリアス", "簡易履歴表示"};
    constexpr const char* kSliders[] = {"キャラ登場時間",   "キャラ退場時間",     "メニュー表示時間",
                                        "メニュー消去時間", "ダイアログ表示時間", "ダイアログ消去時間"};
    // Only the positions are needed here, so the screen is asked for without voices.
    const EffectsPage effects = EffectsPage::fromText(sampleConfigScreen().pages[ConfigScreen::Effects]);
    page(canvas, "各種設定");
    for (int panel = 0; panel < EffectsPage::kPanelCount; ++panel) {
        // Panels come in runs of three, one for each effect, and a run's first panel carries its
        // heading. Panel 4 gets the second effect name, while panel 3 starts the second heading. A
        // further run needs another entry in kHeadings.
        const int effect = panel % std::ssize(kEffectNames);
        if (effect == 0)
            heading(canvas, effects.panels[panel].at, kHeadings[panel / std::ssize(kEffectNames)]);
        labelBeside(canvas, effects.panels[panel].at, kEffectNames[effect]);
    }
    heading(canvas, effects.userItems[0].item.at, "特定演出");
    for (int item = 0; item < std::ssize(kUserItems); ++item)
        labelBeside(canvas, effects.userItems[item].item.at, kUserItems[item]);
    // The names are matched to the sliders by index alone, so a slider moved within the list takes
    // another's name unless kSliders changes too.
    for (int slider = 0; slider < EffectsPage::kSliderCount; ++slider)
        labelSlider(canvas, effects.sliders[slider], kSliders[slider]);
}

void messagePage(Canvas& canvas) {
    const MessagePage messages = MessagePage::fromText(sampleConfigScreen().pages[ConfigScreen::Messages]);
    page(canvas, "メッセージ");
    heading(canvas, messages.panels[0].at, "メッセージの表示");
    // Needs an effect name for each panel, so the page can have no more panels than kEffectNames
    // has entries.
    for (int panel = 0; panel < std::ssize(messages.panels); ++panel)
        labelBeside(canvas, messages.panels[panel].at, kEffectNames[panel]);
    labelSlider(canvas, messages.shortestWait, "表示最小待ち時間");
    labelSlider(canvas, messages.waitPerCharacter, "一文字待ち時間");
}

void soundPage(Canvas& canvas) {
    constexpr const char* kGroups[] = {"音楽", "環境音", "効果音"};
    const SoundPage sounds = SoundPage::fromText(sampleConfigScreen().pages[ConfigScreen::Sounds]);
    page(canvas, "サウンド");
    // kGroups has to keep the order of the page's groups, because the names are matched by index.
    for (int group = 0; group < std::ssize(kGroups); ++group)
        labelBeside(canvas, sounds.groups[group].testButton.at, kGroups[group]);
    // Lines up with the music group's button and takes its row from the constant for the first
    // voice, since this definition was made without voices. The words start at y = 200 - 22 = 178.
    heading(canvas, {sounds.groups[SoundPage::Music].testButton.at.x, sample_config::kFirstVoiceRow},
            "キャラクターの声");
}

void videoPage(Canvas& canvas) {
    const VideoPage video = VideoPage::fromText(sampleConfigScreen().pages[ConfigScreen::Video]);
    page(canvas, "ビデオ");
    labelBeside(canvas, video.soundDevice.at, "サウンドデバイスの設定");
    labelSlider(canvas, video.quality, "ムービーの合成品質");
    labelSlider(canvas, video.volume, "ムービーの音量");
}

/// A box off above the same box on, which shows its mark.
void toggle(Canvas& canvas, Colour accent, const std::function<void(Canvas&, Colour)>& mark) {
    constexpr int kFrame = 2;
    for (const bool on : {false, true}) {
        const int top = on ? kToggleSize : 0;
        canvas.box(kEdge, 0, top, kToggleSize, top + kToggleSize);
        // The two states swap colours: an accent mark on white when off, a white mark on the
        // accent when on.
        canvas.box(on ? accent : kWhite, kFrame, top + kFrame, kToggleSize - kFrame, top + kToggleSize - kFrame);
        // Moves the origin to the middle of the box, so marks are drawn around (0, 0). It has to
        // go back to the corner before the next box, whose coordinates count from there.
        canvas.place(kToggleSize / 2, top + kToggleSize / 2);
        mark(canvas, on ? kWhite : accent);
        canvas.place(0, 0);
    }
}
// Marks must stay within 6 units of the middle, or they run over the frame.
void dot(Canvas& canvas, Colour colour) {
    canvas.oval(colour, 0, 0, 3, 3);
}
void play(Canvas& canvas, Colour colour) {
    canvas.polygon(colour, {{-3, -4}, {4, 0}, {-3, 4}});
}
void mute(Canvas& canvas, Colour colour) {
    // Two thin strips crossing in the middle form an X.
    canvas.polygon(colour, {{-4, -3}, {-3, -4}, {4, 3}, {3, 4}});
    canvas.polygon(colour, {{3, -4}, {4, -3}, {-3, 4}, {-4, 3}});
}

/// A groove along the middle of the slider, and the knob that slides in it.
void sliderBar(Canvas& canvas) {
    constexpr int kMiddle = kSliderHeight / 2;
    constexpr int kGroove = 2;
    const Colour groove = mix(kEdge, kWhite, 50);
    // Slider and knob are filled with the page's paper colour, so their rectangles do not show on
    // it.
    canvas.box(kPaper, 0, 0, kSliderWidth, kSliderHeight);
    canvas.box(groove, 0, kMiddle - kGroove, kSliderWidth, kMiddle + kGroove);
    // Rounds the ends of the groove; half of each oval falls outside the picture and is cut off.
    for (const int end : {0, kSliderWidth})
        canvas.oval(groove, end, kMiddle, kGroove, kGroove);
}
void sliderKnob(Canvas& canvas) {
    constexpr int kMiddle = kSliderHeight / 2;
    canvas.box(kPaper, 0, 0, kSliderHeight, kSliderHeight);
    canvas.oval(kEdge, kMiddle, kMiddle, kMiddle, kMiddle);
    canvas.oval(kWhite, kMiddle - 1, kMiddle - 1, 2, 2);
}

/// A face in a round frame, drawn into a canvas that shrinks it to a third of its size in the pictures.
void face(Canvas& canvas, const Looks& looks) {
    // The canvas shrinks its shapes, so the frame is drawn at 48 * 3 = 144 units to fill 48
    // finished pixels.
    constexpr int kDrawn = kFaceSize * kFaceShrink;
    constexpr int kBelowMiddle = 2;
    canvas.box(kPaper, 0, 0, kDrawn, kDrawn);
    canvas.oval(mix(looks.ribbon, kWhite, 60), kDrawn / 2, kDrawn / 2, kDrawn / 2, kDrawn / 2);
    // Given in finished pixels, hence kFaceSize and not kDrawn. The frame has to be drawn before
    // this, because its coordinates count from the corner.
    canvas.place(kFaceSize / 2, kFaceSize / 2 + kBelowMiddle);
    head(canvas, looks);
}

/// A plate at a corner of the message window, and the button on it: off above on.
void buttonBase(Canvas& canvas) {
    canvas.box(mix(kNight, kWhite, 10), 0, 0, kButtonBase.x, kButtonBase.y);
}
void configButton(Canvas& canvas) {
    constexpr FCPoint kLabel{22, 4};
    for (const bool on : {false, true}) {
        // The state on lies one button height below the state off, which is why the table gives
        // this picture twice the button's height.
        const int top = on ? kButton.y : 0;
        canvas.box(on ? kEdge : kPaper, 0, top, kButton.x, top + kButton.y);
        canvas.label(on ? kWhite : kInk, kLabel.x, top + kLabel.y, kLabelHeight, "設定");
    }
}

// One row of the table in paintingOf(). Width and height are those of the finished picture, while
// paint works in units that shrink makes smaller.
struct ScreenPainting {
    const char* file;
    int width;
    int height;
    std::function<void(Canvas&)> paint;
    int shrink = 1;
};

const ScreenPainting& paintingOf(ScreenPicture picture) {
    const auto toggleOf = [](Colour accent, void (*mark)(Canvas&, Colour)) {
        // Copies the accent and the mark, since the painter stays in the static table after these
        // parameters are gone.
        return [=](Canvas& canvas) { toggle(canvas, accent, mark); };
    };
    const auto faceOf = [](const Looks& looks) { return [looks](Canvas& canvas) { face(canvas, looks); }; };
    // The rows must stand in the order of ScreenPicture, whose value is the index. The table is
    // built at the first call and lives on, so the returned references stay valid.
    static const ScreenPainting kPaintings[] = {
        {"res\\g\\sy\\04\\04_000.zup", kWidth, kHeight, menuBackground},
        {"res\\g\\sy\\04\\04_001.zup", kWidth, kMenuBandHeight, menuForeground},
        {"res\\g\\sy\\04\\04_002.zup", kToggleSize, 2 * kToggleSize, toggleOf(kHinata.ribbon, dot)},
        {"res\\g\\sy\\04\\04_003.zup", kPageWidth, kPageHeight, pageBackground},
        {"res\\g\\sy\\04\\04_010.zup", kPageWidth, kPageHeight, effectsPage},
        {"res\\g\\sy\\04\\04_011.zup", kPageWidth, kPageHeight, messagePage},
        {"res\\g\\sy\\04\\04_012.zup", kPageWidth, kPageHeight, soundPage},
        {"res\\g\\sy\\04\\04_013.zup", kPageWidth, kPageHeight, videoPage},
        {"res\\g\\sy\\04\\04_004.zup", kToggleSize, 2 * kToggleSize, toggleOf(kEdge, dot)},
        {"res\\g\\sy\\04\\04_007.zup", kToggleSize, 2 * kToggleSize, toggleOf(kHinata.ribbon, dot)},
        {"res\\g\\sy\\04\\04_008.zup", kToggleSize, 2 * kToggleSize, toggleOf(0xE0A030, dot)},
        {"res\\g\\sy\\04\\04_006.zup", kToggleSize, 2 * kToggleSize, toggleOf(kEdge, play)},
        {"res\\g\\sy\\04\\04_005.zup", kToggleSize, 2 * kToggleSize, toggleOf(kHinata.ribbon, mute)},
        {"res\\g\\sy\\04\\04_023.zup", kSliderWidth, kSliderHeight, sliderBar},
        {"res\\g\\sy\\04\\04_022.zup", kSliderHeight, kSliderHeight, sliderKnob},
        {"res\\g\\sy\\04\\04_030.zup", kFaceSize, kFaceSize, faceOf(kHinata), kFaceShrink},
        {"res\\g\\sy\\04\\04_031.zup", kFaceSize, kFaceSize, faceOf(kShiori), kFaceShrink},
        {"res\\g\\sy\\05\\05_000.zup", kButtonBase.x, kButtonBase.y, buttonBase},
        {"res\\g\\sy\\05\\05_001.zup", kButton.x, 2 * kButton.y, configButton},
    };
    // Catches a missing or surplus row, but not two rows in the wrong order. Count itself is no
    // valid picture.
    static_assert(std::size(kPaintings) == static_cast<size_t>(ScreenPicture::Count));
    return kPaintings[static_cast<int>(picture)];
}

}  // namespace

FCVSurface24 paintSamplePicture(SamplePicture picture) {
    Canvas canvas;
    switch (picture) {
        case SamplePicture::Meadow: meadow(canvas); break;
        case SamplePicture::Meeting:
            meadow(canvas);
            // A strength of 0 leaves the figures' own colours untouched.
            friends(canvas, 270, 510, kWhite, 0);
            break;
        case SamplePicture::Sunset: sunset(canvas); break;
        case SamplePicture::Stars: stars(canvas); break;
    }
    return canvas.finish();
}

const char* screenPictureFile(ScreenPicture picture) {
    return paintingOf(picture).file;
}

FCVSurface24 paintScreenPicture(ScreenPicture picture) {
    const ScreenPainting& painting = paintingOf(picture);
    // The painter must fill the size given in the table, as anything beyond it is cut off.
    Canvas canvas(painting.width, painting.height, painting.shrink);
    painting.paint(canvas);
    return canvas.finish();
}
