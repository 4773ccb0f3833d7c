// The dialog of each command type. Every row needs a sample line in tests/editor/lineedit/dialog_table_test.cpp.
#include <algorithm>
#include <vector>

#include "editor/lineedit/command_table.h"

// Flow
#include "editor/dialogs/flow/flow_dialogs.h"

// Characters and sound
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/dialogs/media/animation_forms.h"
#include "editor/dialogs/media/media_dialogs.h"

// Cameras and effects
#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/dialogs/camera/camera_forms.h"
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/dialogs/effect/particle_forms.h"
#include "editor/dialogs/effect/screen_effect_dialogs.h"
#include "editor/dialogs/effect/screen_effect_forms.h"

// Messages and select items
#include "editor/dialogs/message/frame_dialogs.h"
#include "editor/dialogs/message/message_dialog.h"
#include "editor/dialogs/select/select_item_dialogs.h"
#include "editor/dialogs/select/view_dialogs.h"

// System screens and releases
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/screen_definition_dialogs.h"

// Pictures and layers
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/layer_forms.h"
#include "editor/dialogs/layer/move_dialogs.h"

// Gives out the whole table as a view, without copying a row. A row is identified by its type and
// form together, not by the type alone: CMD_DEFCTRL has three rows, and CMD_CTRLHANDYCAM,
// CMD_PREPAREPARAx2 and CMD_ENTERMOVE have two each, told apart by their form. The runner
// identifies nothing, since CMD_SETREG, CMD_SETSREG and CMD_SETTREG all name runSetRegisterDialog,
// so code that starts from a runner cannot tell which type it stands for. Before adding a row,
// check that its pair of type and form is not in the table yet.
std::span<const CommandDialogRow> commandDialogs() {
    // The vector is static because the returned span holds no rows of its own: an ordinary local
    // would be destroyed on return and leave the span pointing at freed memory. It is built on the
    // first call, once even when several threads arrive together. A row with two values takes
    // CommandForm::Usual from the default in CommandDialogRow, so {CMD_BLOCK, runBlockDialog}
    // means the usual form, while a further form of a type has to be named as the third value.
    // Values follow the order of the struct's fields: type, run, form.
    static const std::vector<CommandDialogRow> rows = {
        // Flow
        {CMD_BLOCK, runBlockDialog},
        {CMD_FUNC, runSubroutineDialog},
        {CMD_JUMP, runJumpDialog},
        {CMD_CALL, runCallDialog},
        {CMD_RETURN, runReturnDialog},
        {CMD_CHANGESCENARIO, runChangeScenarioDialog},
        {CMD_QUESTION, runQuestionDialog},
        {CMD_SETREG, runSetRegisterDialog},
        {CMD_SETSREG, runSetRegisterDialog},
        {CMD_SETTREG, runSetRegisterDialog},
        {CMD_CALCREG, runCalcRegisterDialog},
        {CMD_Stagora, runRuntimeCommandDialog},
        {CMD_ACTION, runActionDialog},
        {CMD_CREATEDBINT, runCreateDatabaseDialog},
        {CMD_CREATEDB, runCreateDatabaseDialog},
        {CMD_GETDBINT, runDatabaseAccessDialog},
        {CMD_GETDB, runDatabaseAccessDialog},
        {CMD_SETDBINT, runDatabaseAccessDialog},
        {CMD_SETDB, runDatabaseAccessDialog},
        {CMD_SETLOADMASK, runLoadMaskDialog},
        {CMD_TKSTART, runTimeKeeperStartDialog},
        {CMD_TKCHECK, runTimeKeeperCheckDialog},
        {CMD_TKCONTROL, runTimeKeeperControlDialog},
        {CMD_WAIT, runWaitDialog},
        {CMD_AUTOSAVE, runAutoSaveDialog},
        {CMD_ENTERSKIPBLOCK, runEnterSkipBlockDialog},
        {CMD_LEAVESKIPBLOCK, runLeaveSkipBlockDialog},
        {CMD_SETDONEFLAG, runSetDoneFlagDialog},
        {CMD_COMMENT, runCommentDialog},
        {CMD_SEPARATOR, runSeparatorDialog},
        {CMD_SYSTEM, runSystemTextDialog},
        {CMD_DIRECT, runDirectLineDialog},
        {CMD_DEBUGMESSAGE, runDebugMessageDialog},
        {CMD_DEBUGREGVIEW, runDebugRegistersDialog},
        {CMD_DEFDEBUG, runDebugSetupDialog},

        // Messages and select items
        {CMD_MESSAGE, runMessageDialog},
        {CMD_SETMESSAGEFRAME, runSetMessageFrameDialog},
        {CMD_FRAMEVIEW, runFrameViewDialog},
        {CMD_CTRLVIEW, runControlViewDialog},
        {CMD_CLEARMESSAGE, runClearMessageDialog},
        {CMD_ENTERTEMPHIDEFRAME, runEnterTempHideFrameDialog},
        {CMD_LEAVETEMPHIDEFRAME, runLeaveTempHideFrameDialog},
        {CMD_SETHITWAITMARK, runSetHitWaitMarkDialog},
        {CMD_PREPARESELECTITEM, runPrepareSelectItemDialog},
        {CMD_EXECSELECTITEM, runExecSelectItemDialog},
        {CMD_CTRLSELECTITEM, runControlSelectItemDialog},
        {CMD_EXITSELECTITEM, runExitSelectItemDialog},
        {CMD_PREPAREVIEW, runPrepareViewDialog},
        {CMD_SHOWVIEW, runShowViewDialog},
        {CMD_SELECTVIEW, runSelectViewDialog},
        {CMD_DESTROYVIEW, runDestroyViewDialog},
        {CMD_REMOVEVIEW, runRemoveViewDialog},
        {CMD_LAYOUT, runLayerLayoutDialog},

        // Characters and sound
        {CMD_CREATECHARACTER, runCreateCharacterDialog},
        {CMD_DEFCHARACTER, runDefineCharacterDialog},
        {CMD_C_ENTER, runEnterCharacterDialog},
        {CMD_C_LEAVE, runLeaveCharacterDialog},
        {CMD_ENTERCHARACTERS, runEnterCharactersDialog},
        {CMD_LEAVECHARACTERS, runLeaveCharactersDialog},
        {CMD_C_MOVE, runMoveCharacterDialog},
        {CMD_PREPAREMOVECHARACTERS, runPrepareMoveCharactersDialog},
        {CMD_EXECMOVECHARACTERS, runMoveCharactersDialog},
        {CMD_EXITMOVECHARACTERS, runEndCharacterMovesDialog},
        {CMD_CTRLCHARAANIME, runCharacterAnimationDialog},
        {CMD_LOCALPOSCORRECT, runLocalCorrectionDialog},
        {CMD_DEFDRAWCHARACTER, runDefineDrawCharacterDialog},
        {CMD_DRAWCHARACTER, runDrawCharacterDialog},
        {CMD_CLEARCHARACTER, runClearCharacterDialog},
        {CMD_CORRECTCHARACTER, runCorrectCharacterDialog},
        {CMD_SETCOLORFILTER, runSetColorFilterDialog},
        {CMD_MANPU, runManpuDialog},
        {CMD_CLEARMANPU, runClearManpuDialog},
        {CMD_PLAYMUSIC, runPlayMusicDialog},
        {CMD_PLAYENV, runPlaySoundDialog},
        {CMD_PLAYLOOP, runPlaySoundDialog},
        {CMD_PLAYSE, runPlaySoundDialog},
        {CMD_PLAYSYNCSE, runPlaySoundDialog},
        {CMD_STOPMUSIC, runStopSoundDialog},
        {CMD_STOPENV, runStopSoundDialog},
        {CMD_STOPLOOP, runStopSoundDialog},
        {CMD_STOPSE, runStopSoundDialog},
        {CMD_DEFENV, runAmbientDialog},
        {CMD_PLAYENVVOICE, runAmbientDialog},
        {CMD_STOPENVVOICE, runAmbientDialog},
        {CMD_SETSYSTEMSOUND, runSystemSoundDialog},
        {CMD_SETSYSTEMSOUND1, runSystemSoundDialog},
        {CMD_SETVOLUME, runVolumeDialog},
        {CMD_WAITFADEVOLUME, runVolumeDialog},
        {CMD_PRECACHE, runPrecacheDialog},
        {CMD_PLAYVIDEO, runMovieDialog},
        {CMD_ENTERMOVIE, runMovieDialog},
        {CMD_LEAVEMOVIE, runMovieDialog},
        {CMD_CTRLMOVIE, runMovieDialog},

        // Animations
        {CMD_VIEWANIMATION, runPlayAnimationDialog},
        {CMD_ENTERANIMATION, runPlayAnimationDialog},
        {CMD_INITANIMATION, runInitAnimationDialog},
        {CMD_PREPAREANIMATIONS, runAnimationQueueDialog},
        {CMD_APPENDANIMATIONS, runAnimationQueueDialog},
        {CMD_EXECANIMATION, runDialog<ExecAnimationDialog>},
        {CMD_NEXTANIMATION, runAnimationStepDialog},
        {CMD_PAUSEANIMATION, runDialog<PauseAnimationDialog>},
        {CMD_RESTARTANIMATION, runDialog<RestartAnimationDialog>},
        {CMD_SPEEDANIMATION, runDialog<SpeedAnimationDialog>},
        {CMD_LEAVEANIMATION, runDialog<LeaveAnimationDialog>},
        {CMD_INITPARAx2, runInitFlipBookDialog},
        {CMD_PREPAREPARAx2, runPrepareFlipBookPatternDialog},
        {CMD_PREPAREPARAx2, runPrepareFlipBookBatchDialog, CommandForm::AllFramesAtOnce},
        {CMD_EXECPARAx2, runDialog<ExecFlipBookDialog>},
        {CMD_CTRLPARAx2, runControlFlipBookDialog},
        {CMD_EXITPARAx2, runAnimationStepDialog},

        // Particle effects
        {CMD_INITFIRE, runInitFireDialog},
        {CMD_CTRLFIRE, runCtrlFireDialog},
        {CMD_EXECFIRE, runDialog<ExecFireDialog>},
        {CMD_PREPAREEVAPORATION, runPrepareEvaporationDialog},
        {CMD_INITFIREWORKS, runInitFireworksDialog},
        {CMD_CTRLFIREWORKS, runCtrlFireworksDialog},
        {CMD_INITFIREFLY, runInitFireflyDialog},
        {CMD_PREPAREFIREFLY, runPrepareFireflyDialog},
        {CMD_EXITFIRE, runDialog<ExitFireDialog>},
        {CMD_EXECFIREFLY, runDialog<ExecFireflyDialog>},
        {CMD_EXITFIREFLY, runDialog<ExitFireflyDialog>},
        {CMD_EXECFIREWORKS, runDialog<ExecFireworksDialog>},
        {CMD_EXITFIREWORKS, runDialog<ExitFireworksDialog>},
        {CMD_EXECEVAPORATION, runDialog<ExecEvaporationDialog>},
        {CMD_EXITEVAPORATION, runDialog<ExitEvaporationDialog>},
        // Cameras and screen effects
        {CMD_CREATECAMERA, runCreateCameraDialog},
        {CMD_PREPARECAMERA, runPrepareCameraDialog},
        {CMD_LEAVECAMERA, runDialog<LeaveCameraDialog>},
        {CMD_DESTROYCAMERA, runDialog<DestroyCameraDialog>},
        {CMD_ENTERMESLINK, runDialog<EnterMeslinkDialog>},
        {CMD_LEAVEMESLINK, runDialog<LeaveMeslinkDialog>},
        {CMD_CLEARCAMERA, runDialog<ClearCameraDialog>},
        {CMD_CLIP, runClipDialog},
        {CMD_ENTERCLIP, runClipDialog},
        {CMD_LEAVECLIPVIEW, runDialog<LeaveClipViewDialog>},
        {CMD_ENTERCAMERA, runEnterCameraDialog},
        {CMD_SETCAMERA, runSetCameraDialog},
        {CMD_ENTERCLIPVIEW, runEnterClipViewDialog},
        {CMD_LEAVECLIP, runLeaveClipDialog},
        {CMD_ENTERHANDYCAM, runEnterHandycamDialog},
        {CMD_CTRLHANDYCAM, runCtrlHandycamDialog},
        {CMD_CTRLHANDYCAM, runCtrlHandycamDrawDialog, CommandForm::HandycamPicture},
        {CMD_LEAVEHANDYCAM, runDialog<LeaveHandycamDialog>},
        {CMD_INITRASTER, runDialog<InitRasterDialog>},
        {CMD_PARAMRASTER, runDialog<ParamRasterDialog>},
        {CMD_EXECRASTER, runDialog<ExecRasterDialog>},
        {CMD_EXITRASTER, runDialog<ExitRasterDialog>},
        {CMD_INITWEATHER, runDialog<InitWeatherDialog>},
        {CMD_PREPAREWEATHER, runPrepareWeatherDialog},
        {CMD_EXECWEATHER, runDialog<ExecWeatherDialog>},
        {CMD_EXITWEATHER, runDialog<ExecWeatherDialog>},
        {CMD_CTRLWEATHER, runCtrlWeatherDialog},
        {CMD_INITCOLORFILTER, runDialog<InitColorFilterDialog>},
        {CMD_PREPARECOLORFILTER, runDialog<PrepareColorFilterDialog>},
        {CMD_EXECCOLORFILTER, runDialog<ExecColorFilterDialog>},
        {CMD_EXITCOLORFILTER, runDialog<ExitColorFilterDialog>},
        {CMD_ENTERBLUR, runEnterBlurDialog},
        {CMD_LEAVEBLUR, runDialog<LeaveBlurDialog>},
        {CMD_QUAKE, runQuakeDialog},

        // System screens and releases
        {CMD_DEFMESSAGEAREA, runMessageAreaDialog},
        {CMD_DEFSELECT, runSelectDisplayDialog},
        {CMD_DEFDIALOG, runDefineDialogDialog},
        {CMD_USERDIALOG, runUserDialogDialog},
        {CMD_DEFCTRL, runControlDialog},
        {CMD_DEFCTRL, runControlSoundsDialog, CommandForm::ControlSounds},
        {CMD_DEFCTRL, runControlNoticesDialog, CommandForm::ControlLayout},
        {CMD_DEFCTRL2, runControl2Dialog},
        {CMD_DEFKEY, runDefineKeysDialog},
        {CMD_DEFKEY1, runDefineKeyDialog},
        {CMD_CGMODE, runCgModeDialog},
        {CMD_DEFCONFIG, runConfigScreenDialog},
        {CMD_DEFSAVE, runSaveScreenDialog},
        {CMD_DEFLOAD, runSaveScreenDialog},
        {CMD_DEFLOG, runBacklogScreenDialog},
        {CMD_DEFHELP, runHelpScreenDialog},
        {CMD_ADDRESOURCE, runReleaseResourceDialog},
        {CMD_DEFLIB, runSharedLibrariesDialog},
        {CMD_DESTROYCTRL, runDestroyControlDialog},
        {CMD_SETCURSOR, runMouseCursorDialog},
        {CMD_DEFCRYPTKEY, runDecryptionKeyDialog},
        {CMD_DEFNOTIFY, runNotifyWindowDialog},

        // Pictures and layers
        {CMD_DRAW, runDrawDialog},
        {CMD_DRAWLAYER, runDrawLayerDialog},
        {CMD_ENTERTRANSFORM, runTransformDialog},
        {CMD_CREATECLIPPER, runCreateClipperDialog},
        {CMD_SETCLIPPER, runSetClipperDialog},
        {CMD_DESTROYCLIPPER, runDestroyClipperDialog},
        {CMD_BILLBOARD, runBillboardDialog},
        {CMD_REMOVEBILLBOARD, runRemoveBillboardDialog},
        {CMD_ENTERBLINK, runEnterBlinkDialog},
        {CMD_LEAVEBLINK, runLeaveBlinkDialog},
        {CMD_ENTERFADE, runEnterFadeDialog},
        {CMD_LEAVEFADE, runLeaveFadeDialog},
        {CMD_SNAPSHOT, runSnapshotDialog},
        {CMD_ZOOMSNAP, runZoomSnapDialog},
        {CMD_CREATEOVERLAY, runCreateOverlayDialog},
        {CMD_DRAWOVERLAY, runDrawOverlayDialog},
        {CMD_CTRLOVERLAY, runCtrlOverlayDialog},
        {CMD_DESTROYOVERLAY, runDestroyOverlayDialog},
        {CMD_ENTERMASK, runEnterMaskDialog},
        {CMD_INITPALETTE, runDialog<InitPaletteDialog>},
        {CMD_PREPAREPALETTE, runDialog<PreparePaletteDialog>},
        {CMD_EXECPALETTE, runDialog<ExecPaletteDialog>},
        {CMD_EXITPALETTE, runDialog<ExitPaletteDialog>},

        // Layer moves, compositions, the scene's end, mirrors and transforms
        {CMD_ENTERMOVE, runEnterMoveDialog},
        {CMD_ENTERMOVE, runSequenceMoveDialog, CommandForm::SequencedMove},
        {CMD_LEAVEMOVE, runLeaveMoveDialog},
        {CMD_STILL, runStillDialog},
        {CMD_ENTERSTILL, runStillDialog},
        {CMD_LEAVESTILL, runLeaveStillDialog},
        {CMD_FADEOUTEVENT, runFadeOutEventDialog},
        {CMD_PREPAREMIRROR, runPrepareMirrorDialog},
        {CMD_EXECMIRROR, runDialog<ExecMirrorDialog>},
        {CMD_EXITMIRROR, runDialog<ExitMirrorDialog>},
        {CMD_LEAVETRANSFORM, runLeaveTransformDialog},
        {CMD_CTRLLAYER, runLayerAttributesDialog},
        {CMD_INPUTLAYER, runLayerInputDialog},
        {CMD_LAYERFILTER, runLayerFilterDialog},
        {CMD_COPYLAYER, runCopyLayerDialog},
        {CMD_DRAWZOOM, runZoomDrawDialog},
        {CMD_FACEUP, runLayerSceneDialog},
        {CMD_EXITFACEUP, runExitLayerSceneDialog},
    };
    // The vector converts to a span here, which is a pointer to the first row and a count, so
    // calls after the first do no building and no copying. Because the vector is const, no row can
    // be added that would make it move its storage, and a span or a pointer to a row that a caller
    // keeps stays good until static objects are destroyed at exit. The rows are const for callers
    // as well, so a runner cannot be swapped from outside; a new dialog has to be written into the
    // list above.
    return rows;
}

