#include "lib/core/system/diagnostic.h"

#include "lib/core/system/services.h"

int Diagnostic::show(HWND owner) const {
    return messageBox(owner, message_, where_, kFailureBoxStyle);
}

void Diagnostic::setWhere(const char* where) {
    if (where)
        where_ = where;
}

void Diagnostic::setMessage(const char* message) {
    if (message)
        message_ = message;
}

NotEnoughMemoryException::NotEnoughMemoryException(TextView where) : Diagnostic(where, "メモリが足りません！") {}

OutOfBoundException::OutOfBoundException(TextView where) : Diagnostic(where, "添え字が適正な範囲を超えています") {}

void showLastErrorBox(TextView what) {
    const DWORD code = GetLastError();
    const FCString text = what + FCString::format("でエラーが発生しました\nエラーコードは、%luです", code);
    messageBox(nullptr, text, "FCString class", kFailureBoxStyle);
}
