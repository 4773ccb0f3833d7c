// The dialogs of the raster, weather, colour filter, blur and quake. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// raster_dialogs.cpp
int runInitRasterDialog(CommandEditParam& param);
int runParamRasterDialog(CommandEditParam& param);
int runExecRasterDialog(CommandEditParam& param);
int runExitRasterDialog(CommandEditParam& param);

// weather_dialogs.cpp
int runInitWeatherDialog(CommandEditParam& param);
int runPrepareWeatherDialog(CommandEditParam& param);
int runExecWeatherDialog(CommandEditParam& param);
int runCtrlWeatherDialog(CommandEditParam& param);

// colour_filter_dialogs.cpp
int runInitColorFilterDialog(CommandEditParam& param);
int runPrepareColorFilterDialog(CommandEditParam& param);
int runExecColorFilterDialog(CommandEditParam& param);
int runExitColorFilterDialog(CommandEditParam& param);

// blur_dialogs.cpp
int runEnterBlurDialog(CommandEditParam& param);
int runLeaveBlurDialog(CommandEditParam& param);
int runQuakeDialog(CommandEditParam& param);
