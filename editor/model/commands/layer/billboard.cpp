/*
 * Stores the commands that create and remove layers, and reads several layouts of their lines. For
 * a billboard, `layoutOf` finds the layout from the line's version or its number of fields, and
 * `fields` then takes only what that layout has; the rest keeps its defaults. Writing uses the
 * fullest layout and the current version, so a line is converted once it is read and written
 * again. RemoveBillboard makes the same distinction by version alone.
 */
#include "editor/model/commands/layer/billboard.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

/// Each has what the one before it has.
enum BillboardLayout { kBasic, kWithOptions, kWithTextArea, kWithMonotone, kWithSourceArea };

/// Before the version was kept up, only the number of fields told.
BillboardLayout layoutOf(const UxQuilletEditData& line) {
    // The basic layout is the kind, 17 values from the layer to the base layer with the area as
    // four, and the file: 19. Options make 20; the text area's name, its four numbers and a font
    // of at least one field make 26.
    constexpr int kBasicFields = 19;
    constexpr int kTextAreaFields = 26;

    if (line.version() >= 4)
        return kWithSourceArea;
    if (line.version() == 2)
        return kWithMonotone;
    const int count = Fields(line.text).count();
    // Counts between the two limits mean options without a text area, so 22 fields give
    // kWithOptions.
    return count <= kBasicFields ? kBasic : count < kTextAreaFields ? kWithOptions : kWithTextArea;
}

}  // namespace

void Billboard::fields(auto& io, auto& self, int layout) {
    // The order of these calls is the order in the text, which is not that of the layouts: the
    // monotone colour precedes the file although the text area came with a lower layout. The fixed
    // "0" holds a place that no member uses.
    io(self.layer, self.cg, self.planeColour, self.area, self.fadeInTime, self.method, self.opacity, field::fixed("0"),
       self.transparentColour, self.planeIndex, self.showTime, self.fadeOutTime, self.objectId, self.baseLayer);
    if (layout >= kWithOptions)
        io(self.options);
    if (layout >= kWithMonotone)
        io(self.monotoneColour);
    // A file or a snapshot list is kept as typed, "*" too; the other sources mark the field unused by "*".
    if (self.source == Source::File || self.source == Source::Snapshot)
        io(self.file);
    else
        io(field::starred(self.file));
    if (layout >= kWithSourceArea)
        io(self.sourceArea);
    if (layout >= kWithTextArea)
        io(self.textAreaName, self.textArea, field::rest(self.font));
}

Billboard Billboard::read(const UxQuilletEditData& line) {
    Billboard self;
    int kind = 0;
    FieldReader in(line.text);
    in(kind);
    // The first field joins source and delay: 12 is source 2, a file, with the delay. The source
    // has to be set before `fields` runs, because it decides how the file field is read.
    self.source = static_cast<Source>(kind % kDelayedKind);
    self.delayed = kind >= kDelayedKind;
    fields(in, self, layoutOf(line));
    return self;
}

namespace {

FCString billboardSummary(const Billboard& self) {
    using enum Billboard::Option;
    const unsigned options = self.options;
    // Gives the text if at least one of the bits is set.
    const auto when = [options](unsigned bits, const char* text) { return options & bits ? text : ""; };
    FCString summary = concatenate("LID:", self.layer, options & kFullColour ? ",C24" : ",C08",
                                   when(kOnlyWhenNew, ",新"), when(kPassesInput, ",透"), ",対象:");
    switch (self.source) {
        case Billboard::Source::Cg: summary += self.cg; break;
        case Billboard::Source::Plane: summary += concatenate("0x", colorToHexText(self.planeColour)); break;
        case Billboard::Source::File: summary += self.file; break;
        case Billboard::Source::Snapshot: summary += concatenate("snap:", self.file); break;
    }
    const unsigned blur = options & kBlurBits;
    // The two blur bits form one value, so both together are a third strength and must be tested
    // before the single ones.
    summary += blur == kBlurBits ? " BL9" : blur == 0x4000 ? " BL5" : blur == 0x8000 ? " BL7" : "";
    if (self.sourceArea.width > 0 || self.sourceArea.height > 0)
        summary += concatenate(",領域: ", self.sourceArea.x, ",", self.sourceArea.y, " ", self.sourceArea.width, "x",
                               self.sourceArea.height);
    if (self.baseLayer >= 0)
        summary += concatenate(",相対LID：", self.baseLayer);
    if (self.delayed)
        summary += concatenate(",一時表示(", self.showTime, "ms)");
    // With an alpha channel the start is always told, ":clr" unless it is opaque. Without one it
    // is told only when an option asks for it, and opaque wins over transparent.
    const bool alpha = options & (kLevelAlpha | kAlpha256);
    summary += concatenate(when(kLevelAlpha, ",α-17"), when(kAlpha256, ",α-256"));
    if (alpha)
        summary += options & kStartsOpaque ? ":fill" : ":clr";
    else
        summary += options & kStartsOpaque ? ":fill" : options & kStartsTransparent ? ":clr" : "";
    summary += concatenate(when(kAdditive, ",加算合成"), when(kMonotone, ",monotone"),
                           when(kFlipHorizontally, ",LR-flip"), when(kFlipVertically, ",TB-filp"));
    if (self.isTextLayer())
        summary += concatenate(",文字出力：", self.textAreaName);
    return summary;
}

}  // namespace

bool Billboard::placedByRegisters() const {
    const auto names = [](int value) { return splitIdBase(value).base == kRegisterBase; };
    const auto fits = [names](int value) { return names(value) || value < 0; };
    // x = 100000005 with y = -20 passes; with y = 30 it fails, as 30 is neither a register nor
    // negative. Two negative values fail the first half.
    return (names(area.x) || names(area.y)) && fits(area.x) && fits(area.y);
}

void Billboard::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(kind());
    fields(out, *this, kWithSourceArea);
    // Version and layout belong together: kVersion makes `layoutOf` choose kWithSourceArea on the
    // next read. The layer's number is also given apart from the text, which keeps the layer as
    // typed.
    line.set(kType, layer.toInt(), out.text(), billboardSummary(*this), static_cast<unsigned>(kind()), kVersion);
}

RemoveBillboard RemoveBillboard::read(const UxQuilletEditData& line) {
    RemoveBillboard self;
    FieldReader in(line.text);
    in(self.layer, self.time);
    if (line.version() >= 2)
        in(self.options, field::starredRest(self.transitionImage));  // at most four fields
    // Version 0 has its time in `flags` and its layer in `param`, so these replace what the text
    // gave. A negative `param` leaves the text's layer.
    if (line.version() == 0) {
        self.time = static_cast<int>(line.flags);
        if (line.param >= 0)
            self.layer.createInt(line.param);
    }
    return self;
}

void RemoveBillboard::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("LID:", layer);
    if (time == kOnlyDestroyed)
        summary += ", 破棄のみ行う";
    else if (options & kHasTransition) {
        // The flips are mentioned only for an image file, not for a DLT.
        const bool mirrored = !(options & kTransitionIsDlt);
        summary += concatenate(", 消去時間：", time, "ms", mirrored && options & kFlipHorizontally ? " LR反転" : "",
                               mirrored && options & kFlipVertically ? " TB反転" : "", " ", transitionImage);
    } else
        summary += concatenate(", 消去時間：", time, "ms F/O");
    const FCString text = FieldWriter()(layer, time, options, field::starred(transitionImage)).text();
    // The time goes into `flags` as well; -1 survives the cast to unsigned and back.
    line.set(kType, layer.toInt(), text, summary, static_cast<unsigned>(time), kVersion);
}
