#include "lib/core/text/key_value_table.h"

#include <algorithm>

#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kKeyEnds = "= \t";

}  // namespace

std::vector<std::string_view> KeyValueTable::contentLines(std::string_view text) {
    std::vector<std::string_view> lines = sjis::splitLines(text);
    for (std::string_view& line : lines)
        line = sjis::trimLeft(line, " \t　");
    std::erase_if(lines, [](std::string_view line) { return line.empty() || line.starts_with(';'); });
    return lines;
}

std::optional<KeyValueTable::Entry> KeyValueTable::parseLine(std::string_view line) {
    line = sjis::trimLeft(line, kKeyEnds);
    if (line.empty())
        return std::nullopt;
    const std::string_view key = line.substr(0, sjis::findFirstOf(line, kKeyEnds));
    const std::string_view rest = sjis::trimLeft(line.substr(key.size()), kKeyEnds);
    return Entry{key, rest.substr(0, rest.find('\t'))};
}

void KeyValueTable::parse(TextView text) {
    for (const std::string_view line : contentLines(text)) {
        if (auto entry = parseLine(line))
            values_.try_emplace(std::move(entry->key), std::move(entry->value));
    }
}

FCString KeyValueTable::toText() const {
    std::string text;
    for (const auto& [key, value] : sortedEntries())
        text.append(key).append("=").append(value).append("\n");
    return text;
}

const FCString* KeyValueTable::find(const FCString& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::vector<KeyValueTable::Entry> KeyValueTable::sortedEntries() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back({key, value});
    std::ranges::sort(entries, {}, &Entry::key);
    return entries;
}
