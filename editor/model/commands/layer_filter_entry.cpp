#include "editor/model/commands/layer_filter_entry.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

FCString extentText(int extent, const char* whole) {
    return extent > 0 ? FCString().appendInt(extent) : FCString(whole);
}

FCString flipText(const char* name, const LayerFilterEntry& filter) {
    return concatenate(name, filter.first, ",", filter.second, "-(", extentText(filter.width, "全幅"), "x",
                       extentText(filter.height, "全高"), ")");
}

const char* operationName(int operation) {
    static constexpr const char* kNames[] = {"AND ", "OR ", "XOR "};
    return operation >= 0 && operation < std::ssize(kNames) ? kNames[operation] : "";
}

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
        case SourceColour: return concatenate("ソース色 ", operationName(first), "0x", hexText(second));
    }
    return concatenate("未知 ID:", static_cast<int>(type));
}
