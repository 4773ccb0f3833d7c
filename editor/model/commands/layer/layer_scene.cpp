/*
 * Reads and writes the lines that open and close a layered scene, with a cover, an event layer and
 * character poses. The pose helpers serve both commands; the version at which the sixth pose
 * appears is passed in, as it differs between them. `ending` derives a closing line from the
 * opening one. The readers and writers list the fields separately, so a change to one order must
 * be made in the other. `names` is used for the summaries alone, and `read` does not fill it.
 */
#include "editor/model/commands/layer/layer_scene.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

/// A pose that is in use has -1 in the reserved field.
constexpr int kReservedInUse = -1;
// Marks an empty pose when written; `readPoses` goes by the character id instead.
constexpr int kReservedUnused = 0;
constexpr int kUnusedPosition = 0;
/// The cover's alpha bits, in the order of its choices.
constexpr unsigned kCoverAlphas[] = {0, 0x40, 0xC0};
// A plain value, which has to be moved to its place in the options before it is combined with
// them.
constexpr int kBlurFiveByFive = 1;

/// Both commands went from five poses to six, and in the next version gained corrections.
void readPoses(FieldReader& in, CharacterPoses& poses, int version, int firstVersionWithSix) {
    // With 2 as the first version with six, version 1 has five poses, version 2 six, and version 3
    // six with corrections. Poses missing from a shorter text keep their defaults.
    const int count = version >= firstVersionWithSix ? 6 : 5;
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        CharacterPose& pose = poses[i];
        in(pose.characterId, pose.body, pose.face, pose.position, field::fixed("-1"));
        if (version > firstVersionWithSix)
            in(pose.correction);
    }
}

// Each pose is written with a correction, so the line must carry a version above the first with
// six; otherwise the next read would take a correction for the start of the following pose. Any
// negative id is stored as kUnused, with its other values reset.
void writePoses(FieldWriter& out, const CharacterPoses& poses) {
    for (const CharacterPose& pose : poses) {
        if (pose.characterId < 0)
            out(CharacterPose::kUnused, 0, 0, kUnusedPosition, kReservedUnused, StoredPoint{kNotGiven, kNotGiven});
        else
            out(pose.characterId, pose.body, pose.face, pose.position, kReservedInUse, pose.correction);
    }
}

/// " 退:" before a character who leaves, " " before one who enters, and " 補正有" after a corrected one.
FCString posesSummary(const CharacterPoses& poses, const PoseNames& names) {
    constexpr StoredPoint kUncorrected{kNotGiven, kNotGiven};
    FCString summary;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const CharacterPose& pose = poses[i];
        // `names` runs parallel to `poses`. A pose in use but without a name is left out of the
        // summary, though it is still stored.
        if (pose.characterId < 0 || names[i].empty())
            continue;
        summary += concatenate(pose.body == CharacterPose::kLeaves ? " 退:" : " ", names[i]);
        if (pose.correction != kUncorrected)
            summary += " 補正有";
    }
    return summary;
}

/// What follows the last backslash.
FCString fileNameOf(const FCString& path) {
    // The second byte of a Shift_JIS character can be 0x5C, the code of the backslash, as in "表",
    // so a search by single bytes could cut a name inside a character.
    const std::size_t slash = sjis::findLastChar(path.view(), '\\');
    return slash == sjis::npos ? path : FCString(path.view().substr(slash + 1));
}

}  // namespace

// A missing position becomes "0" and a missing or zero size "-1": "", "20", "0", "300" gives "0",
// "20", "-1", "300". Only the exact text "0" counts as a zero size.
TypedArea TypedArea::withUnsetParts() const {
    TypedArea area = *this;
    for (FCString* place : {&area.x, &area.y}) {
        if (place->empty())
            *place = "0";
    }
    for (FCString* side : {&area.width, &area.height}) {
        if (side->empty() || *side == "0")
            *side = "-1";
    }
    return area;
}

EnterLayerScene EnterLayerScene::newLine() {
    EnterLayerScene command;
    command.options = kHasCover | kHasEventLayer | field::bitsOfValue(kBlurFiveByFive, kEventBlurBits);
    command.coverLayer = kNewCoverLayer;
    command.coverFadeTime = kNewFadeTime;
    command.eventLayer = "550";
    command.eventSource.clear();
    return command;
}

int EnterLayerScene::coverAlpha() const {
    // The result is an index into kCoverAlphas, so 0x40 gives 1 and 0xC0 gives 2. A pattern that
    // the table lacks gives 0, but the options keep it until `setCoverAlpha` replaces it.
    const auto alpha = std::ranges::find(kCoverAlphas, options & kCoverAlphaBits);
    return alpha == std::end(kCoverAlphas) ? 0 : static_cast<int>(alpha - std::begin(kCoverAlphas));
}

void EnterLayerScene::setCoverAlpha(int alpha) {
    // `alpha` is not checked and must be 0, 1 or 2.
    options = (options & ~kCoverAlphaBits) | kCoverAlphas[alpha];
}

