// The parts of a request that are worked out from the address and the form, apart from the Internet functions.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "lib/core/text/string.h"

/// What the request asks the server for: the address from the "/" after the host, as written, when it has one there;
/// otherwise the path followed by the extra information (query and fragment).
std::string requestObjectName(std::string_view url, std::string_view host, std::string_view path,
                              std::string_view extra);

/// The form text, then each further entry after a "&", all sent as they are.
std::string requestBody(std::string_view formText, const std::set<FCString>& parameters);
