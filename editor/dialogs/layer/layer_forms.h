// The forms of the small commands of the mirror and the palette change. The line editor names them in its table of
// dialogs.
#pragma once

#include "editor/model/commands/layer/mirror.h"
#include "editor/model/commands/layer/palette.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<ExecMirror> kExecMirrorForm;
using ExecMirrorDialog = FormDialog<ExecMirror, kExecMirrorForm>;
extern const DialogForm<ExitMirror> kExitMirrorForm;
using ExitMirrorDialog = FormDialog<ExitMirror, kExitMirrorForm>;
extern const DialogForm<InitPalette> kInitPaletteForm;
using InitPaletteDialog = FormDialog<InitPalette, kInitPaletteForm>;
extern const DialogForm<PreparePalette> kPreparePaletteForm;
using PreparePaletteDialog = FormDialog<PreparePalette, kPreparePaletteForm>;
extern const DialogForm<ExecPalette> kExecPaletteForm;
using ExecPaletteDialog = FormDialog<ExecPalette, kExecPaletteForm>;
extern const DialogForm<ExitPalette> kExitPaletteForm;
using ExitPaletteDialog = FormDialog<ExitPalette, kExitPaletteForm>;
