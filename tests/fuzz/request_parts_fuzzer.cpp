// The object name and body of a request, worked out from an address and its split parts as the system gave them. The
// name is always the address from some point on, or the path and the extra information.
#include <cstdlib>
#include <set>
#include <string>

#include "mod006/lib/net/request_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Four texts, parted by zero bytes: the address, the host, the path and the extra information.
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view parts[4];
    for (std::string_view& part : parts) {
        const auto end = rest.find('\0');
        part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const auto& [url, host, path, extra] = parts;
    const std::string name = requestObjectName(url, host, path, extra);
    const bool fromAddress = !name.empty() && name.front() == '/' && url.ends_with(name);
    if (!fromAddress && name != std::string(path).append(extra))
        std::abort();

    const std::set<FCString> entries{FCString(host), FCString(extra)};
    if (!requestBody(url, entries).starts_with(url))
        std::abort();
    return 0;
}
