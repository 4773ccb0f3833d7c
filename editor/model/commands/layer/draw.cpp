/*
 * Reads and writes the two commands that change the event screen, and builds their summaries.
 * DrawPicture folds the register mark into the stored transition and unfolds it on reading.
 * DrawZoom gets the typed spelling of its mask colour back from its own summary, so changing that
 * summary's wording also affects read. applyPreset stands apart from both and fills two areas from
 * a packed code.
 */
#include "editor/model/commands/layer/draw.h"

#include <algorithm>
#include <span>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

DrawPicture DrawPicture::read(const UxQuilletEditData& line) {
    constexpr int kWithoutVariant = 15;

    DrawPicture self;
    FieldReader in(line.text);
    in(self.cg, self.transition, self.transitionValue, self.time, self.key, self.destination, self.source,
       self.destinationSize, self.filters, self.variant);
    if (!in.atEnd())
        in(self.cleanUp);
    else if (Fields(line.text).count() == kWithoutVariant && self.transition >= 0)  // one word for both
        self.cleanUp = static_cast<unsigned>(self.variant);
    // The threshold lies below the offset so that negative transitions are recognised as well:
    // kRecollection, -3, is stored as 0x800D and still passes. A fade is stored as 0x8019 and
    // comes back as 9.
    self.byRegister = self.transition >= kFirstRegisterTransition;
    if (self.byRegister)
        self.transition -= kRegisterOffset;
    return self;
}

namespace {

struct TransitionName {
    int transition;
    const char* name;  ///< before the time, or alone
    bool timed;
};

// kMask has no entry, because drawTransitionName answers it before searching here.
constexpr TransitionName kTransitionNames[] = {
    {DrawPicture::kCut, "効果無し", false},
    {DrawPicture::kFade, "フェード", true},
    {DrawPicture::kWithoutUpdate, "更新無し", false},
    {31, "カード→", true},
    {33, "カード↑", true},
    {35, "カード←", true},
    {37, "カード↓", true},
    {81, "キューブ→", true},
    {84, "キューブ↑", true},
    {82, "キューブ←", true},
    {83, "キューブ↓", true},
    {11, "ワイプ→", true},
    {13, "ワイプ↑", true},
    {15, "ワイプ←", true},
    {17, "ワイプ↓", true},
    {18, "ワイプCH", true},
    {19, "ワイプCV", true},
    {20, "ワイプCC", true},
    {85, "紙芝居→", true},
    {86, "紙芝居↑", true},
    {87, "紙芝居←", true},
    {88, "紙芝居↓", true},
    {DrawPicture::kRecollection, "回想.2", false},
    {DrawPicture::kOldRecollection, "回想.1", false},
    {DrawPicture::kDltMask, "DLTMASK", false},
    {DrawPicture::kFlashRecollection, "回想白Ｆ", false},
};

// Each name brings its own leading blank, so namesOf can join them without separators. Bits
// without an entry do not show in the summary.
struct FilterName {
    unsigned bit;
    const char* name;
};

/// In the order of the summary.
constexpr FilterName kFilterNames[] = {
    {DrawPicture::kFlipResultVertically, " /上下反転"},
    {DrawPicture::kFlipResultHorizontally, " /左右反転"},
    {DrawPicture::kPreparesClip, " /拡縮準備"},
    {DrawPicture::kGrey, " /グレイ化"},
    {DrawPicture::kSepia, " /セピア化"},
    {DrawPicture::kStrongBlur, " /ぼけ強"},
    {DrawPicture::kLightBlur, " /ぼけ弱"},
};
constexpr FilterName kCleanUpNames[] = {
    {DrawPicture::kMusic, " ED-MUS"},
    {DrawPicture::kAmbientSound, " ED-ENV"},
    {DrawPicture::kLoopSound, " ED-LP"},
};

// Names follow the order of the table, not of the bits: 0x44 gives grey, then light blur.
FCString namesOf(unsigned word, std::span<const FilterName> names) {
    FCString text;
    for (const FilterName& each : names)
        if (word & each.bit)
            text += each.name;
    return text;
}

FCString drawSummary(const DrawPicture& self) {
    FCString summary = self.isColour() ? "COL：" : "CG：";
    // Tested before the colour, since cg is a register number here and must not be printed as a
    // colour value.
    if (self.byRegister)
        summary += concatenate("R", self.cg, "参照");
    else if (self.isColour())
        summary += concatenate("0x", hexText(self.cg));
    else
        summary += concatenate(self.cg);
    summary += concatenate(", ", drawTransitionName(self.transition, self.time));
    // The name of a mask ends in a dash, which the variant completes.
    if (self.transition == DrawPicture::kMask)
        summary += self.variant;
    return summary + namesOf(self.filters, kFilterNames) + namesOf(self.cleanUp, kCleanUpNames);
}

/// Before the colour of the mask in a zoom's summary, which holds it as typed.
constexpr char kMaskColourLabel[] = ", COLOR：0x";

}  // namespace