// Looks for the row whose type and form both match and returns its runner without running it.
// There is no falling back from a special form to the usual one: CMD_DEFCTRL with ControlSounds
// gives runControlSoundsDialog, CMD_DEFCTRL alone gives runControlDialog through the default
// argument in the header, and CMD_QUAKE with SequencedMove gives null although CMD_QUAKE has a
// usual dialog. A caller that wants the usual dialog in such a case has to ask again with
// CommandForm::Usual.
CommandDialogRunner findCommandDialog(CommandType type, CommandForm form) {
    // This copies the span, not the rows, so it is cheap on every lookup. The name is needed
    // because the search result is compared with rows.end() further down, and both iterators
    // should come from the same range. The first lookup of a run may also build the table, as the
    // call goes through the static vector of commandDialogs().
    const auto rows = commandDialogs();
    // Walks the rows from the top and stops at the first match, so if a pair of type and form
    // stood in the table twice, the later row would never be reached. For CMD_ENTERMOVE with
    // SequencedMove, the row of runEnterMoveDialog comes first and matches the type but not the
    // form; the search goes on to the next row and ends at runSequenceMoveDialog. The lambda
    // captures type and form by reference, which is fine because it is used up before this
    // function returns. The position of a row has no other effect on the result.
    const auto found =
        std::ranges::find_if(rows, [&](const auto& row) { return row.type == type && row.form == form; });
    // The end has to be tested before the row is read, since end() points past the last row and
    // found->run would read memory outside the table. Null is an ordinary answer here: it is what
    // a type without a row gives, and also a type that has rows but none of the requested form.
    // Callers therefore have to test the result before they call it. A null entered as the runner
    // of a row would look the same to them as no row.
    return found == rows.end() ? nullptr : found->run;
}
