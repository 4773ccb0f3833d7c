// A still of a copied movie is decoded from the key picture before it, not from the start: one near the end of a
// movie must cost about as much as one near its start.
#include <windows.h>

#include <string>

#include "bench/ratios.h"
#include "lib/core/system/com.h"
#include "lib/media/movie/render_movie.h"

namespace {

/// 750 frames at 25 a second, in groups of 12 pictures.
constexpr wchar_t kMovie[] = L"..\\..\\tests\\lib\\media\\movie\\fixtures\\thirty_seconds_b_frames.mpg";
constexpr MediaTime kFrameTime = kMediaSecond / 25;
constexpr int kFrames = 750;

std::wstring besideProgram(const wchar_t* relative) {
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring path(program, length);
    return path.substr(0, path.find_last_of(L'\\') + 1) + relative;
}

}  // namespace

int main(int argc, char** argv) {
    const ComScope com;
    UxRenderMovie movie;
    if (movie.open(besideProgram(kMovie).c_str()) != 0)
        return 1;
    measure("still at frame 5", [&movie] { movie.showFrameAt(5 * kFrameTime); });
    measure("still at the last frame", [&movie] { movie.showFrameAt((kFrames - 1) * kFrameTime); });
    expectRatio("still at the last frame", "still at frame 5", 2);
    return runBenchmarks(argc, argv);
}
