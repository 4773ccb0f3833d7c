// Which picture a line uses, for the preview window.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/model/scene/edit_data.h"

class ProjectPaths;

struct PreviewRequest {
    enum class Kind { Cg, File, Character, Colour, Nothing };

    Kind kind = Kind::Nothing;
    int id = 0;  ///< of the CG or the character
    int body = 0;
    int face = 0;
    FCString path{};  ///< absolute
    std::uint32_t colour = 0;

    bool operator==(const PreviewRequest&) const = default;
};

/// No request at all for the entrance of a character that can have no picture.
std::optional<PreviewRequest> previewRequestFor(const ProjectPaths& paths, const UxQuilletEditData& line);
