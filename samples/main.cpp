// make_sample: writes the sample project into a folder.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "lib/core/files/path_checks.h"
#include "lib/core/files/path_name.h"
#include "samples/sample_project.h"

int main(int argc, char** argv) {
    // The program's own name counts as an argument, so 3 means that both folders were given.
    if (argc != 3) {
        std::fputs("usage: make_sample FOLDER EDITOR-FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        makeSampleProject(folderPath(normalizedPath(argv[1])), folderPath(normalizedPath(argv[2])));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // When a path could not be written, the message names it.
        std::fprintf(stderr, "make_sample: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
