/*
 * Reads and writes the lines that change a layer's attributes or its input. An attribute word has
 * two halves with the same bit meanings, the low one for adding and the high one for removing, so
 * `attributeNames` describes either once it is shifted down. LayerInput uses one field list for
 * both directions.
 */
#include "editor/model/commands/layer/layer_control.h"

#include "editor/model/commands/field_io.h"

namespace {

struct AttributeName {
    unsigned bit;
    const char* name;
};

constexpr AttributeName kMaskNames[] = {
    {LayerAttributes::kMask17, "/MASK17"},
    {LayerAttributes::kMask256, "/MASK256"},
    {LayerAttributes::kRankMask17, "/R-MASK17"},
    {LayerAttributes::kRankMask256, "/R-MASK256"},
};

/// The mask, then the composition and the transformation, of one half of the word.
FCString attributeNames(unsigned half) {
    // Only the first matching mask is named: a half of 0x6 gives "/MASK17" alone. Bits without a
    // name add nothing.
    FCString names;
    for (const AttributeName& mask : kMaskNames) {
        if (half & mask.bit) {
            names += mask.name;
            break;
        }
    }
    if (half & LayerAttributes::kAdditive)
        names += "/加算合成";
    if (half & LayerAttributes::kTransform)
        names += "/変形";
    return names;
}

}  // namespace

LayerAttributes LayerAttributes::read(const UxQuilletEditData& line) {
    LayerAttributes self;
    FieldReader(line.text)(self.layer, field::unsignedWord(self.attributes));
    return self;
}

void LayerAttributes::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("LID：", layer);
    if (attributes & kAddedBits)
        summary += concatenate(" 設定:", attributeNames(attributes & kAddedBits));
    // The word is unsigned, so it exceeds 0xFFFF exactly when a high bit is set. 0x200001 adds the
    // additive composition and removes the transformation.
    if (attributes > kAddedBits)
        summary += concatenate(" 解除:", attributeNames(attributes >> kRemovedShift));
    line.set(kType, -1, FieldWriter()(layer, field::unsignedWord(attributes)).text(), summary, 0, 0);
}

LayerInput LayerInput::read(const UxQuilletEditData& line) {
    return readFields<LayerInput>(line.text);
}

void LayerInput::write(UxQuilletEditData& line) const {
    // An end of kEnd is shown as the plain number -1.
    const FCString summary = concatenate("LID：", first, "～", last, excludesRange ? " 以外" : "",
                                         allows ? "への入力を許可する" : "への入力を禁止する");
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
