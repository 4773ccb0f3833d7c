/*
 * Softens the edges of a colour-keyed picture in three passes: sort the pixels into clear and
 * solid, mark the solid ones that touch clear ones as outline, then turn each one's surroundings
 * into a level.
 */
#include "lib/media/surface/alpha_levels.h"

#include <vector>

#include "lib/media/surface/row_operations.h"

namespace {

enum class Cover : std::uint8_t { Clear, Outline, Solid };

constexpr std::uint8_t kCornerLevel = 4;
constexpr std::uint8_t kOutlineLevel = 8;
constexpr std::uint8_t kInsideOutlineLevel = 12;

// Looks at the four direct neighbours, not the diagonal ones, and so needs a valid cell on every
// side.
int countNeighbours(Rows<Cover> map, int x, int y, Cover cover) {
    return (map[y][x - 1] == cover) + (map[y][x + 1] == cover) + (map[y - 1][x] == cover) + (map[y + 1][x] == cover);
}

// Beside a straight vertical edge the levels run 8, 12, 16 going inwards. A pixel with two or more
// clear neighbours, as at a corner, gets 4.
std::uint8_t levelAt(Rows<Cover> map, int x, int y) {
    if (const int clear = countNeighbours(map, x, y, Cover::Clear))
        return clear == 1 ? kOutlineLevel : kCornerLevel;
    return countNeighbours(map, x, y, Cover::Outline) ? kInsideOutlineLevel : kFullLevel;
}

}  // namespace

void softenKeyEdges(ByteRows plane, ConstByteRows picture, std::uint8_t key) {
    // A solid border keeps the picture's own edges hard.
    const int step = picture.width + 2;
    std::vector<Cover> bordered(static_cast<std::size_t>(step) * (picture.height + 2), Cover::Solid);
    // The origin lies one row and one column inside the border: for a width of 3 the step is 5 and
    // the first pixel is cell 6.
    const Rows<Cover> map{bordered.data() + step + 1, step, picture.width, picture.height};
    combinePixels(
        map, [key](Cover, std::uint8_t index) { return index == key ? Cover::Clear : Cover::Solid; }, picture);

    // The last row and column never count as outline for their neighbours.
    for (int y = 0; y < map.height - 1; ++y)
        for (int x = 0; x < map.width - 1; ++x)
            if (map[y][x] == Cover::Solid && countNeighbours(map, x, y, Cover::Clear))
                map[y][x] = Cover::Outline;

    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (map[y][x] != Cover::Clear)
                plane[y][x] = levelAt(map, x, y);
}
