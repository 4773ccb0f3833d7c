#include "editor/model/assets/cg_mode_thumbnails.h"

#include "editor/model/analysis/cg_mode.h"
#include "editor/model/assets/tool_pictures.h"
#include "editor/model/project/definitions.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/media/image/zup_folder_job.h"
#include "lib/media/surface/frame_strip.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr int kMosaicBlock = 4;
constexpr int kFirstBackground = 300;

bool isFlatBlock(ConstPixelRows rows, int x, int y, int width, int height, Pixel colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if ((rows[row][column] & kPixelColorBits) != colour)
                return false;
        }
    }
    return true;
}

/// The reduced CG, with a mosaic over its large flat areas.
bool drawEventCg(const Project& project, int cgId, FCVSurface24& thumbnail) {
    FCVSurface24 picture;
    if (!loadToolPicture(picture, project.paths().getCgPath(cgId)))
        return false;
    FCVSurface24 flat;
    markFlatAreas(picture, flat);
    fitPicture(picture, thumbnail);

    const FCSize size = thumbnail.bounds().size();
    FCVSurface24 flatness(size.cx, size.cy);
    flatness.fill(0);
    fitPicture(flat, flatness);
    FCVSurface24 mosaic(size.cx / kMosaicBlock * kMosaicBlock + kMosaicBlock,
                        size.cy / kMosaicBlock * kMosaicBlock + kMosaicBlock);
    thumbnail.copyRectTo(mosaic, {0, 0, 0, 0, size.cx, size.cy});
    pixelate(mosaic, kMosaicBlock, kMosaicBlock);
    mosaic.createAlpha(0);
    pixelate(flatness, kMosaicBlock, kMosaicBlock);
    alphaFromBrightness(flatness, *mosaic.alphaPlane());
    mosaic.copyTo(thumbnail, {0, 0, 0, 0, size.cx, size.cy});
    return true;
}

/// The character's body, with its face, standing on the bottom of the background.
bool drawCharacter(const Project& project, const CgModeItem& item, int backgroundId, FCVSurface24& thumbnail) {
    const ProjectSettings& settings = project.settings();
    const int characterId = item.id;
    const int bodyId = item.values[0];
    const ProjectPaths::CharacterImages images = project.paths().getCharacterImagePaths(characterId, bodyId);
    FCVSurface24 body;
    if (!loadToolPicture(body, images.body))
        return false;
    CharacterBodies& bodies = project.definitions().bodies;
    if (const CharacterBody* record = bodies.findBody(characterId, bodyId); record && isFile(images.face)) {
        UxAnimationSurface faces;
        if (faces.load(images.face.c_str(), record->faceCount)) {
            faces.splitFrames();
            faces.drawFrameTo24(body, item.values[1], record->faceX, record->faceY);
        }
    }

    FCVSurface24 screen(settings.viewWidth, settings.viewHeight);
    screen.fill(0);
    if (FCVSurface24 background; loadToolPicture(background, project.paths().getCgPath(backgroundId)))
        fitPicture(background, screen);
    const FCSize bodySize = body.bounds().size();
    body.copyRectTo(screen, {(settings.viewWidth - bodySize.cx) / 2, settings.viewHeight - bodySize.cy, 0, 0,
                             bodySize.cx, bodySize.cy});
    fitPicture(screen, thumbnail);
    return true;
}

void layMark(const FCString& path, FCVSurface24& thumbnail) {
    FCVSurface24 mark;
    if (path.empty() || !loadToolPicture(mark, path))
        return;
    // Its own alpha plane, or else the one of "mark_.png" beside "mark.png".
    const FCString extension = extensionOf(path);
    const FCString companion = FCString(path.view().substr(0, path.size() - extension.size())) + "_" +
                               (extension.empty() ? FCString(".") : extension);
    if (!mark.alphaActive() && isFile(companion))
        mark.loadAlphaFile(companion.c_str(), 0, 0, 0);
    const FCSize size = mark.bounds().size();
    mark.copyTo(thumbnail, {0, 0, 0, 0, size.cx, size.cy});
}

class SubThumbnailRun {
public:
    SubThumbnailRun(const Project& project, const SubThumbnailJob& job) : project_(project), job_(job) {
        const bool hasSize = job.size.cx > 0 && job.size.cy > 0;
        size_ = hasSize ? job.size : SubThumbnailJob::kDefaultSize;
        folder_ = folderPath(job.outputFolder);
    }

    void drawGroup(const std::vector<CgModeItem>& items) {
        int background = kFirstBackground;
        for (const CgModeItem& item : items) {
            if (item.kind == CgModeItem::Character && item.values[2] >= 0)
                background = item.values[2];
            drawItem(item, background);
        }
    }

    std::vector<FCString> failures;

private:
    void drawItem(const CgModeItem& item, int background) {
        FCVSurface24 thumbnail(size_.cx, size_.cy);
        thumbnail.fill(0);
        FCString output;
        if (item.kind == CgModeItem::Picture) {
            output = folder_ + FCString::format("%02d\\%04d.zup", item.id / 100, item.id);
            if (!drawEventCg(project_, item.id, thumbnail))
                return failures.push_back(output);
        } else if (item.kind == CgModeItem::Character) {
            output = folder_ + FCString::format("ch\\%04d\\%04d%04d%04d.zup", item.id, item.values[0], item.values[1],
                                                background);
            if (!drawCharacter(project_, item, background, thumbnail))
                return;
        } else {
            // Animations and movies get no picture yet.
            return;
        }
        layMark(job_.marks[item.kind], thumbnail);
        if (!ensureFolder(FCPathName(output).getFolder()) ||
            !writePictureAsZup(project_.paths(), thumbnail, output, kZupWriterCompressed))
            failures.push_back(output);
    }

