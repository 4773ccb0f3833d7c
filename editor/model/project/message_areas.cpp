/*
 * Reads the message areas from the staging file of the scene "def" and answers lookups of their
 * images and frame texts. Each lookup goes through all(), which compares the file's stamp with
 * that of the last load and rebuilds the list when they differ.
 */
#include "editor/model/project/message_areas.h"

#include "editor/model/scene/staging_file.h"
#include "lib/core/text/fields.h"

namespace {

constexpr int kFirstVersionWithFrames = 5;
constexpr FCSize kAddedAreaSize{48, 48};

enum AreaField { Image = 4, Width = 9, Height = 10, FrameCount = 35, Frames = 36 };

// Frames are separated by "$", and number and text by ";": "1;a$2;b" with a count of 2 gives
// frames 1 and 2. The smaller of the declared and the actual count wins, so a count that is too
// high reads nothing beyond the list.
std::vector<MessageAreaFrame> readFrames(const Fields& area) {
    const Fields entries(area[Frames], "$");
    std::vector<MessageAreaFrame> frames;
    for (int index = 0; index < std::min(area.toInt(FrameCount), entries.count()); ++index) {
        const Fields frame(entries[index], ";");
        frames.push_back({frame.toInt(0), frame[1]});
    }
    return frames;
}

MessageAreaEntry readArea(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    MessageAreaEntry area{
        line.param, FCString().appendInt(line.param), fields[Image], {fields.toInt(Width), fields.toInt(Height)}};
    if (line.version() >= kFirstVersionWithFrames)
        area.frames = readFrames(fields);
    return area;
}

}  // namespace

const std::vector<MessageAreaEntry>& MessageAreas::all() {
    updateMessageFrameList();
    return areas_;
}

const MessageAreaEntry* MessageAreas::find(int areaId) {
    return findDefinition(all(), &MessageAreaEntry::id, areaId);
}

// An unknown area gives nothing, while an area without an image gives an empty path and its size.
std::optional<MessageAreas::FrameImage> MessageAreas::getMessageFrameImage(int areaId) {
    const MessageAreaEntry* area = find(areaId);
    if (!area)
        return std::nullopt;
    return FrameImage{area->image.empty() ? FCString() : paths_->toGamePath(area->image), area->size};
}

std::optional<FCString> MessageAreas::getMessageFrameText(int areaId, int frameNumber) {
    const MessageAreaEntry* area = find(areaId);
    const auto* frame = area ? findDefinition(area->frames, &MessageAreaFrame::number, frameNumber) : nullptr;
    return frame ? std::optional(frame->text) : std::nullopt;
}

// The added entry lasts until the scene file's stamp changes, when the list is replaced.
void MessageAreas::addMessageArea(const FCString& idText) {
    if (!findDefinition(all(), &MessageAreaEntry::idText, idText))
        areas_.push_back({idText.toInt(), idText, {}, kAddedAreaSize});
}

void MessageAreas::updateMessageFrameList() {
    if (!paths_->hasProjectFolder())
        return;
    const FCString path = paths_->getScenarioFilePath(ScenarioFile::Staging, "def");
    // Taken before the file is read, so a change during the walk causes another load at the next
    // lookup.
    const FileStamp stamp = FileStamp::of(path);
    if (stamp == loaded_)
        return;

    std::vector<MessageAreaEntry> areas;
    walkStagingFile(path.c_str(), kWalkChildren, [&](const UxQuilletEditData& line, int) {
        if (line.type == CMD_DEFMESSAGEAREA)
            insertDefinition(areas, &MessageAreaEntry::id, readArea(line));
    });
    areas_ = std::move(areas);
    loaded_ = stamp;
}
