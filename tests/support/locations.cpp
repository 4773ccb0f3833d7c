#include "tests/support/locations.h"

#include <windows.h>

#include <cstdlib>

#include "lib/core/files/file.h"

namespace {

std::string fullPath(const std::string& folder, std::string_view relative) {
    char path[MAX_PATH] = {};
    GetFullPathNameA((folder + '\\').append(relative).c_str(), MAX_PATH, path, nullptr);
    return path;
}

std::string programFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return fullPath(path, "..");
}

}  // namespace

std::string sourcePath(std::string_view relative) {
    const char* root = std::getenv("QUILLET_SOURCE");
    return fullPath(root ? root : testProgramPath("../../.."), relative);
}

std::string sourceBytes(std::string_view relative) {
    return std::string(asText(readWholeFile(sourcePath(relative))));
}

std::string productPath(std::string_view relative) {
    return fullPath(testProgramPath("../../bin"), relative);
}

std::string testProgramPath(std::string_view relative) {
    return fullPath(programFolder(), relative);
}
