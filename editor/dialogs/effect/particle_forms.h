// The forms that start and end the particle effects. The line editor names them in its table of dialogs.
#pragma once

#include "editor/model/commands/effect/particle.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<ParticleCommand> kExecFireForm;
extern const DialogForm<ParticleCommand> kExitFireForm;
extern const DialogForm<ParticleCommand> kExecFireflyForm;
extern const DialogForm<ParticleCommand> kExitFireflyForm;
extern const DialogForm<ParticleCommand> kExecFireworksForm;
extern const DialogForm<ParticleCommand> kExitFireworksForm;
extern const DialogForm<ParticleCommand> kExecEvaporationForm;
extern const DialogForm<ParticleCommand> kExitEvaporationForm;
