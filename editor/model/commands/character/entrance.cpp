/*
 * Stores the entrance of one character and of up to six at once. Both readers accept older layouts
 * and both writers put out the newest, so a line that is read and written again is upgraded. The
 * single entrance recognises its layout by the line's flags, the group by the line's version.
 */
#include "editor/model/commands/character/entrance.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/project/characters.h"

namespace {

constexpr unsigned kMethodBits = 0x0000FFFF;
constexpr unsigned kMoveTimeBits = 0xFFFF0000;
constexpr int kSwapBit = 0x20000;
constexpr int kSwapMark = 0x30000;
constexpr int kSwappedIdBits = 0xFFFF;

}  // namespace

EnterCharacter EnterCharacter::read(const UxQuilletEditData& line) {
    EnterCharacter self;
    CharacterPose& pose = self.pose;
    const bool isNewest = line.flags == kLayoutWithCorrection;
    FieldReader in(line.text);
    in(pose.characterId, pose.body, pose.face, pose.position);
    // The newest layout packs method and move time into one word; earlier ones store the bare
    // method, which leaves moveTime at 0.
    if (isNewest)
        in(field::flags(field::bit(kMethodBits, self.method), field::bit(kMoveTimeBits, self.moveTime)));
    else
        in(self.method);
    in(self.virtualLayer, self.methodValue);
    if (line.flags == kLayoutWithAttribute || isNewest)
        in(pose.attribute, pose.attributeValue);
    if (isNewest)
        in(pose.correction);
    // A swap is stored as a position: taking the place of character 5 gives 0x30005, whose low 16
    // bits are the id. The bit test alone is not enough, since a negative code such as -1 has that
    // bit set too; hence the range check. pose.position keeps the raw value.
    const int swapped = pose.position & kSwappedIdBits;
    if (isNewest && (pose.position & kSwapBit) && swapped >= 1 && swapped < kCharacterIdLimit)
        self.replacedCharacter = swapped;
    return self;
}

void EnterCharacter::write(UxQuilletEditData& line) const {
    // Only kMoveAndFade stores a time, and 0 or less becomes 300: 300 << 16 | 252 is 0x012C00FC.
    // The time must not exceed kLongestMoveTime, because the shift drops higher bits.
    const unsigned time = static_cast<unsigned>(moveTime > 0 ? moveTime : kStandardMoveTime);
    const unsigned methodWord =
        method == kMoveAndFade ? (time << 16 | static_cast<unsigned>(method)) : static_cast<unsigned>(method);
    CharacterPose stored = pose;
    if (replacedCharacter != CharacterPose::kUnused)
        stored.position = kSwapMark + replacedCharacter;
    FieldWriter out;
    out(stored.characterId, stored.body, stored.face, stored.position, methodWord, virtualLayer, methodValue,
        stored.attribute, stored.attributeValue, stored.correction);
    line.set(kType, pose.characterId, out.text(), characterName, kLayoutWithCorrection, kVersion);
}

EnterCharacters EnterCharacters::read(const UxQuilletEditData& line) {
    constexpr int kPosesByVersion[] = {4, 5, 5, 6};
    // Later versions are read like version 3, which also keeps the index inside the table.
    const int version = std::min(line.version(), 3);

    EnterCharacters self;
    FieldReader in(line.text);
    if (version >= 1)
        in(self.options);
    // A text that ends early leaves the remaining poses unused.
    for (int i = 0; i < kPosesByVersion[version] && !in.atEnd(); ++i)
        in(self.poses[i]);
    if (version >= 2 && (self.options & kSnapshotCover))
        in(self.snapshotLayer, self.snapshotList, self.snapshotFadeTime);
    return self;
}

void EnterCharacters::write(UxQuilletEditData& line) const {
    const bool covers = options & kSnapshotCover;
    FieldWriter out;
    out(options);
    FCString summary;
    if (covers)
        summary.append("snapLid:").appendInt(snapshotLayer).append(" F/O:").appendInt(snapshotFadeTime).append(" ");
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const CharacterPose& pose = poses[i];
        if (pose.characterId == CharacterPose::kUnused) {
            // An unused pose still takes eight values, as many as a used one with its correction
            // counted as two, so that the poses after it stay in place.
            out(CharacterPose::kUnused, 0, 0, 0, 0, 0, 0, 0);
            continue;
        }
        out(pose);
        summary.append(labels[i].name).append("(").appendInt(pose.body).append("-").appendInt(pose.face).append(")");
        summary.append(labels[i].place).append(" / ");
    }
    if (covers)
        out(snapshotLayer, snapshotList, snapshotFadeTime);
    else
        out(-1, "", 0);
    line.set(kType, -1, out.text(), summary, 0, kVersion);
}
