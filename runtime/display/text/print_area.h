// Lays text out in a rectangle of an 8-bit surface, and waits for a click when that is full.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "lib/core/text/string.h"
#include "lib/media/surface/surface.h"
#include "runtime/display/text/glyph_renderer.h"
#include "runtime/display/text/hitret.h"

class FCAnimationArea;
class FCLayerSurface;
class FCViewport;
class FCWaveDevice;

/// Bits of FCPrintArea::kindFlags, by the names that scripts use.
constexpr unsigned FCPRINTAREA_INITPOSITION = 0x0001;  ///< back home after every print
constexpr unsigned FCPRINTAREA_NOWRAP = 0x0100;        ///< a line that does not fit is cut, and ends the print
constexpr unsigned FCPRINTAREA_CENTER = 0x0200;
constexpr unsigned FCPRINTAREA_BOLDEDGE = 0x0400;

struct FCPAConvertContainer {
    FCString find;
    FCString replacement;
};

/// Owns none of the objects that it points to. Its holder sets the public members directly.
class FCPrintArea {
public:
    /// Further bits of `kindFlags`.
    static constexpr unsigned kBox = 0x0800;     ///< in glyph mode, a filled box behind each glyph
    static constexpr unsigned kNoWait = 0x1000;  ///< a full rectangle ends the print; also a flag of `newLine`

    /// Bits of `modeFlags`.
    static constexpr unsigned kBoundToLayer = 0x01;
    static constexpr unsigned kSecondLayerMode = 0x02;
    static constexpr unsigned kRightToLeft = 0x04;  ///< lines advance leftwards
    static constexpr unsigned kMirrorToOverlay = 0x80;

    /// Flags of `print` and `clearArea`.
    static constexpr unsigned kWaitAtEnd = 0x001;
    static constexpr unsigned kRefresh = 0x002;
    static constexpr unsigned kWithLinked = 0x100;

    /// Style bits of `setFont`.
    static constexpr int kUnderline = 1;
    static constexpr int kStrikeOut = 2;
    static constexpr int kItalic = 4;

    static constexpr int kKeep = -1;
    static constexpr int kColorSlots = 8;

    enum Outcome { Fits = 0, Waited = 1, Full = 2 };

    FCPrintArea();
    virtual ~FCPrintArea() = default;

    /// Draws into the window's surface from now on. Returns the window attached before.
    FCViewport* attach(FCViewport* window);
    void setSurface(FCVSurface* target);
    /// False without a layer, and for one whose picture is not of 8 bits unless `second` is set.
    bool setLayer(FCLayerSurface* target, bool second);
    void detach();

    void setWaveDevice(FCWaveDevice* device);
    /// Takes the routine, the manager and the timeout.
    void setHitret(const FCHitret& other);
    void setLinked(FCPrintArea* other);
    /// Chooses the colour slot of glyph mode.
    void setPaletteBase(int slot);
    /// An argument below 0, or null, keeps the current value.
    HFONT setFont(int height, int weight = kKeep, int style = kKeep, int pitchAndFamily = kKeep, int charSet = kKeep,
                  const char* face = nullptr);

    void setBounds(int x, int y, int width, int height) { bounds.setXYWH(x, y, width, height); }
    /// A point outside the bounds is complained of, and replaced by the start corner.
    void setPosition(int x, int y);
    void setHomeOffset(int x, int y) { homeOffset = {x, y}; }
    void home();

    /// The surface's DC with the area's font and colour; null without a surface. Calls nest, and `releaseDC` returns
    /// the count that is left.
    HDC getDC();
    int releaseDC();

    /// Makes what the surface shows in the bounds the picture that `clear` restores.
    void saveBackground();
    /// These two also go home.
    void clearArea(unsigned flags);
    void clear(bool withLinked, bool refreshNow);
    /// Has the layer, the window or the surface show the bounds.
    void refresh();

    /// Only "\n" is interpreted. `soundFile`, or else `animation`, plays along. Returns Full when the text was cut off
    /// for want of a wait, otherwise Fits.
    Outcome print(TextView text, FCHitret* marker = nullptr, const char* soundFile = nullptr,
                  FCAnimationArea* animation = nullptr, unsigned flags = 0);
    Outcome newLine(FCHitret* marker = nullptr, unsigned flags = 0);
    void drawText(int x, int y, TextView text);
    void applyConversions(FCString& text) const;

    unsigned modeFlags = 0;
    FCLayerSurface* layer = nullptr;
    FCViewport* viewport = nullptr;
    FCVSurface* surface = nullptr;
    int overlayId = 255;
    FCPoint overlayPosition{2, 2};
    COLORREF overlayColor = RGB(32, 32, 32);
    FCWaveDevice* waveDevice = nullptr;
    FCHitret hitret;
    FCPrintArea* linkedArea = nullptr;  ///< cleared together with this one
    FCCriticalSection lock;
    FCRect bounds;
    FCPoint position;
    FCPoint homeOffset;
    int lineHeight = 20;
    int indent = 0;
    int rightMargin = 0;
    unsigned kindFlags = 0;
    FCFont font;
    std::array<COLORREF, kColorSlots> textColours{};
    std::array<COLORREF, kColorSlots> edgeColours;
    COLORREF boxColour = 0;
    int boxSlot = 6;
    FCString noLineStartChars;
    int waitTimeout = FCHitretDataContainer::kNoTimeout;
    bool glyphMode = false;
    int paletteBase = 0;  ///< 16 times the colour slot of glyph mode
    FCPoint lastStart;    ///< where the latest print began to draw
    std::vector<FCPAConvertContainer> conversions;
    /// What `clearArea` fills the bounds with: a palette index, or a picture that it tiles.
    std::variant<int, const FCVSurface*> clearSource = 255;

private:
    class Printer;
    class Pen;

    bool isRightToLeft() const { return (modeFlags & kRightToLeft) != 0; }
    FCPoint startCorner() const { return {isRightToLeft() ? bounds.right - 1 : bounds.left, bounds.top}; }
    GlyphStyle glyphStyle() const;
    void setGlyphPalette();
    void warn(const char* text) const;
    void waitForClick(FCHitret* marker);
    void mirrorToOverlay();

    FCVSurface background_;
    std::optional<SurfaceDC> dc_;
    int dcUses_ = 0;
};
