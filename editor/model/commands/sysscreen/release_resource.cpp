/*
 * Packs the kind of a resource, and for a parsed file its flag and own kind, into one stored
 * integer, and unpacks it again.
 */
#include "editor/model/commands/sysscreen/release_resource.h"

#include "editor/model/commands/field_io.h"

namespace {

// The code's low byte is the kind; a parsed file adds a flag and its own kind.
constexpr unsigned kKindBits = 0xFF;
constexpr unsigned kParses = 0x8000;
constexpr unsigned kLytKindBits = 0x7F00;
constexpr int kLytKindShift = 8;
constexpr int kNoKind = -1;

constexpr const char* kLabels[] = {"画像：", "音楽：", "効果音：", "音声：", "その他：", "フォルダ："};

}  // namespace

ReleaseResource ReleaseResource::read(const UxQuilletEditData& line) {
    ReleaseResource resource;
    int code = kNoKind;
    FieldReader{line.text}(code, resource.path);
    // Tested before the masks, because -1 has all bits set and would come out as kind 255 with the
    // parse flag.
    if (code == kNoKind) {
        resource.kind = Kind::None;
        return resource;
    }
    const unsigned bits = static_cast<unsigned>(code);
    resource.kind = static_cast<Kind>(bits & kKindBits);
    resource.parses = (bits & kParses) != 0;
    // For example 0x8204 gives kind 4 (Other), parses true and 0x0200 >> 8 = 2, Functions.
    resource.lytKind = static_cast<LytKind>((bits & kLytKindBits) >> kLytKindShift);
    return resource;
}

void ReleaseResource::write(UxQuilletEditData& line) const {
    int code = static_cast<int>(kind);
    // The check guards the array index: None is -1, and a kept unknown kind can lie past the last
    // label.
    FCString label = isKnownKind() ? kLabels[code] : "";
    if (kind == Kind::Other && parses) {
        code |= static_cast<int>(kParses | static_cast<unsigned>(lytKind) << kLytKindShift);
        label = "その他＋内部解析：";
    }
    line.set(kType, -1, FieldWriter()(code, path).text(), label + path, 0, 0);
}
