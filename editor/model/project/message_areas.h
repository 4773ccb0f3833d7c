// The message areas and their frames, as the scene "def" declares them.
#pragma once

#include "editor/model/project/definition_folder.h"
#include "editor/model/project/file_stamp.h"
#include "lib/core/system/geometry.h"

struct MessageAreaFrame {
    int number = 0;
    FCString text;
};

struct MessageAreaEntry {
    int id = 0;
    FCString idText;
    FCString image;  ///< relative to the game folder
    FCSize size;
    std::vector<MessageAreaFrame> frames = {};
};

/// Each lookup reads the scene again if it has changed, which ends earlier results.
class MessageAreas {
public:
    struct FrameImage {
        FCString path;  ///< absolute
        FCSize size;
    };

    explicit MessageAreas(const ProjectPaths& paths) : paths_(&paths) {}

    /// In ascending order of id, followed by those that were added.
    const std::vector<MessageAreaEntry>& all();
    const MessageAreaEntry* find(int areaId);
    std::optional<FrameImage> getMessageFrameImage(int areaId);
    std::optional<FCString> getMessageFrameText(int areaId, int frameNumber);
    /// Lists an area whose definition is not saved yet.
    void addMessageArea(const FCString& idText);

private:
    void updateMessageFrameList();

    const ProjectPaths* paths_;
    FileStamp loaded_;
    std::vector<MessageAreaEntry> areas_;
};
