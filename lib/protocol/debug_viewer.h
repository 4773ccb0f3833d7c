// How the editor finds the viewer of debug output.
#pragma once

namespace debug_viewer {

/// The title is the viewer's own.
inline constexpr char kWindowClass[] = "dbgviewClass";

}  // namespace debug_viewer
