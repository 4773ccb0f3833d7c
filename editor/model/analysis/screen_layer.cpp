/*
 * Turns the keys of one screen layer into a QuilletLayerProp and reports the files that the layer
 * needs. QuilletLayerProp::read starts from the "create" line, whose first number decides how the
 * rest is laid out, and then follows the id lists for drawings, palette entries and items. An
 * item's "create" and "action" texts go through Item::parse, where a PositionReader hands out
 * values strictly in the order of its arguments, so that order is the file format. Afterwards
 * collectResources walks the finished layer and passes its pictures and the items' actions to a
 * ResourceCollector.
 */
#include "editor/model/analysis/screen_layer.h"

#include <climits>

#include "editor/model/analysis/resource_collector.h"
#include "editor/model/commands/layer/draw.h"

namespace {

using Item = QuilletSelectItemProp;

// The value is the first number of an item's create text and also the index into kItemPositions,
// so the two must keep the same order. A panel, for example, has 14 positions: kind, two labels,
// key, x, y, picture, transparent colour, flags, state count, first state, sound channel, message
// layer and message.
enum ItemKind { PanelItem, CheckBoxItem, SliderItem, LevelItem, GaugeSliderItem };
/// By ItemKind; the last position takes the rest of the line.
constexpr int kItemPositions[] = {14, 14, 27, 17, 34};

/// Hands out the positions of a line in turn.
class PositionReader {
public:
    /// Starts behind the kind.
    explicit PositionReader(const Fields& positions) : positions_(positions) {}

    // The comma fold runs from left to right, so the arguments are filled in the order in which
    // they are written. Points, sizes and ranges use up two positions, an array one per element.
    template <class... Values>
    void operator()(Values&... values) {
        (take(values), ...);
    }

private:
    void take(int& number) { number = positions_.toInt(next_++); }
    void take(unsigned& word) { word = positions_.toUInt(next_++); }
    void take(FCString& text) { text = positions_[next_++]; }
    void take(FCPoint& point) { (*this)(point.x, point.y); }
    void take(FCSize& size) { (*this)(size.cx, size.cy); }
    void take(FCRange<int>& range) { (*this)(range.low, range.high); }
    template <class T, std::size_t count>
    void take(std::array<T, count>& values) {
        for (T& value : values)
            take(value);
    }

    const Fields& positions_;
    int next_ = 1;
};

// Reads the middle part of panels, check boxes and levels, between the position of the item and
// its message layer. Each kind has to use up exactly its share of kItemPositions, or the message
// is taken from the wrong place.
void readButton(Item& item, ItemKind kind, PositionReader& in) {
    constexpr unsigned kStateSourceBits = 0x70000000;
    constexpr unsigned kStateFromExpression = 0x40000000;

    in(item.mainPicture, item.transparentColour, item.flags);
    // The flags have to be read by now, because they decide what the next positions mean.
    const unsigned source = item.flags & kStateSourceBits;
    if (kind != CheckBoxItem)
        in(item.stateCount);
    if (kind == LevelItem)
        in(item.value, item.range);
    else if (source == kStateFromExpression)
        in(item.stateExpression);
    else
        in(source == 0 || kind == CheckBoxItem ? item.firstState : item.link);
    if (kind != PanelItem)
        in(item.link);
    in(item.soundChannel);

    // A panel with fewer than two states counts as a plain one; with two or more it becomes a
    // MultiStatePanel.
    const Item::Type panel = item.stateCount < 2 ? Item::Panel : Item::MultiStatePanel;
    item.type = kind == PanelItem ? panel : kind == CheckBoxItem ? Item::CheckBox : Item::LevelPanel;
}

// Uses 19 positions after the item's position, and seven more for the gauge, which is why a gauge
// slider has 34 positions and a plain one 27.
void readSlider(Item& item, ItemKind kind, PositionReader& in) {
    constexpr unsigned kVertical = 0x80;
    in(item.size, item.value, item.range, item.link, item.track, item.trimPicture, item.trimValues, item.mainPicture,
       item.transparentColour, item.shiftStep, item.flags, item.soundChannel);
    if (kind == GaugeSliderItem)
        in(item.gaugePicture, item.gaugeValues);
    item.type = item.flags & kVertical ? Item::VerticalSlider : Item::HorizontalSlider;
}

void readCreateLine(QuilletLayerProp& layer, const Fields& line, const UxLyt& lyt) {
    enum Kind { OfCg, OfFile, Plane, OfExpression, PlaneWithText };
    const int kind = line.toInt(0);
    // A layer of an unknown kind keeps its number but none of the values of this line.
    if (kind < OfCg || kind > PlaneWithText)
        return;
    PositionReader in(line);
    in(layer.position);
    if (kind == Plane || kind == PlaneWithText) {
        FCString colour, textArea;
        in(layer.size, layer.planeIndex, colour, layer.drawing, textArea);
        // The colour is taken as text first, because readColour does the conversion.
        layer.colour = readColour(colour);
        // The last position only names the prefix of the text area's own keys. The layer's number
        // must be set before this, as it becomes the id of the area.
        if (kind == PlaneWithText)
            layer.textArea = PrintAreaProp::read(layer.number, textArea, lyt);
        return;
    }
    // This is provisional for OfCg, where the next statement overwrites it with the CG id found in
    // the same position that otherwise holds the picture.
    layer.cgMode = kind == OfFile ? QuilletLayerProp::FromFile : QuilletLayerProp::Indirect;
    kind == OfCg ? in(layer.cgMode) : in(layer.picture);
    // The second text moves everything behind it by one: the drawing values start at position 5
    // here, and at 4 for the other two kinds.
    if (kind == OfExpression)
        in(layer.secondText);
    in(layer.drawing, layer.sourcePosition, layer.size);
}

}  // namespace

