// The dialogs of the particle effects: fire, fireflies, fireworks and evaporation, set up, started and ended. Each
// is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// fire_dialogs.cpp
int runInitFireDialog(CommandEditParam& param);
int runCtrlFireDialog(CommandEditParam& param);

// firefly_dialogs.cpp
int runInitFireflyDialog(CommandEditParam& param);
int runPrepareFireflyDialog(CommandEditParam& param);

// fireworks_dialog.cpp
int runInitFireworksDialog(CommandEditParam& param);

// fireworks_control_dialog.cpp
int runCtrlFireworksDialog(CommandEditParam& param);

// evaporation_dialog.cpp
int runPrepareEvaporationDialog(CommandEditParam& param);

// particle_start_end_dialog.cpp: every start and end of these effects.
