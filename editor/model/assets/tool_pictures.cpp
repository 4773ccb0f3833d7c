/*
 * Loads pictures for the image tools and writes them out by way of temporary BMP files. A
 * `Diagnostic` thrown while loading, saving or converting is turned into false or an empty result,
 * so callers have one kind of failure to handle. The temporary file of `writePictureAsZup` ends
 * with the call, but the one from `writeFirstPattern` is handed over by its path and is the
 * caller's to delete.
 */
#include "editor/model/assets/tool_pictures.h"

#include "editor/model/project/project_folder.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/zup_folder_job.h"
#include "lib/media/surface/frame_strip.h"
#include "lib/media/surface/surface24.h"

bool loadToolPicture(FCVSurface24& picture, const FCString& path) {
    try {
        return isFile(path) && picture.loadFile(path.c_str()) && !picture.bounds().isEmpty();
    } catch (const Diagnostic&) {
        return false;
    }
}

bool writePictureAsZup(const ProjectPaths& paths, const FCVSurface24& picture, const FCString& output, int writerMode) {
    const std::optional<FCString> temporary = makeTempImagePath(paths, ".bmp");
    if (!temporary)
        return false;
    bool written = false;
    try {
        picture.save(temporary->c_str());
        written = convertImageToZup(*temporary, {}, kZupDefaultKey, output, writerMode) && isFile(output);
    } catch (const Diagnostic&) {
        written = false;
    }
    // Stands behind the try block so that the temporary file also goes when saving or converting
    // has thrown.
    DeleteFileA(temporary->c_str());
    return written;
}

std::optional<FirstPattern> writeFirstPattern(const ProjectPaths& paths, const FCString& picture) {
    UxImageInfo info;
    FCString extra;
    if (!info.read(picture.c_str()) || !info.extraText(extra))
        return std::nullopt;
    // The extra text of an animated picture begins with its number of patterns.
    const int patterns = Fields(extra, ",").toInt(0);
    // A count of 1 or less leaves before the strip is loaded, since there is no single pattern to
    // cut out.
    if (patterns <= 1)
        return std::nullopt;
    try {
        UxAnimationSurface strip;
        if (!strip.load(picture.c_str(), patterns))
            return std::nullopt;
        strip.splitFrames();
        const FCSize size = strip.frameSize(0);
        const std::optional<FCString> temporary = makeTempImagePath(paths, ".bmp");
        // Checked before the surface is created, which takes exactly the size of frame 0 after the
        // split.
        if (size.cx <= 0 || !temporary)
            return std::nullopt;
        FCVSurface first(size.cx, size.cy, info.key);
        strip.drawFrameTo8(first, 0, 0, 0, true);
        first.save(temporary->c_str());
        return FirstPattern{*temporary, size.cx, size.cy};
    } catch (const Diagnostic&) {
        return std::nullopt;
    }
}
