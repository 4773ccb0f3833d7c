/*
 * Reads what the save, load and backlog screens keep outside their layers, and fills in standard
 * values where a key is missing. SaveScreenProp::read and BacklogProp::read are the two entry
 * points. The first adds SaveInfo and SaveThumbnails only if their "create" keys exist, and the
 * second fills either select items or blocks, depending on the type. Settings that exist per slot
 * go through forEachTarget, which takes the slot numbers from a list key and then looks up one key
 * per slot. Several layers fall back to another layer read earlier, so the order of those reads
 * matters.
 */
#include "editor/model/analysis/screen_presets.h"

#include <climits>

#include "editor/model/analysis/resource_collector.h"
#include "lib/core/text/tokens.h"

namespace {

// Slot numbers outside 0 to 255 are not read.
constexpr FCRange<int> kSlots{0, UCHAR_MAX};

/// Calls `take(slot, positions)` for the slots of the list "prefix.target" that have a key "prefix.slot" and suffix.
void forEachTarget(const UxLyt& lyt, const char* prefix, const char* suffix, const auto& take) {
    // With the prefix "tn", the suffix ".settings" and a list that contains 3, the key is
    // "tn.3.settings". A slot that is listed but has no such key is passed over, so it gets no
    // entry in the caller's map.
    for (const int slot : readIdsWithin(lyt, screenKey(prefix, "target"), kSlots)) {
        if (const auto positions = positionsAt(lyt, screenKey(prefix, slot) + suffix))
            take(slot, *positions);
    }
}

SaveInfo::Piece readPiece(const UxLyt& lyt, const char* name) {
    // Positions 0 to 3 of the same line are the rectangle; the three further values follow it.
    constexpr int kFirstValue = 4;
    const Fields clip = positionsOf(lyt.textOr(screenKey("info.clip", name)));
    SaveInfo::Piece piece{lyt.textOr(screenKey("info.format", name)), readRectangle(clip)};
    readNumbers(piece.values, clip, kFirstValue);
    return piece;
}

// Shared by the text and the speaker's name, which differ only in the prefix of their keys and in
// the standard name.
BacklogProp::TextArea readTextArea(const UxLyt& lyt, const char* prefix, const char* standardName) {
    BacklogProp::TextArea area;
    lyt.getInt(area.layer, screenKey(prefix, "lid"));
    area.name = lyt.textOr(screenKey(prefix, "name"), standardName);
    area.clip = readRectangle(lyt, screenKey(prefix, "clip"));
    readNumbers(area.sectionPalette, lyt, screenKey(prefix, "sectionPalette"));
    area.font = readFontSpec(lyt, prefix);
    area.kinsoku = lyt.textOr(screenKey(prefix, "kinsoku"));
    return area;
}

BacklogProp::Slider readSlider(const UxLyt& lyt) {
    // Positions within the line: the area takes 2 to 5, the track 6 to 9 and the bar's values 11
    // to 13.
    enum { Layer, Item, Area, Track = 6, Bar = 10, BarValues, Knob = 14, KnobValue, ExtraValues };
    constexpr char kStandard[] =
        "850,9,784,16,16,568,0,0,0,568,res\\g\\sy\\02\\02_130.zup,2,0,-2,res\\g\\sy\\02\\02_105.zup,-2";
    // The standard line is used as a whole or not at all. Single fields missing from a given line
    // are not filled in from it.
    const Fields line = tokensOf(lyt.textOr("backlog.slider", kStandard), ",");
    BacklogProp::Slider slider{.layer = line.toInt(Layer),
                               .item = line.toInt(Item),
                               .area = readRectangle(line, Area),
                               .barPicture = line[Bar],
                               .knobPicture = line[Knob],
                               .knobValue = line.toInt(KnobValue)};
    readNumbers(slider.track, line, Track);
    readNumbers(slider.barValues, line, BarValues);
    // The standard line ends with the knob's value in position 15, so the extra values then keep
    // their -1.
    if (line.has(ExtraValues + 1))
        readNumbers(slider.extraValues, line, ExtraValues);
    return slider;
}

BacklogBlock readBlock(const UxLyt& lyt, int index, int selectLayer) {
    const auto key = [index](const char* name) { return screenKey("backlog.block", index, name); };
    // Read before the rest because the name, message and mark rectangles are all read with it as
    // an argument.
    const FCRect area = readRectangle(lyt, key("area"));
    return {.layer = lyt.intOr(key("layer"), kNoScreenLayer),
            .area = area,
            .name = readRectangle(lyt, key("name"), area),
            .message = readRectangle(lyt, key("message"), area),
            .mark = readRectangle(lyt, key("mark"), area),
            .itemLayer = lyt.intOr(key("itemLayer"), selectLayer),
            .item = lyt.intOr(key("item"), BacklogBlock().item),
            .itemName = lyt.textOr(key("itemName"))};
}

// A line gives the item, x, y and picture. Without one, all four are computed from the index:
// entry 2 becomes item 12 at (5, 63), since 15 + 2 * 24 = 63, with the picture "02_108.zup".
BacklogSelect readSelect(const UxLyt& lyt, int index) {
    enum { FirstItem = 10, Left = 5, Top = 15, RowHeight = 24, FirstPicture = 106 };
    const Fields line = tokensOf(lyt.textOr(screenKey("backlog.select", index)), ",");
    if (line.count() > 0)
        return {line.toInt(0), {line.toInt(1), line.toInt(2)}, line[3]};
    return {FirstItem + index,
            {Left, Top + RowHeight * index},
            FCString::format("res\\g\\sy\\02\\02_%d.zup", FirstPicture + index)};
}

}  // namespace

