/*
 * Keeps the filter entries as text in both directions; they are parsed only to build the summary,
 * which `write` renews from the list each time.
 */
#include "editor/model/commands/layer/layer_filter.h"

#include <optional>

#include "editor/model/commands/layer_filter_entry.h"
#include "lib/core/text/fields.h"

FCString layerFilterSummary(const std::vector<FCString>& entries) {
    FCString summary;
    std::optional<int> layer;
    for (const FCString& text : entries) {
        const LayerFilterEntry entry = LayerFilterEntry::fromText(text, true);
        if (layer)
            summary += ",";
        // An empty optional differs from any id, so the first entry always names its layer. A
        // later one does so only if its layer differs from that of the entry just before it.
        if (layer != entry.id)
            summary += concatenate(entry.id, ":");
        summary += entry.describe();
        layer = entry.id;
    }
    return summary;
}

LayerFilter LayerFilter::read(const UxQuilletEditData& line) {
    return {readLayerFilterList(line.text)};
}

void LayerFilter::write(UxQuilletEditData& line) const {
    line.set(kType, -1, layerFilterListText(entries), layerFilterSummary(entries), 0, 0);
}
