/*
 * Builds the description of a system screen from its definition and later hands the pictures it
 * names to a collector. SystemScreenProp::read drives the work: layers first, then pages, blocks
 * with their areas, extra parameters and finally the preset, which needs the number of pages.
 * Missing or unusable entries mostly leave default values in place, so lists keep the numbering of
 * the file.
 */
#include "editor/model/analysis/system_screen.h"

#include <climits>

#include "editor/model/analysis/resource_collector.h"
#include "lib/media/image/image_info.h"

namespace {

PageProp readPage(const UxLyt& lyt, int index) {
    PageProp page;
    const auto layers = readIdList(lyt, screenKey("page", index, "layers"));
    // Without layers the page stays at its defaults, and its other keys are not looked at.
    if (!layers)
        return page;
    page.layers = *layers;
    page.isLocated = lyt.intOr(screenKey("page", index, "locate"), 0) != 0;
    const Fields ranges = positionsOf(lyt.textOr(screenKey("page", index, "inputLayers")));
    // An empty position keeps the default range: "1-3,,7-9" sets entries 0 and 2 and leaves entry
    // 1.
    for (int i = 0; i < std::ssize(page.inputLayers); ++i) {
        if (!ranges.view(i).empty())
            page.inputLayers[i] = readRange(ranges.view(i));
    }
    return page;
}

BlockArea readBlockArea(const FCString& text, const ProjectPaths& paths) {
    enum { Kind, Source, BaseX, BaseY, Value, OffsetX, OffsetY, Width, Height, Picture = Width };
    enum StoredKind : unsigned { Rectangle, OnePicture, Strip };
    constexpr int kStripStates = 3;

    BlockArea area;
    const unsigned kind = text.toUInt();
    if (text.empty() || kind > Strip)
        return area;
    // The line is cut into nine positions for a rectangle and eight for a picture. The picture
    // name is then the last one and keeps any commas in it.
    const Fields line = positionsOf(text, (kind == Rectangle ? Height : Picture) + 1);
    FCSize size{line.toInt(Width), line.toInt(Height)};
    if (kind != Rectangle) {
        area.picture = line[Picture];
        UxImageInfo info;
        info.read(paths.toGamePath(area.picture).c_str());
        // A strip holds its three states side by side, so a picture of 300 by 40 gives an area of
        // 100 by 40.
        size = {kind == Strip ? info.width / kStripStates : info.width, info.height};
    }
    // The stored kinds 0 to 2 become 1 to 3, so the order of BlockArea::Kind must match
    // StoredKind.
    area.kind = static_cast<BlockArea::Kind>(kind + 1);
    area.source = line.toInt(Source);
    area.base = {line.toInt(BaseX), line.toInt(BaseY)};
    area.value = line.toUInt(Value);
    // The offset counts from the base: base 100, 50 with offset 10, 5 puts the corner at 110, 55.
    area.area.setXYWH(area.base.x + line.toInt(OffsetX), area.base.y + line.toInt(OffsetY), size.cx, size.cy);
    return area;
}

// The pages must be read before this, because a save or load screen is read with their count. An
// unknown name leaves the preset alone, but the type is still stored.
void readPreset(SystemScreenProp& screen, const UxLyt& lyt) {
    using enum SystemScreenProp::Preset;
    static constexpr std::pair<const char*, SystemScreenProp::Preset> kNames[] = {
        {"save", Save}, {"load", Load}, {"config", Config}, {"sysmenu", SystemMenu}, {"backlog", Backlog}};
    FCString stored;
    if (!lyt.getText(stored, "preset"))
        return;
    for (const auto& [name, preset] : kNames) {
        if (stored == name)
            screen.preset = preset;
    }
    screen.presetType = lyt.intOr("type", 0);
    if (screen.preset == Save || screen.preset == Load)
        screen.save = SaveScreenProp::read(lyt, static_cast<int>(screen.pages.size()));
    else if (screen.preset == Backlog)
        screen.backlog = BacklogProp::read(lyt, screen.presetType);
}

}  // namespace

BlockAreaTable BlockAreaTable::read(const UxLyt& lyt, const ProjectPaths& paths) {
    constexpr const char* kItemNames[ItemCount] = {"urlSource", "url",  "follow", "reply",
                                                   "voice",     "load", "shop",   "buy"};
    BlockAreaTable table;
    for (int item = 0; item < ItemCount; ++item)
        lyt.getInt(table.itemIds[item], screenKey("block.siid", kItemNames[item]));
    // An unusable area is added as a default one, so that "block.area.3" stays at index 3.
    for (int i = 0, count = readCount(lyt, "block.area", 0); i < count; ++i)
        table.areas.push_back(readBlockArea(lyt.textOr(screenKey("block.area", i)), paths));
    return table;
}

SystemScreenProp SystemScreenProp::read(const UxLyt& lyt, const ProjectPaths& paths) {
    SystemScreenProp screen;
    for (const int layer : readIdsWithin(lyt, "layers", {0, INT_MAX}))
        screen.layers.push_back(QuilletLayerProp::read(layer, lyt));
    for (int page = 0, count = readCount(lyt, "pages", 1); page < count; ++page)
        screen.pages.push_back(readPage(lyt, page));
    if (!screen.pages.empty())
        screen.pageDirection = lyt.intOr("page.dir", 0);
    screen.clearsMessageWindow = lyt.intOr("meswin.clear", 0) != 0;

    // The entry is added before its key is read, so a block without a key still holds its place.
    for (int block = 0, count = readCount(lyt, "block", 0); block < count; ++block)
        readNumbers(screen.blockRanges.emplace_back(), lyt, screenKey("block", block));
    if (!screen.blockRanges.empty()) {
        lyt.getInt(screen.blockLayer, "block.layer");
        screen.blockAreas = BlockAreaTable::read(lyt, paths);
    }
    for (int i = 0; i < kExtraParameterCount; ++i) {
        lyt.getInt(screen.extraNumbers[i], "exparamInt.", i);
        lyt.getText(screen.extraTexts[i], "exparamStr.", i);
    }
    readPreset(screen, lyt);
    return screen;
}

void SystemScreenProp::collectResources(ResourceCollector& collector) const {
    for (const QuilletLayerProp& layer : layers)
        layer.collectResources(collector);
    // Rectangles have no picture, which is why the name may be empty here.
    for (const BlockArea& area : blockAreas.areas)
        collector.addPictureIfNamed(area.picture);
    if (backlog)
        backlog->collectResources(collector);
}
