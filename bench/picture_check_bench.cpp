// The resource check decodes every picture as the game would, so that a file cut short is told: it must cost no
// more than loading the picture onto a full-colour surface, for a picture of a game screen.
#include <windows.h>

#include "bench/drawn_picture.h"
#include "bench/ratios.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/picture_check.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::string tempPath(const char* name) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

}  // namespace

int main(int argc, char** argv) {
    const FCVSurface24 picture = drawnPicture(kWidth, kHeight);
    const std::string png = tempPath("quillet_check_bench.png");
    const std::string zup = tempPath("quillet_check_bench.zup");
    writePngFile(png.c_str(), picture, true);
    saveSurfaceAsZup(picture, zup.c_str());

    // The work runs after the loop, in runBenchmarks, so each takes its path by value.
    for (const auto& [kind, path] : {std::pair{"PNG", png}, {"zup", zup}}) {
        const std::string load = std::string("load ") + kind;
        const std::string check = std::string("check ") + kind;
        measure(load, [path] { FCVSurface24(path.c_str()); });
        measure(check, [path] { checkPictureFile(path.c_str()); });
        expectRatio(check, load, 1.1);
    }
    const int result = runBenchmarks(argc, argv);
    DeleteFileA(png.c_str());
    DeleteFileA(zup.c_str());
    return result;
}
