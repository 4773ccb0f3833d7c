/*
 * Works out the object name and the body of a request by plain text operations.
 */
#include "mod006/lib/net/request_parts.h"

std::string requestObjectName(std::string_view url, std::string_view host, std::string_view path,
                              std::string_view extra) {
    if (!host.empty()) {
        if (const auto at = url.find(host); at != std::string_view::npos) {
            if (const auto slash = url.find('/', at + host.size()); slash != std::string_view::npos)
                return std::string(url.substr(slash));
        }
    }
    return std::string(path).append(extra);
}

std::string requestBody(std::string_view formText, const std::set<FCString>& parameters) {
    std::string body(formText);
    for (const FCString& entry : parameters)
        body.append("&").append(entry.view());
    return body;
}
