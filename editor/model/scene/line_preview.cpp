/*
 * Turns one line into a small value that says which picture to show. The type of the line picks a
 * helper, which fills in just the fields its kind needs: numbers, a path or a colour, but not the
 * picture itself. Types without a picture give a request of kind Nothing, which is not the same as
 * the empty optional for an unfit character id.
 */
#include "editor/model/scene/line_preview.h"

#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/project/characters.h"
#include "lib/core/text/fields.h"

namespace {

using Kind = PreviewRequest::Kind;

constexpr std::uint32_t kColourBits = 0xFFFFFF;
constexpr int kNoPlaneColour = -1;
constexpr int kClipperFileField = 4;

PreviewRequest colour(int value) {
    // The mask keeps the low 24 bits, so negative numbers give a colour too: -1 becomes 0xFFFFFF
    // and -256 becomes 0xFFFF00.
    return {.kind = Kind::Colour, .colour = value & kColourBits};
}

PreviewRequest file(const ProjectPaths& paths, TextView name) {
    return {.kind = Kind::File, .path = name.empty() ? FCString() : paths.toGamePath(name)};
}

PreviewRequest cgOrColour(int number) {
    return number < 0 ? colour(number) : PreviewRequest{Kind::Cg, number};
}

std::optional<PreviewRequest> character(const CharacterPose& pose) {
    if (pose.characterId < 0 || pose.characterId >= kCharacterIdLimit)
        return std::nullopt;
    return PreviewRequest{Kind::Character, pose.characterId, pose.body, pose.face};
}

PreviewRequest billboard(const ProjectPaths& paths, const Billboard& command) {
    switch (command.source) {
        case Billboard::Source::Cg: return {Kind::Cg, command.cg.toInt()};
        case Billboard::Source::Plane:
            // -1 has to be tested before the mask in colour(), which would turn "no colour" into
            // white.
            return command.planeColour == kNoPlaneColour ? PreviewRequest() : colour(command.planeColour);
        case Billboard::Source::File: return file(paths, command.file);
        default: return {};
    }
}

}  // namespace

std::optional<PreviewRequest> previewRequestFor(const ProjectPaths& paths, const UxQuilletEditData& line) {
    switch (line.type) {
        case CMD_C_ENTER: return character(EnterCharacter::read(line).pose);
        case CMD_DRAW: return cgOrColour(line.param);
        case CMD_DRAWLAYER: return cgOrColour(line.text.toInt());
        case CMD_BILLBOARD: return billboard(paths, Billboard::read(line));
        case CMD_CREATECLIPPER: return file(paths, Fields(line.text).view(kClipperFileField));
        default: return PreviewRequest();
    }
}
