/*
 * Converts message area lines to `DefineMessageArea` and back through one versioned field list,
 * with small forms for the parts that pack several values into one field. Reading follows the
 * line's version and then works out `extended`, which has no field of its own. Writing first
 * normalises a copy, then stores it in the newest layout and builds the summary from the same
 * copy, so text and summary agree. `PrintSocket` and `NamePlateStretch` take apart texts that the
 * area itself keeps whole.
 */
#include "editor/model/commands/sysscreen/message_area.h"

#include <algorithm>
#include <cstdio>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

using field::bit;

// Marks a shadow that is off, so it cannot serve as the colour of one that is on.
constexpr unsigned kNoShadowColour = 0xFFFFFFFF;
constexpr unsigned kNameBits = 0xFF00;  // no name, or a balloon
constexpr char kSocketSeparator = '$';
constexpr char kPartSeparator = ';';

/// The count of the sockets, and their entries between "$" or "-1".
template <class List>
struct SocketListForm {
    List& entries;

    // Stops at the count or at the end of the entries, whichever comes first. Ids are unique: a
    // later entry with a known id replaces the earlier one in its place, so a count of 3 with
    // "1;a$2;b$1;c" gives "1;c" and "2;b". Ids are compared as text, so "1" and "01" differ.
    void readFrom(FieldReader& in) const {
        const int count = parseInt(in.next());
        FieldReader stored(in.next(), kSocketSeparator);
        entries.clear();
        for (int i = 0; i < count && !stored.atEnd(); ++i) {
            FCString entry = stored.next();
            const auto same = std::ranges::find(entries, PrintSocket::idOf(entry), &PrintSocket::idOf);
            if (same == entries.end())
                entries.push_back(std::move(entry));
            else
                *same = std::move(entry);
        }
    }
    void writeTo(FieldWriter& out) const {
        out(static_cast<int>(entries.size()));
        // The second field is written even for an empty list, because `readFrom` takes two fields
        // whatever the count.
        if (entries.empty())
            return out.add(DefineMessageArea::kNoText);
        FieldWriter joined(kSocketSeparator);
        for (const FCString& entry : entries)
            joined.add(entry);
        out.add(joined.text());
    }
};
template <class List>
SocketListForm(List&) -> SocketListForm<List>;

/// The shadows of the message and of the name: "0x" and eight hexadecimal digits, dx and dy for each, between ";".
template <class Shadow>
struct ShadowsForm {
    Shadow& message;
    Shadow& name;

    void readFrom(FieldReader& in) const {
        FieldReader parts(in.next(), kPartSeparator);
        for (Shadow* shadow : {&message, &name}) {
            const std::string_view colour = parts.next();
            shadow->colour = parseUInt(colour);
            shadow->dx = parseInt(parts.next());
            shadow->dy = parseInt(parts.next());
            // A missing colour parses as 0, which would be a valid colour, so the text itself is
            // tested for being empty.
            shadow->on = !colour.empty() && shadow->colour != kNoShadowColour;
        }
    }
    void writeTo(FieldWriter& out) const {
        FieldWriter parts(kPartSeparator);
        for (const Shadow* shadow : {&message, &name}) {
            // The offsets of a shadow that is off are not kept; all three parts still go out, so
            // that the name's shadow stays at parts 3 to 5.
            if (!shadow->on) {
                parts.addRest("0xFFFFFFFF;0;0");
                continue;
            }
            char colour[16];
            // Ten characters and the terminator, so the buffer of 16 suffices.
            std::snprintf(colour, sizeof colour, "0x%08x", shadow->colour);
            parts(colour, shadow->dx, shadow->dy);
        }
        out.add(parts.text());
    }
};
template <class Shadow>
ShadowsForm(Shadow&, Shadow&) -> ShadowsForm<Shadow>;

/// What OK writes: the values that only count while their switch is on are dropped when it is off.
DefineMessageArea normalised(DefineMessageArea area) {
    using Background = DefineMessageArea::Background;
    if (area.background != Background::Plane) {
        area.planeColour = DefineMessageArea::kNoColour;
        area.transparency = DefineMessageArea::kMostTransparency;
    }
    if (area.background != Background::Picture)
        area.picture.clear();
    if (!area.newDrawing)
        area.verticalText = area.verticalName = false;
    // `read` derives `extended` from the ruby height and the sections. If they were kept here, the
    // switch would be on again after the next load.
    if (!area.extended) {
        area.rubyHeight = area.rubySpacing = 0;
        area.decorationCorrection = {};
        area.rubyColour = DefineMessageArea::kNoColour;
        area.sections = {};
        area.hasRubyEdge = false;
    }
    // Must follow the block above, which may switch the ruby edge off; its colour is then dropped
    // too.
    if (!area.hasRubyEdge)
        area.rubyEdgeColour = DefineMessageArea::kNoColour;
    return area;
}

