/*
 * Waits for the reader's input through a replaceable routine. wait stores the area, window and
 * timeout in the shared data and calls the routine with it; the default one shows an animated
 * marker while the manager waits, then removes it.
 */
#include "runtime/display/text/hitret.h"

#include "lib/core/system/services.h"
#include "runtime/display/display_host.h"
#include "runtime/display/windows/animated_control.h"
#include "runtime/display/windows/win_request.h"

namespace {

constexpr char kMarkerName[] = "_def_hitret_anime";
constexpr int kMarkerClip = 925;  // in wait_marker.rc
constexpr int kMarkerSize = 24;
constexpr int kWaitForAdvance = 1;

}  // namespace

int FCHitret::wait(const FCRect& area, FCWindow* window, int timeout) {
    data.area = area;
    if (window && window->isLive())
        data.window = window;
    data.timeout = timeout;
    return routine(&data);
}

int FCHitret::defaultProc(FCHitretDataContainer* data) {
    // Without a live window and a manager there is no place for a marker and nobody to ask for
    // input, so a modal message box does the waiting and the result is 0.
    if (!data->window || !data->window->isLive() || !data->manager) {
        messageBox(nullptr, "ヒットレット待ち", "FCHitret - default", MB_TASKMODAL);
        return 0;
    }
    const FCRect& area = data->area;
    FCVWin* created =
        FCWinRequest(data->manager)
            .create({.kind = AnimatedControlKind,
                     .rect = {area.right - kMarkerSize, area.bottom - kMarkerSize, area.right, area.bottom},
                     .parentName = data->window->name,
                     .name = kMarkerName});
    // The class is checked before the cast. When there is no usable marker, the wait below still
    // takes place.
    auto* marker =
        created && created->classType() == AnimatedControlKind ? static_cast<FCAnimatedControl*>(created) : nullptr;
    if (marker) {
        marker->open(MAKEINTRESOURCEA(kMarkerClip));
        marker->play(FCAnimatedControl::kAll, FCAnimatedControl::kAll, FCAnimatedControl::kAll);
    }
    const int input = data->manager->waitInput(data->timeout, kWaitForAdvance, false);
    if (marker) {
        marker->stop();
        marker->close();
        data->manager->requestWinDestroy(kMarkerName);
    }
    return input;
}