SaveInfo SaveInfo::read(const UxLyt& lyt, bool inPieces) {
    SaveInfo info;
    if (inPieces)
        info.pieces = {readPiece(lyt, "id"), readPiece(lyt, "memo"), readPiece(lyt, "date")};
    // Information in pieces has a format for each piece, so the common format is neither read nor
    // required. Otherwise both the format and a "create" other than 0 are needed.
    info.isCreated = (inPieces || lyt.getText(info.format, "info.format")) && lyt.intOr("info.create", 0) != 0;
    const Fields unused = positionsOf(lyt.textOr("info.unusedMemo"));
    info.unusedMemo = {unused[0], unused[1], unused[2]};
    info.name = lyt.textOr("info.name", "pa.info");
    info.clip = readRectangle(lyt, "info.clip");
    forEachTarget(lyt, "info.clip", "",
                  [&](int slot, const Fields& line) { info.clipTargets[slot] = readRectangle(line); });
    forEachTarget(lyt, "memo.edit", "", [&](int slot, const Fields& line) { readNumbers(info.memoSlots[slot], line); });
    info.font = readFontSpec(lyt, "info");
    // The colour of the font is copied only if there are time colours, so timeColour stays -1
    // without them. The font must have been read before.
    if (readNumbers(info.timeColours, lyt, "info.timeColor"))
        info.timeColour = info.font.colour;
    info.hasSectionTimes = readNumbers(info.sectionTimes, lyt, "info.sectionTime");
    return info;
}

SaveThumbnails SaveThumbnails::read(const UxLyt& lyt) {
    const Fields create = positionsOf(lyt.textOr("tn.create"));
    SaveThumbnails self{.isCreated = create.toBool(0),
                        .standardSize = {create.toInt(1), create.toInt(2)},
                        .folder = lyt.textOr("tn.folder", "userdata\\"),
                        .filePattern = lyt.textOr("tn.file", "%saveid%.zup"),
                        .layer = lyt.intOr("tn.layer", kNoScreenLayer),
                        .settings = {}};
    forEachTarget(lyt, "tn", ".settings", [&self](int slot, const Fields& line) {
        enum { Number, First, Second, Width, Height };
        // A width or height of 0 or less means the standard one: with a standard size of 160 by
        // 120, a line that ends in 0,90 gives 160 by 90.
        const auto extent = [&line](int at, int standard) { return line.toInt(at) > 0 ? line.toInt(at) : standard; };
        // A line whose own number lies outside the slot range leaves the slot without a setting.
        if (kSlots.contains(line.toInt(Number))) {
            self.settings[slot] = {line.toInt(Number),
                                   {line.toInt(First), line.toInt(Second)},
                                   {extent(Width, self.standardSize.cx), extent(Height, self.standardSize.cy)}};
        }
    });
    return self;
}

