/*
 * Stores the commands that show and remove emotion marks. A leading flag tells whether the next
 * field is a layer or, in older lines, a character id. Readers turn both into a layer, and writers
 * always set the flag, so the rest of the program deals with layers only.
 */
#include "editor/model/commands/character/manpu.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/project/characters.h"
#include "editor/model/project/project_paths.h"
#include "lib/core/text/fields.h"

namespace {

/// Without it, the line's layer is a character id.
constexpr unsigned kNamesLayer = 0x1;

// Without the flag, character 3 gives kFirstCharacterLayer + 3.
int layerOf(unsigned flag, int stored) {
    return flag & kNamesLayer ? stored : stored + kFirstCharacterLayer;
}

}  // namespace

FCString Manpu::fileName() const {
    FCString name;
    ProjectPaths::appendManpuFileName(name, block, mark);
    return name;
}

Manpu Manpu::read(const UxQuilletEditData& line) {
    Manpu self;
    unsigned flag = 0;
    FieldReader(line.text)(flag, self.layer, self.sprite, self.mark, self.block, self.x, self.y, self.unitTime);
    self.layer = layerOf(flag, self.layer);
    return self;
}

void Manpu::write(UxQuilletEditData& line) const {
    // A unit time of 0 stands for the standard one and is stored as 80; the summary mentions only
    // times that differ from it.
    const int time = unitTime == 0 ? kStandardUnitTime : unitTime;
    FCString summary = concatenate("lid:", layer, "-", sprite, " ", fileName(), " (", x, ",", y, ")");
    if (time != kStandardUnitTime)
        summary += concatenate(" ", time, "ms");
    line.set(kType, -1, joinFields(",", kNamesLayer, layer, sprite, mark, block, x, y, time), summary, 0, 0);
}

ClearManpu ClearManpu::read(const UxQuilletEditData& line) {
    ClearManpu self;
    unsigned flag = 0;
    FieldReader(line.text)(flag, self.layer, self.sprite);
    // kAll is -1 and must not be converted: in an older line the offset would turn it into the
    // layer just below the first character's.
    if (self.layer != kAll)
        self.layer = layerOf(flag, self.layer);
    return self;
}

void ClearManpu::write(UxQuilletEditData& line) const {
    FCString summary;
    // The layer is tested first, since with all layers chosen the sprite plays no part in the
    // summary.
    if (layer == kAll)
        summary = "表示されている全ての漫符を消去";
    else if (sprite == kAll)
        summary = concatenate("lid:", layer, " 上の漫符を全消去");
    else
        summary = concatenate("lid:", layer, " spriteId:", sprite, "を消去");
    line.set(kType, -1, joinFields(",", kNamesLayer, layer, sprite), summary, 0, 0);
}
