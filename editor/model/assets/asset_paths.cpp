#include "editor/model/assets/asset_paths.h"

FCString resolveGamePath(const ProjectPaths& paths, TextView path) {
    // A colon is never the second byte of a Shift-JIS character.
    const bool isAbsolute = path.starts_with('\\') || path.find(':') != TextView::npos;
    return isAbsolute || path.empty() ? FCString(path) : paths.toGamePath(path);
}
