#include <charconv>
#include <list>
#include <map>
#include <stdexcept>

#include "lib/core/files/archive.h"
#include "lib/core/files/archive_names.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/shift_jis.h"

namespace {

struct SourceFile {
    int id;
    FCString path;
    std::uint32_t size;
};

using Group = std::vector<SourceFile>;

/// The files that go into an archive.
class Sources {
public:
    Sources(ArchiveKind kind, const ArchiveOptions& options) : kind_(kind), options_(options) {}

    /// Sub-folders come first, so their files win over those of the same id in the folder itself.
    void scan(const FCString& folder, Progress& progress) {
        progress.setText(folder.c_str());
        if (options_.includeSubfolders) {
            for (FCFileEnumeration folders(folder + "*"); folders.findNextDirectory();)
                scan(folders.foundPath(), progress);
        }
        for (FCFileEnumeration files(folder + "*" + archiveSourceExtension(kind_)); files.findNext();) {
            if (const std::optional<int> id = idOf(files.foundName()); id && !files.foundFolder())
                add(*id, files.foundPath());
        }
    }

    int count() const { return static_cast<int>(files_.size()); }

    std::vector<Group> groups() const {
        std::vector<Group> groups;
        std::uint64_t groupSize = 0;
        for (const auto& [id, file] : files_) {
            groupSize += file.size;
            if (groups.empty() || groupSize > options_.maxGroupSize ||
                std::ssize(groups.back()) >= options_.maxFilesPerGroup) {
                groups.emplace_back();
                groupSize = file.size;
            }
            groups.back().push_back(file);
        }
        return groups;
    }

    void reportDuplicates() const {
        if (duplicates_.empty())
            return;
        FCString text;
        text.appendNumber(duplicates_.size())
            .append("個の重複が見つかりました。OKを押すとエラー出力にリストを出力します。");
        messageBox(nullptr, text, text, MB_OK | kFailureBoxStyle);
        for (const SourceFile& file : duplicates_)
            OutputDebugStringA(FCString::format("%u:%s\n", file.size, file.path.c_str()).c_str());
    }

private:
    std::optional<int> idOf(const FCString& name) const {
        int id = 0;
        const auto [rest, error] = std::from_chars(name.c_str(), name.c_str() + name.size(), id);
        if (!name.startsWithDigit() || error != std::errc())
            return std::nullopt;
        if (options_.width == 0 && !sjis::equalsIgnoringCase(rest, archiveSourceExtension(kind_)))
            return std::nullopt;
        if (options_.width > 0 && !sjis::equalsIgnoringCase(name, archiveSourceName(kind_, id, options_.width)))
            return std::nullopt;
        return id;
    }

    void add(int id, const FCString& path) {
        FCFile file;
        file.openRead(path);
        const std::uint64_t size = file.getSize();
        if (size >= options_.maxFileSize)
            return;
        const SourceFile source{id, path, static_cast<std::uint32_t>(size)};
        if (!files_.emplace(id, source).second)
            duplicates_.push_back(source);
    }

    ArchiveKind kind_;
    const ArchiveOptions& options_;
    std::map<int, SourceFile> files_;
    std::vector<SourceFile> duplicates_;
};

/// Empty when there is no memory for them: a table has a place for every id of its range.
std::vector<UxArchiveIdFileTable> createTables(const std::vector<Group>& groups) try {
    std::vector<UxArchiveIdFileTable> tables(groups.size());
    for (int i = 0; i < std::ssize(groups); ++i) {
        const int firstId = groups[i].front().id;
        tables[i].create(i + 1, firstId, static_cast<std::size_t>(groups[i].back().id - firstId) + 1);
    }
    return tables;
} catch (const std::bad_alloc&) {
    return {};
} catch (const std::length_error&) {
    return {};
}

/// False when the user cancelled.
bool writeGroup(FCFile& out, const Group& group, UxArchiveIdFileTable& table, Progress& progress) {
    std::uint32_t offset = 0;
    for (const SourceFile& source : group) {
        progress.setText(source.path.c_str());
        FCFile file;
        file.openRead(source.path);
        if (file.copyTo(out, source.size, kArchiveCopyChunk) != source.size)
            throw CannotReadException("cannot read", source.path);
        table.set(source.id, {offset, source.size});
        offset += source.size;
        if (!progress.step())
            return false;
    }
    return true;
}

/// Writes all group files beside the old archive, and only then gives that up. False when the user cancelled.
bool replaceGroups(const FCString& folder, ArchiveKind kind, const std::vector<Group>& groups,
                   std::vector<UxArchiveIdFileTable>& tables, Progress& progress) {
    std::list<SafeFile> files;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const FCString path = folder + archiveGroupName(kind, tables[i].groupId());
        FCFileUty::clearAttributes(path, FILE_ATTRIBUTE_READONLY);
        if (!writeGroup(files.emplace_back(path), groups[i], tables[i], progress))
            return false;
    }
    UxArchiveIdFile::removeGroupFiles(folder, kind);
    for (SafeFile& file : files)
        file.commit();
    return true;
}

}  // namespace

int UxArchiveIdFile::build(TextView destinationFolder, ArchiveKind kind, TextView sourceFolder,
                           const ArchiveOptions& options) {
    const FCString source = folderPath(sourceFolder);
    kind_ = kind;
    width_ = options.width;
    tables_.clear();
    folder_ = folderPath(destinationFolder);
    if (!isFolder(source))
        return NoSource;
    if (!(options.createDestination ? ensureFolder(folder_) : isFolder(folder_)))
        return NoDestination;

    Progress silent;
    Progress& progress = progress_ ? *progress_ : silent;
    Sources sources(kind, options);
    {
        const ProgressScope stage(
            progress, {"アーカイブするファイルを調査しています...", "調査中です。\nしばらくお待ち下さい..."});
        sources.scan(source, progress);
    }
    const std::vector<Group> groups = sources.groups();
    if (groups.empty())
        return NoFiles;
    if (std::ssize(groups) > kArchiveMaxGroups)
        return TooManyGroups;
    std::vector<UxArchiveIdFileTable> tables = createTables(groups);
    if (tables.empty())
        return NoMemory;
    {
        const ProgressScope stage(progress, {"アーカイブファイルの出力", "出力中...", sources.count(), true});
        if (!replaceGroups(folder_, kind, groups, tables, progress))
            return Cancelled;
    }
    tables_ = std::move(tables);
    writeIndex(folder_);
    sources.reportDuplicates();
    return static_cast<int>(tables_.size());
}
