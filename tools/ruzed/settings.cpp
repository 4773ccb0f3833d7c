#include "tools/ruzed/settings.h"

#include <algorithm>

#include "lib/core/system/registry.h"
#include "lib/core/text/fields.h"

namespace {

constexpr char kRegistryKey[] = "Software\\Tessaly\\ruzed";
constexpr char kFolderValue[] = "currentDir";

void forEachNumber(auto& settings, const auto& visit) {
    visit("outputMode", settings.outputMode);
    visit("flgKakko", settings.bracketed);
    visit("flgInfo", settings.showsInfo);
    visit("dragArea", settings.dragArea);
    visit("stepX", settings.stepX);
    visit("stepY", settings.stepY);
}

FCString coordinateText(int mode, const FCRect& area) {
    switch (mode) {
        case RuzedSettings::Position: return joinFields(", ", area.left, area.top);
        case RuzedSettings::PositionAndSize: return joinFields(", ", area.left, area.top, area.width(), area.height());
        case RuzedSettings::ClientSideMap:
            return R"(<AREA SHAPE="RECT" COORDS=")" +
                   joinFields(", ", area.left, area.top, area.right - 1, area.bottom - 1) + R"(" HREF="" TARGET="">)";
        default: return {};
    }
}

}  // namespace

void RuzedSettings::loadRegistrySettings() {
    FCRegistry key;
    key.create(HKEY_CURRENT_USER, kRegistryKey);
    forEachNumber(*this, [&key](const char* name, auto& value) { value = key.getInt(name, value); });
    currentDir = key.getString(kFolderValue);
    raiseToLimits();
}

void RuzedSettings::saveRegistrySettings() const {
    FCRegistry key;
    key.create(HKEY_CURRENT_USER, kRegistryKey);
    forEachNumber(*this, [&key](const char* name, int value) { key.setInt(name, value); });
    key.setString(kFolderValue, currentDir);
}

void RuzedSettings::raiseToLimits() {
    dragArea = std::max(dragArea, kLeastDragArea);
    stepX = std::max(stepX, 1);
    stepY = std::max(stepY, 1);
}

FCString RuzedSettings::outputText(const FCRect& area) const {
    const FCString text = coordinateText(outputMode, area);
    return bracketed ? "( " + text + " )" : text;
}
