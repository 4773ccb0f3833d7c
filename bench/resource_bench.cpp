// Finding a project's resources must cost about as much as compressing its text, and grow with it in proportion.
// Looking at its pictures again, as a second check or a release does, must cost next to nothing while they are as
// they were.
#include <windows.h>

#include "bench/drawn_picture.h"
#include "bench/sample_project.h"
#include "editor/model/analysis/resource_check.h"
#include "editor/model/analysis/resource_detection.h"
#include "lib/media/image/surface_files.h"

namespace {

/// A folder of pictures, each a file of its own. They are links to one file, so that a thousand take no room.
class PictureFolder {
public:
    static constexpr int kPictures = 1000;
    // A quarter of a game screen each way: a larger picture only makes the first check slower.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    PictureFolder() {
        ensureFolder(folder);
        const FCString first = folder + "0000.png";
        writePngFile(first.c_str(), drawnPicture(kWidth, kHeight), true);
        for (int i = 1; i < kPictures; ++i) {
            const FCString link = folder + FCString::format("%04d.png", i);
            if (!CreateHardLinkA(link.c_str(), first.c_str(), nullptr))
                CopyFileA(first.c_str(), link.c_str(), false);
        }
    }
    ~PictureFolder() { FCFileUty::remove(folder, true); }

    const FCString folder = FCPathName(FCPathName::TemporaryFolder).path() + "quillet_pictures\\";
};

void measureDetection(const std::string& name, const Project& project) {
    measure(name, [&project] {
        Progress progress;
        ResourceList list;
        detectResources(project, kAllResources | kWithOrigins, list, progress);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const SampleProject sample;
    const SampleProject tenth(SampleProject::kScenes / 10);
    sample.measureDeflate("deflate");
    measureDetection("detection", sample.project);
    measureDetection("detection of a tenth", tenth.project);
    expectRatio("detection", "deflate", 5);
    expectRatio("detection", "detection of a tenth", 12);

    const PictureFolder pictures;
    measure("first check of 1,000 pictures", [&pictures] {
        FileFindings none;
        UnusableFiles(none).check(pictures.folder);
    });
    FileFindings kept;
    UnusableFiles(kept).check(pictures.folder);
    measure("second check of 1,000 pictures", [&pictures, &kept] { UnusableFiles(kept).check(pictures.folder); });
    expectRatio("second check of 1,000 pictures", "first check of 1,000 pictures", 0.05);
    return runBenchmarks(argc, argv);
}
