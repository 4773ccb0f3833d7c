/*
 * Stores the commands for characters on a drawing object's layers, each as one line of fields plus
 * a summary for display. Each read() takes the fields in the order its write() puts them out, and
 * the names used in summaries are not restored, so a caller that writes a line again has to fill
 * them in first.
 */
#include "editor/model/commands/character/drawing.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

struct MethodName {
    int method;
    const char* name;
};
// Serves the summary alone. A method missing here is still stored, and its summary then ends after
// "手法:".
constexpr MethodName kDrawMethods[] = {
    {1, "カットイン"}, {9, "フェードイン"}, {253, "不透明度０で配置"}, {255, "更新しない"}, {528, "FadeIn-半透明"},
};

}  // namespace

DefineDrawCharacter DefineDrawCharacter::read(const UxQuilletEditData& line) {
    DefineDrawCharacter self;
    FieldReader(line.text)(self.objectId, self.firstLayer);
    return self;
}

void DefineDrawCharacter::write(UxQuilletEditData& line) const {
    // Only the first layer is stored, the second being derived: a first layer of 5 shows as "5～6".
    line.set(kType, -1, joinFields(",", objectId, firstLayer),
             concatenate("OID:", objectId, " 利用LID:", firstLayer, "～", secondLayer(firstLayer)), 0, 0);
}

DrawCharacter DrawCharacter::read(const UxQuilletEditData& line) {
    DrawCharacter self;
    FieldReader in(line.text);
    in(self.objectId, self.characterId, self.body, self.face, self.position, self.point, self.method, self.time);
    return self;
}

void DrawCharacter::write(UxQuilletEditData& line) const {
    const FCString where = position == kAtPoint ? concatenate("(", point.x, ",", point.y, ")") : FCString(positionText);
    FCString summary = concatenate("OID:", objectId, " ", characterName, " CID:", characterId, " 体:", body,
                                   " 顔:", face, " 位置:", where, " 手法:");
    if (const auto* known = std::ranges::find(kDrawMethods, method, &MethodName::method);
        known != std::end(kDrawMethods))
        summary += known->name;
    FieldWriter out;
    // The point is written whatever the position is, which keeps method and time at fixed places
    // in the line.
    out(objectId, characterId, body, face, position, point, method, time);
    line.set(kType, -1, out.text(), summary, 0, 0);
}

// A sliding method holds its direction instead of its code, so the code has to be worked out. With
// method 35 (right) this gives 252 if kFadeWhileSliding is set and 26 if not; a method such as 9
// comes back unchanged.
int ClearCharacter::methodCode() const {
    if (!slides())
        return method;
    return options & kFadeWhileSliding ? LeaveCharacter::kMoveFade : LeaveCharacter::kSlideOut;
}

ClearCharacter ClearCharacter::read(const UxQuilletEditData& line) {
    ClearCharacter self;
    FieldReader in(line.text);
    in(self.objectId, self.options, self.method, self.time, self.interpolation, self.moveAmount,
       field::starred(self.transitionImage));
    return self;
}

void ClearCharacter::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("OID:", objectId, ",TM:", time, ",", methodName);
    // The summary shows just the file name, while the line keeps the image as given.
    if (method == LeaveCharacter::kTransition)
        summary += concatenate(" ", FCPathName(transitionImage).getFileName());
    FieldWriter out;
    out(objectId, options, method, time, interpolation, moveAmount, field::starred(transitionImage));
    line.set(kType, -1, out.text(), summary, 0, 0);
}
