// Choosing a layer of the game's screen from the tree of their ranges.
#pragma once

#include "editor/model/scene/layer_catalog.h"
#include "editor/widgets/editor_dialog.h"

class FCTreeViewControl;

/// Replaces the tree's items, and selects a `selectedId` above 0. `view` adds the characters of its scene.
void fillLayerIdTree(FCTreeViewControl& tree, const Project& project, unsigned flags, int selectedId, SceneView* view);

/// `flags` are LayerListFlags.
std::optional<int> pickLayer(EditorHost& host, HWND owner, int current, SceneView* view, unsigned flags);
/// True when the item was written.
bool pickLayerToItem(EditorDialog& dialog, int item, SceneView* view, unsigned flags = kCurrentLayers);

/// A layer's number, with the button of the picker.
Layout layerField(EditorDialog& dialog, int item, int buttonId, SceneView* view);
/// The same for a `field` of its own making: `number(item).chars(6)`, or `edit(item)` where an expression may stand.
Layout layerField(EditorDialog& dialog, Layout field, int item, int buttonId, SceneView* view);
