#include "lib/core/files/path_name.h"

#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "lib/core/system/com.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/box_hold.h"
#include "lib/core/ui/dialog_base.h"

namespace {

using ItemList = UniqueHandle<LPITEMIDLIST, CoTaskMemFree>;

// Room for MAX_PATH double-byte characters.
constexpr int kPathBufferSize = 2 * MAX_PATH + 2;
constexpr std::string_view kCdromPrefix = "%:";
constexpr std::string_view kUncPrefix = "\\\\";
constexpr std::size_t kDriveRootLength = 3;

bool isShellFolder(int location) {
    constexpr struct {
        int first, last;
    } kKnown[] = {{0, 9}, {11, 14}, {16, 16}, {19, 40}, {43, 43}, {45, 49}, {53, 56}, {59, 59}, {61, 61}};
    return std::ranges::any_of(kKnown, [&](auto range) { return range.first <= location && location <= range.last; });
}

ItemList shellItem(HWND owner, int folder) {
    ItemList item;
    SHGetSpecialFolderLocation(owner, folder, item.put());
    return item;
}

FCString pathOfItem(const ItemList& item) {
    char buffer[kPathBufferSize] = {};
    return item && SHGetPathFromIDListA(item.get(), buffer) ? buffer : "";
}

FCString locate(int location) {
    if (isShellFolder(location))
        return pathOfItem(shellItem(nullptr, location));
    char buffer[kPathBufferSize] = {};
    switch (location) {
        case FCPathName::ProgramFile:
        case FCPathName::ProgramFolder: GetModuleFileNameA(nullptr, buffer, sizeof buffer - 1); break;
        case FCPathName::WindowsFolder: GetWindowsDirectoryA(buffer, sizeof buffer); break;
        case FCPathName::SystemFolder: GetSystemDirectoryA(buffer, sizeof buffer); break;
        case FCPathName::TemporaryFolder: GetTempPathA(sizeof buffer, buffer); break;
    }
    return buffer;
}

bool meansCurrentFolder(int location) {
    constexpr int kLastLocation = 0x7780;
    return location == FCPathName::CurrentFolder ||
           (location > FCPathName::TemporaryFolder && location <= kLastLocation);
}

int CALLBACK browseFolderCallback(HWND dialog, UINT message, LPARAM, LPARAM initialFolder) {
    if (message == BFFM_INITIALIZED)
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, initialFolder);
    return 0;
}

std::size_t lastSeparator(std::string_view path, unsigned flags) {
    const bool slashFirst = (flags & FCPathName::kSlashSeparator) != 0;
    const std::size_t found = sjis::findLastChar(path, slashFirst ? '/' : '\\');
    if (found != sjis::npos || !(flags & FCPathName::kEitherSeparator))
        return found;
    return sjis::findLastChar(path, slashFirst ? '\\' : '/');
}

std::size_t nameStart(std::string_view path, unsigned flags = 0) {
    const std::size_t separator = lastSeparator(path, flags);
    return separator == sjis::npos ? 0 : separator + 1;
}

/// The file name's last dot, or the end of the path.
std::size_t extensionStart(std::string_view path, unsigned flags = 0) {
    return std::min(sjis::findLastChar(path, '.', nameStart(path, flags)), path.size());
}

void storePart(FCString part, unsigned flags, FCString& out) {
    const unsigned caseFlags = flags & (FCPathName::kLowerCase | FCPathName::kUpperCase);
    if (caseFlags == FCPathName::kLowerCase)
        part.mapString(LCMAP_LOWERCASE);
    else if (caseFlags == FCPathName::kUpperCase)
        part.mapString(LCMAP_UPPERCASE);
    if (flags & FCPathName::kAppend)
        out += part;
    else
        out = part;
}

/// The path up to each of its backslashes in turn, and the whole. Server and share together are a UNC path's root.
std::vector<std::string_view> leadingParts(std::string_view path) {
    std::size_t end = 0;
    if (path.starts_with(kUncPrefix)) {
        const std::size_t afterServer = sjis::findChar(path, '\\', kUncPrefix.size());
        if (afterServer == sjis::npos)
            return {};
        end = afterServer + 1;
    }
    std::vector<std::string_view> parts;
    while (end < path.size()) {
        const std::size_t separator = sjis::findChar(path, '\\', end);
        end = separator == sjis::npos ? path.size() : separator + 1;
        parts.push_back(path.substr(0, end));
    }
    return parts;
}

}  // namespace

void FCPathName::create() {
    char buffer[kPathBufferSize] = {};
    if (GetCurrentDirectoryA(sizeof buffer, buffer) == 0) {
        showLastErrorBox("FCPathName - create()");
        return;
    }
    path_ = buffer;
    addBackslash();
}

void FCPathName::create(TextView name) {
    // A copy, because the name may lie in this path.
    const FCString text = name;
    if (text.startsWith(kCdromPrefix)) {
        path_ = findCdromDrive() + text.view().substr(kCdromPrefix.size());
    } else if (text.startsWith(kUncPrefix) || text[1] == ':') {
        path_ = text;
    } else {
        create();
        path_ += text;
    }
}

