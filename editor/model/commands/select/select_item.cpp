/*
 * Converts the definition of a select item between an edit-data line and a variant of four item
 * kinds. The common fields come first, among them a kind code; it picks the variant's alternative,
 * and then that kind's own fields() overload handles the rest. The overloads are shared by reader
 * and writer, so their order is the stored format. Older layouts are recognised by the line's
 * param while reading, but writing gives kFormat throughout.
 */
#include "editor/model/commands/select/select_item.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

using field::bit;

// Stored as the second field. The three panel codes all read as SelectPanel and the two slider
// codes as SelectSlider; kindCode() chooses among them again on writing.
enum KindCode {
    kSinglePanel = 1,
    kTwoStatePanel = 0xC002,
    kMultiStatePanel = 0xC003,
    kCheckBox = 0xC008,
    kHorizontalSlider = 0xC00C,
    kVerticalSlider = 0xC00F,
    kLevelPanel = 0xC010,
};

// Bits of the flag field, whose meaning depends on the kind: 0x80 is kStartsFromRegister for a
// check box but kVertical for a slider. Each overload must name just the bits of its own kind.
enum ItemFlag : unsigned {
    kIgnoresTransparent = 0x1,
    kMessageIsRegister = 0x2,
    kSetsPalette = 0x4,
    kKeepsMaskFromAlpha = 0x8,
    kStartsChecked = 0x40,
    kStartsFromRegister = 0x80,
    kVertical = 0x80,
    kSteppingBits = 0x300,
    kStopsAtEnds = 0x400,
    kPointImageBits = 0xF000,
};

// Panels with a lower param end right after their flags, without sound channel, message or point
// image.
constexpr int kFormatWithPointMessages = 2;

/// Zeros behind an item's fields; the engine splits by position.
constexpr int kPanelPadding = 17;
constexpr int kCheckBoxPadding = 14;
constexpr int kSliderPadding = 1;
constexpr int kLevelPanelPadding = 13;

/// A text that is stored as "-1" while it is not `used`.
template <class Text>
struct usedText {
    // Held by reference, so the wrapper must not outlive the text; it is meant as a temporary
    // within one call. For writing, Text is deduced as a const type.
    Text& text;
    bool used;

    usedText(Text& text, bool used) : text(text), used(used) {}
    // `used` plays no part in reading: the stored text alone decides, and "-1" becomes empty.
    void readFrom(FieldReader& in) const {
        in(text);
        if (text == kItemUnusedText)
            text.clear();
    }
    void writeTo(FieldWriter& out) const { out.add(used ? TextView(text) : TextView(kItemUnusedText)); }
};

// Reading consumes nothing, so this must be the last entry of a field list; anything after it
// would be read from the zeros.
struct padding {
    int count;

    void readFrom(FieldReader&) const {}
    void writeTo(FieldWriter& out) const {
        for (int i = 0; i < count; ++i)
            out(0);
    }
};

/// Unlike the others, "-1" is kept here: it may be the number of a register, or what the author wants printed.
void messageFields(FieldReader& in, PointMessage& message) {
    // The layer has to be read first, since it decides whether the text counts. The text of a
    // message without a layer is dropped.
    in(message.layer, message.text);
    if (!message.isUsed())
        message.text.clear();
}

void messageFields(FieldWriter& out, const PointMessage& message) {
    out(message.layer, usedText(message.text, message.isUsed()));
}

// Ignores const, so that one overload takes both the mutable item of the reader and the const item
// of the writer.
template <class Item, class Kind>
concept Of = std::is_same_v<std::remove_const_t<Item>, Kind>;

void fields(auto& io, Of<SelectPanel> auto& self, auto& setsPalette, int format) {
    // Writing stores this 1, which puts 0x1000 into the flags. Reading replaces it with the line's
    // own value, and 0 there means that no point image fields follow.
    int pointImageVersion = 1;
    // The flags combine single bits with small numbers. A panel that steps Backward (1, as 0x100)
    // and stops at its ends (0x400) is written as 0x1500, with 0x1000 for the point image and no
    // other option set.
    io(self.file, self.transparentColour, self.stateCount,
       field::flags(bit(kIgnoresTransparent, self.ignoresTransparent),
                    bit(kMessageIsRegister, self.message.isStringRegister), bit(kSetsPalette, setsPalette),
                    bit(kKeepsMaskFromAlpha, self.keepsMaskFromAlpha), bit(kSteppingBits, self.stepping),
                    bit(kStopsAtEnds, self.stopsAtEnds), bit(kPointImageBits, pointImageVersion)));
    if (format < kFormatWithPointMessages)
        return;
    io(self.soundChannel);
    messageFields(io, self.message);
    if (pointImageVersion != 0)
        io(self.pointImage.layer, self.pointImage.position, usedText(self.pointImage.file, self.pointImage.isUsed()));
    io(padding{kPanelPadding});
}

