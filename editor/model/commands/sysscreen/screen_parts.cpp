/*
 * Takes the last piece of a path split at backslashes; no pieces give an empty view.
 */
#include "editor/model/commands/sysscreen/screen_parts.h"

#include "lib/core/text/shift_jis.h"

std::string_view lastPathPart(TextView path) {
    const auto parts = sjis::split(path, "\\");
    return parts.empty() ? std::string_view() : parts.back();
}
