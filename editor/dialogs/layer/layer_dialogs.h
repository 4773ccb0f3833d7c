// The dialogs of the commands that draw pictures and work on layers. Each is a `CommandDialogRunner`.
#pragma once

// Declares the functions that open the layer and drawing dialogs, grouped by the source file that
// defines them. They share one signature, so a caller can keep them in a table and call them
// alike, while the dialog classes stay out of sight. The forward declaration is enough because the
// parameter is passed by reference; a file that uses its members needs the full type.
struct CommandEditParam;

// draw_dialog.cpp
int runDrawDialog(CommandEditParam& param);

// draw_layer_dialog.cpp
int runDrawLayerDialog(CommandEditParam& param);

// transform_dialog.cpp
int runTransformDialog(CommandEditParam& param);

// clipper_dialogs.cpp
int runCreateClipperDialog(CommandEditParam& param);
int runSetClipperDialog(CommandEditParam& param);
int runDestroyClipperDialog(CommandEditParam& param);

// billboard_dialogs.cpp
int runBillboardDialog(CommandEditParam& param);
int runRemoveBillboardDialog(CommandEditParam& param);

// blink_dialogs.cpp
int runEnterBlinkDialog(CommandEditParam& param);
int runLeaveBlinkDialog(CommandEditParam& param);
int runEnterFadeDialog(CommandEditParam& param);
int runLeaveFadeDialog(CommandEditParam& param);

// snapshot_dialogs.cpp
int runSnapshotDialog(CommandEditParam& param);
int runZoomSnapDialog(CommandEditParam& param);

// overlay_dialogs.cpp
int runCreateOverlayDialog(CommandEditParam& param);
int runDrawOverlayDialog(CommandEditParam& param);
int runCtrlOverlayDialog(CommandEditParam& param);
int runDestroyOverlayDialog(CommandEditParam& param);

// dlt_billboard_dialog.cpp
int runEnterMaskDialog(CommandEditParam& param);

// palette_dialogs.cpp
// layer_control_dialogs.cpp
int runLayerAttributesDialog(CommandEditParam& param);
// Works on a range of layers, or on the layers outside it, whereas the attributes dialog above
// takes a single layer.
int runLayerInputDialog(CommandEditParam& param);

// layer_filter_dialogs.cpp
int runLayerFilterDialog(CommandEditParam& param);

// copy_layer_dialog.cpp
int runCopyLayerDialog(CommandEditParam& param);

// zoom_draw_dialog.cpp
int runZoomDrawDialog(CommandEditParam& param);
// layer_scene_dialog.cpp
int runLayerSceneDialog(CommandEditParam& param);

// exit_layer_scene_dialog.cpp
int runExitLayerSceneDialog(CommandEditParam& param);
