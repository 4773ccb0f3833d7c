// The files in a project's config folder, and the one reader of their tables.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "editor/model/project/project_paths.h"

/// A file of the config folder.
struct DefinitionFile {
    const char* name;
    /// With a title, the user is asked where the file is when it is missing.
    const char* title = nullptr;
    const char* filter = "*.txt,*.txt,全てのファイル,*.*";
};

/// The lines of a definition text, without leading blanks; empty lines and ";" comments are left out.
using DefinitionLines = std::vector<FCString>;

/// Nothing when the file does not exist.
std::optional<DefinitionLines> readDefinitionLines(const FCString& path);

/// The first columns of a line; those that it lacks are empty.
using DefinitionColumns = std::array<FCString, 4>;

/// A run of separators counts as one. The column numbered `restColumn`, if any, takes the rest of the line.
DefinitionColumns definitionColumns(TextView line, TextView separators = "\t",
                                    std::optional<std::size_t> restColumn = {});

/// The first row whose `member` equals `key`, or null.
template <class Row, class Member, class Key>
const Row* findDefinition(const std::vector<Row>& rows, Member Row::*member, const Key& key) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.*member == key; });
    return found != rows.end() ? &*found : nullptr;
}

/// Keeps the rows in ascending order of `member`; a row goes after its equals.
template <class Row>
void insertDefinition(std::vector<Row>& rows, int Row::*member, const Row& row) {
    rows.insert(std::ranges::upper_bound(rows, row.*member, {}, member), row);
}

/// While the project has no folder, nothing is found, asked for or written.
class DefinitionFolder {
public:
    explicit DefinitionFolder(const ProjectPaths& paths) : paths_(&paths) {}

    const ProjectPaths& paths() const { return *paths_; }
    /// Where the file belongs.
    FCString pathOf(const DefinitionFile& file) const;
    /// Where the file is; empty when it is missing and the user names no other.
    FCString locate(const DefinitionFile& file) const;
    std::optional<DefinitionLines> read(const DefinitionFile& file) const { return readDefinitionLines(locate(file)); }
    /// A failed write leaves the old file.
    void write(const DefinitionFile& file, std::string_view contents) const;

private:
    const ProjectPaths* paths_;
};
