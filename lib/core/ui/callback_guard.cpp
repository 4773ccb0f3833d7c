#include "lib/core/ui/callback_guard.h"

#include <new>

#include "lib/core/system/diagnostic.h"

namespace {

constexpr char kWhere[] = "Quillet";

void showByKind(HWND owner) {
    try {
        throw;
    } catch (const Diagnostic& failure) {
        failure.show(owner);
    } catch (const std::bad_alloc&) {
        NotEnoughMemoryException(kWhere).show(owner);
    } catch (const std::exception& failure) {
        Diagnostic(kWhere, failure.what()).show(owner);
    } catch (...) {
        Diagnostic(kWhere, "予期しないエラーが発生しました。").show(owner);
    }
}

}  // namespace

void showCurrentException(HWND owner) noexcept {
    // The box runs a message loop, in which a timer or a repaint may well fail again in the same way.
    thread_local bool showing = false;
    if (std::exchange(showing, true))
        return;
    try {
        showByKind(owner && IsWindowVisible(owner) ? GetAncestor(owner, GA_ROOT) : nullptr);
    } catch (...) {
        MessageBeep(MB_ICONERROR);
    }
    showing = false;
}
