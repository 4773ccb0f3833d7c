// The forms of the small commands of the raster, weather, colour filter and blur. The line editor names them in its
// table of dialogs.
#pragma once

#include "editor/model/commands/effect/blur.h"
#include "editor/model/commands/effect/colour_filter.h"
#include "editor/model/commands/effect/quake.h"
#include "editor/model/commands/effect/raster.h"
#include "editor/model/commands/effect/weather.h"
#include "editor/widgets/form_dialog.h"

// A form is declared as an extern constant and then bound to its record type in an alias, so the
// table of dialogs needs the alias alone. The record given to DialogForm and to FormDialog has to
// be the same. The .cpp files that define the forms include this header so that their constexpr
// definitions get external linkage.
extern const DialogForm<LeaveBlur> kLeaveBlurForm;
using LeaveBlurDialog = FormDialog<LeaveBlur, kLeaveBlurForm>;
extern const DialogForm<InitColorFilter> kInitColorFilterForm;
using InitColorFilterDialog = FormDialog<InitColorFilter, kInitColorFilterForm>;
extern const DialogForm<PrepareColorFilter> kPrepareColorFilterForm;
using PrepareColorFilterDialog = FormDialog<PrepareColorFilter, kPrepareColorFilterForm>;
extern const DialogForm<ExecColorFilter> kExecColorFilterForm;
using ExecColorFilterDialog = FormDialog<ExecColorFilter, kExecColorFilterForm>;
extern const DialogForm<ExitColorFilter> kExitColorFilterForm;
using ExitColorFilterDialog = FormDialog<ExitColorFilter, kExitColorFilterForm>;
// The four raster commands have a record each, so their forms cannot be swapped by mistake: a form
// with another record does not compile in the alias.
extern const DialogForm<InitRaster> kInitRasterForm;
using InitRasterDialog = FormDialog<InitRaster, kInitRasterForm>;
extern const DialogForm<ParamRaster> kParamRasterForm;
using ParamRasterDialog = FormDialog<ParamRaster, kParamRasterForm>;
extern const DialogForm<ExecRaster> kExecRasterForm;
using ExecRasterDialog = FormDialog<ExecRaster, kExecRasterForm>;
extern const DialogForm<ExitRaster> kExitRasterForm;
using ExitRasterDialog = FormDialog<ExitRaster, kExitRasterForm>;
extern const DialogForm<InitWeather> kInitWeatherForm;
using InitWeatherDialog = FormDialog<InitWeather, kInitWeatherForm>;
// Start and end share the record WeatherFade, since both need just an object id and a fade time.
extern const DialogForm<WeatherFade> kExecWeatherForm;
using ExecWeatherDialog = FormDialog<WeatherFade, kExecWeatherForm>;
