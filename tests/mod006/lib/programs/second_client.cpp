// A plug-in for tests with a copy of the plug-in library of its own, as a second plug-in of a game has: it finds the
// Internet functions' sockets watched by the first copy already.
#include "mod006/lib/net/http.h"

extern "C" __declspec(dllexport) bool fetchPage(const char* address) {
    UxHTTP http;
    return http.setUrl(address) && http.requestText(UxHTTP::Get);
}
