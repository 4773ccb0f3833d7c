// The dialogs that the engine has the application window show.
#pragma once

#include "runtime/app/settings/config_file.h"

/// `AskAspect` when the ratio is to stay as it is.
app_requests::ScreenAspect askScreenAspect(HWND owner, ScreenAspectRatio present);
/// Changes `name` only when the answer is `NameChanged`.
app_requests::NameAnswer editName(HWND owner, FCString& name);
