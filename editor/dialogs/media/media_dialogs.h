// The dialogs of the commands of music, sounds, volumes, movies and animations. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// music_dialog.cpp
int runPlayMusicDialog(CommandEditParam& param);

// sound_dialogs.cpp
int runPlaySoundDialog(CommandEditParam& param);
int runStopSoundDialog(CommandEditParam& param);

// animation_dialogs.cpp
int runPlayAnimationDialog(CommandEditParam& param);
int runInitAnimationDialog(CommandEditParam& param);
int runAnimationQueueDialog(CommandEditParam& param);

// animation_step_dialogs.cpp: the loop control of DLT animations and the end of flip-book animations; the other
// small commands are forms, in animation_forms.h
int runAnimationStepDialog(CommandEditParam& param);

// flip_book_dialogs.cpp
int runInitFlipBookDialog(CommandEditParam& param);
/// Edits a line whose `param` is a pattern id.
int runPrepareFlipBookPatternDialog(CommandEditParam& param);
/// Edits a line whose `param` is -1.
int runPrepareFlipBookBatchDialog(CommandEditParam& param);
int runControlFlipBookDialog(CommandEditParam& param);

// ambient_dialogs.cpp
int runAmbientDialog(CommandEditParam& param);

// system_sound_dialogs.cpp
int runSystemSoundDialog(CommandEditParam& param);

// volume_dialogs.cpp
int runVolumeDialog(CommandEditParam& param);
int runPrecacheDialog(CommandEditParam& param);

// movie_dialogs.cpp
int runMovieDialog(CommandEditParam& param);
