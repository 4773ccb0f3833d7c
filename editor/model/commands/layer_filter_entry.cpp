/*
 * Converts one layer filter between its record and a ';'-separated text, and builds the Japanese
 * texts that describe it. A list holds its entries as plain texts, so reading or writing a list
 * does not decode the filters. describeLayerFilters does decode them: it splits the list, then
 * passes each entry through fromText and describeShortly. The id is part of a text just when
 * withId is set, so a text must be read with the same value it was written with.
 */
#include "editor/model/commands/layer_filter_entry.h"

#include <utility>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

FCString extentText(int extent, const char* whole) {
    // Zero and negative extents both stand for the whole, so a width of 0 and a height of 120 show
    // as "全幅x120".
    return extent > 0 ? FCString().appendInt(extent) : FCString(whole);
}

FCString flipText(const char* name, const LayerFilterEntry& filter) {
    return concatenate(name, filter.first, ",", filter.second, "-(", extentText(filter.width, "全幅"), "x",
                       extentText(filter.height, "全高"), ")");
}

template <std::size_t count>
const char* operationName(int operation, const char* const (&names)[count]) {
    // The operation comes from stored text and can be any number. One outside the table gives an
    // empty prefix in place of a read past the array.
    return operation >= 0 && operation < static_cast<int>(count) ? names[operation] : "";
}

constexpr const char* kOperationNames[] = {"AND ", "OR ", "XOR "};
constexpr const char* kShortOperationNames[] = {"and:0x", "or:0x", "xor:0x"};

}  // namespace

LayerFilterEntry LayerFilterEntry::fromText(TextView text, bool withId) {
    return readFields<LayerFilterEntry, ';'>(text, withId);
}

FCString LayerFilterEntry::toText(bool withId) const {
    return writeFields<';'>(*this, withId);
}

FCString LayerFilterEntry::describe() const {
    switch (type) {
        case Negative: return "ネガ";
        case FlipHorizontally: return flipText("左右反転", *this);
        case FlipVertically: return flipText("上下反転 ", *this);
        case Monotone: return concatenate("モノトーン HI:0x", hexText(first));
        case Blur: return concatenate("ぼかし ", first, "x", first);
        case Mosaic: return concatenate("モザイク ", first, "x", second);
        case SourceColour:
            return concatenate("ソース色 ", operationName(first, kOperationNames), "0x", hexText(second));
    }
    // An enum over int can hold a number that no enumerator has, as a stored type may. Such a
    // value passes the switch and is shown as its number.
    return concatenate("未知 ID:", static_cast<int>(type));
}

FCString LayerFilterEntry::describeShortly() const {
    switch (type) {
        case Negative: return "ネガ";
        case FlipHorizontally: return "左右反転";
        case FlipVertically: return "上下反転";
        case Monotone: return concatenate("MONO:0x", hexText(first));
        case Blur: return concatenate("ぼかし:", first);
        case Mosaic: return concatenate("MOSIC:", first, "x", second);
        case SourceColour: return concatenate(operationName(first, kShortOperationNames), hexText(second));
    }
    return {};
}

std::vector<FCString> readLayerFilterList(TextView text) {
    std::vector<FCString> entries;
    FieldReader in(text);
    in(field::counted(entries));
    return entries;
}

FCString layerFilterListText(std::span<const FCString> entries) {
    FieldWriter out;
    out(entries.size());
    for (const FCString& entry : entries)
        out.add(entry);
    return out.text();
}

FCString describeLayerFilters(TextView listText, bool withId) {
    FCString described;
    for (bool first = true; const FCString& entry : readLayerFilterList(listText)) {
        // The comma depends on the entry's position, not on its text, so an unknown type still
        // takes its place: Negative and then an unknown type give "ネガ,".
        if (!std::exchange(first, false))
            described += ",";
        described += LayerFilterEntry::fromText(entry, withId).describeShortly();
    }
    return described;
}