Item Item::read(int layer, int item, const UxLyt& lyt) {
    const FCString prefix = screenKey("layer", layer, "item", item);
    FCString create, action;
    if (lyt.getText(create, screenKey(prefix, "create")) && lyt.getText(action, screenKey(prefix, "action")))
        return parse(layer, create, action);
    return {};
}

Item Item::parse(int layer, const FCString& createText, const FCString& actionText) {
    constexpr int kActionNamePosition = 5;
    Item item;
    // Checks the kind before it is used as an index. An item that is turned away has the type
    // None, which collectResources skips.
    if (createText.empty() || createText.toUInt() >= std::size(kItemPositions))
        return item;
    const auto kind = static_cast<ItemKind>(createText.toInt());
    const Fields create = positionsOf(createText, kItemPositions[kind]);
    PositionReader in(create);
    item.layer = layer;
    in(item.labels, item.key, item.position);
    kind == SliderItem || kind == GaugeSliderItem ? readSlider(item, kind, in) : readButton(item, kind, in);
    in(item.messageLayer, item.message);

    // Six positions: the action, its four values and the name, which comes last.
    const Fields action = positionsOf(actionText, kActionNamePosition + 1);
    item.action = action.toInt(0, item.action);
    readNumbers(item.actionValues, action, 1);
    // "NULL" stands for no name and leaves it empty.
    if (action.view(kActionNamePosition) != "NULL")
        item.actionName = action[kActionNamePosition];
    return item;
}

std::optional<int> Item::category() const {
    constexpr int kGroupItems = 57;
    constexpr int kGroupBits = 0x20001;
    static const std::map<int, int> kByAction = {{67, 2}, {123, 0}};
    static const std::map<int, int> kByGroupValue = {{0, 1}, {1, 0}};

    // Both bits must be set: 0x20003 passes, 0x20000 does not. An action 57 that fails the test is
    // looked up in kByAction, which has no entry for it, so the item is ordinary.
    const bool isGroup = action == kGroupItems && (actionValues[1] & kGroupBits) == kGroupBits;
    const auto& table = isGroup ? kByGroupValue : kByAction;
    const auto found = table.find(isGroup ? actionValues[2] : action);
    return found != table.end() ? std::optional(found->second) : std::nullopt;
}

void Item::collectResources(ResourceCollector& collector) const {
    if (type == None)
        return;
    if (type == HorizontalSlider || type == VerticalSlider)
        collector.addPicture(trimPicture);
    collector.addPicture(mainPicture);
    collector.addPictureIfNamed(gaugePicture);
    if (action >= 0)
        collector.addAction(action, actionValues, actionName);
}

