#include "lib/core/text/tokens.h"

#include "lib/core/text/shift_jis.h"

Fields tokensOf(TextView text, TextView separators) {
    std::string packed;
    for (const std::string_view part : sjis::split(text, separators)) {
        const std::string_view token = sjis::trimLeft(part);
        if (!token.empty())
            packed.append(packed.empty() ? "" : "\n").append(token);
    }
    return Fields(packed, "\n");
}
