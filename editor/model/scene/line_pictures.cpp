#include "editor/model/scene/line_pictures.h"

#include <algorithm>

#include "editor/model/commands/create_clipper.h"
#include "editor/model/project/project_paths.h"
#include "lib/core/text/fields.h"

namespace {

const UxQuilletEditData* nearestBefore(LineSpan lines, int row, const auto& matches) {
    for (int index = std::min<int>(row, std::ssize(lines)) - 1; index >= 0; --index) {
        if (!lines[index].suppressed() && matches(lines[index]))
            return &lines[index];
    }
    return nullptr;
}

}  // namespace

FCString lastDrawnCgPath(const ProjectPaths& paths, LineSpan lines, int row) {
    constexpr int kFirstRegisterTransition = 0x8000;
    const UxQuilletEditData* line = nearestBefore(
        lines, row, [](const UxQuilletEditData& each) { return each.type == CMD_DRAW || each.type == CMD_DRAWZOOM; });
    if (!line)
        return {};
    const Fields fields(line->text);
    const bool byRegister = line->type == CMD_DRAW && fields.toInt(1) >= kFirstRegisterTransition;
    // A negative id is a colour, or the screen as it is.
    return byRegister || fields.toInt(0) < 0 ? FCString() : paths.getCgPath(fields.toInt(0));
}

FCString clipperFilePath(const ProjectPaths& paths, LineSpan lines, int clipperId, int row) {
    if (clipperId < 0 || clipperId >= CreateClipper::kClipperCount)
        return {};
    const UxQuilletEditData* line = nearestBefore(lines, row, [clipperId](const UxQuilletEditData& each) {
        return each.type == CMD_CREATECLIPPER && CreateClipper::read(each).id == clipperId;
    });
    return line ? paths.toGamePath(CreateClipper::read(*line).file) : FCString();
}

BillboardPicture billboardPicture(const ProjectPaths& paths, LineSpan lines, int billboardId, int row) {
    enum Field { Kind, Id, CgId, Width = 6, Height, OldFile = 19, File };
    enum Source { FromCg = 0, FromFile = 2, SourceCount = 10 };
    const UxQuilletEditData* line = nearestBefore(lines, row, [billboardId](const UxQuilletEditData& each) {
        return each.type == CMD_BILLBOARD && billboardId >= 0 && Fields(each.text).toInt(Id) == billboardId;
    });
    if (!line)
        return {};
    const Fields fields(line->text);
    BillboardPicture picture{{}, {fields.toInt(Width), fields.toInt(Height)}};
    const int source = fields.toInt(Kind) % SourceCount;
    if (source == FromCg && fields.toInt(CgId) > 0)
        picture.path = paths.getCgPath(fields.toInt(CgId));
    else if (source == FromFile)
        picture.path = paths.toGamePath(fields[line->version() >= 2 ? File : OldFile]);
    return picture;
}
