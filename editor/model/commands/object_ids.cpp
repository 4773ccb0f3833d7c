/*
 * Looks up which object ids a scene may use for a command, from a table of command ranges.
 * `isStandardObjectId` builds on `standardObjectIds`, where an empty result stands for a command
 * without objects.
 */
#include "editor/model/commands/object_ids.h"

#include <algorithm>

namespace {

constexpr int kSingle[] = {0};
constexpr int kPair[] = {0, 1};
constexpr int kMoves[] = {0, 4, 5, 6};
constexpr int kFades[] = {0, 9};
constexpr int kMovies[] = {0, 1, 2, 3};
constexpr int kAnimations[] = {0, 1, 3, 4};

// Both ends of a range are included, and it covers whatever lies between them in `CommandType`. A
// command inserted into the enum there takes on the ids of that range. The spans point to the
// constants above, so they stay valid after a lookup returns them.
constexpr struct {
    CommandType first;
    CommandType last;
    std::span<const int> ids;
} kRanges[] = {
    {CMD_ENTERBLUR, CMD_LEAVEBLUR, kSingle},
    {CMD_ENTERMOVE, CMD_LEAVEMOVE, kMoves},
    {CMD_ENTERBLINK, CMD_LEAVEBLINK, kPair},
    {CMD_FADE, CMD_LEAVEFADE, kFades},
    {CMD_ENTERMOVIE, CMD_LEAVEMOVIE, kMovies},
    {CMD_VIEWANIMATION, CMD_EXECANIMATION, kAnimations},
    {CMD_PREPAREANIMATIONS, CMD_APPENDANIMATIONS, kAnimations},
    {CMD_SPEEDANIMATION, CMD_RESTARTANIMATION, kAnimations},
    {CMD_INITWEATHER, CMD_EXITWEATHER, kPair},
    {CMD_QUAKE, CMD_QUAKE, kMoves},
    {CMD_INITFIRE, CMD_INITFIRE, kPair},
    {CMD_CTRLFIRE, CMD_EXITFIRE, kPair},
    {CMD_INITRASTER, CMD_EXECPARAx2, kPair},
    {CMD_CTRLPARAx2, CMD_CTRLPARAx2, kPair},
    {CMD_PREPAREMIRROR, CMD_EXITMIRROR, kPair},
    {CMD_INITFIREFLY, CMD_EXITFIREFLY, kPair},
    {CMD_INITCOLORFILTER, CMD_EXITEVAPORATION, kPair},
    {CMD_INITFIREWORKS, CMD_EXITFIREWORKS, kSingle},
    {CMD_INITTRANSFORM, CMD_LEAVETRANSFORM, kPair},
    {CMD_CTRLWEATHER, CMD_CTRLWEATHER, kPair},
    {CMD_CTRLMOVIE, CMD_CTRLMOVIE, kMovies},
    {CMD_PREPAREPALETTE, CMD_INITPALETTE, kSingle},
};

}  // namespace

std::span<const int> standardObjectIds(CommandType type) {
    for (const auto& range : kRanges) {
        if (type >= range.first && type <= range.last)
            return range.ids;
    }
    return {};
}

bool isStandardObjectId(CommandType type, int id) {
    const std::span<const int> ids = standardObjectIds(type);
    // The test for an empty list comes first, or -1 would pass for commands without objects. With
    // `kFades`, the ids -1, 0 and 9 pass and 1 does not.
    return !ids.empty() && (id == -1 || std::ranges::count(ids, id));
}
