// CMD_PREPAREEVAPORATION.
#pragma once

#include <array>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Patterns that appear at random places and fade away, each on its own layer.
struct PrepareEvaporation {
    static constexpr CommandType kType = CMD_PREPAREEVAPORATION;

    struct Item {
        enum class Mode { Simple, Pattern, Animation };

        int id = -1;                ///< its row; negative: unused
        bool additive = false;      ///< bit 0 of the item's options
        unsigned otherOptions = 0;  ///< the options' other bits, shifted down by one
        int layer = 0;
        StoredPoint firstPlace;
        int transparentColour = -2;
        int opacity = 16;
        Mode mode = Mode::Simple;
        int firstPattern = 0;
        FCString sequence;
        int frameTime = 0;
        int delay = 0;
        int fadeInTime = 0;
        int showTime = 0;
        int fadeOutTime = 0;
        int interval = 0;
        int showTimeJitter = 0;
        StoredArea area;
        StoredArea excludedArea;

        static constexpr char kSeparator = ';';

        bool used() const { return id >= 0; }
        /// An empty row's text: "-1;" and its row.
        static FCString emptyRow(int row);
        static Item parse(TextView text);
        FCString text() const;

        static void fields(auto& io, auto& self) {
            io(self.id, options(self.additive, self.otherOptions), self.layer, self.firstPlace, self.transparentColour,
               self.opacity, self.mode, self.firstPattern, self.sequence, self.frameTime, self.delay, self.fadeInTime,
               self.showTime, self.fadeOutTime, self.interval, self.showTimeJitter, self.area, self.excludedArea);
        }
    };

    /// An options field, which means something by its bit 0 alone; the other bits come back as they were.
    static auto options(auto& first, auto& others) {
        constexpr unsigned kFirst = 0x1;
        return field::flags(field::bit(kFirst, first), field::bit(~kFirst, others));
    }

    static constexpr int kItems = 12;

    int objectId = 0;
    int itemCount = 1;         ///< as stored; the written one counts the used items
    bool seedsRandom = false;  ///< bit 0 of the options
    unsigned otherOptions = 0;
    FCString patternFile;
    int patternCount = 0;
    std::array<Item, kItems> items;  ///< the first is always written
    int eLine = 0;                   ///< kept as the line's `flags`

    static PrepareEvaporation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
