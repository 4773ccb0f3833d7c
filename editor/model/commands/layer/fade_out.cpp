/*
 * Stores a fade-out with its clean-up as a scene line, and reads such lines in two ways.
 * FadeOutScene::read brings a line of an older version up to date for editing, and `write` stores
 * it in the newest layout. FadeOutReach::read takes the same line literally, so that
 * `removesLayer` can tell which layers it clears as it stands. Both readers share
 * `translateOldWord` for version 0, whose single word has other bit meanings than the two words
 * that follow it.
 */
#include "editor/model/commands/layer/fade_out.h"

#include "editor/model/commands/field_io.h"

namespace {

using enum FadeOutScene::CleanUp;
using enum FadeOutScene::Effect;

// A bit of the old word. In `endedEffects` the same number means kFade, so an old word has to be
// translated before it is stored there.
constexpr unsigned kOldEffectLayers = 0x10000;

/// The oldest lines have one word, in `flags` and among their fields.
constexpr struct {
    // One old bit can stand for several new ones, in either word: 0x100 ends moves, blinking and
    // weather together.
    unsigned oldBit;
    unsigned cleanUp;
    unsigned endedEffects;
} kOldBits[] = {
    {0x1, kMusic, 0},
    {0x2, kAmbientSound, 0},
    {0x4, kLoopSound, 0},
    {0x100, 0, kMove | kBlink | kWeather},
    {0x200, 0, kClip | kAnimation | kFlipBook | kHandyCam},
    {0x400, 0, kMovie},
    {0x800, kFrame, 0},
    {0x4000, kMessage, 0},
    {kOldEffectLayers, kEffectLayers, 0},
    {0x20000, kLayers300, 0},
    {0x40000, kLayers330 | kLayers340, 0},
};

// Works on a FadeOutScene or a FadeOutReach, as both have the two words. Bits are only added, so
// what the record held before stays, and old bits outside the table are dropped. For example,
// 0x101 adds kMusic to `cleanUp` and 0x7 to `endedEffects`.
void translateOldWord(unsigned word, auto& record) {
    for (const auto& bit : kOldBits) {
        if (word & bit.oldBit) {
            record.cleanUp |= bit.cleanUp;
            record.endedEffects |= bit.endedEffects;
        }
    }
}

// Both ends belong to the band. `cleanUp` may hold several bits, and then all of them are
// required.
struct LayerBand {
    unsigned cleanUp;
    int first;
    int last;
};

/// The low numbers are those of the former numbering.
constexpr LayerBand kBands[] = {
    {kLayers300, 4, 11},       {kLayers300, 300, 317},          {kLayers330, 20, 21},
    {kLayers330, 330, 331},    {kLayers330, 400, 401},          {kLayers340, 30, 31},
    {kLayers340, 340, 341},    {kLayers340, 500, 501},          {kEffectLayers, 40, 49},
    {kEffectLayers, 600, 611}, {kSystemEffectLayers, 750, 754}, {kGadgetLayers, 800, 808},
};
// In the oldest lines, layers 4 to 11 go only if both bits are set: the old word 0x30000 clears
// them, while 0x20000 alone does not.
constexpr LayerBand kOldestBands[] = {{kEffectLayers, 40, 49}, {kEffectLayers | kLayers300, 4, 11}};

struct SummaryPiece {
    unsigned bit;
    const char* text;
};

/// In the order of the summary.
constexpr SummaryPiece kCleanUpPieces[] = {
    {kMusic, " 音"},        {kAmbientSound, " 環"},    {kLoopSound, " LP"},       {kMessage, " MES"},
    {kFrame, " FRM"},       {kLayers300, " 30"},       {kLayers330, " 33"},       {kLayers340, " 34"},
    {kLayers350, " 35"},    {kLayers360, " 36"},       {kEffectLayers, " 60"},    {kSystemEffectLayers, " 65"},
    {kGadgetLayers, " 80"}, {kCharacters, " Ch"},      {kDrawnCharacters, " 立"}, {kViewClip, " VC"},
    {kClippers, " CL"},     {kCharacterFilter, " CF"}, {kCamera, " CM"},          {kMessageLink, " ML"},
};
constexpr SummaryPiece kEffectPieces[] = {
    {kFade, " FADE"},     {kMove, " 移動"},    {kBlink, " 点滅"},   {kWeather, " 天気"}, {kClip, " 拡縮"},
    {kAnimation, " DLT"}, {kFlipBook, " Px2"}, {kHandyCam, " CAM"}, {kMovie, " MPG"},    {kMirror, " 鏡"},
    {kFirefly, " 蛍"},    {kFireworks, " 花"}, {kRaster, " RS"},    {kFire, " 炎"},      {kEvaporation, " 跡"},
    {kReserved, " LS"},   {kTransform, " 変"},
};

// The order of the table decides the order of the text, not the value of the bits.
void appendPieces(FCString& summary, std::span<const SummaryPiece> pieces, unsigned word) {
    for (const SummaryPiece& piece : pieces)
        if (word & piece.bit)
            summary += piece.text;
}

FCString maskLayerText(int layer) {
    switch (layer) {
        case FadeOutScene::kMaskOverAll: return "全体が対象";
        case FadeOutScene::kMaskBehindMessage: return "メッセージより奥が対象";
        default: return FCString().appendInt(layer);
    }
}

}  // namespace

