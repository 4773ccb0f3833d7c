/*
 * Moves the editor's settings between its configuration file and `EditorConfiguration`. Tables
 * pair keys with pointers to members, so that loops can do the reading and, for the pane
 * rectangles, the writing as well. Loading starts from the defaults in the structure and replaces
 * what the file states. Saving opens the file afresh and touches a smaller set of keys, which
 * leaves the author's own settings alone.
 */
#include "editor/app/configuration_file.h"

#include <array>

#include "editor/app/project_history.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/lyt.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kFileName[] = "derare.configuration";
constexpr char kLegacyFileName[] = "quillet_ide.ini";
constexpr char kSelectionModeKey[] = "system.emGetSelMode";
constexpr std::size_t kTabColourCount = 16;

/// The keys of x, y, width and height.
using RectKeys = std::array<const char*, 4>;

constexpr RectKeys kWindowKeys = {"system.sx", "system.sy", "system.sw", "system.sh"};

// Used for both reading and writing, so a pane added here is loaded and saved alike.
constexpr std::pair<RectKeys, FCRect EditorConfiguration::*> kPaneRects[] = {
    {{"system.hx", "system.hy", "system.hw", "system.hh"}, &EditorConfiguration::helpPaneRect},
    {{"system.cmdx", "system.cmdy", "system.cmdw", "system.cmdh"}, &EditorConfiguration::commandPaletteRect},
};

constexpr std::pair<const char*, COLORREF LineListColours::*> kColours[] = {
    {"color.bg.onCursor", &LineListColours::cursorBack},      {"color.text.onCursor", &LineListColours::cursorText},
    {"color.bg.selected", &LineListColours::selectedBack},    {"color.text.selected", &LineListColours::selectedText},
    {"textColor.cmd.message", &LineListColours::messageText},
};

constexpr std::pair<const char*, int DefaultTimes::*> kTimes[] = {
    {"default.billboard.fadeTime", &DefaultTimes::billboardFade},
    {"default.removeBillboard.fadeTime", &DefaultTimes::removeBillboardFade},
    {"default.draw.drawTime", &DefaultTimes::draw},
    {"default.clip.execTime", &DefaultTimes::clip},
    {"default.drawZoom.clearTime", &DefaultTimes::zoomClear},
    {"default.drawZoom.drawTime", &DefaultTimes::zoomDraw},
};

constexpr std::pair<const char*, FCString EditorConfiguration::*> kWebPages[] = {
    {"url.site", &EditorConfiguration::sitePage},
    {"url.ruzed", &EditorConfiguration::positionToolPage},
    {"url.dbgview", &EditorConfiguration::debugViewerPage},
    {"url.venc", &EditorConfiguration::voiceEncoderPage},
};

// Two digits: age 3 gives "system.project03".
FCString historyKey(int age) {
    return FCString::format("system.project%02d", age);
}

// The value passed in serves as the default, so it must already hold one when this is called.
void readNumber(UxLyt& file, const char* key, int& value) {
    file.readInt(value, key, value, true);
}

void readPlacement(UxLyt& file, const RectKeys& keys, FCPoint& position, FCSize& size) {
    readNumber(file, keys[0], position.x);
    readNumber(file, keys[1], position.y);
    readNumber(file, keys[2], size.cx);
    readNumber(file, keys[3], size.cy);
}

void writePlacement(UxLyt& file, const RectKeys& keys, FCPoint position, FCSize size) {
    file.setInt(keys[0], position.x);
    file.setInt(keys[1], position.y);
    file.setInt(keys[2], size.cx);
    file.setInt(keys[3], size.cy);
}

// Red is the high byte of the number, whereas a COLORREF has it lowest: 0x203040 becomes
// 0x00403020. RGB keeps the low byte of each argument, so the shifts need no masks.
COLORREF colourOf(std::string_view text) {
    const unsigned rgb = FCString(sjis::trim(text)).toUInt();
    return RGB(rgb >> 16, rgb >> 8, rgb);
}

void readColours(const UxLyt& file, LineListColours& colours) {
    for (const auto& [key, member] : kColours) {
        // A colour that the file does not name keeps its default.
        if (FCString text; file.getText(text, key))
            colours.*member = colourOf(text);
    }
    const FCString tabBacks = file.textOr("color.bg.tab");
    for (const std::string_view colour : sjis::split(tabBacks, ","))
        colours.tabBacks.push_back(colourOf(colour));
    // A list that is given is brought to exactly 16 entries: three colours are followed by 13
    // black ones, and a seventeenth is dropped. An empty list stays empty.
    if (!colours.tabBacks.empty())
        colours.tabBacks.resize(kTabColourCount);
}

void readPlacements(UxLyt& file, EditorConfiguration& configuration) {
    readPlacement(file, kWindowKeys, configuration.windowPosition, configuration.windowSize);
    for (const auto& [keys, member] : kPaneRects) {
        FCRect& rect = configuration.*member;
        // The rectangle is taken apart into position and size, because the file stores width and
        // height instead of the right and bottom edges. Its current values act as the defaults.
        FCPoint position = rect.topLeft();
        FCSize size = rect.size();
        readPlacement(file, keys, position, size);
        rect.setXYWH(position.x, position.y, size.cx, size.cy);
    }
    readNumber(file, "system.wEditView", configuration.editViewSize.cx);
    readNumber(file, "system.hEditView", configuration.editViewSize.cy);
}

}  // namespace

EditorConfiguration loadConfiguration(const FCString& programFolder) {
    const FCString path = programFolder + kFileName;
    UxLyt file(path);
    // Taken before the import and before defaults are filled in, so that both count as changes in
    // the comparison at the end.
    const FCString before = file.entries().toText();
    if (!isFile(path))
        file.importSections(programFolder + kLegacyFileName);

    EditorConfiguration configuration;
    // Goes from the oldest to the newest, so that the project of age 0 is added last and ends up
    // as the most recent.
    for (int age = kMaxProjectHistory - 1; age >= 0; --age)
        addProjectHistory(configuration.recentProjects, file.textOr(historyKey(age)));
    readPlacements(file, configuration);
    readNumber(file, kSelectionModeKey, configuration.selectionMode);
    readColours(file, configuration.colours);
    for (const auto& [key, member] : kTimes)
        readNumber(file, key, configuration.defaultTimes.*member);
    for (const auto& [key, member] : kWebPages)
        file.getText(configuration.*member, key);
    // `ImageEdit` takes 0 to mean that no key is configured.
    configuration.systemKey = file.textOr("default.systemKey").toUInt();

    // The mark follows from comparing the text, so a load that added nothing leaves the file
    // unmodified.
    file.markModified(before != file.entries().toText());
    return configuration;
}

void saveConfiguration(const FCString& programFolder, const EditorConfiguration& configuration) {
    UxLyt file(programFolder + kFileName);
    file.setInt(kSelectionModeKey, configuration.selectionMode);
    writePlacement(file, kWindowKeys, configuration.windowPosition, configuration.windowSize);
    for (const auto& [keys, member] : kPaneRects) {
        // An empty rectangle is not written, so a placement stored earlier survives.
        if (const FCRect& rect = configuration.*member; !rect.isEmpty())
            writePlacement(file, keys, rect.topLeft(), rect.size());
    }
    for (int age = 0; age < kMaxProjectHistory; ++age) {
        // Ages beyond the end of the history lose their keys. If the list shrinks from five
        // projects to three, 03 and 04 are removed and do not come back at the next load.
        if (const FCString path = historyEntry(configuration.recentProjects, age); path.empty())
            file.removeKey(historyKey(age));
        else
            file.setText(historyKey(age), path);
    }
}
