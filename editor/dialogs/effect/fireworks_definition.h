// The rows of firework definitions that the preparation and the control of fireworks share: a text, its dialog and
// its files.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// The items of row n are these plus n.
struct FireworksDefinitionItems {
    static constexpr int kUse = 1086;
    static constexpr int kText = 1289;
    static constexpr int kDefine = 1626;
    static constexpr int kSave = 1686;
    static constexpr int kLoad = 1495;
};

/// A check box that enables the text, "定義...", "save...", "load..." and `extra`.
Layout fireworksDefinitionRow(EditorDialog& dialog, int n, Layout extra = {});
