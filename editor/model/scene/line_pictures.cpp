/*
 * Finds the picture an earlier line put on the screen by searching backwards from a row and
 * reading the command found there. The searches skip suppressed lines, and the nearest match
 * decides even when it has no usable picture, so an older line never stands in for it.
 */
#include "editor/model/scene/line_pictures.h"

#include "editor/model/commands/create_clipper.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/project/project_paths.h"

FCString lastDrawnCgPath(const ProjectPaths& paths, LineSpan lines, int row) {
    const UxQuilletEditData* line = findPreviousLine(lines, row, {CMD_DRAW, CMD_DRAWZOOM});
    // A draw by register still counts as the last one: it gives an empty path, not the picture of
    // the draw before it.
    if (!line || (line->type == CMD_DRAW && DrawPicture::read(*line).byRegister))
        return {};
    const int cg = line->type == CMD_DRAW ? DrawPicture::read(*line).cg : DrawZoom::read(*line).cg;
    return cg < 0 ? FCString() : paths.getCgPath(cg);  // a negative id is a colour, or the screen as it is
}

FCString clipperFilePath(const ProjectPaths& paths, LineSpan lines, int clipperId, int row) {
    if (clipperId < 0 || clipperId >= CreateClipper::kClipperCount)
        return {};
    const UxQuilletEditData* line =
        findLineIf(lines, row, SearchDirection::Backward, {CMD_CREATECLIPPER}, SuppressedLines::Skip,
                   [clipperId](const UxQuilletEditData& each) { return CreateClipper::read(each).id == clipperId; });
    return line ? paths.toGamePath(CreateClipper::read(*line).file) : FCString();
}

BillboardPicture billboardPicture(const ProjectPaths& paths, LineSpan lines, int billboardId, int row) {
    const UxQuilletEditData* line = findLineIf(
        lines, row, SearchDirection::Backward, {CMD_BILLBOARD}, SuppressedLines::Skip,
        [billboardId](const UxQuilletEditData& each) { return Billboard::read(each).layer.toInt() == billboardId; });
    // A negative id is turned away even if a billboard line was found whose layer reads as that
    // number.
    if (!line || billboardId < 0)
        return {};
    const Billboard billboard = Billboard::read(*line);
    // The size comes from the line whatever the source is, so a plane or a snapshot returns a size
    // with an empty path.
    BillboardPicture picture{{}, {billboard.area.width, billboard.area.height}};
    if (billboard.source == Billboard::Source::Cg && billboard.cg.toInt() > 0)
        picture.path = paths.getCgPath(billboard.cg.toInt());
    else if (billboard.source == Billboard::Source::File)
        picture.path = paths.toGamePath(billboard.file);
    return picture;
}
