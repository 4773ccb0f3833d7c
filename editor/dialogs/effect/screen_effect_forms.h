// The forms of the small commands of the raster, weather, colour filter and blur. The line editor names them in its
// table of dialogs.
#pragma once

#include "editor/model/commands/effect/blur.h"
#include "editor/model/commands/effect/colour_filter.h"
#include "editor/model/commands/effect/quake.h"
#include "editor/model/commands/effect/raster.h"
#include "editor/model/commands/effect/weather.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<LeaveBlur> kLeaveBlurForm;
extern const DialogForm<InitColorFilter> kInitColorFilterForm;
extern const DialogForm<PrepareColorFilter> kPrepareColorFilterForm;
extern const DialogForm<ExecColorFilter> kExecColorFilterForm;
extern const DialogForm<ExitColorFilter> kExitColorFilterForm;
extern const DialogForm<InitRaster> kInitRasterForm;
extern const DialogForm<ParamRaster> kParamRasterForm;
extern const DialogForm<ExecRaster> kExecRasterForm;
extern const DialogForm<ExitRaster> kExitRasterForm;
extern const DialogForm<InitWeather> kInitWeatherForm;
extern const DialogForm<WeatherFade> kExecWeatherForm;
