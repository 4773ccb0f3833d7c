// Placeholders for event CGs not drawn yet: a plain picture with its id and a description, dated 2000-01-01.
#pragma once

#include <functional>
#include <optional>

#include "editor/model/project/project.h"

class FCVSurface24;
class Progress;

inline constexpr COLORREF kDummyCgColour = 0x00C0A0A0;
inline constexpr COLORREF kDummyCgTextColour = 0x0000FF00;

struct DummyCgRange {
    enum Flag { Overwrite = 0x1, UsedInScenario = 0x2, Batch = 0x4 };

    int first = 300;
    int last = 300;
    int width = 0;
    int height = 0;
    int flags = 0;  ///< `UsedInScenario` is kept, and changes nothing

    bool has(Flag flag) const { return (flags & flag) != 0; }
};

/// The placeholder's ground, with the material picture, if there is one, stretched over it.
FCVSurface24 makeDummyPicture(int width, int height, const FCString& material = {});

/// Prints the id and the description on the picture and writes it as the CG of the id. False when nothing was
/// written; an old picture of the id then stays.
bool writeDummyCg(const Project& project, FCVSurface24& picture, int cgId, const FCString& description);

/// What the author did with one id of the range.
enum class DummyCgAnswer { Written, Skipped, Stop };

struct DummyCgOutcome {
    std::vector<int> written;  ///< in batch mode
    std::optional<int> failedId;
};

/// Walks the range, passing over the ids that have a picture unless they are to be overwritten. In batch mode
/// each placeholder is written at once, and a failure ends the walk; otherwise `detail` deals with each id.
DummyCgOutcome makeDummyCgs(const Project& project, const DummyCgRange& range,
                            const std::function<DummyCgAnswer(int cgId)>& detail, Progress& progress);
