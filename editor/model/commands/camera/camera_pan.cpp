/*
 * Converts the commands that start and pan a camera between their structs and the editor's stored
 * lines. A line's text holds the fields in a fixed order, so read and write must list them alike.
 * The e-line travels outside the text, in the line's flags, where -1 survives the cast to unsigned
 * and back. The summary is built for display and is not read back.
 */
#include "editor/model/commands/camera/camera_pan.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

FCString coordinateText(int value) {
    return value == kNotGiven ? FCString("不変") : concatenate(value);
}

}  // namespace

EnterCamera EnterCamera::read(const UxQuilletEditData& line) {
    EnterCamera self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader(line.text)(self.mode, self.viewpoint, self.time, self.acceleration);
    return self;
}

void EnterCamera::write(UxQuilletEditData& line) const {
    const bool follows = mode & kFollows;
    // When following, x holds the character and y has no meaning, so (5, 40) is stored as (5, 0).
    const StoredPoint stored = follows ? StoredPoint{viewpoint.x, 0} : viewpoint;
    FieldWriter text;
    text(mode, stored, time, acceleration);
    FCString summary = mode & kAsynchronous ? "[非同期] " : "[同期] ";
    summary += follows ? concatenate("follow:", characterName, " ")
                       : concatenate("視点(", coordinateText(stored.x), ",", coordinateText(stored.y), ") ");
    summary += concatenate(time, "ms ", wideAccelName(acceleration));
    // The mode goes both beside the type and into the text; read takes it from the text. A
    // synchronous pan stores -1 as its e-line, whatever eLine holds.
    line.set(kType, static_cast<int>(mode), text.text(), summary,
             static_cast<unsigned>(mode & kAsynchronous ? eLine : -1), 0);
}

SetCamera SetCamera::read(const UxQuilletEditData& line) {
    SetCamera self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    in(self.camera, self.options, self.characterId, self.time, self.acceleration);
    // Lines below version 1 end before the start point, which then keeps its default.
    if (line.version() >= kVersion)
        in(self.start);
    return self;
}

void SetCamera::write(UxQuilletEditData& line) const {
    const bool transition = options & kTransition;
    const bool uncorrected = options & kUncorrectedStart;
    FieldWriter text;
    // Values whose option is off are stored as defaults, so a time of 300 without kTransition
    // reads back as 0.
    text(camera, options, characterId, transition ? time : 0, transition ? acceleration : 0,
         uncorrected ? start : StoredPoint{});
    const FCString follow = characterId >= 0 ? concatenate(" follow:", characterName) : FCString();
    FCString summary = concatenate("ID:", camera);
    summary += transition ? concatenate(" 遷移表示あり", follow, " time:", time, " ", accelName(acceleration))
                          : concatenate(" 遷移表示無し", follow);
    if (options & kKeepsBackgroundSize)
        summary += " 領域固定";
    if (uncorrected)
        summary += concatenate(" init:", start.x, ",", start.y);
    line.set(kType, -1, text.text(), summary, static_cast<unsigned>(eLine), kVersion);
}
