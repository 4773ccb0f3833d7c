/*
 * Converts a layer's transform between its struct and an edit line. The options and the marks of
 * the two areas share one word, which flagWord() builds for write() and read() takes apart again.
 * Conflicting or unused settings are dropped on the way, so a written line need not hold every
 * member as it was set.
 */
#include "editor/model/commands/layer/transform.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

// Each area in the text is preceded by this many reserved numbers. They are written as 0 and read
// into a scratch array, and leaving them out would shift the areas.
constexpr int kUnusedFields = 4;
constexpr int kReservedFields[kUnusedFields] = {};

FCString areaText(const char* head, const StoredArea& area) {
    return concatenate(head, area.x, ",", area.y, ",", area.width, ",", area.height);
}

}  // namespace

EnterTransform EnterTransform::read(const UxQuilletEditData& line) {
    EnterTransform command;
    unsigned word = 0;
    unsigned time = 0;
    unsigned delay = 0;
    int reserved[kUnusedFields] = {};
    FieldReader(line.text)(command.objectId, command.layer, time, delay, command.interpolation, word, reserved,
                           command.source.area, reserved, command.view.area);
    command.time = static_cast<int>(time);
    command.delay = static_cast<int>(delay);
    command.asynchronous = word & kAsynchronous;
    command.alwaysQuality = word & kAlwaysQuality;
    // Needs `alwaysQuality` from the line before, which wins: 0x6000 reads as always, with this
    // one false.
    command.noFinalQuality = !command.alwaysQuality && (word & kNoFinalQuality);
    // The low bit alone decides: 0x1 and 0x101 both mean given, 0x100 does not.
    command.source.given = word & kHasSource;
    command.view.given = word & kHasView;
    command.source.keepsAspect = word & kKeepsSourceAspect;
    command.view.keepsAspect = word & kKeepsViewAspect;
    command.eLine = static_cast<int>(line.flags);
    return command;
}

// A given source that keeps its aspect, run asynchronously, makes 0x101 | 0x10000 | 0x8000 =
// 0x18101. The aspect of an area that is not given is left out.
unsigned EnterTransform::flagWord() const {
    unsigned word = 0;
    if (source.given)
        word |= kSourceMarks | (source.keepsAspect ? kKeepsSourceAspect : 0u);
    if (view.given)
        word |= kViewMarks | (view.keepsAspect ? kKeepsViewAspect : 0u);
    if (alwaysQuality)
        word |= kAlwaysQuality;
    else if (noFinalQuality)
        word |= kNoFinalQuality;
    return word | (asynchronous ? kAsynchronous : 0u);
}

void EnterTransform::write(UxQuilletEditData& line) const {
    const unsigned word = flagWord();
    const StoredArea sourceArea = source.given ? source.area : StoredArea{};
    const StoredArea viewArea = view.given ? view.area : StoredArea{};
    FieldWriter text;
    text(objectId, layer, time, delay, interpolation, word, kReservedFields, sourceArea, kReservedFields, viewArea);
    FCString summary =
        concatenate("OID:", objectId, " LID:", layer, " TM:", time, "/", delay, " ", accelName(interpolation));
    // Tests the word and not the members, so the summary tells what is stored: `noFinalQuality`
    // set beside `alwaysQuality` does not appear.
    if (word & kAsynchronous)
        summary += " 非同期";
    if (word & kAlwaysQuality)
        summary += " HQ";
    if (word & kNoFinalQuality)
        summary += " 後無";
    if (source.given)
        summary += areaText(" S->", sourceArea);
    if (view.given)
        summary += areaText(" D->", viewArea);
    // `asynchronous` goes out twice, here as 1 or 0 and in the text as kAsynchronous; read() uses
    // only the text.
    line.set(kType, asynchronous ? 1 : 0, text.text(), summary, static_cast<unsigned>(eLine), 0);
}
