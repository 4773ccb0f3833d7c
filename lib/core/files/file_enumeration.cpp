#include "lib/core/files/file_enumeration.h"

#include <cstring>

void FCFileEnumeration::setPattern(TextView pattern) {
    close();
    pattern_.create(pattern);
}

bool FCFileEnumeration::advance() {
    if (search_)
        return FindNextFileA(search_.get(), &found_);
    search_.reset(FindFirstFileA(pattern_.c_str(), &found_));
    return static_cast<bool>(search_);
}

bool FCFileEnumeration::findNext() {
    while (advance()) {
        if (found_.cFileName[0] == '.')
            continue;
        if (foundFolder() && std::strlen(found_.cFileName) + 1 < sizeof found_.cFileName)
            std::strcat(found_.cFileName, "\\");
        return true;
    }
    return false;
}

bool FCFileEnumeration::findNextDirectory() {
    while (findNext()) {
        if (foundFolder())
            return true;
    }
    return false;
}

FCString FCFileEnumeration::foundPath() const {
    return pattern_.getFolder() + foundName();
}

std::vector<FCPathName> listFolder(TextView folder, TextView wildcard) {
    std::vector<FCPathName> paths;
    for (FCFileEnumeration entries(folderPath(folder) + wildcard); entries.findNext();)
        paths.emplace_back(entries.foundPath());
    return paths;
}
