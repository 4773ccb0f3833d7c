#include "tools/glyphdress/replace_icon.h"

#include "lib/core/files/file.h"
#include "lib/core/system/handle.h"
#include "tools/glyphdress/icon_file.h"

namespace {

void discardUpdate(HANDLE update) {
    EndUpdateResourceA(update, TRUE);
}
using ResourceUpdate = UniqueHandle<HANDLE, discardUpdate>;

/// `name` describes the resource to the debugger when it cannot be written.
bool writeResource(const ResourceUpdate& update, const char* type, int id, ByteView data, const FCString& name) {
    if (UpdateResourceA(update.get(), type, MAKEINTRESOURCEA(id), LANG_NEUTRAL, const_cast<std::uint8_t*>(data.data()),
                        data.size()))
        return true;
    OutputDebugStringA(
        FCString::format("glyphdress: %sの更新に失敗 ErrorCode: %lu\n", name.c_str(), GetLastError()).c_str());
    return false;
}

std::optional<IconFileData> readIconFile(const FCString& path) {
    const std::optional<Bytes> file = tryReadWholeFile(path);
    return file ? IconFileData::parse(*file) : std::nullopt;
}

}  // namespace

bool replaceExeIcon(const FCString& exePath, const FCString& iconPath, int groupId, int baseId) {
    const std::optional<IconFileData> icon = readIconFile(iconPath);
    if (!icon)
        return false;
    ResourceUpdate update(BeginUpdateResourceA(exePath.c_str(), FALSE));
    if (!update)
        return false;

    bool written = writeResource(update, RT_GROUP_ICON, groupId, icon->buildGroupIconDir(baseId),
                                 FCString::format("GROUP_ICON(groupId:%d, baseID:%d)", groupId, baseId));
    for (std::size_t i = 0; i < icon->count(); ++i) {
        const int id = baseId + static_cast<int>(i);
        written &= writeResource(update, RT_ICON, id, icon->image(i), FCString::format("ICON(%d)", id));
    }
    return written && EndUpdateResourceA(update.release(), FALSE);
}
