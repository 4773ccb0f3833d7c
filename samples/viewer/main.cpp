// make_viewer_game: draws the viewer's pictures into a game folder that holds its post file.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "lib/core/files/path_checks.h"
#include "lib/core/files/path_name.h"
#include "samples/viewer/viewer_pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_viewer_game FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        drawViewerPictures(std::string(folderPath(normalizedPath(argv[1])).view()));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_viewer_game: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