    const Project& project_;
    const SubThumbnailJob& job_;
    FCSize size_;
    FCString folder_;
};

}  // namespace

void fitPicture(const FCVSurface24& source, FCVSurface24& target) {
    const std::int64_t sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
    if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0)
        return;
    FCRect rect;
    if (sw < sh) {
        std::int64_t width = sw * th / sh;
        width = width > 1 ? width & ~std::int64_t{1} : 2;
        if (tw < width) {
            const std::int64_t height = sh * tw / sw;
            rect = FCRect::fromXYWH(0, (th - height) / 2, tw, height);
        } else {
            rect = FCRect::fromXYWH((tw - width) / 2, 0, width, th);
        }
    } else {
        const std::int64_t height = std::max<std::int64_t>(1, sh * tw / sw);
        if (th < height) {
            const std::int64_t width = sw * th / sh;
            rect = FCRect::fromXYWH((tw - width) / 2, 0, width, th);
        } else {
            rect = FCRect::fromXYWH(0, (th - height) / 2, tw, height);
        }
    }
    if (rect.width() < tw || rect.height() < th)
        target.fill(0);
    source.resampleTo(target, rect, source.bounds());
}

void markFlatAreas(const FCVSurface24& source, FCVSurface24& mask) {
    constexpr COLORREF kWhite = 0xFFFFFF;
    const int width = source.width();
    const int height = source.height();
    const int threshold = width >= 1024 || height >= 768 ? 20 : 6;
    mask.create(width, height);
    mask.fill(0);
    const ConstPixelRows rows = source.rows();
    const PixelRows marks = mask.rows();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((marks[y][x] & kPixelColorBits) == kWhite)
                continue;
            const Pixel colour = rows[y][x] & kPixelColorBits;
            int runWidth = 1;
            while (x + runWidth < width && (rows[y][x + runWidth] & kPixelColorBits) == colour)
                ++runWidth;
            int runHeight = 1;
            while (y + runHeight < height && (rows[y + runHeight][x] & kPixelColorBits) == colour)
                ++runHeight;
            if (runWidth >= threshold && runHeight >= threshold &&
                isFlatBlock(rows, x, y, runWidth, runHeight, colour)) {
                const FCRect block = FCRect::fromXYWH(x, y, runWidth, runHeight);
                mask.fill(kWhite, &block);
            }
        }
    }
}

void pixelate(FCVSurface24& picture, int blockWidth, int blockHeight) {
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0)
        return;
    const PixelRows rows = picture.rows();
    if (blockWidth <= 0 || blockHeight <= 0 || blockWidth >= width || blockHeight >= height) {
        const Pixel colour = rows[0][0];
        for (int y = 0; y < height; ++y)
            std::fill_n(&rows[y][0], width, colour);
        return;
    }
    for (int top = 0; top < height; top += blockHeight) {
        for (int left = 0; left < width; left += blockWidth) {
            const Pixel colour = rows[top][left];
            for (int y = top; y < std::min(top + blockHeight, height); ++y)
                std::fill_n(&rows[y][left], std::min(blockWidth, width - left), colour);
        }
    }
}

void alphaFromBrightness(const FCVSurface24& picture, FCVSurface& alpha) {
    constexpr int kDarkest = 8191;
    const ConstPixelRows rows = picture.rows();
    const ByteRows levels = alpha.rows();
    const int width = std::min(picture.width(), alpha.width());
    const int height = std::min(picture.height(), alpha.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = rows[y][x];
            const int brightness = 151 * ((pixel >> 8) & 0xFF) + 77 * ((pixel >> 16) & 0xFF) + 28 * (pixel & 0xFF);
            levels[y][x] = brightness > kDarkest ? 255 : 0;
        }
    }
}

FCString SubThumbnailJob::refusal() const {
    const std::pair<const FCString*, const char*> required[] = {
        {&groupFile, "グループ定義ファイルを指定して下さい。"},
        {&thumbnailFile, "サムネール定義ファイルを指定して下さい。"},
        {&layoutFile, "レイアウト定義ファイルを指定して下さい。"},
        {&outputFolder, "出力先フォルダを指定して下さい。"},
    };
    for (const auto& [value, text] : required) {
        if (value->empty())
            return text;
    }
    const std::pair<const FCString*, const char*> existing[] = {
        {&groupFile, "指定されたグループ定義ファイルがありません。"},
        {&thumbnailFile, "指定されたサムネール定義ファイルがありません。"},
        {&layoutFile, "指定されたレイアウト定義ファイルがありません。"},
    };
    for (const auto& [path, text] : existing) {
        if (!isFile(*path))
            return text;
    }
    return {};
}

std::vector<FCString> makeSubThumbnails(const Project& project, const SubThumbnailJob& job, Progress& progress) {
    CgModeManagerBase tables;
    tables.loadGroups(job.groupFile);
    tables.loadThumbnails(job.thumbnailFile);
    tables.loadLayout(job.layoutFile);
    int groupCount = 0;
    while (tables.group(groupCount))
        ++groupCount;

    const ProgressScope stage(progress, {"ＣＧモード用サブサムネールの作成",
                                         "ＣＧモード用のサブサムネールを作成しています。", groupCount, true});
    SubThumbnailRun run(project, job);
    for (int index = 0; const std::vector<CgModeItem>* items = tables.group(index); ++index) {
        if (items->empty())
            continue;
        progress.setText(FCString::format("グループID:%dを処理しています", index + 1).c_str());
        run.drawGroup(*items);
        if (!progress.step())
            break;
    }
    return std::move(run.failures);
}
