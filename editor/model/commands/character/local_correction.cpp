/*
 * Stores a correction of a body's position, normalising it on the way out: offsets are written
 * only when they are really set. Reading takes the fields as they stand.
 */
#include "editor/model/commands/character/local_correction.h"

#include "editor/model/commands/field_io.h"

LocalPositionCorrection LocalPositionCorrection::read(const UxQuilletEditData& line) {
    LocalPositionCorrection self;
    FieldReader in(line.text);
    in(self.mode, self.characterId, self.body, self.x, self.y);
    return self;
}

void LocalPositionCorrection::write(UxQuilletEditData& line) const {
    // Setting (0, 0) is stored as kRelease, while (0, 5) stays kSet. In the other modes both
    // offsets are written as 0, whatever x and y hold.
    const bool sets = mode == kSet && (x != 0 || y != 0);
    const int stored = mode == kSet && !sets ? kRelease : mode;
    FieldWriter out;
    out(stored, characterId, body, sets ? x : 0, sets ? y : 0);

    FCString summary;
    const auto named = [&]() -> FCString& {
        return summary.append(name).append("(CID:").appendInt(characterId).append(" BID:").appendInt(body).append(") ");
    };
    // Goes by the stored mode, so that the summary agrees with the line and not with the mode
    // asked for.
    switch (stored) {
        case kClear: summary = "初期化"; break;
        case kSet: named().append("設定").appendInt(x).append(",").appendInt(y); break;
        case kRelease: named().append("解除"); break;
        case kApply: summary = "強制実行"; break;
        default: break;
    }
    line.set(kType, -1, out.text(), summary, 0, 0);
}
