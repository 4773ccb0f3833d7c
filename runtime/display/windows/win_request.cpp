/*
 * Hands a window request to the manager and returns the answer left in `result`.
 */
#include "runtime/display/windows/win_request.h"

#include "runtime/display/display_host.h"

FCVWin* FCWinRequest::create(const Parameters& wanted) {
    parameters = wanted;
    result = nullptr;
    if (manager)
        manager->requestWinCreate(*this);
    return result;
}