void FCPathName::createSpecial(int location, bool withBackslash) {
    if (meansCurrentFolder(location)) {
        create();
        return;
    }
    path_ = locate(location);
    if (location == ProgramFolder)
        getFolder(path_, withBackslash);
    else if (location != ProgramFile && withBackslash && !path_.empty())
        addBackslash();
}

bool FCPathName::browseFolder(HWND owner, int rootFolder, const char* title, UINT flags, TextView initial) {
    const ComScope com;
    const ItemList root = shellItem(owner, rootFolder);
    if (!root)
        return false;
    const FCString initialFolder = initial;
    char displayName[kPathBufferSize] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pidlRoot = root.get();
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = flags;
    info.lpfn = browseFolderCallback;
    info.lParam = reinterpret_cast<LPARAM>(initialFolder.c_str());

    FCString chosen;
    BoxService::current().showDialog({owner, initialFolder.c_str(), title, MB_OKCANCEL}, [&] {
        const BoxHold hold(owner);
        const HeldWindows held(true, owner);
        chosen = pathOfItem(ItemList(SHBrowseForFolderA(&info)));
        return chosen.empty() ? IDCANCEL : IDOK;
    });
    if (chosen.empty())
        return false;
    path_ = folderPath(chosen);
    return true;
}

bool FCPathName::exists() const {
    return fileExists(path_);
}

bool FCPathName::hasFileName() const {
    return !path_.endsWith("\\");
}

bool FCPathName::isUncPath() const {
    return path_.startsWith(kUncPrefix);
}

bool FCPathName::isExtension(TextView extension) const {
    const std::size_t dot = extensionStart(path_);
    return dot < path_.size() && sjis::equalsIgnoringCase(path_.view().substr(dot + 1), extension);
}

void FCPathName::addBackslash() {
    if (hasFileName())
        path_ += "\\";
}

void FCPathName::setExtension(TextView extension) {
    if (hasFileName())
        path_ = FCString(path_.view().substr(0, extensionStart(path_))) + extension;
}

const char* FCPathName::getFileName() const {
    return c_str() + nameStart(path_);
}

const char* FCPathName::lastComponent() const {
    if (hasFileName())
        return getFileName();
    const std::size_t start = nameStart(path_.view().substr(0, path_.size() - 1));
    return c_str() + (start < kDriveRootLength ? path_.size() : start);
}

bool FCPathName::getFolder(FCString& out, unsigned flags) const {
    const std::size_t separator = lastSeparator(path_, flags);
    if (separator == sjis::npos)
        return false;
    const std::size_t length = separator + (flags & kKeepSeparator ? 1 : 0);
    if (length <= 1)
        return false;
    storePart(path_.view().substr(0, length), flags, out);
    return true;
}

bool FCPathName::getBaseName(FCString& out, unsigned flags) const {
    const std::size_t start = nameStart(path_, flags);
    const std::size_t end = extensionStart(path_, flags);
    if (start == end)
        return false;
    storePart(path_.view().substr(start, end - start), flags, out);
    return true;
}

FCString FCPathName::getFolder() const {
    FCString folder;
    getFolder(folder, kKeepSeparator);
    return folder;
}

FCString FCPathName::getBaseName() const {
    FCString name;
    getBaseName(name, 0);
    return name;
}

bool FCPathName::findExistingPart(FCString& out) const {
    std::string_view existing;
    for (const std::string_view part : leadingParts(path_)) {
        if (!fileExists(part))
            break;
        existing = part;
    }
    if (existing.empty())
        return false;
    out = existing;
    return true;
}

FCString FCPathName::findCdromDrive() {
    static std::atomic<char> found = 0;
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'A'; letter <= 'Z' && !found; ++letter) {
        const char root[] = {letter, ':', '\\', '\0'};
        if ((drives >> (letter - 'A') & 1) && GetDriveTypeA(root) == DRIVE_CDROM)
            found = letter;
    }
    return found ? FCString::format("%c:", found.load()) : FCString();
}

FCString folderPath(TextView folder) {
    FCPathName resolved(folder);
    resolved.addBackslash();
    return resolved.path();
}

FCString extensionOf(TextView path) {
    // A dot is never the second byte of a Shift-JIS character.
    const std::string_view name = FCPathName(path).getFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? FCString() : FCString(name.substr(dot));
}

DWORD fileAttributes(TextView path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(FCPathName(path).c_str());
}

bool fileExists(TextView path, DWORD* attributes) {
    const DWORD found = fileAttributes(path);
    if (found == INVALID_FILE_ATTRIBUTES)
        return false;
    if (attributes)
        *attributes = found;
    return true;
}

bool testFileAttributes(TextView path, DWORD mask) {
    DWORD attributes = 0;
    return fileExists(path, &attributes) && (attributes & mask) != 0;
}

bool isFile(TextView path) {
    DWORD attributes = 0;
    return fileExists(path, &attributes) && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFolder(TextView path) {
    return testFileAttributes(path, FILE_ATTRIBUTE_DIRECTORY);
}

bool createDirectories(TextView path) {
    const FCString folder = folderPath(path);
    bool created = false;
    for (const FCString part : leadingParts(folder)) {
        if (fileExists(part))
            continue;
        if (!CreateDirectoryA(part.c_str(), nullptr))
            return false;
        created = true;
    }
    return created;
}

bool ensureFolder(TextView path) {
    return isFolder(folderPath(path)) || createDirectories(path);
}
