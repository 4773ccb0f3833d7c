#include "tests/support/temp_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "lib/core/system/handle.h"

// The library's own file classes are not used here, so that they can be tested against this.
namespace {

UniqueFileHandle openFile(const char* path, DWORD access, DWORD disposition) {
    UniqueFileHandle file(CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_TRUE(file) << "cannot open " << path;
    return file;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const UniqueFindHandle search(FindFirstFileA((folder + "\\*").c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileA(search.get(), &found)) {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void removeTree(const std::string& path) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileA(path.c_str()))
        return;
    for (const std::string& name : namesIn(path))
        removeTree(path + "\\" + name);
    RemoveDirectoryA(path.c_str());
}

void makeFoldersUpTo(const char* path) {
    for (const char* at = path; *at; at = CharNextA(at)) {
        if (*at == '\\')
            CreateDirectoryA(std::string(path, at).c_str(), nullptr);
    }
}

}  // namespace

TempFolder::TempFolder() {
    char parent[MAX_PATH];
    GetTempPathA(MAX_PATH, parent);
    static int serial = 0;
    do {
        root_ = parent + ("quillet" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(serial++));
    } while (!CreateDirectoryA(root_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempFolder::~TempFolder() {
    removeTree(root_);
}

const char* TempFolder::path(std::string_view name) const {
    const std::string full = root_ + "\\" + std::string(name);
    return paths_.emplace_back(full.c_str(), full.c_str() + full.size() + 1).data();
}

const char* TempFolder::write(std::string_view name, std::string_view contents) const {
    const char* full = path(name);
    makeFoldersUpTo(full);
    DWORD written = 0;
    WriteFile(openFile(full, GENERIC_WRITE, CREATE_ALWAYS).get(), contents.data(), contents.size(), &written, nullptr);
    return full;
}

const char* TempFolder::makeFolder(std::string_view name) const {
    const char* full = path(name);
    makeFoldersUpTo(full);
    CreateDirectoryA(full, nullptr);
    return full;
}

std::string TempFolder::read(std::string_view name) const {
    return std::string(asText(readBytes(name)));
}

Bytes TempFolder::readBytes(std::string_view name) const {
    const UniqueFileHandle file = openFile(path(name), GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return {};
    Bytes contents(GetFileSize(file.get(), nullptr));
    DWORD count = 0;
    ReadFile(file.get(), contents.data(), contents.size(), &count, nullptr);
    return contents;
}

bool TempFolder::exists(std::string_view name) const {
    return GetFileAttributesA(path(name)) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> TempFolder::list(std::string_view folder) const {
    return namesIn(folder.empty() ? root_ : path(folder));
}

void TempFolder::setWriteDay(std::string_view name, int day) const {
    constexpr long long kStartOf2020 = 132223104000000000;
    constexpr long long kDay = 864000000000;
    const long long ticks = kStartOf2020 + day * kDay;
    const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SetFileTime(openFile(path(name), GENERIC_WRITE, OPEN_EXISTING).get(), nullptr, nullptr, &time);
}

CurrentFolder::CurrentFolder(const char* folder) {
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    previous_ = current;
    EXPECT_TRUE(SetCurrentDirectoryA(folder)) << folder;
}

CurrentFolder::~CurrentFolder() {
    SetCurrentDirectoryA(previous_.c_str());
}
