#include "lib/core/files/file_errors.h"

#include <span>

#include "lib/core/files/file.h"
#include "lib/core/system/services.h"

namespace {

/// The text follows the file's name directly.
struct Cause {
    DWORD error;
    const char* text;
};

constexpr DWORD kNetworkAccessRefused = 2118;
constexpr const char* kNoNetworkDrive = "ネットワークドライブにアクセスできません";
constexpr Cause kDriveNotReady = {ERROR_NOT_READY, "\nドライブの準備ができていません"};
constexpr Cause kMediaNotReady = {ERROR_GEN_FAILURE, "\nメディアはフォーマットされていないか、準備ができていません"};

constexpr Cause kOpenCauses[] = {
    {ERROR_FILE_NOT_FOUND, "が\n見付かりません"},
    {ERROR_PATH_NOT_FOUND, "で\n指定されたパスが見付かりません"},
    {ERROR_ACCESS_DENIED, "\nアクセスが拒否されました"},
    kDriveNotReady,
    kMediaNotReady,
    {ERROR_SHARING_VIOLATION, "は\n他のアプリケーションによって開かれています"},
    {ERROR_BAD_NETPATH, kNoNetworkDrive},
    {ERROR_BAD_NET_NAME, kNoNetworkDrive},
    {kNetworkAccessRefused, "\nネットワークドライブにアクセス権がありません"},
};

constexpr Cause kTransferCauses[] = {
    kDriveNotReady,
    kMediaNotReady,
    {ERROR_SHARING_VIOLATION, "は\n他のアプリケーションから利用されています"},
    {ERROR_LOCK_VIOLATION, "は\n他のプロセスがファイルをロックしています"},
};

FCString describe(DWORD error, std::span<const Cause> causes, const FCString& otherwise) {
    for (const Cause& cause : causes) {
        if (cause.error == error)
            return cause.text;
    }
    return otherwise;
}

/// The box belongs to the window that was in use, so that it comes in front of it rather than behind.
bool wantsRetry(const FCString& text, const char* title) {
    return messageBox(GetActiveWindow(), text, title, MB_RETRYCANCEL | kFailureBoxStyle) == IDRETRY;
}

}  // namespace

void offerOpenRetry(const FCString& path, DWORD error) {
    const FCString cause = describe(error, kOpenCauses, FCString("\n未知のエラーです code:").appendNumber(error));
    if (!wantsRetry(path + cause, "FCFile - open"))
        throw CannotOpenException("cannot open", path);
}

void offerReadRetry(const FCString& name, DWORD error, HANDLE file) {
    FCString unknown = "読み込みできません\nError code : ";
    unknown.appendNumber(error).append("\nFile handle : ").appendInt(HandleToLong(file));
    const FCString cause =
        error == ERROR_ACCESS_DENIED ? "への\nアクセスは拒否されました。" : describe(error, kTransferCauses, unknown);
    if (!wantsRetry(name + cause, "FCFile - read"))
        throw CannotReadException("cannot read", name);
}

void offerWriteRetry(const FCString& name, DWORD error) {
    const FCString unknown = FCString("書き込みできません\nError code : ").appendNumber(error);
    const FCString cause =
        error == ERROR_ACCESS_DENIED ? "は\n読み込み専用で開かれています" : describe(error, kTransferCauses, unknown);
    if (!wantsRetry(name + cause, "FCFile - write"))
        throw CannotWriteException("cannot write", name);
}
