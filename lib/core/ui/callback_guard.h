// Keeps exceptions from unwinding into the system, which calls window and dialog procedures.
#pragma once

#include <windows.h>

/// Shows the exception that is being handled. Call it in a catch block only.
void showCurrentException(HWND owner) noexcept;

/// Runs the body of a system callback; what it throws is shown, and the result is then `afterFailure`.
template <class Body>
LRESULT guardCallback(HWND owner, LRESULT afterFailure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        showCurrentException(owner);
        return afterFailure;
    }
}
