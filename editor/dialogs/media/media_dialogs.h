// The dialogs of the commands that play and stop music and sounds. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// music_dialog.cpp
int runPlayMusicDialog(CommandEditParam& param);

// sound_dialogs.cpp
int runPlaySoundDialog(CommandEditParam& param);
int runStopSoundDialog(CommandEditParam& param);
