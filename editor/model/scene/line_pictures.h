// The pictures that earlier lines have put on the screen, on which a dialog lets the author mark a rectangle.
#pragma once

#include "editor/model/scene/line_queries.h"

class ProjectPaths;

// Each looks back from the row and stops at the first line that matches. An empty path: there is no such picture.

FCString lastDrawnCgPath(const ProjectPaths& paths, LineSpan lines, int row);
FCString clipperFilePath(const ProjectPaths& paths, LineSpan lines, int clipperId, int row);

struct BillboardPicture {
    FCString path;
    FCSize size;  ///< 0 where the line gives none
};
BillboardPicture billboardPicture(const ProjectPaths& paths, LineSpan lines, int billboardId, int row);
