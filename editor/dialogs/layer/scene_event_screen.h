// The event screen of a layer scene: the layer that the scene is drawn on, with its source, areas, transition and look.
// A member of the dialog that brings its group, shows and collects its part of the line and hands its areas to the
// position tool.
#pragma once

#include "editor/dialogs/layer/scene_picture_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/command_dialog.h"

class SceneEventScreen {
public:
    /// The fields that a dropped picture may go into.
    static constexpr int kSourceItem = 1276;
    static constexpr int kTransitionItem = 1294;

    explicit SceneEventScreen(CommandDialogBase& dialog);

    Layout layout();
    /// Of every line: the alpha that the engine does not use yet stands on its first choice.
    void showUnused();
    /// Of a line with an event screen.
    void show(const EnterLayerScene& command);
    Refusal collect(EnterLayerScene& command) const;
    bool isOn() const;
    /// True when a file dropped on `target` was taken.
    bool takeDrop(const DroppedFiles& drop, int target);
    /// For the dialog's `onChange`.
    void changed(int id) { aspect_.changed(id); }

private:
    int kind() const { return kind_.kind(); }
    Layout sourceAreaRow();
    Layout areaRow();
    void pickSource();
    void sendSourceArea();
    void sendArea();
    void sendLayerSource();

    CommandDialogBase& dialog_;
    CgField source_;
    SourceChoice kind_;
    SceneTransition transition_;
    PictureLook look_;
    ViewAspectLock aspect_;
};