FCString backgroundSummary(const DefineMessageArea& area) {
    switch (area.background) {
        case DefineMessageArea::Background::Picture:
            return concatenate("ＣＧ背景：", area.picture, ", 透明度：", area.transparency);
        case DefineMessageArea::Background::None: return "背景なし";
        default: return "塗り背景：" + colorToHexText(area.planeColour);
    }
}

FCString summaryOf(const DefineMessageArea& area, unsigned flagWord) {
    FCString summary = concatenate("ID:", area.id, ", ");
    if (area.newDrawing)
        summary += concatenate("新", area.verticalText ? "縦書" : "", ",");
    // The stretch text begins with 1 when `NamePlateStretch::toText` wrote it, and an odd number
    // counts as on.
    if (parseInt(area.nameStretch) % 2 != 0)
        summary += "名伸張,";
    if (area.extended)
        summary += "拡張表示有効,";
    summary += backgroundSummary(area);
    // True for `hidesName` at 0x100 and for any balloon bit in 0xF000.
    if (flagWord & kNameBits)
        summary += ", NO-NAME";
    if (!area.printSockets.empty())
        summary += concatenate(", PS:", area.printSockets.size());
    const StoredArea& frame = area.frame;
    return summary + concatenate(", 領域：", joinFields(",", frame.x, frame.y, frame.width, frame.height));
}

}  // namespace

PrintSocket PrintSocket::fromText(TextView entry) {
    PrintSocket socket;
    // Takes the first three parts only. The four zeros that `toText` appends are not read back, so
    // other values there are lost when an entry is rewritten.
    FieldReader(entry, kPartSeparator)(socket.id, socket.picture, socket.area);
    return socket;
}

FCString PrintSocket::toText() const {
    return FieldWriter(kPartSeparator)(id, picture, area, 0, 0, 0, 0).text();
}

FCString PrintSocket::idOf(TextView entry) {
    return FieldReader(entry, kPartSeparator).next();
}

NamePlateStretch NamePlateStretch::fromText(TextView text) {
    NamePlateStretch stretch;
    FieldReader(text, kPartSeparator)(field::fixed("1"), stretch.nameArea, stretch.left, stretch.centre, stretch.right);
    return stretch;
}

FCString NamePlateStretch::toText() const {
    return FieldWriter(kPartSeparator)(1, nameArea, left, centre, right).text();
}

// The order here is the stored order, for reading and writing alike. Later versions put their
// fields before the two fonts, which stay last, so a new field needs its own version check there
// and a higher `kVersion`. Fields that an older line lacks keep their defaults.
void DefineMessageArea::fields(auto& io, auto& self, int version) {
    io(self.id,
       field::flags(bit(0xFF, self.background), bit(0x100, self.hidesName), bit(0xF000, self.balloon),
                    bit(0x400000, self.hasRubyEdge), bit(0x800000, self.newDrawing), bit(0x1000000, self.verticalText),
                    bit(0x4000000, self.verticalName)),
       self.planeColour, self.transparency, self.picture, self.openAnimation, self.closeAnimation, self.frame,
       self.textArea, self.nameArea);
    if (version >= 1)
        io(self.rubyHeight, self.rubySpacing);
    if (version >= 2)
        io(self.rubyColour);
    if (version >= 3)
        io(self.sections);
    if (version >= 4)
        io(self.referenceGroup);
    if (version >= 5)
        io(SocketListForm{self.printSockets});
    if (version >= 6)
        io(self.nameStretch);
    if (version >= 7)
        io(ShadowsForm{self.messageShadow, self.nameShadow});
    if (version >= 8)
        io(self.rubyEdgeColour);
    if (version >= 9)
        io(field::nested(kPartSeparator, self.decorationCorrection));
    io(self.messageFont, self.nameFont);
}

DefineMessageArea DefineMessageArea::read(const UxQuilletEditData& line) {
    DefineMessageArea area = readFields<DefineMessageArea>(line.text, line.version());
    // Either a positive ruby height or one set colour pair is enough.
    area.extended = area.rubyHeight > 0 || std::ranges::any_of(area.sections, &ColourPair::isSet);
    return area;
}

void DefineMessageArea::write(UxQuilletEditData& line) const {
    const DefineMessageArea area = normalised(*this);
    const FCString text = writeFields(area, kVersion);
    // The id is field 0 and the flag word field 1. Taking the word from the finished text spares a
    // second packing of the flags for the summary.
    line.set(kType, area.id, text, summaryOf(area, Fields(text).toUInt(1)), 0, kVersion);
}
