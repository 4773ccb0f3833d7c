// The parts of diagnostic.h that need no window, so that code without windows can throw too.
#include "lib/core/system/diagnostic.h"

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
