#include "editor/model/project/picture_sequence.h"

#include <climits>

#include "editor/model/commands/value_texts.h"
#include "editor/model/scene/edit_data.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/media/surface/surface24.h"

namespace {

enum Token { SetPosition = 2, MoveBy = 3, BeginLoop = 5, EndLoop = 6 };

std::vector<FCString> picturePaths(const PictureSequence& sequence) {
    const bool ascends = sequence.step > 0;
    const std::int64_t first = sequence.first >= 0 ? sequence.first : ascends ? 0 : INT_MAX;
    const std::int64_t last = sequence.last >= 0 ? sequence.last : ascends ? INT_MAX : 0;
    std::vector<FCString> paths;
    for (std::int64_t number = first; ascends ? number <= last : number >= last; number += sequence.step) {
        FCString path =
            formatNumberPattern(sequence.pathPattern, static_cast<int>(number), sequence.digits, sequence.pad);
        // A pattern without "*", or with too few digits, comes round to its first file.
        if (!isFile(path) || (!paths.empty() && path == paths.front()))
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
    if (sequence.step == 0)
        return std::nullopt;
    const std::vector<FCString> paths = picturePaths(sequence);
    const ProgressScope stage(progress,
                              {"シーケンス作成中", "シーケンスを調査しています", static_cast<int>(paths.size()), true});

    FCString text;
    const auto add = [&text](auto... tokens) { (text.append(text.empty() ? "" : ".").appendInt(tokens), ...); };
    if (!sequence.omitsHeader)
        add(SetPosition, kNotGiven, kNotGiven);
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
