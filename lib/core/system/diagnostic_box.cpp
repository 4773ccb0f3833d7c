// How a failure of diagnostic.h reaches the user.
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/services.h"

int Diagnostic::show(HWND owner) const {
    return messageBox(owner, message_, where_, kFailureBoxStyle);
}

void showLastErrorBox(TextView what) {
    const DWORD code = GetLastError();
    const FCString text = what + FCString::format("でエラーが発生しました\nエラーコードは、%luです", code);
    messageBox(nullptr, text, "FCString class", kFailureBoxStyle);
}
