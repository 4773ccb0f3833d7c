// The dialogs of the raster, weather, colour filter, blur and quake. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// raster_dialogs.cpp

// weather_dialogs.cpp
int runPrepareWeatherDialog(CommandEditParam& param);
int runCtrlWeatherDialog(CommandEditParam& param);

// colour_filter_dialogs.cpp

// blur_dialogs.cpp
int runEnterBlurDialog(CommandEditParam& param);
int runQuakeDialog(CommandEditParam& param);