void FadeOutScene::write(UxQuilletEditData& line) const {
    const unsigned ended = endedEffects & ~kReserved;
    FCString summary = concatenate("LID:", maskLayerText(maskLayer), " 後始末:[");
    appendPieces(summary, kCleanUpPieces, cleanUp);
    // kAllEffects leaves out kReserved, which is already cleared here. 0x1BFFF is told as one
    // phrase, while 0xBFFF, which lacks only kFade, is listed piece by piece.
    if ((ended & kAllEffects) == kAllEffects)
        summary += " 全非同期演出";
    else
        appendPieces(summary, kEffectPieces, ended);
    summary += " ]";
    FieldWriter out;
    out(field::unsignedWord(cleanUp), field::unsignedWord(ended), time, field::fixed("400"),
        field::unsignedWord(maskColour), maskLayer);
    line.set(kType, maskLayer, out.text(), summary, 0, kVersion);
}

FadeOutScene FadeOutScene::read(const UxQuilletEditData& line) {
    FadeOutScene self;
    FieldReader in(line.text);
    if (line.version() == 0) {
        unsigned oldWord = 0;
        // Version 0 has the time before its one word; later versions have two words and then the
        // time. The remaining fields are the same for all.
        in(self.time, oldWord);
        // The old word has no bit for the characters, so their clean-up is set here and the
        // translation adds to it.
        self.cleanUp = kCharacters;
        translateOldWord(oldWord, self);
    } else {
        in(self.cleanUp, self.endedEffects, self.time);
    }
    in(field::fixed("400"), self.maskColour, self.maskLayer);
    // A version 1 line with every effect except kFade counts as "all", so 0xBFFF becomes 0x1BFFF.
    // With any other effect missing the word stays as it is, and a version 2 line is taken
    // literally.
    if (line.version() == 1 && ((self.endedEffects | kFade) & kAllEffects) == kAllEffects)
        self.endedEffects |= kFade;
    return self;
}

FadeOutReach FadeOutReach::read(const UxQuilletEditData& line) {
    FadeOutReach self;
    self.isOldest = line.version() == 0;
    if (self.isOldest) {
        // The word comes from the line's `flags`, not from its text, and neither kCharacters nor
        // kFade is added.
        translateOldWord(line.flags, self);
        self.releasesClip = line.flags != 0;
    } else {
        FieldReader(line.text)(self.cleanUp, self.endedEffects);
    }
    return self;
}

bool FadeOutReach::removesLayer(int layer) const {
    // The two tables differ in length, so one is made a span explicitly and the other converts to
    // it.
    const auto bands = isOldest ? std::span<const LayerBand>(kOldestBands) : kBands;
    return std::ranges::any_of(bands, [&](const LayerBand& band) {
        return (cleanUp & band.cleanUp) == band.cleanUp && layer >= band.first && layer <= band.last;
    });
}
