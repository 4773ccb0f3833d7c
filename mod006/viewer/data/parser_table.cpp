/*
 * Builds the table that leads from a post's index to the member function that parses its page. The
 * ranges in kSlots are spread over single entries at compile time, and MData::parsePage then needs
 * only one lookup and a call through the member pointer.
 */
#include "mod006/viewer/data/page_parsers.h"

namespace {

// A run of post indexes with one parser. Both ends are included, so a single post has first equal
// to last.
struct SlotRange {
    int first;
    int last;
    PageParser parser;
};

/// The posts that share a page layout read it with one parser.
constexpr SlotRange kSlots[] = {
    {0, 0, &MData::parsePage0},       {53, 61, &MData::parsePage0},     {1, 1, &MData::parsePage1},
    {2, 2, &MData::parsePage2},       {4, 4, &MData::parsePage4},       {5, 5, &MData::parsePage5},
    {6, 6, &MData::parsePage6},       {7, 7, &MData::parsePage7},       {8, 9, &MData::parsePage8},
    {10, 11, &MData::parsePage10},    {16, 17, &MData::parsePage10},    {12, 14, &MData::parsePage12},
    {20, 21, &MData::parsePage12},    {229, 230, &MData::parsePage12},  {15, 15, &MData::parsePage15},
    {18, 18, &MData::parsePage18},    {19, 19, &MData::parsePage19},    {62, 66, &MData::parsePage19},
    {23, 23, &MData::parsePage23},    {24, 24, &MData::parsePage24},    {85, 87, &MData::parsePage24},
    {25, 32, &MData::parsePage25},    {35, 35, &MData::parsePage25},    {33, 34, &MData::parsePage33},
    {36, 41, &MData::parsePage36},    {231, 234, &MData::parsePage36},  {42, 42, &MData::parsePage42},
    {43, 47, &MData::parsePage43},    {48, 51, &MData::parsePage48},    {52, 52, &MData::parsePage52},
    {67, 71, &MData::parsePage67},    {72, 75, &MData::parsePage72},    {76, 79, &MData::parsePage76},
    {80, 83, &MData::parsePage80},    {163, 168, &MData::parsePage80},  {88, 89, &MData::parsePage88},
    {161, 161, &MData::parsePage88},  {252, 268, &MData::parsePage88},  {91, 91, &MData::parsePage91},
    {99, 99, &MData::parsePage99},    {100, 105, &MData::parsePage100}, {106, 114, &MData::parsePage106},
    {115, 115, &MData::parsePage115}, {116, 116, &MData::parsePage116}, {117, 117, &MData::parsePage117},
    {118, 118, &MData::parsePage118}, {119, 119, &MData::parsePage119}, {120, 121, &MData::parsePage120},
    {122, 127, &MData::parsePage122}, {128, 133, &MData::parsePage128}, {134, 134, &MData::parsePage134},
    {135, 140, &MData::parsePage135}, {141, 146, &MData::parsePage141}, {149, 152, &MData::parsePage141},
    {153, 160, &MData::parsePage153}, {162, 162, &MData::parsePage153}, {181, 181, &MData::parsePage181},
    {182, 182, &MData::parsePage182}, {183, 183, &MData::parsePage183}, {184, 184, &MData::parsePage184},
    {185, 185, &MData::parsePage185}, {186, 187, &MData::parsePage186}, {188, 200, &MData::parsePage188},
    {201, 201, &MData::parsePage201}, {205, 205, &MData::parsePage201}, {207, 207, &MData::parsePage201},
    {202, 202, &MData::parsePage202}, {203, 204, &MData::parsePage203}, {206, 206, &MData::parsePage203},
    {210, 210, &MData::parsePage203}, {224, 224, &MData::parsePage203}, {227, 228, &MData::parsePage203},
    {208, 208, &MData::parsePage208}, {209, 209, &MData::parsePage209}, {211, 211, &MData::parsePage211},
    {212, 213, &MData::parsePage212}, {214, 214, &MData::parsePage214}, {215, 223, &MData::parsePage215},
    {225, 225, &MData::parsePage225}, {226, 226, &MData::parsePage226}, {235, 240, &MData::parsePage235},
    {241, 251, &MData::parsePage241},
};

// Runs during compilation, where a slot outside the array is an error and stops the build.
constexpr ParserTable initParserTable() {
    ParserTable table{};
    // Filling first means that no entry stays null: an index that no range covers, such as 3 or
    // 22, gets ignorePage, and MData::parsePage can call without a test.
    table.fill(&MData::ignorePage);
    for (const SlotRange& range : kSlots)
        for (int slot = range.first; slot <= range.last; ++slot)
            table[static_cast<std::size_t>(slot)] = range.parser;
    return table;
}

}  // namespace

// constinit makes the build fail if the table cannot be computed at compile time, so static
// objects in other files can read it whatever their order of initialization. The extern
// declaration in the header gives this const object external linkage; without it the name would be
// local to this file.
constinit const ParserTable parserTable = initParserTable();
