#include <algorithm>

#include "lib/core/files/file.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_checks.h"
#include "lib/core/files/replacement.h"

using namespace FCFileUty;

namespace {

bool prepareFolder(const FCString& folder) {
    if (ensureFolder(folder))
        return true;
    messageBox(nullptr, folder + "が\n作成できません", "FCString class", MB_OK | kFailureBoxStyle);
    return false;
}

bool waitUntilReadable(const FCPathName& source) {
    while (getState(source).access == State::Access::Locked) {
        if (messageBox(nullptr, source.path() + "は\n他のアプリケーションによって開かれています。", "FCFileUty - copy",
                       MB_RETRYCANCEL | kFailureBoxStyle) != IDRETRY)
            return false;
    }
    return true;
}

bool putInPlace(const FCString& temporary, const FCPathName& destination) {
    const DWORD attributes = fileAttributes(destination);
    clearAttributes(destination, FILE_ATTRIBUTE_READONLY);
    while (const DWORD error = renameOver(temporary, destination)) {
        if (removeQuery({.path = destination.c_str(), .error = error, .forced = true}) != RemoveAnswer::Retry) {
            SetFileAttributesA(destination.c_str(), attributes);
            return false;
        }
    }
    return true;
}

/// The destination is given up only for a complete copy.
Result replaceFile(const FCPathName& destination, const FCPathName& source) {
    const FCString temporary = temporaryNameBeside(destination);
    if (CopyFileA(source.c_str(), temporary.c_str(), TRUE) && putInPlace(temporary, destination))
        return Result::Done;
    clearAttributes(temporary, FILE_ATTRIBUTE_READONLY);
    DeleteFileA(temporary.c_str());
    return Result::Failed;
}

Result createFile(const FCPathName& destination, const FCPathName& source) {
    // The walk along the path, a look at each of its folders, is only needed for a folder to be made.
    const FCString folder = destination.getFolder();
    FCString existingPart;
    if (!isFolder(folder) && destination.findExistingPart(existingPart) && !prepareFolder(folder))
        return Result::Aborted;
    if (CopyFileA(source.c_str(), destination.c_str(), TRUE))
        return Result::Done;
    // A copy that stopped halfway, on a full disk say, must not pass for a whole one.
    if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        DeleteFileA(destination.c_str());
    return Result::Failed;
}

/// One copy, through all its entries.
class Copy {
public:
    Copy(const FCPathName& root, DWORD& flags, const ProgressCallback& progress)
        : root_(root), flags_(flags), progress_(progress) {}

    Result entry(const FCPathName& destination, const FCPathName& source) {
        const State state = getState(source);
        if (!state.exists())
            return Result::Failed;
        Result result = Result::Aborted;
        if (report(Step::Entry, destination.c_str(), source.c_str()))
            result = state.isFolder() ? folder(destination, source) : file(destination, source);
        report(result == Result::Aborted ? Step::EntryAborted : Step::EntryDone, nullptr, nullptr);
        return result;
    }

private:
    bool report(Step step, const char* destination, const char* source) const {
        return !progress_ || progress_(step, destination, source);
    }

    Result folder(const FCPathName& destination, const FCPathName& source) {
        if (destination.hasFileName() || !prepareFolder(destination.path()))
            return Result::Aborted;
        Result worst = Result::Done;
        for (const FCPathName& child : listFolder(source)) {
            if (child.hasFileName())
                worst = std::max(worst, entry(destination, child));
            else if (!isSameEntry(child, root_))  // a copy into a folder's own sub-folder would never end
                worst = std::max(worst, entry(FCPathName(destination.path() + child.lastComponent()), child));
            if (worst == Result::Aborted)
                break;
        }
        return worst;
    }

    Result file(const FCPathName& destination, const FCPathName& source) {
        if (!waitUntilReadable(source))
            return Result::Aborted;
        if (destination.hasFileName())
            return destination.exists() ? overwrite(destination, source) : createFile(destination, source);
        if (!prepareFolder(destination.path()))
            return Result::Aborted;
        return entry(FCPathName(destination.path() + source.getFileName()), source);
    }

    Result overwrite(const FCPathName& destination, const FCPathName& source) {
        if (isFolder(destination))
            return Result::Failed;
        if (isSameEntry(destination, source))
            return Result::Done;
        if (flags_ & kAskOverwrite) {
            const int answer = queryOverwrite(flags_, destination, source);
            if (answer != IDOK)
                return answer == OverwriteService::kLeaveThisFile ? Result::Done : Result::Aborted;
        }
        if (flags_ & kNeverOverwrite)
            return Result::Done;
        const bool replace = flags_ & kOverwriteOlder ? isOlder(destination, source) : (flags_ & kOverwrite) != 0;
        return replace ? replaceFile(destination, source) : Result::Done;
    }

    const FCPathName& root_;
    DWORD& flags_;
    const ProgressCallback& progress_;
};

bool copyTree(TextView source, const FCString& target, DWORD flags, const FCPathName& root) {
    if (flags & kCreateTarget)
        ensureFolder(target);
    if (!isFolder(target))
        return false;
    bool complete = true;
    for (const FCPathName& child : listFolder(source)) {
        if (child.hasFileName()) {
            complete &= copy(target, child, flags & kOverwriteMask);
        } else if ((flags & kCopySubfolders) && !isSameEntry(child, root)) {
            const FCString subTarget = target + child.lastComponent();
            if ((flags & kCreateTarget) || isFolder(subTarget))
                complete &= copyTree(child, subTarget, flags, root);
        }
    }
    return complete;
}

}  // namespace

bool FCFileUty::copy(TextView destination, TextView source, DWORD flags, const ProgressCallback& progress) {
    if (progress)
        progress(Step::Begin, FCString(destination).c_str(), FCString(source).c_str());
    const bool copied = copyEntry(destination, source, flags, progress) == Result::Done;
    if (progress)
        progress(copied ? Step::Succeeded : Step::Failed, nullptr, nullptr);
    return copied;
}

Result FCFileUty::copyEntry(TextView destination, TextView source, DWORD& flags, const ProgressCallback& progress) {
    if (destination.empty() || source.empty())
        return Result::Failed;
    const FCPathName root(destination);
    return Copy(root, flags, progress).entry(root, FCPathName(source));
}

int FCFileUty::queryOverwrite(DWORD& flags, TextView destination, TextView source, HWND owner) {
    FCContainerQueryCopy query{flags, source, destination};
    const int answer = OverwriteService::current().ask(owner, query);
    if (answer == IDOK)
        flags = query.flags;
    return answer;
}

bool copyFolderTree(TextView sourceFolder, TextView targetFolder, DWORD flags) {
    const FCPathName target(folderPath(targetFolder));
    return copyTree(sourceFolder, target.path(), flags, target) && isFolder(folderPath(sourceFolder));
}

int collectNewerFiles(std::vector<FileUpdate>& list, TextView source, TextView target, bool recurse) {
    if (FCPathName(source).hasFileName()) {
        const FileAge age = compareFileTimes(target, source);
        if (age != FileAge::OnlySecondExists && age != FileAge::FirstOlder)
            return 0;
        list.push_back({source, target});
        return 1;
    }
    int count = 0;
    for (const FCPathName& child : listFolder(source)) {
        if (child.hasFileName() || recurse)
            count += collectNewerFiles(list, child, folderPath(target) + child.lastComponent(), recurse);
    }
    return count;
}
