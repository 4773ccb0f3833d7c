#include "lib/core/files/file_utility.h"

int OverwriteService::ask(HWND owner, FCContainerQueryCopy& query) {
    const int answer = messageBox(owner, query.destination, "上書きの確認", MB_OKCANCEL | kFailureBoxStyle);
    query.flags = FCFileUty::kOverwrite | FCFileUty::kAskOverwrite;
    return answer;
}
