// CMD_ENTERMOVIE.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Starts a movie and goes on with the scene.
struct EnterMovie {
    static constexpr CommandType kType = CMD_ENTERMOVIE;
    static constexpr int kByFileName = -1;

    enum Option : unsigned { kLoops = 0x1, kOnExtensionArea = 0x2, kImageIsMask = 0x100, kStartsFromSnapshot = 0x200 };

    int objectId = 0;
    int movieId = kByFileName;
    int soundEffect = -1;
    int layer = -1;
    unsigned options = 0;
    StoredArea area;
    FCString file;
    FCString extensionImage;

    static EnterMovie read(const UxQuilletEditData& line);
};