void fields(auto& io, Of<SelectCheckBox> auto& self, auto& setsPalette, int) {
    io(self.file, self.transparentColour,
       field::flags(bit(kIgnoresTransparent, self.ignoresTransparent),
                    bit(kMessageIsRegister, self.message.isStringRegister), bit(kSetsPalette, setsPalette),
                    bit(kStartsChecked, self.startsChecked), bit(kStartsFromRegister, self.startsFromRegister)),
       self.startRegister);
    messageFields(io, self.message);
    io(padding{kCheckBoxPadding});
}

void fields(auto& io, Of<SelectSlider> auto& self, auto& setsPalette, int) {
    // The direction is stored twice, in the kind code and in kVertical. While reading, the bit
    // decides, as both codes merely select SelectSlider. The fixed entries keep the fields behind
    // them in place.
    io(self.width, self.height, self.initial, self.minimum, self.maximum, self.trimAtMinimum, self.trimAtMaximum,
       self.trimFile, field::fixed("2"), self.trimPoint, self.trimTransparentColour, self.barFile, field::fixed("-2"),
       self.shiftStep,
       field::flags(bit(kIgnoresTransparent, self.ignoresTransparent),
                    bit(kMessageIsRegister, self.message.isStringRegister), bit(kSetsPalette, setsPalette),
                    bit(kVertical, self.isVertical)));
    // The oldest layouts end here.
    if constexpr (requires { io.atEnd(); }) {
        // Just the reader has atEnd(), so this test is compiled out for the writer. When the line
        // ends here, the message keeps its default of no layer.
        if (io.atEnd())
            return;
    }
    messageFields(io, self.message);
    io(padding{kSliderPadding});
}

void fields(auto& io, Of<SelectLevelPanel> auto& self, auto& setsPalette, int) {
    // The message's layer and text are listed directly instead of through messageFields(), so the
    // text is kept in both directions even without a layer.
    io(self.file, field::flags(bit(kMessageIsRegister, self.message.isStringRegister), bit(kSetsPalette, setsPalette)),
       self.levelCount, self.level, self.soundChannel, self.message.layer, self.message.text,
       padding{kLevelPanelPadding});
}

// A count of 0 or 1 is a single panel. Two states get their own code just while stepping is
// Forward and the ends wrap; a two-state panel with Manual stepping is stored as kMultiStatePanel.
int kindCode(const SelectPanel& panel) {
    if (panel.stateCount <= 1)
        return kSinglePanel;
    const bool hasOptions = panel.stopsAtEnds || panel.stepping != SelectPanel::Stepping::Forward;
    return panel.stateCount == 2 && !hasOptions ? kTwoStatePanel : kMultiStatePanel;
}

int kindCode(const SelectCheckBox&) {
    return kCheckBox;
}

int kindCode(const SelectSlider& slider) {
    return slider.isVertical ? kVerticalSlider : kHorizontalSlider;
}

int kindCode(const SelectLevelPanel&) {
    return kLevelPanel;
}

// Drops the caption together with the number when the number is negative, which is how kItemUnused
// vanishes from summaries.
FCString whenUsed(const char* caption, int number) {
    return number >= 0 ? concatenate(caption, number) : FCString();
}

// Splits at both kinds of slash and takes the last part: "a\b/c.zup" gives "c.zup".
FCString withoutFolders(const FCString& path) {
    const Fields parts(path, "\\/");
    return parts[parts.count() - 1];
}

FCString summaryOf(const SelectPanel& panel, const FCString& ids) {
    using enum SelectPanel::Stepping;
    FCString text = concatenate("パネル ", ids, ",PTN：", std::max(panel.stateCount, 1));
    // Stepping and end behaviour are mentioned just for the kind that can have them, so the
    // summary agrees with the stored code.
    if (kindCode(panel) == kMultiStatePanel) {
        text += panel.stopsAtEnds ? ",LPなし" : "";
        text += panel.stepping == Backward ? ",自動前" : panel.stepping == Manual ? ",手動" : "";
    }
    return text + whenUsed(",play：", panel.soundChannel) + whenUsed(",lidMes:", panel.message.layer) +
           whenUsed(",lidBB:", panel.pointImage.layer) + ",FILE：" + withoutFolders(panel.file);
}

