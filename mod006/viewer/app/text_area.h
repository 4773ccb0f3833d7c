// The viewer writes its texts through named text areas of the running game, found or made by name.
#pragma once

#include <span>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

class FCPrintArea;
class FCScenario;
class UxViewportHost;

/// The game whose named objects the text areas are; null until the engine starts the plug-in.
FCScenario*& viewerScenario();

class scobjBase {
public:
    scobjBase(const char* name, int keep);
    virtual ~scobjBase();

protected:
    FCString name_;
    int keep_;
};

/// Does nothing without a game, or when the name is taken by an object of another kind.
class scobjPrintArea : public scobjBase {
public:
    static constexpr int kPrintAreaKind = 44;

    scobjPrintArea(const char* name, int keep);
    ~scobjPrintArea() override;

    /// Removes the object from the game.
    void release();
    void relate(const char* other);
    void clip(int x, int y, int width, int height);
    void clip(const FCRect& rect);
    /// 0..7.
    void setColor(int index);
    void setPosition(int x, int y);
    void print(TextView text);

    FCPrintArea* area() const { return area_; }

private:
    FCPrintArea* area_ = nullptr;
};

/// How a text area is dressed before the viewer writes into it.
struct TextAreaStyle {
    FCRect clip;
    FCPoint position;
    unsigned style = 0x1000;
    int lineHeight = 18;
    int fontHeight = 16;
    int weight = 400;
    int pitch = 1;
    const char* englishFace = "Verdana";
    const char* japaneseFace = "ＭＳ ゴシック";
};

/// The colours of the graph windows and the popup, by entry.
inline constexpr COLORREF kTextColours[] = {0xFFFFFF, 0xA0A0A0, 0x40F040, 0x40F0F0,
                                            0xFFFF40, 0xFFB0FF, 0x60D0FF, 0x6060FF};

/// Clips, places, sets the font by the language, relates to "hit", binds the area to the layer, loads the colours
/// (none: entry 0 white only), and clears it.
void dressTextArea(scobjPrintArea& area, const TextAreaStyle& style, bool english, const UxViewportHost& screen,
                   int layer, std::span<const COLORREF> colours);