void EnterLayerScene::setEventArea(const TypedArea& area) {
    eventArea = area.withUnsetParts();
    // The flag is only switched on here; an unset area leaves it as it was.
    if (!eventArea.isUnset())
        options |= kHasEventArea;
}

EnterLayerScene EnterLayerScene::read(const UxQuilletEditData& line) {
    EnterLayerScene self;
    FieldReader in(line.text);
    in(self.options, self.coverLayer, self.coverX, self.coverY, field::starred(self.coverSource), self.coverArea,
       self.coverMonotoneColour, self.coverFadeTime, field::fixed("*"));
    // Goes on where the previous call stopped, as both use the same reader.
    in(self.eventLayer, self.eventSourceArea, self.eventOpacity, self.eventSource, self.eventArea,
       self.eventMonotoneColour, self.showTime, field::starred(self.transitionImage));
    readPoses(in, self.poses, line.version(), 2);
    return self;
}

void EnterLayerScene::write(UxQuilletEditData& line) const {
    FieldWriter text;
    text(options, coverLayer, coverX, coverY, field::starred(coverSource), coverArea, coverMonotoneColour,
         coverFadeTime, field::fixed("*"));
    text(eventLayer, eventSourceArea, eventOpacity, eventSource, eventArea, eventMonotoneColour, showTime,
         field::starred(transitionImage));
    writePoses(text, poses);
    // "n/a" concerns the summary alone: the text above keeps the layer even when its option is
    // off.
    FCString summary =
        concatenate("lidCover:", options & kHasCover ? coverLayer : FCString("n/a"),
                    ",lidEv:", options & kHasEventLayer ? eventLayer : FCString("n/a"), ",srcEv:", eventSource);
    if (options & kAllLeaveFirst)
        summary += " 全退";
    summary += posesSummary(poses, names);
    // A typed "*" is stored as no rule, and told as none, as the line reads it back.
    if ((options & kHasEventLayer) && (options & kHasTransition))
        summary += concatenate(" rule:", transitionImage == field::kNone ? FCString() : fileNameOf(transitionImage));
    line.set(kType, -1, text.text(), summary, 0, kVersion);
}

ExitLayerScene ExitLayerScene::ending(const EnterLayerScene* scene) {
    ExitLayerScene command;
    if (scene && (scene->options & EnterLayerScene::kHasCover))
        command.coverLayer = scene->coverLayer;
    if (scene && (scene->options & EnterLayerScene::kHasEventLayer)) {
        command.options |= kDestroysEventLayer;
        command.eventLayer = scene->eventLayer;
    }
    // Covers three cases: no scene, a scene without a cover, and a cover whose layer text is
    // empty. Only then is the fade-in time set here; with a cover taken from the scene it keeps
    // its default.
    if (command.coverLayer.empty()) {
        command.coverLayer = EnterLayerScene::kNewCoverLayer;
        command.fadeInTime = kNewFadeInTime;
    }
    return command;
}

ExitLayerScene ExitLayerScene::read(const UxQuilletEditData& line) {
    ExitLayerScene self;
    FieldReader in(line.text);
    in(self.options, self.coverLayer);
    // The options decide the form of the third field, so they have to be read before it: either a
    // colour and its fade time joined by a dot, or a starred source.
    if (self.options & kFadesToColour)
        in(field::nested('.', self.coverSource, self.colourFadeTime));
    else
        in(field::starred(self.coverSource));
    in(self.fadeInTime, self.eventLayer, self.cg, self.area);
    readPoses(in, self.poses, line.version(), 1);
    return self;
}

void ExitLayerScene::write(UxQuilletEditData& line) const {
    const bool toColour = options & kFadesToColour;
    FieldWriter text;
    text(options, coverLayer);
    if (toColour)
        text(field::nested('.', coverSource, colourFadeTime));
    else
        text(field::starred(coverSource));
    text(fadeInTime, eventLayer, cg, area);
    writePoses(text, poses);
    FCString summary = concatenate("COVER:", coverLayer);
    // A time of 500 gives "-F/O:500" and 0 gives "-C/O". A negative time other than kCoverStays
    // adds nothing.
    if (fadeInTime >= 1)
        summary += concatenate("-F/O:", fadeInTime);
    else if (fadeInTime == 0)
        summary += "-C/O";
    else if (fadeInTime == kCoverStays)
        summary += "-KEEP";
    // A negative colour time is left out of the summary but stays in the text.
    if (toColour && colourFadeTime >= 0)
        summary += concatenate(",COL:0x", coverSource, ".", colourFadeTime);
    if (options & kDestroysEventLayer)
        summary += concatenate(",破棄:", eventLayer);
    if (options & kSetsPicture)
        summary += concatenate(",CG:", cg);
    if (options & kDiscardFaces)
        summary += " LINK消去";
    if (options & kAllLeaveFirst)
        summary += " 全退";
    summary += posesSummary(poses, names);
    // `param` repeats whether the event layer is destroyed, as -1 or 0; `read` takes this from the
    // options.
    line.set(kType, options & kDestroysEventLayer ? -1 : 0, text.text(), summary, 0, kVersion);
}
