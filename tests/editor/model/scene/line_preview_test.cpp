/*
 * Checks which picture a scene line asks the preview to show, by comparing the request made from
 * the line and the project's paths with an expected one.
 */
#include "editor/model/scene/line_preview.h"

#include "tests/support/project_fixture.h"

namespace {

using LinePreview = ProjectFixture;

TEST_F(LinePreview, AsksForThePictureThatTheLineUses) {
    using Line = UxQuilletEditData;
    using enum PreviewRequest::Kind;
    // An empty optional means no request at all, which differs from a request of kind Nothing. For
    // a colour, DRAW drops the top byte, so 0xFF00FF00 becomes 0x00FF00. A clipper's file name is
    // resolved below the game folder.
    const struct {
        Line line;
        std::optional<PreviewRequest> request;
    } cases[] = {
        {Line(CMD_C_ENTER, 3, "3,1,2,0,9,0,0"), PreviewRequest{Character, 3, 1, 2}},
        {Line(CMD_C_ENTER, 300, "300,1,2,0,9,0,0"), {}},
        {Line(CMD_DRAW, 120, "120"), PreviewRequest{Cg, 120}},
        {Line(CMD_DRAW, static_cast<int>(0xFF00FF00)), PreviewRequest{.kind = Colour, .colour = 0x00FF00}},
        {Line(CMD_DRAWLAYER, -1, "700,1"), PreviewRequest{Cg, 700}},
        {Line(CMD_BILLBOARD, -1, "10,5,640"), PreviewRequest{Cg, 640}},
        {Line(CMD_BILLBOARD, -1, "1,5,0,-1"), PreviewRequest{Nothing}},
        {Line(CMD_CREATECLIPPER, -1, "0,,0,0,表.zup"),
         PreviewRequest{.kind = File, .path = FCString(folder.path()) + "game\\表.zup"}},
        {Line(CMD_WAIT), PreviewRequest{Nothing}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(previewRequestFor(project.paths(), c.line) == c.request) << c.line.text;
}

}  // namespace
