/*
 * Turns each kept line into entries of its own, in the order of the text. For nodes the sixth
 * field decides: when it is empty the line is one node, whose memo starts with its name, and
 * otherwise the line is counted out as a series.
 */
#include "editor/model/project/node_lists.h"

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

enum SeriesField { Pattern, Start, End, Step, Radix, Width };

constexpr int kLeastRadix = 2;
constexpr int kGreatestRadix = 36;

std::vector<std::string_view> entryLines(TextView text) {
    std::vector<std::string_view> lines = sjis::splitLines(text);
    std::erase_if(lines, [](std::string_view line) { return line.empty() || line.front() == ';'; });
    return lines;
}

bool appendSeries(std::vector<ListedNode>& nodes, const Fields& fields) {
    const int step = fields.toInt(Step);
    const int radix = fields.toInt(Radix);
    // A step below 1 would never bring the count up to its end.
    if (step < 1 || radix < kLeastRadix || radix > kGreatestRadix)
        return false;
    // The count is 64 bits wide, so that it can pass an end of INT_MAX and stop. "p*,1,5,2,10,2"
    // gives the numbers 1, 3 and 5; a start beyond the end adds nothing but is still valid.
    for (std::int64_t number = fields.toInt(Start); number <= fields.toInt(End); number += step) {
        FCString name = fields[Pattern];
        name.replace("*", FCString().appendInt(static_cast<int>(number), radix, fields.toInt(Width), '0'));
        nodes.push_back({name});
    }
    return true;
}

}  // namespace

std::vector<ListedNode> parseNodeList(TextView text) {
    std::vector<ListedNode> nodes;
    for (const std::string_view line : entryLines(text)) {
        const Fields fields(line);
        if (fields.view(Width).empty())
            nodes.push_back({fields[0], fields[0] + "\n" + (fields.view(1).empty() ? FCString() : fields[1] + "\n")});
        else if (!appendSeries(nodes, fields))
            nodes.push_back({.name = line, .valid = false});
    }
    return nodes;
}

std::vector<ListedLink> parseLinkList(TextView text) {
    std::vector<ListedLink> links;
    for (const std::string_view line : entryLines(text)) {
        const Fields fields(line, "\t");
        links.push_back({fields[0], fields[1]});
    }
    return links;
}
