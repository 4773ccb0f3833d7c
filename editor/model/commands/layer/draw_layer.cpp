/*
 * Converts a DrawLayer to and from the text of its scene line, and finds the highest pixel value
 * of a mask picture. `fields` serves both directions, so its order is the stored layout and a
 * change to it affects reading and writing alike. `read` then adjusts for the line's version,
 * while `write` also builds the summary and stamps the current version.
 */
#include "editor/model/commands/layer/draw_layer.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"
#include "editor/model/project/project_paths.h"
#include "lib/core/files/path_name.h"
#include "lib/media/surface/surface.h"

namespace {

constexpr int kMaskDigits = 4;

}  // namespace

void DrawLayer::fields(auto& io, auto& self) {
    // Four values share the sixth field under the masks 0x87, 0xF00, 0x3000 and 0xC000, which must
    // not overlap.
    io(self.sourceId, self.mask, self.kind, self.time, self.key,
       field::flags(field::bit(kOptionBits, self.options), field::bit(0xF00, self.source),
                    field::bit(0x3000, self.interpolation), field::bit(0xC000, self.rotateMode)),
       self.layer, self.destination, self.sourceArea, field::fixed("0"), field::fixed("0"),
       field::optional(self.maskMaximum));
}

DrawLayer DrawLayer::read(const UxQuilletEditData& line) {
    DrawLayer command = readFields<DrawLayer>(line.text);
    // A version 0 line gets 255 even if its text goes on after the 17th field.
    if (line.version() < kVersion)
        command.maskMaximum = kFullMask;
    return command;
}

DrawLayer::Source DrawLayer::effectiveSource() const {
    if (source != Source::Unstated)
        return source;
    // An id of 255 is thus a palette value, and 256 a CG.
    return sourceId > kFullMask ? Source::Cg : Source::Palette;
}

void DrawLayer::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("dLID：", layer, options & kIntoAlpha ? "'s alpha" : "");
    switch (source) {
        case Source::Palette: summary += concatenate(", sPAL：", sourceId); break;
        case Source::Cg: summary += concatenate(", sCGID：", sourceId); break;
        case Source::Layer: summary += concatenate(", sLID：", sourceId); break;
        case Source::Unstated: break;
    }
    switch (kind) {
        case kCut: summary += ", 効果なしで描画"; break;
        case kRotateHorizontal: summary += concatenate(", 縦回転 RM:", rotateMode); break;
        case kRotateVertical: summary += concatenate(", 横回転 RM:", rotateMode); break;
        case kWithoutUpdate: summary += ", 画面更新を行わない"; break;
        case kMask: summary += concatenate(", TIME：", time, ", MASK-", mask); break;
        default: break;
    }
    line.set(kType, -1, writeFields(*this), summary, 0, kVersion);
}

int drawLayerMaskMaximum(const ProjectPaths& paths, int mask) {
    FCString number = FCString().appendInt(mask, 10, kMaskDigits, '0');
    // The last four digits name the file: 7 gives "0007", 12345 gives "2345". `digits` points into
    // `number`, which must outlive it.
    const std::string_view digits = number.view().substr(number.length() - kMaskDigits);
    const FCString path = concatenate(paths.getProjectPath(ProjectFolder::Graphics), "gn\\m\\", digits, ".zup");
    if (!fileExists(path.c_str()))
        return DrawLayer::kFullMask;
    FCVSurface picture;
    if (!picture.loadFile(path.c_str()))
        return DrawLayer::kFullMask;
    const ConstByteRows pixels = picture.rows();
    int highest = 0;
    // Without the width test, max_element would return the end of an empty row, which must not be
    // read. A picture without pixels gives 0, not kFullMask.
    for (int y = 0; y < pixels.height && pixels.width > 0; ++y)
        highest = std::max<int>(highest, *std::max_element(pixels[y], pixels[y] + pixels.width));
    return highest;
}