DrawProp DrawProp::read(int layer, int id, const UxLyt& lyt) {
    const Fields line = positionsOf(lyt.textOr(screenKey("layer", layer, "draw", id)));
    DrawProp drawing{line[0], line[1]};
    readNumbers(drawing.values, line, 2);
    return drawing;
}

IdPalette IdPalette::read(int layer, int index, const UxLyt& lyt) {
    IdPalette entry;
    // The index is set only when the value could be read, so an entry with index -1 has no palette
    // value.
    if (lyt.getInt(entry.value, screenKey("layer", layer, "palette", index)))
        entry.index = index;
    return entry;
}

PrintAreaProp PrintAreaProp::read(int layer, const FCString& name, const UxLyt& lyt) {
    PrintAreaProp area;
    if (name.empty())
        return area;
    area.name = name;
    area.id = layer;
    area.clip = readRectangle(lyt, screenKey(name, "clip"));

    FontSpec& font = area.font;
    // Overwrites a font value only if the stored number reaches the least one allowed. A missing
    // key counts as -1 and so keeps the default; a weight of 0 is accepted, a size of 0 is not.
    const auto takeFrom = [&](int least, const char* key, int& value) {
        if (const int stored = lyt.intOr(screenKey(name, key), -1); stored >= least)
            value = stored;
    };
    lyt.getText(font.faceName, screenKey(name, "fontName"));
    takeFrom(1, "fontSize", font.size);
    takeFrom(0, "fontWeight", font.weight);
    takeFrom(1, "lineHeight", font.lineHeight);
    if (FCString pitch; lyt.getText(pitch, screenKey(name, "fontPitch")))
        font.pitchAndFamily = pitch == "fixed" ? FIXED_PITCH : VARIABLE_PITCH;
    readFontStyle(font, lyt, name);
    if (lyt.intOr(screenKey(name, "flag.setPalette"), 0) != 0)
        font.flags |= FontSpec::UsesPalette;
    return area;
}

QuilletLayerProp QuilletLayerProp::read(int number, const UxLyt& lyt) {
    const auto key = [number](const char* name) { return screenKey("layer", number, name); };
    QuilletLayerProp layer;
    const auto create = positionsAt(lyt, key("create"));
    if (!create)
        return layer;
    // Has to come before readCreateLine, which passes the number on to the text area.
    layer.number = number;
    readCreateLine(layer, *create, lyt);
    readNumbers(layer.backgroundOverlay, lyt, key("bgoverlay"));
    for (const int id : readIdsWithin(lyt, key("draw"), {INT_MIN, INT_MAX}))
        layer.drawings.push_back(DrawProp::read(number, id, lyt));
    for (const int index : readIdsWithin(lyt, key("palette"), {0, UCHAR_MAX}))
        layer.palette.push_back(IdPalette::read(number, index, lyt));
    for (const int id : readIdsWithin(lyt, key("items"), {1, UCHAR_MAX})) {
        // An item that lacks a key is still appended, so the list has one element for each id that
        // was read.
        const Item& item = layer.items.emplace_back(Item::read(number, id, lyt));
        if (const std::optional<int> category = item.category())
            layer.categories.emplace(item.key, *category);
    }
    return layer;
}

void QuilletLayerProp::collectResources(ResourceCollector& collector) const {
    // Unlike a line's CG, this one keeps all its digits and is always a zup file.
    if (cgMode >= kFirstPictureCg)
        collector.addPicture(FCString::format("res\\g\\ev\\%02d\\%04d.zup", cgMode / 100, cgMode));
    else if (cgMode == FromFile)
        collector.addPicture(picture);
    else if (cgMode == Indirect)
        collector.addNote("間接参照 CGID:" + picture);
    else if (cgMode != NoPicture)
        collector.addNote(concatenate("未知のCGMODE:", cgMode, ", ", picture));

    for (const Item& item : items)
        item.collectResources(collector);
    for (const DrawProp& drawn : drawings)
        collector.addPicture(drawn.file);
}
