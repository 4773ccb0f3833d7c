// The text side of staging_file.h. It uses no file and no Windows header, so that it can be fuzzed natively.
#include "editor/model/scene/staging_file.h"

#include <algorithm>

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kHeaderPrefix = '#';
constexpr int kFormat = 102;
constexpr int kOldestFormat = 100;  // stored the children of a group last first
constexpr int kMaxProgress = 15;
constexpr int kLineOverhead = 64;  // about what a stored line needs beside its texts

/// Takes the next line off the front, without its indent. No trail byte looks like a line break.
std::string_view takeLine(std::string_view& rest) {
    const auto end = std::ranges::find_if(rest, [](char byte) { return byte == '\n' || byte == '\r'; });
    const std::string_view line(rest.begin(), end);
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return sjis::trimLeft(line, " \t　");
}

/// A stray child at the top whose name, written there without the child mark, would read back as a header, a
/// comment or a child.
bool isWrittenAsOtherLine(const UxQuilletEditData& line) {
    return line.type == CMD_UNKNOWN && line.unknownName.view().find_first_of("#/@") == 0;
}

}  // namespace

bool StagingReader::next(UxQuilletEditData& row) {
    const int childCount = nextCommand(row);
    if (childCount == UxQuilletEditData::kNoCommand)
        return false;

    // A group that is cut short keeps the children it has.
    for (int i = 0; i < childCount; ++i) {
        UxQuilletEditData child;
        if (nextCommand(child, true) == UxQuilletEditData::kNoCommand)
            break;
        row.children.push_back(std::move(child));
    }
    if (childrenReversed_)
        std::ranges::reverse(row.children);
    return true;
}

int StagingReader::nextCommand(UxQuilletEditData& line, bool asChild) {
    while (!rest_.empty()) {
        const std::string_view stored = takeLine(rest_);
        if (stored.starts_with(kHeaderPrefix)) {
            readHeader(stored.substr(1));
        } else if (const int childCount = line.parse(stored); childCount != UxQuilletEditData::kNoCommand) {
            if (line.type == CMD_TERMINATE)
                rest_ = {};
            else if (asChild || !isWrittenAsOtherLine(line))
                return childCount;
        }
    }
    return UxQuilletEditData::kNoCommand;
}

void StagingReader::readHeader(std::string_view header) {
    const int format = parseInt(header);
    if (format < kOldestFormat)
        return;
    childrenReversed_ = format == kOldestFormat;

    const std::size_t comma = header.find(',');
    if (comma == std::string_view::npos)
        return;
    const int progress = parseInt(sjis::trimLeft(header.substr(comma), ", \t"));
    if (progress >= 0 && progress <= kMaxProgress)
        progress_ = progress;
}

StagingFile parseStagingText(TextView text) {
    StagingFile file;
    file.lines.reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')));
    StagingReader reader(text);
    for (UxQuilletEditData row; reader.next(row);)
        file.lines.push_back(std::move(row));
    file.progress = reader.progress();
    return file;
}

FCString stagingHeaderLine(int progress) {
    return FCString::format("%c%d,%d\n", kHeaderPrefix, kFormat, progress);
}

FCString buildStagingText(std::span<const UxQuilletEditData> lines, int progress) {
    int expectedSize = kLineOverhead;
    walkLines(lines, kWalkAll, [&](const UxQuilletEditData& line, int) {
        expectedSize += kLineOverhead + line.text.length() + line.text2.length();
    });
    FCString text(expectedSize);
    text += stagingHeaderLine(progress);
    for (const UxQuilletEditData& line : lines)
        line.toText(text);
    appendTerminatorLine(text);
    return text;
}

int stagingProgressField(TextView text) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = takeLine(rest);
        if (line.starts_with(kHeaderPrefix))
            return Fields(line).toInt(1);
    }
    return -1;
}