SaveScreenProp SaveScreenProp::read(const UxLyt& lyt, int pageCount) {
    SaveScreenProp self;
    // Appends one element per page even if the page has no key, so that the index in pageItems
    // remains the page number.
    for (int page = 0; page < pageCount; ++page)
        readNumbers(self.pageItems.emplace_back(), lyt, screenKey("page", page));
    self.userSaves = readRange(lyt.textOr("save.usave"));
    self.autoSaves = readRange(lyt.textOr("save.asave"));
    self.quickSaves = readRange(lyt.textOr("save.qsave"));
    self.items = readRange(lyt.textOr("save.items"));
    self.pageItemIds = readRange(lyt.textOr("save.pageItems"));
    self.memoItems = readRange(lyt.textOr("save.memoItems"));
    self.marksByKind = lyt.intOr("mark.flag.kind", 0) != 0;
    forEachTarget(lyt, "mark", "", [&](int slot, const Fields& line) { readNumbers(self.markTargets[slot], line); });

    // Comes before the item and page layers, which use the select layer when they have no key of
    // their own.
    lyt.getInt(self.selectLayer, "lid.select");
    self.itemLayer = lyt.intOr("lid.item", self.selectLayer);
    self.pageLayer = lyt.intOr("lid.page", self.selectLayer);
    lyt.getInt(self.infoLayer, "lid.info");
    lyt.getInt(self.markLayer, "lid.mark");
    lyt.getInt(self.memoLayer, "lid.memo");

    self.hasInfoInPieces = lyt.intOr("info.type", 0) == 1;
    // The key only has to exist. With a value of 0 the information is still read, but isCreated is
    // false.
    if (lyt.hasKey("info.create"))
        self.info = SaveInfo::read(lyt, self.hasInfoInPieces);
    if (lyt.hasKey("tn.create"))
        self.thumbnails = SaveThumbnails::read(lyt);
    return self;
}

BacklogProp BacklogProp::read(const UxLyt& lyt, int type) {
    enum Type { OfSelects, OfBlocks };
    constexpr int kStandardLayer = 850;
    constexpr int kStandardEntryCount = 24;

    BacklogProp self;
    self.backgroundLayer = lyt.intOr("backlog.layer.bg", kStandardLayer);
    // Falls back to the background layer, and is in turn the fallback for the entries and for the
    // items of blocks.
    self.selectLayer = lyt.intOr("backlog.layer.select", self.backgroundLayer);
    lyt.getInt(self.closeItem, "backlog.close.id");
    self.text = readTextArea(lyt, "backlog.pa", "pa.backlog");
    lyt.getInt(self.rightIndent, "backlog.pa.rindent");
    self.speaker = readTextArea(lyt, "backlog.paName", "pa.backlog.name");
    for (int section = 0; section < kSectionCount; ++section) {
        for (const auto character : tokensOf(lyt.textOr(screenKey("backlog.section", section, "characters")), ","))
            self.sections.emplace(parseInt(character), section);
    }
    self.slider = readSlider(lyt);

    // Only one of the two lists is filled, and for any other type both remain empty. Blocks have
    // to be counted explicitly, whereas select items default to 24.
    if (type == OfBlocks) {
        for (int i = 0, count = readCount(lyt, "backlog.blocks", 0); i < count; ++i)
            self.blocks.push_back(readBlock(lyt, i, self.selectLayer));
    } else if (type == OfSelects) {
        self.entryLayer = lyt.intOr("backlog.select.layer", self.selectLayer);
        for (int i = 0, count = readCount(lyt, "backlog.select", kStandardEntryCount); i < count; ++i)
            self.selects.push_back(readSelect(lyt, i));
    }
    return self;
}

void BacklogProp::collectResources(ResourceCollector& collector) const {
    collector.addPictureIfNamed(slider.barPicture);
    collector.addPictureIfNamed(slider.knobPicture);
    for (const BacklogSelect& select : selects)
        collector.addPictureIfNamed(select.picture);
    for (const BacklogBlock& block : blocks) {
        // A block's item name is taken as a picture only if the item number is above 0, which the
        // standard -2 is not.
        if (block.item > 0)
            collector.addPictureIfNamed(block.itemName);
    }
}
