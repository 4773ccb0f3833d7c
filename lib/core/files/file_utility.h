// Copying and removing files and whole folders, with the user's help where that fails.
#pragma once

#include <functional>
#include <vector>

#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"

/// What the overwrite question is about; its answer changes `flags` for the rest of the copy.
struct FCContainerQueryCopy {
    DWORD flags = 0;
    FCString source;
    FCString destination;
};

class OverwriteService : public Service<OverwriteService> {
public:
    static constexpr int kLeaveThisFile = 1008;

    /// Returns `IDOK` (go by the new flags), `kLeaveThisFile` or `IDCANCEL` (stop the copy).
    virtual int ask(HWND owner, FCContainerQueryCopy& query);
};

/// Here a path names a folder only when it ends with a backslash, the source of a copy excepted.
namespace FCFileUty {

/// What a copy does with a destination file that exists. With none of the first three it is kept.
constexpr DWORD kOverwriteOlder = 0x10000;
constexpr DWORD kNeverOverwrite = 0x20000;
constexpr DWORD kOverwrite = 0x40000;
constexpr DWORD kAskOverwrite = 0x800000;
constexpr DWORD kOverwriteMask = 0xFF0000;

/// From best to worst.
enum class Result { Done, Failed, Aborted };

enum class Step {
    Begin,
    Entry,  ///< before each file or folder of a copy; answering false aborts
    EntryDone,
    EntryAborted,
    Succeeded,
    Failed,
};
/// The paths come with `Begin` and `Entry` only; a removal has its path in the first.
using ProgressCallback = std::function<bool(Step step, const char* destination, const char* source)>;

struct RemoveFailure {
    const char* path = "";
    DWORD error = 0;
    bool isFolder = false;
    bool forced = false;
};
enum class RemoveAnswer { Force, Retry, Skip, Abort };
using ErrorQuery = std::function<RemoveAnswer(const RemoveFailure&)>;

struct State {
    enum class Access { Missing, Denied, Free, SharedOnly, Locked };

    Access access = Access::Missing;
    DWORD attributes = 0;

    bool exists() const { return access != Access::Missing; }
    bool isFolder() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
};

/// Whether a path exists, and how far a file can be opened for reading.
State getState(TextView path);
/// True when `a` was last written before `b`. A file that cannot be opened goes to the user, as with `FCFile`.
bool isOlder(TextView a, TextView b);
/// True when the path has every attribute of `mask`.
bool hasAttributes(TextView path, DWORD mask);
/// False when there was nothing to clear.
bool clearAttributes(TextView path, DWORD mask);

/// With `force`, read-only entries go without a question. The default error query is `removeQuery`.
bool remove(TextView path, bool force, const ProgressCallback& progress = {}, const ErrorQuery& errorQuery = {});
Result removeEntry(TextView path, bool& force, const ErrorQuery& errorQuery = {});
/// Asks the user in message boxes.
RemoveAnswer removeQuery(const RemoveFailure& failure);

/// Copies a file to a file or into a folder, or a folder's contents into a folder; missing folders are made.
/// False when anything failed; a destination that the flags keep is no failure.
bool copy(TextView destination, TextView source, DWORD flags, const ProgressCallback& progress = {});
Result copyEntry(TextView destination, TextView source, DWORD& flags, const ProgressCallback& progress = {});
/// Asks through the `OverwriteService`; `flags` change only on `IDOK`.
int queryOverwrite(DWORD& flags, TextView destination, TextView source, HWND owner = nullptr);

}  // namespace FCFileUty

/// Flags of `copyFolderTree`, beside the overwrite flags of `FCFileUty`.
constexpr DWORD kCopySubfolders = 0x1;
constexpr DWORD kCreateTarget = 0x2;

/// Copies the files of one folder into another. False when either is missing or a file failed.
bool copyFolderTree(TextView sourceFolder, TextView targetFolder, DWORD flags);

struct FileUpdate {
    FCString source;
    FCString target;
};

/// Appends the files of `source` (a file, or a folder with its backslash) whose copies in `target` are missing or
/// older, and returns how many.
int collectNewerFiles(std::vector<FileUpdate>& list, TextView source, TextView target, bool recurse);
