/*
 * Stores and restores the command that zooms the view, either to an area or onto a character. Both
 * uses share the same area fields, and the mode decides what x and y mean, so the mode must be set
 * before write builds the summary and chooses the point of interest.
 */
#include "editor/model/commands/camera/view_clip.h"

#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

EnterClipView EnterClipView::read(const UxQuilletEditData& line) {
    EnterClipView self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    in(field::fixed("0"), self.time, self.boundaryLayer, self.mode, self.acceleration, self.area);
    // Older lines carry no point of interest, and both coordinates stay kNotGiven.
    if (line.version() >= kVersion)
        in(self.interest);
    return self;
}

void EnterClipView::write(UxQuilletEditData& line) const {
    constexpr StoredPoint kNoInterest{kNotGiven, kNotGiven};
    const bool follow = follows();
    // A point left over from another mode, or one that is to be reset, is stored as kNotGiven.
    const StoredPoint point = follow && !(mode & kResetsInterest) ? interest : kNoInterest;
    FieldWriter text;
    text(field::fixed("0"), time, boundaryLayer, mode, acceleration, area, point);
    FCString summary = concatenate("実行時間:", time);
    if (follow) {
        // The ratio in y is divided by 1024 for display: 1536 shows as 1.5.
        summary += concatenate("ms follow:", characterName,
                               " 拡大比率:", area.y == 0 ? FCString("Cam準拠 ") : concatenate(fromFixed(area.y), " "));
        if (mode & kResetsInterest)
            summary += "注目点初期化 ";
        else if (point != kNoInterest)
            summary += concatenate("一時注目点:", point.x, ",", point.y, " ");
    } else {
        summary += concatenate("ms 現在->(", area.x, ",", area.y, ")-(", area.width, "x", area.height, ") ");
    }
    summary += accelName(acceleration);
    line.set(kType, -1, text.text(), summary, static_cast<unsigned>(mode & kAsynchronous ? eLine : -1), kVersion);
}
