#include "editor/model/commands/character/entrance.h"

#include "editor/model/commands/field_io.h"

EnterCharacter EnterCharacter::read(const UxQuilletEditData& line) {
    constexpr unsigned kMethodBits = 0x0000FFFF;
    constexpr unsigned kMoveTimeBits = 0xFFFF0000;

    EnterCharacter self;
    CharacterPose& pose = self.pose;
    FieldReader in(line.text);
    in(pose.characterId, pose.body, pose.face, pose.position,
       field::flags(field::bit(kMethodBits, self.method), field::bit(kMoveTimeBits, self.moveTime)), self.virtualLayer,
       self.methodValue);
    if (line.flags == kLayoutWithAttribute || line.flags == kLayoutWithCorrection)
        in(pose.attribute, pose.attributeValue);
    if (line.flags == kLayoutWithCorrection)
        in(pose.correction);
    return self;
}

int EnterCharacter::replacedCharacter() const {
    constexpr int kSwapBits = 0x30000;
    constexpr int kCharacterBits = 0xFFFF;
    const bool swaps = pose.position >= 0 && (pose.position & kSwapBits) == kSwapBits;
    return swaps ? pose.position & kCharacterBits : CharacterPose::kUnused;
}

EnterCharacters EnterCharacters::read(const UxQuilletEditData& line) {
    constexpr int kPosesByVersion[] = {4, 5, 5, 6};
    const int version = std::min(line.version(), 3);

    EnterCharacters self;
    FieldReader in(line.text);
    if (version >= 1)
        in(self.options);
    for (int i = 0; i < kPosesByVersion[version] && !in.atEnd(); ++i)
        in(self.poses[i]);
    if (version >= 2 && (self.options & kSnapshotCover))
        in(self.snapshotLayer, self.snapshotList, self.snapshotFadeTime);
    return self;
}
