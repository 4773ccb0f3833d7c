// A scratch folder for one test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/core/files/byte_reader.h"

/// A new empty folder, removed with all it holds at the end. Names are relative to it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The full path of `name`, or of the folder with its backslash. The text lasts as long as the folder.
    const char* path(std::string_view name = {}) const;

    /// Each makes the folders on the way and returns the full path.
    const char* write(std::string_view name, std::string_view contents) const;
    const char* write(std::string_view name, ByteView contents) const { return write(name, asText(contents)); }
    const char* makeFolder(std::string_view name) const;

    /// A missing file fails the test.
    std::string read(std::string_view name) const;
    Bytes readBytes(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The names in a sub-folder, sorted.
    std::vector<std::string> list(std::string_view folder = {}) const;
    /// Makes a file look as if it was last written this many days after the start of 2020.
    void setWriteDay(std::string_view name, int day) const;

private:
    std::string root_;
    mutable std::vector<std::vector<char>> paths_;
};

/// Makes a folder the current one while it lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const char* folder);
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder();

private:
    std::string previous_;
};