// Transition 9 with a time of 500 gives "フェード( 500ms )"; an untimed one ignores the time.
FCString drawTransitionName(int transition, int time) {
    if (transition == DrawPicture::kMask)
        return "MASK-";
    const auto found = std::ranges::find(kTransitionNames, transition, &TransitionName::transition);
    if (found == std::end(kTransitionNames))
        return {};
    return found->timed ? concatenate(found->name, "( ", time, "ms )") : FCString(found->name);
}

void DrawPicture::write(UxQuilletEditData& line) const {
    const int stored = transition + (byRegister ? kRegisterOffset : 0);
    const FCString text = FieldWriter()(cg, stored, transitionValue, time, key, destination, source, destinationSize,
                                        filters, variant, cleanUp)
                              .text();
    line.set(kType, cg, text, drawSummary(*this), static_cast<unsigned>(time), 0);
}

DrawZoom DrawZoom::read(const UxQuilletEditData& line) {
    DrawZoom self;
    FieldReader in(line.text);
    // These make up the 21 fields of the older layout. The options and two sounds of four fields
    // each bring it to 30, which is kFullLayout.
    in(self.cg, self.eraseTime, self.eraseArea, self.eraseBlur, self.eraseInterpolation, self.maskLayer,
       self.maskColour, self.showTime, self.firstArea, self.lastArea, self.showBlur, self.showInterpolation);
    const std::optional<FCString> typed = colourTextAfter(line.text2, kMaskColourLabel);
    // The typed spelling is kept only if it still parses to the stored colour. Otherwise, or when
    // the summary has no colour, the text is made from the number.
    self.maskColourText = typed && parseHex(*typed) == self.maskColour ? *typed : hexText(self.maskColour);
    // Whatever larger count `param` claims, the newest layout has no more fields.
    if (line.param >= kFullLayout)
        in(self.options, self.eraseSound, self.showSound);
    return self;
}

void DrawZoom::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("CGID：", cg);
    // Without a mask the summary omits the colour, so its typed spelling is lost on the next read,
    // while the value itself stays in the text.
    if (maskLayer < 0)
        summary += ", MASKなし";
    else
        summary += concatenate(", MASKLID：", maskLayer, kMaskColourLabel, maskColourText);
    summary += concatenate(", OUT：", eraseTime, "ms, IN：", showTime);
    const FCString text = FieldWriter()(cg, eraseTime, eraseArea, eraseBlur, eraseInterpolation, maskLayer, maskColour,
                                        showTime, firstArea, lastArea, showBlur, showInterpolation,
                                        field::unsignedWord(options), eraseSound, showSound)
                              .text();
    // read relies on kFullLayout here to look for the options and sounds.
    line.set(kType, kFullLayout, text, summary, options & kPreparesClip, 0);
}

namespace {

/// Two bits for each side of an area, then its size.
struct PresetBits {
    int shift;
    unsigned sizeBit;
};
// The two areas use separate bits of one code: 0 to 3 and 8 for the erased area, 4 to 7 and 12 for
// the first shown one.
constexpr PresetBits kZoomBits{0, 0x100};
constexpr PresetBits kFirstAreaBits{4, 0x1000};
constexpr int kLargeSize[] = {40, 30};
constexpr int kSmallSize[] = {20, 15};
// The order matters, as these are the two-bit values found in a code.
enum Side { kLeaveAlone, kFar, kNear, kCentre };

// On a screen 640 wide, a size of 40 is placed at 0 for near, 600 for far and 340 for centre.
int placed(int side, int screen, int size) {
    switch (side) {
        case kNear: return 0;
        case kCentre: return (screen + size) / 2;  // as stored lines have it, and as the preset dialog recognises it
        default: return screen - size;
    }
}

void applyPresetBits(int code, const PresetBits& bits, int screenWidth, int screenHeight, StoredArea& area) {
    constexpr int kSideMask = 0x3;
    constexpr int kVerticalShift = 2;
    const int horizontal = code >> bits.shift & kSideMask;
    // The horizontal side alone decides whether the area is left alone. A vertical 0 beside a
    // horizontal side is placed like kFar.
    if (horizontal == kLeaveAlone)
        return;
    const int* size = code & bits.sizeBit ? kSmallSize : kLargeSize;
    area.width = size[0];
    area.height = size[1];
    area.x = placed(horizontal, screenWidth, area.width);
    area.y = placed(code >> (bits.shift + kVerticalShift) & kSideMask, screenHeight, area.height);
}

}  // namespace

// Code 0x109 on a 640 by 480 screen makes eraseArea 20 by 15 at (620, 0): horizontal 1 is far,
// vertical 2 is near, and 0x100 picks the small size. Its bits 4 and 5 are 0, so firstArea keeps
// its values.
void DrawZoom::applyPreset(int code, int screenWidth, int screenHeight) {
    applyPresetBits(code, kZoomBits, screenWidth, screenHeight, eraseArea);
    applyPresetBits(code, kFirstAreaBits, screenWidth, screenHeight, firstArea);
}
