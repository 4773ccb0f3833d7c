#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"

namespace FCFileUty {
namespace {

int ask(TextView text, UINT buttons) {
    return messageBox(nullptr, text, "FCFileUty - remove", buttons | kFailureBoxStyle);
}

RemoveAnswer giveUp(TextView text) {
    ask(text, MB_OK);
    return RemoveAnswer::Abort;
}

RemoveAnswer askWhetherToAbort(TextView text) {
    return ask(text, MB_YESNO) == IDYES ? RemoveAnswer::Abort : RemoveAnswer::Skip;
}

Result removeOne(const FCPathName& path, bool& force, const ErrorQuery& errorQuery) {
    const bool isFolder = !path.hasFileName();
    for (;;) {
        if (force)
            clearAttributes(path, FILE_ATTRIBUTE_READONLY);
        if (isFolder ? RemoveDirectoryA(path.c_str()) : DeleteFileA(path.c_str()))
            return Result::Done;
        const RemoveFailure failure{path.c_str(), GetLastError(), isFolder, force};
        switch (errorQuery ? errorQuery(failure) : removeQuery(failure)) {
            case RemoveAnswer::Force: force = true; break;
            case RemoveAnswer::Retry: break;
            case RemoveAnswer::Skip: return Result::Failed;
            case RemoveAnswer::Abort: return Result::Aborted;
        }
    }
}

}  // namespace

bool remove(TextView path, bool force, const ProgressCallback& progress, const ErrorQuery& errorQuery) {
    if (progress)
        progress(Step::Begin, FCString(path).c_str(), nullptr);
    const bool removed = removeEntry(path, force, errorQuery) == Result::Done;
    if (progress)
        progress(removed ? Step::Succeeded : Step::Failed, nullptr, nullptr);
    return removed;
}

Result removeEntry(TextView path, bool& force, const ErrorQuery& errorQuery) {
    // An empty name would resolve to the current folder.
    if (path.empty())
        return Result::Failed;
    const FCPathName resolved(path);
    // Of a link to a folder only the link goes, not what it leads to.
    if (!resolved.hasFileName() && !testFileAttributes(resolved, FILE_ATTRIBUTE_REPARSE_POINT)) {
        for (const FCPathName& entry : listFolder(resolved)) {
            if (removeEntry(entry, force, errorQuery) == Result::Aborted)
                return Result::Aborted;
        }
    }
    return removeOne(resolved, force, errorQuery);
}

RemoveAnswer removeQuery(const RemoveFailure& failure) {
    const FCString path = failure.path;
    const FCString code = FCString("error code: ").appendNumber(failure.error);
    switch (failure.error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return giveUp(path + " が\n見つかりません。削除を中断します。" + code);
        case ERROR_ACCESS_DENIED:
            if (failure.forced || !hasAttributes(path, FILE_ATTRIBUTE_READONLY))
                return giveUp(path + " への\nアクセスが拒否されました。削除を中止します。");
            if (ask(path + " は\n読み込み専用です。強制削除を試みますか？", MB_YESNO) == IDYES)
                return RemoveAnswer::Force;
            return askWhetherToAbort("削除処理を中断しますか？");
        case ERROR_SHARING_VIOLATION:
            if (ask(path + " は\n他のアプリケーションで利用されているため削除できません。", MB_RETRYCANCEL) == IDRETRY)
                return RemoveAnswer::Retry;
            return RemoveAnswer::Skip;
        case ERROR_DIR_NOT_EMPTY: return askWhetherToAbort(path + " は\n空ではありません。処理を中断しますか？");
        default: return giveUp(path + " の\n削除に失敗しました。削除を中断します。\n" + code);
    }
}

}  // namespace FCFileUty
