// The cover of a layer scene: the layer that hides the screen while the scene is made, with its source, area and look.
// A member of the dialog that brings its group, shows and collects its part of the line and hands its point and area
// to the position tool.
#pragma once

#include "editor/dialogs/layer/scene_picture_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/command_dialog.h"

class SceneCover {
public:
    /// The field that a dropped picture may go into.
    static constexpr int kSourceItem = 1273;

    explicit SceneCover(CommandDialogBase& dialog);

    Layout layout();
    /// Of a line with a cover.
    void show(const EnterLayerScene& command);
    Refusal collect(EnterLayerScene& command) const;
    bool isOn() const;
    /// True when a file dropped on `target` was taken.
    bool takeDrop(const DroppedFiles& drop, int target);
    /// For the dialog's `onChange`.
    void changed(int id) { aspect_.changed(id); }

private:
    int kind() const { return kind_.kind(); }
    bool hasArea() const;
    Layout layerRow();
    Layout positionRow();
    Layout areaBox();
    Layout areaRow();
    void start();
    void pickSource();
    StoredArea place() const;
    void sendPosition();
    void sendArea();

    CommandDialogBase& dialog_;
    CgField source_;
    SourceChoice kind_;
    PictureLook look_;
    ViewAspectLock aspect_;
};
