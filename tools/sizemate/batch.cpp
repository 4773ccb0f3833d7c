/*
 * Resizes a folder of pictures, or those that match a pattern, and writes each result under its
 * old name into the destination folder. runBatch lists the sources, loads each one, passes it
 * through resize and, when panels are asked for, has a PanelMaker turn the result into a strip
 * before it is saved. The place of the picture inside the output comes from fitIntoOutput.
 */
#include "tools/sizemate/batch.h"

#include "lib/core/files/file_enumeration.h"
#include "lib/media/image/dib.h"
#include "tools/sizemate/panels.h"

namespace {

FCVSurface24 resize(const FCVSurface24& picture, const ResizeSettings& settings) {
    FCVSurface24 output(settings.size.cx, settings.size.cy);
    const FCRect target =
        settings.keepsAspect ? fitIntoOutput(picture.bounds().size(), settings.size) : output.bounds();
    // Bars are left only when the fitted picture does not cover the output, so the background
    // colour is parsed and painted only then.
    if (target != output.bounds())
        output.fill(parseColorText(settings.backgroundColor));
    picture.resampleTo(output, target, picture.bounds());
    return output;
}

/// Listed before anything is written, since the results may go into the same folder.
std::vector<FCPathName> listSourceFiles(const FCString& source) {
    if (source.empty())
        return {};
    const FCPathName pattern(source);
    auto files = listFolder(pattern.getFolder(), pattern.hasFileName() ? pattern.getFileName() : "*");
    // Entries without a file name are subfolders, which the batch does not enter.
    std::erase_if(files, [](const FCPathName& path) { return !path.hasFileName(); });
    return files;
}

}  // namespace

// Both sides of the picture must be above zero, as each serves as a divisor. The products are 64
// bits wide so that large sizes do not overflow before the division.
FCRect fitIntoOutput(FCSize picture, FCSize output) {
    const std::int64_t heightAtFullWidth = std::int64_t{output.cx} * picture.cy / picture.cx;
    const std::int64_t widthAtFullHeight = std::int64_t{output.cy} * picture.cx / picture.cy;
    // A 300x200 picture in a 160x60 output would need a height of 106 at full width, so it fills
    // the height instead: 90x60, placed at x 35. A 100x200 picture in 160x120 becomes 60x120 at x
    // 50.
    const bool fillsWidth = picture.cx >= picture.cy ? heightAtFullWidth <= output.cy : widthAtFullHeight > output.cx;
    const int width = fillsWidth ? output.cx : widthAtFullHeight;
    const int height = fillsWidth ? heightAtFullWidth : output.cy;
    return FCRect::fromXYWH((output.cx - width) / 2, (output.cy - height) / 2, width, height);
}

void runBatch(const ResizeSettings& settings, const std::optional<PanelSettings>& panels,
              const std::function<void(const char* name)>& announce) {
    const std::vector<FCPathName> files = listSourceFiles(settings.source);
    if (files.empty())
        return;
    const FCString destination = folderPath(settings.destination);
    createDirectories(destination);
    // Made once, before the loop, so the panel pictures are loaded once for the whole batch.
    std::optional<PanelMaker> panelMaker;
    if (panels)
        panelMaker.emplace(*panels);

    for (const FCPathName& file : files) {
        announce(file.getFileName());
        FCDib dib;
        dib.load(file.c_str());
        FCVSurface24 picture(NoPicture{});
        // A file that yields no picture has been announced by now but writes nothing, and the
        // batch goes on.
        if (!picture.create(dib))
            continue;
        const FCVSurface24 output = resize(picture, settings);
        // The name is appended without a separator, so the destination has to end in one.
        const FCString target = destination + file.getFileName();
        if (panelMaker)
            panelMaker->makeStrip(output).save(target.c_str());
        else
            output.save(target.c_str());
    }
}
