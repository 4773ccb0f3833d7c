// One sound slider of the configuration screen's definition.
#pragma once

#include <array>

#include "lib/core/text/fields.h"

/// The slider's own description, with the three fields that the configuration screen adds to it.
class ConfigSliderEntry {
public:
    static constexpr int kFieldCount = 29;

    /// An unused slider: -1 in every field.
    ConfigSliderEntry() { fields_.fill("-1"); }

    static ConfigSliderEntry fromFields(const Fields& fields, int first = 0) {
        ConfigSliderEntry entry;
        for (int i = 0; i < kFieldCount; ++i)
            entry.fields_[i] = fields[first + i];
        return entry;
    }
    static void fields(auto& io, auto& self) { io(self.fields_); }

    FCString text() const;
    int firstValue() const { return fields_[kFirstValue].toInt(); }
    int secondValue() const { return fields_[kSecondValue].toInt(); }
    const FCString& lastText() const { return fields_.back(); }

    /// Takes over a slider's description and puts the own fields into it. A null `last` keeps the description's.
    void update(const FCString& description, int first, int second, const FCString* last = nullptr);

private:
    static constexpr int kFirstValue = 24;
    static constexpr int kSecondValue = 25;

    std::array<FCString, kFieldCount> fields_;
};
