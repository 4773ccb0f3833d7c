#include "editor/model/assets/dummy_cg.h"

#include "editor/model/assets/image_registration.h"
#include "editor/model/assets/tool_pictures.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/handle.h"
#include "lib/core/system/progress.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr int kTextMargin = 16;
constexpr int kFontHeight = 32;

bool isMaterialPicture(const FCPathName& path) {
    return std::ranges::any_of(std::initializer_list<const char*>{"zup", "png", "jpg", "bmp", "psd"},
                               [&](const char* extension) { return path.isExtension(extension); });
}

void printCaption(FCVSurface24& picture, int cgId, const FCString& description) {
    const FCRect bounds = picture.bounds();
    const bool hasMargin = bounds.width() >= 4 * kTextMargin && bounds.height() >= 4 * kTextMargin;
    RECT rect = hasMargin ? RECT{kTextMargin, kTextMargin, bounds.width() - kTextMargin, bounds.height() - kTextMargin}
                          : RECT(bounds);
    FCString text = FCString::format("%d\n", cgId) + description;

    const UniqueFont font(CreateFontA(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN,
                                      "ＭＳ ゴシック"));
    const SurfaceDC dc(picture);
    const HGDIOBJ previous = SelectObject(dc.handle(), font.get());
    SetBkMode(dc.handle(), TRANSPARENT);
    SetTextColor(dc.handle(), kDummyCgTextColour);
    DrawTextA(dc.handle(), text.c_str(), static_cast<int>(text.size()), &rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
    SelectObject(dc.handle(), previous);
    GdiFlush();
}

}  // namespace

FCVSurface24 makeDummyPicture(int width, int height, const FCString& material) {
    FCVSurface24 picture(width, height);
    picture.fill(kDummyCgColour);
    if (material.empty() || !isMaterialPicture(FCPathName(material)))
        return picture;
    // A material that cannot be read leaves the plain placeholder.
    if (FCVSurface24 drawing; loadToolPicture(drawing, material))
        drawing.smoothStretchTo(picture);
    return picture;
}

bool writeDummyCg(const Project& project, FCVSurface24& picture, int cgId, const FCString& description) {
    printCaption(picture, cgId, description);
    const ProjectPaths& paths = project.paths();
    const FCString output = paths.getCgPath(cgId);
    if (!ensureFolder(paths.getCgFolder(cgId)))
        return false;
    return writePictureAsZup(paths, picture, output, zupWriterMode(project.settings())) && setDummyFileDate(output);
}

DummyCgOutcome makeDummyCgs(const Project& project, const DummyCgRange& range,
                            const std::function<DummyCgAnswer(int cgId)>& detail, Progress& progress) {
    const ProgressScope stage(progress,
                              {"ダミーＣＧの作成", "ダミーＣＧを作成しています", range.last - range.first + 1, true});
    DummyCgOutcome outcome;
    for (int id = range.first; id <= range.last; ++id) {
        if (!range.has(DummyCgRange::Overwrite) && isFile(project.paths().getCgPath(id)))
            continue;
        if (range.has(DummyCgRange::Batch)) {
            FCVSurface24 picture = makeDummyPicture(range.width, range.height);
            if (!writeDummyCg(project, picture, id, {})) {
                outcome.failedId = id;
                break;
            }
            outcome.written.push_back(id);
        } else if (detail(id) == DummyCgAnswer::Stop) {
            break;
        }
        progress.setText(FCString::format("%04d.zup 出力中...", id).c_str());
        if (!progress.step())
            break;
    }
    return outcome;
}
