// The list of layer filters that a surface copy applies after copying.
#pragma once

class EditorDialog;
class SceneView;

/// Edits the list text in `listItem` and shows its short description in `descriptionItem`; either may be kNoItem.
/// `withLayer`: the entries name their layers. True when the author confirmed.
bool editLayerFilters(EditorDialog& dialog, SceneView& view, int listItem, int descriptionItem, bool withLayer);
