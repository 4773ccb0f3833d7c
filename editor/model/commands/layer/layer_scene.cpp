#include "editor/model/commands/layer/layer_scene.h"

#include "editor/model/commands/field_io.h"

namespace {

/// Both commands went from five poses to six, and in the next version gained corrections.
void readPoses(FieldReader& in, CharacterPoses& poses, int version, int firstVersionWithSix) {
    const int count = version >= firstVersionWithSix ? 6 : 5;
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        CharacterPose& pose = poses[i];
        in(pose.characterId, pose.body, pose.face, pose.position, field::fixed("-1"));
        if (version > firstVersionWithSix)
            in(pose.correction);
    }
}

}  // namespace

EnterLayerScene EnterLayerScene::read(const UxQuilletEditData& line) {
    EnterLayerScene self;
    FieldReader in(line.text);
    in(self.options, self.coverLayer, self.coverX, self.coverY, field::starred(self.coverSource), self.coverArea,
       self.coverMonotoneColour, self.coverFadeTime, field::fixed("*"));
    in(self.eventLayer, self.eventSourceArea, self.eventOpacity, self.eventSource, self.eventArea,
       self.eventMonotoneColour, self.showTime, field::starred(self.transitionImage));
    readPoses(in, self.poses, line.version(), 2);
    return self;
}

ExitLayerScene ExitLayerScene::read(const UxQuilletEditData& line) {
    ExitLayerScene self;
    FieldReader in(line.text);
    in(self.options, self.coverLayer, field::starred(self.coverSource), self.fadeInTime, self.eventLayer, self.cg,
       self.area);
    readPoses(in, self.poses, line.version(), 1);
    return self;
}
