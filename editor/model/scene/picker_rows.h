// What the list picker offers: a scene's lines, macros, templates, or one of two fixed tables.
#pragma once

#include "editor/model/scene/line_queries.h"

struct LineSelectParam {
    enum class Mode { Lines, Macros, Fastcards, SharedGroups, ProjectGroups, Notifications, UserMenu };

    Mode mode = Mode::Lines;
    FCString caption = {};
    CommandType type = CMD_BLOCK;  ///< of the lines to list
    bool targetsOnly = false;      ///< only the blocks that have an id, or the subroutines that other scenes may call
    FCString buttonText = {};
};

struct PickerRow {
    static constexpr char kShared[] = "GLB";
    static constexpr char kLocal[] = "LOC";
    /// The first row of either list of groups; it stands for the template folder itself.
    static constexpr char kStandardGroup[] = "標準グループ";

    FCString key;  ///< a row number, an index, kShared or kLocal; empty for a macro
    FCString text;
    int number = -1;  ///< a block's or subroutine's own id, or the index in a fixed table

    bool operator==(const PickerRow&) const = default;
};

std::vector<PickerRow> fillPicker(const Project& project, LineSpan lines, const LineSelectParam& param);

/// Each is empty for an index outside its table.
FCString notificationName(int index);
FCString userMenuEntryName(int index);
