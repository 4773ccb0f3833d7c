#include "editor/model/project/picture_sequence.h"

#include <algorithm>
#include <climits>

#include "editor/model/commands/value_texts.h"
#include "editor/model/scene/edit_data.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/media/surface/surface24.h"

namespace {

enum Token { SetPosition = 2, MoveBy = 3, BeginLoop = 5, EndLoop = 6 };

/// Whether the number can be written in the pattern's digits without losing any.
bool fitsDigits(std::int64_t number, int digits) {
    constexpr int kDigitsOfAnyInt = 10;
    std::int64_t limit = 1;
    for (int digit = 0; digit < std::min(digits, kDigitsOfAnyInt); ++digit)
        limit *= 10;
    return digits <= 0 || digits >= kDigitsOfAnyInt || number < limit;
}

std::vector<FCString> picturePaths(const PictureSequence& sequence) {
    const bool ascends = sequence.step > 0;
    const std::int64_t first = sequence.first >= 0 ? sequence.first : ascends ? 0 : INT_MAX;
    const std::int64_t last = sequence.last >= 0 ? sequence.last : ascends ? INT_MAX : 0;
    std::vector<FCString> paths;
    for (std::int64_t number = first; ascends ? number <= last : number >= last; number += sequence.step) {
        // A number too long for its digits would come round to an earlier file.
        if (!fitsDigits(number, sequence.digits))
            break;
        FCString path = numberedPath(sequence.pathPattern, static_cast<int>(number), sequence.digits, sequence.pad);
        if (!isFile(path))
            break;
        paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace

std::optional<FCPoint> firstInkPixel(const FCString& path) {
    const FCVSurface24 picture(path.c_str());
    const FCSize size = picture.bounds().size();
    const ConstPixelRows rows = picture.rows();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (rows[y][x] != 0)
                return FCPoint(x, y);
        }
    }
    return std::nullopt;
}

std::optional<FCString> buildSequenceFromPictures(const PictureSequence& sequence, Progress& progress) {
    // Without a "*" every number names the same file, and an open end would never be reached.
    if (sequence.step == 0 || sequence.pathPattern.view().find('*') == std::string_view::npos)
        return std::nullopt;
    const std::vector<FCString> paths = picturePaths(sequence);
    const ProgressScope stage(progress,
                              {"シーケンス作成中", "シーケンスを調査しています", static_cast<int>(paths.size()), true});

    // Without its header the text goes on from another sequence, and so it begins with a separator too.
    FCString text;
    const auto add = [&text](auto... tokens) { (text.append(".").appendInt(tokens), ...); };
    if (!sequence.omitsHeader)
        text.appendInt(SetPosition).append(".").appendInt(kNotGiven).append(".").appendInt(kNotGiven);
    if (sequence.loopValue != 0)
        add(BeginLoop);
    std::optional<FCPoint> previous;
    for (const FCString& path : paths) {
        progress.setText((FCString(FCPathName(path).getFileName()) + "を処理しています").c_str());
        const FCPoint ink = firstInkPixel(path).value_or(previous.value_or(FCPoint()));
        if (previous)
            add(MoveBy, sequence.frameTime, ink.x - previous->x, ink.y - previous->y, 0);
        previous = ink;
        if (!progress.step())
            return std::nullopt;
    }
    if (sequence.loopValue != 0)
        add(EndLoop, sequence.loopValue);
    return text;
}