FCString summaryOf(const SelectCheckBox& box, const FCString& ids) {
    return "チェック," + ids + whenUsed(",lidMes:", box.message.layer) + ",FILE：" + withoutFolders(box.file);
}

FCString summaryOf(const SelectSlider& slider, const FCString& ids) {
    return concatenate("スライダー,", ids, ", RANGE：", slider.minimum, "～", slider.maximum,
                       whenUsed(", lidMes:", slider.message.layer), ", BAR：", withoutFolders(slider.barFile));
}

FCString summaryOf(const SelectLevelPanel& panel, const FCString& ids) {
    return concatenate("LEVパネル ", ids, ",PTN：", panel.levelCount, whenUsed(",play：", panel.soundChannel),
                       whenUsed(",lidMes:", panel.message.layer), ",FILE：", withoutFolders(panel.file));
}

/// The older layouts hold a position in registers as two numbers with their base.
void upgradePosition(FCString& x, FCString& y) {
    // Both coordinates must carry the register base; otherwise they are plain pixel positions and
    // stay as they are.
    if (splitIdBase(x.toInt()).base == kRegisterBase && splitIdBase(y.toInt()).base == kRegisterBase) {
        x = idText(x.toInt());
        y = idText(y.toInt());
    }
}

// Returns whether the item's own fields can be read. Panels need no assignment, since SelectPanel
// is the variant's first alternative and thus its default. A level panel in a layout before
// kFormat counts as unknown.
bool chooseKind(PrepareSelectItem& command, int kind, int format) {
    if (kind == kCheckBox)
        command.item = SelectCheckBox();
    else if (kind == kHorizontalSlider || kind == kVerticalSlider)
        command.item = SelectSlider();
    else if (kind == kLevelPanel && format >= PrepareSelectItem::kFormat)
        command.item = SelectLevelPanel();
    else
        return kind == kSinglePanel || kind == kTwoStatePanel || kind == kMultiStatePanel;
    return true;
}

}  // namespace

PrepareSelectItem PrepareSelectItem::read(const UxQuilletEditData& line) {
    PrepareSelectItem command;
    int kind = 0;
    FieldReader in(line.text);
    in(command.objectId, kind, command.layer, command.itemId, command.x, command.y);
    // The condition field exists from kFormat on. Reading it from an older line would take the
    // item's first field and shift all that follow.
    if (line.param >= kFormat)
        in(usedText(command.condition, true));
    else
        upgradePosition(command.x, command.y);
    // For an unknown kind the remaining fields are left unread, as their meaning depends on the
    // kind. The command then keeps its common fields and an empty panel.
    if (chooseKind(command, kind, line.param))
        std::visit([&](auto& item) { fields(in, item, command.setsPalette, line.param); }, command.item);
    return command;
}

void PrepareSelectItem::write(UxQuilletEditData& line) const {
    FieldWriter out;
    FCString summary = concatenate("OID:", objectId, " ", condition.empty() ? FCString() : "[" + condition + "] ");
    // The visitor writes the common fields too, because the kind code comes from the concrete
    // item. setsPalette belongs to the command but is packed into each kind's own flags, so it is
    // handed down.
    std::visit(
        [&](const auto& own) {
            out(objectId, kindCode(own), layer, itemId, x, y, usedText(condition, !condition.empty()));
            fields(out, own, setsPalette, kFormat);
            summary += summaryOf(own, "ID：" + itemId + ",LID：" + layer);
        },
        item);
    line.set(kType, kFormat, out.text(), summary, 0, 0);
}

// The file of a point image counts just while its layer is set. Empty names are removed at the
// end, so the branches needn't test for them; a file used twice is listed twice.
std::vector<FCString> PrepareSelectItem::files() const {
    std::vector<FCString> paths;
    if (const auto* panel = std::get_if<SelectPanel>(&item))
        paths = {panel->file, panel->pointImage.isUsed() ? panel->pointImage.file : FCString()};
    else if (const auto* slider = std::get_if<SelectSlider>(&item))
        paths = {slider->trimFile, slider->barFile};
    else if (const auto* box = std::get_if<SelectCheckBox>(&item))
        paths = {box->file};
    else
        paths = {std::get<SelectLevelPanel>(item).file};
    std::erase(paths, FCString());
    return paths;
}
