// What the command palette offers: categories, their entries, and the entries' sub-entries.
#pragma once

#include <string>
#include <vector>

#include "editor/lineedit/view_command.h"

struct PaletteEntry {
    /// A separator; its label begins with "----".
    PaletteEntry(std::string text = "----") : label(std::move(text)) {}
    PaletteEntry(std::string text, ViewCommand action) : label(std::move(text)), command(action) {}
    PaletteEntry(std::string text, std::vector<PaletteEntry> entries)
        : label(std::move(text)), children(std::move(entries)) {}

    bool isSeparator() const { return label.starts_with("----"); }

    std::string label;
    ViewCommand command = ViewCommand::None;
    std::vector<PaletteEntry> children;
    std::string templatePath;  ///< the Fastcard that is run in place of the command
};

using PaletteEntries = std::vector<PaletteEntry>;

/// The categories that add a line through its dialog.
PaletteEntries commandCategories();
/// All categories. The first one lists the groups of templates.
PaletteEntries paletteCategories(PaletteEntries templateGroups = {});
