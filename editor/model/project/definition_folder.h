// The files in a project's config folder, and the one reader of their tables.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/project/file_stamp.h"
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

DefinitionLines definitionLines(std::string_view text);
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

/// What became of a write of a definition file: it was written, or it was not and the file stays as it was. A write
/// that did not happen is the author's to know of, so no caller may drop the outcome.
class [[nodiscard]] DefinitionWrite {
public:
    enum class Outcome {
        Written,
        Kept,        // the author kept what another program wrote there
        Unwritable,  // the file could not be written
    };

    constexpr DefinitionWrite(Outcome outcome = Outcome::Written) : outcome_(outcome) {}
    explicit operator bool() const { return outcome_ == Outcome::Written; }
    Outcome outcome() const { return outcome_; }

private:
    Outcome outcome_;
};

/// What the editor says of a change that stays out of its file after `write`, which did not write. `outcome` says
/// what did not happen; `file` names the file.
FCString keptFileNotice(DefinitionWrite write, TextView outcome, TextView file = "ファイル");

/// While the project has no folder, nothing is found, asked for or written. Each table has a folder of its own, which
/// remembers the table's files as it read and wrote them.
class DefinitionFolder {
public:
    explicit DefinitionFolder(const ProjectPaths& paths) : paths_(&paths) {}

    const ProjectPaths& paths() const { return *paths_; }
    /// Where the file belongs.
    FCString pathOf(const DefinitionFile& file) const;
    /// Where the file is; empty when it is missing and the user names no other.
    FCString locate(const DefinitionFile& file) const;
    /// Also notes the file's state, as `noteRead` does, a missing file's too.
    std::optional<DefinitionLines> read(const DefinitionFile& file) const;
    /// For a table that reads its file itself: the file as it is now is what the table holds.
    void noteRead(const DefinitionFile& file) const;
    /// The text that the table would write for what it has just read. While it would write the same, `write` leaves
    /// the file as its author keeps it, comments, blank lines and line ends included.
    void remember(const DefinitionFile& file, std::string_view contents) const;
    /// Writes unless the contents are those remembered or those of the file. A text's contents end their lines with
    /// LF; a ".txt" file that ends its first line with CR LF keeps doing so on every line. When another program has
    /// changed the file since the table read it, the user is asked first; on No the file stays and the result is
    /// false, and the table holds what the file holds: it reads the file again, or does not take the change. A
    /// write that fails, once the user has seen why and cancelled, is the same: the old file stays and the result is
    /// false. Each result says why of itself.
    DefinitionWrite write(const DefinitionFile& file, std::string_view contents) const;
    /// As `write`, for a table that is to match its file: where the file stays, `reread` reads it again, so that the
    /// table holds what the file holds, without the change and with what another program wrote.
    DefinitionWrite write(const DefinitionFile& file, std::string_view contents,
                          const std::function<void()>& reread) const;

private:
    struct Known {
        /// Nothing until the table has read or written the file; all 0 when it read that the file was missing.
        std::optional<FileStamp> stamp;
        std::optional<std::string> contents;
    };

    const ProjectPaths* paths_;
    /// By path, since the project folder can change.
    mutable std::map<std::string, Known, std::less<>> known_;
};
