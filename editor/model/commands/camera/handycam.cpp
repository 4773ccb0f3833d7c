/*
 * Reads and writes the lines that start, alter and stop a hand-held camera, and checks its clip
 * rectangle against the permitted area. Starting and altering share one set of motion fields, with
 * the options passed separately after them. Altering the motion and replacing the picture also
 * share a command type, so a leading form field distinguishes them.
 */
#include "editor/model/commands/camera/handycam.h"

#include <cstdint>

#include "editor/model/commands/field_io.h"

bool HandycamMotion::clipIsInside() const {
    // Typed numbers reach the ends of an int, so the far edges are summed wider.
    const auto end = [](int at, int size) { return std::int64_t{at} + size; };
    // Edges may touch: a 640x480 clip at (160,120) just fits a valid area of 800x600 at (0,0),
    // since 160 + 640 = 800 and 120 + 480 = 600.
    return valid.x <= clip.x && valid.y <= clip.y && end(clip.x, clip.width) <= end(valid.x, valid.width) &&
           end(clip.y, clip.height) <= end(valid.y, valid.height);
}

FCString HandycamMotion::summary() const {
    const auto area = [](const StoredArea& a) { return concatenate(a.x, ",", a.y, "(", a.width, "x", a.height, ")"); };
    FCString text = concatenate("領域:", area(clip), "/ ", area(valid), ", M:", mainMin, "-", mainMax, ", S:", subMin,
                                "-", subMax, ", T:", timeMin, "-", timeMax);
    text += options & kMainAxisY ? ", 移動軸はＹ" : ", 移動軸はＸ";
    if (options & kReturns)
        text += ", 終了補正";
    text += options & kReflects ? ", REF" : ", RND";
    return text;
}

EnterHandycam EnterHandycam::read(const UxQuilletEditData& line) {
    EnterHandycam self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader(line.text)(self.motion, self.motion.options);
    return self;
}

void EnterHandycam::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(motion, motion.options).text(), motion.summary(), static_cast<unsigned>(eLine),
             0);
}

ControlHandycam ControlHandycam::read(const UxQuilletEditData& line) {
    ControlHandycam self;
    FieldReader in(line.text);
    // Lines before kHandycamFormVersion have no form field and begin directly with the motion.
    if (line.version() >= kHandycamFormVersion)
        in(field::fixed("0"));
    in(self.motion, self.motion.options, self.returnTime, self.returnAcceleration);
    // Options that apply only when the camera starts are dropped here and again in write: 0x27
    // becomes 0x7.
    self.motion.options &= kOptions;
    return self;
}

void ControlHandycam::write(UxQuilletEditData& line) const {
    HandycamMotion kept = motion;
    kept.options &= kOptions;
    FieldWriter text;
    // The form is stored as the enum's number. Motion must stay 0 and Picture 1, because the read
    // methods expect those literals.
    text(HandycamControlForm::Motion, kept, kept.options, returnTime, returnAcceleration);
    line.set(kType, -1, text.text(), kept.summary(), 0, kHandycamFormVersion);
}

DrawHandycam DrawHandycam::read(const UxQuilletEditData& line) {
    DrawHandycam self;
    FieldReader(line.text)(field::fixed("1"), self.cgId, self.area);
    return self;
}

void DrawHandycam::write(UxQuilletEditData& line) const {
    const FCString summary =
        concatenate("描画 CGID:", cgId, ", ", area.x, ",", area.y, "(", area.width, "x", area.height, ")");
    line.set(kType, -1, FieldWriter()(HandycamControlForm::Picture, cgId, area).text(), summary, 0,
             kHandycamFormVersion);
}

LeaveHandycam LeaveHandycam::read(const UxQuilletEditData& line) {
    LeaveHandycam self;
    FieldReader(line.text)(self.stopTime, self.blur, self.acceleration);
    // The sign of the stop time carries the flag: -1 means no stop, while 0 is a stop without
    // delay.
    self.stops = self.stopTime >= 0;
    return self;
}

void LeaveHandycam::write(UxQuilletEditData& line) const {
    // Without this replacement the default stopTime of 0 would read back as a stop. A caller that
    // sets stops must also give a time of 0 or more.
    const LeaveHandycam kept = stops ? *this : LeaveHandycam{false, -1, 0, 0};
    FCString summary = kept.stopTime >= 0 ? "強制終了：位置補正あり" : "強制終了：位置補正なし";
    if (kept.stopTime > 0)
        summary += concatenate(", TIME：", stopTime, ", BLUR：", blur);
    FieldWriter text;
    text(kept.stopTime, kept.blur, kept.acceleration);
    line.set(kType, -1, text.text(), summary, 0, 0);
}
