/*
 * Reads and writes the copy command and translates its surface codes. A code is a single int: a
 * plain layer id, a clipper or alpha number above a tag, or a negative special value. surfaceOf
 * classifies it, numberOf takes the tag off, codeOf puts it back, and numberLimit bounds the
 * numbers that survive that round trip.
 */
#include "editor/model/commands/layer/copy_layer.h"

#include <limits>

#include "editor/model/commands/field_io.h"
#include "lib/core/files/path_name.h"

namespace {

using Surface = CopyLayer::Surface;
using Side = CopyLayer::Side;

// Code 0x1003 becomes "CLIPPER:3". A file or an unknown code gives an empty text.
FCString surfaceName(int code, Side side) {
    const int number = CopyLayer::numberOf(code, side);
    switch (CopyLayer::surfaceOf(code, side)) {
        case Surface::Layer: return concatenate("LID:", number);
        case Surface::EventScreen: return "イベント";
        case Surface::ClipPreparation: return "準備領域";
        case Surface::Clipper: return concatenate("CLIPPER:", number);
        case Surface::LayerAlpha: return concatenate("LIDα:", number);
        case Surface::ImageFile:
        case Surface::None: break;
    }
    return {};
}

// kFiltersOnly is tested first, so it hides the source even when kFromFile is set too.
FCString copySummary(const CopyLayer& self) {
    if (self.options & CopyLayer::kFiltersOnly)
        return surfaceName(self.destination, Side::Destination);
    const FCString source = self.options & CopyLayer::kFromFile ? FCPathName(self.sourceFile).getFileName()
                                                                : surfaceName(self.source, Side::Source);
    return concatenate(source, " → ", surfaceName(self.destination, Side::Destination));
}

}  // namespace

CopyLayer::Surface CopyLayer::surfaceOf(int code, Side side) {
    switch (code) {
        case kEventScreen: return Surface::EventScreen;
        case kClipPreparation: return Surface::ClipPreparation;
        case kImageFile: return Surface::ImageFile;
        default: break;
    }
    // Layers take 0 to 0xFFF, clippers 0x1000 to 0x1FFF, and alpha channels start at 0x2000. Code
    // 0x3005 is the alpha channel of 0x1005 as a source, but None as a destination.
    if (code >= 0 && code < kLayerLimit)
        return Surface::Layer;
    if (code >= kClipperTag && code < kAlphaTag)
        return Surface::Clipper;
    if (code >= kAlphaTag && (side == Side::Source || code < kAlphaTag + kLayerLimit))
        return Surface::LayerAlpha;
    return Surface::None;
}

int CopyLayer::numberOf(int code, Side side) {
    switch (surfaceOf(code, side)) {
        case Surface::Clipper: return code - kClipperTag;
        case Surface::LayerAlpha: return code - kAlphaTag;
        default: return code;
    }
}

// Expects a number below numberLimit. Clipper 3 gives 0x1003, whereas 0x1000 would merge into the
// tag and come back as clipper 0.
int CopyLayer::codeOf(Surface surface, int number) {
    switch (surface) {
        case Surface::Layer: return number;
        case Surface::EventScreen: return kEventScreen;
        case Surface::ClipPreparation: return kClipPreparation;
        case Surface::Clipper: return kClipperTag | number;
        case Surface::ImageFile: return kImageFile;
        // The tag is added rather than joined, which is the same for every layer id and keeps a source's higher codes.
        case Surface::LayerAlpha: return kAlphaTag + number;
        case Surface::None: break;
    }
    return kNone;
}

std::optional<int> CopyLayer::numberLimit(Surface surface, Side side) {
    switch (surface) {
        case Surface::Layer: return kLayerLimit;
        case Surface::Clipper: return kClippers;
        // A source reads every code from the tag up as an alpha channel.
        case Surface::LayerAlpha:
            // As the limit is exclusive, the highest source number gives a code one below the
            // largest int, and adding the tag in codeOf cannot overflow.
            return side == Side::Destination ? kLayerLimit : std::numeric_limits<int>::max() - kAlphaTag;
        default: return std::nullopt;
    }
}

CopyLayer CopyLayer::read(const UxQuilletEditData& line) {
    CopyLayer self;
    FieldReader in(line.text);
    int count = 0;
    in(count, field::unsignedWord(self.options));
    // The options have to be read before this point, because they decide whether the next field is
    // a file name or a surface code. A file line stores no code, so source is set here.
    if (self.options & kFromFile) {
        self.source = kImageFile;
        in(self.sourceFile);
    } else {
        in(self.source);
    }
    in(self.sourceArea, self.destination, self.destinationArea);
    // The count is trusted no further than the fields that follow it.
    for (int i = 0; i < count && !in.atEnd(); ++i)
        self.filters.emplace_back(in.next());
    return self;
}

void CopyLayer::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(filters.size(), field::unsignedWord(options));
    if (options & kFromFile)
        out.add(sourceFile);
    else
        out(source);
    out(sourceArea, destination, destinationArea);
    // The placeholder fills the filter position when there are none. The count of 0 written first
    // keeps read from taking it as a filter.
    if (filters.empty())
        out.add(field::kNone);
    for (const FCString& filter : filters)
        out.add(filter);
    line.set(kType, -1, out.text(), copySummary(*this), 0, 0);
}
