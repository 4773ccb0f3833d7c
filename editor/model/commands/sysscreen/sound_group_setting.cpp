/*
 * Builds sound groups from stored text and back through the one field list in the header, so
 * reading and writing share their order.
 */
#include "editor/model/commands/sysscreen/sound_group_setting.h"

#include "editor/model/commands/field_io.h"

SoundGroupSetting SoundGroupSetting::unused() {
    SoundGroupSetting group;
    // With "-1" as its file the face parses to kNone, so hasFacePanel() is false for an unused
    // group.
    group.testButton = group.muteButton = group.facePanel = {kNoFile, {kNone, kNone}};
    group.volume.fill(kNoFile);
    group.submenuAt = {kNone, kNone};
    return group;
}

SoundGroupSetting SoundGroupSetting::assignFields(TextView text) {
    return readFields<SoundGroupSetting>(text);
}

FCString SoundGroupSetting::toText() const {
    return writeFields(*this);
}

SoundGroupSetting SoundGroupSetting::set(TextView description, int testId, int character, TextView affected) {
    SoundGroupSetting group = assignFields(description);
    group.testId = testId;
    group.character = character;
    if (!affected.empty())
        group.affected = affected;
    return group;
}
