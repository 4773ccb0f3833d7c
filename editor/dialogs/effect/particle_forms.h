// The forms that start and end the particle effects. The line editor names each dialog in its
// table of dialogs.
#pragma once

#include "editor/model/commands/effect/particle.h"
#include "editor/widgets/form_dialog.h"

// FormDialog takes the form itself as a template argument, by reference since its value is not
// visible here, so the eight aliases are eight types although they share the record
// ParticleCommand. The source file that defines the forms has to include this header: a constexpr
// object is internal to its file unless an extern declaration comes first.
extern const DialogForm<ParticleCommand> kExecFireForm;
using ExecFireDialog = FormDialog<ParticleCommand, kExecFireForm>;
extern const DialogForm<ParticleCommand> kExitFireForm;
using ExitFireDialog = FormDialog<ParticleCommand, kExitFireForm>;
extern const DialogForm<ParticleCommand> kExecFireflyForm;
using ExecFireflyDialog = FormDialog<ParticleCommand, kExecFireflyForm>;
extern const DialogForm<ParticleCommand> kExitFireflyForm;
using ExitFireflyDialog = FormDialog<ParticleCommand, kExitFireflyForm>;
extern const DialogForm<ParticleCommand> kExecFireworksForm;
using ExecFireworksDialog = FormDialog<ParticleCommand, kExecFireworksForm>;
extern const DialogForm<ParticleCommand> kExitFireworksForm;
using ExitFireworksDialog = FormDialog<ParticleCommand, kExitFireworksForm>;
extern const DialogForm<ParticleCommand> kExecEvaporationForm;
using ExecEvaporationDialog = FormDialog<ParticleCommand, kExecEvaporationForm>;
extern const DialogForm<ParticleCommand> kExitEvaporationForm;
using ExitEvaporationDialog = FormDialog<ParticleCommand, kExitEvaporationForm>;
