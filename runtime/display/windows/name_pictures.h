// The fixed layout of the name entry, and the pictures for a game that brings none of its own.
#pragma once

#include "lib/media/surface/surface.h"
#include "runtime/display/windows/name_keys.h"

namespace name_layout {

inline constexpr FCSize kSize{800, 600};
inline constexpr FCRect kFields[] = {
    {95, 117, 193, 137}, {199, 117, 341, 137}, {421, 117, 519, 137}, {525, 117, 667, 137}};
inline constexpr FCSize kKeySize{26, 24};
inline constexpr FCRect kKeys = FCRect::fromXYWH(26, 179, kKeySize.cx* kNameKeyColumns, kKeySize.cy* kNameKeyRows);
inline constexpr int kCellSize = 18;
inline constexpr FCRect kGrid =
    FCRect::fromXYWH(195, 156, kCellSize* NameCandidates::kColumns, kCellSize* NameCandidates::kRows);

enum Button { OkButton, DefaultButton };
inline constexpr FCRect kButtons[] = {{665, 155, 791, 188}, {665, 194, 791, 227}};

/// The palette entry that the fields are cleared with.
inline constexpr int kFieldColorIndex = 8;

}  // namespace name_layout

void drawNameBackground(FCVSurface& picture);
/// Buttons are copied index by index, so this draws in the colours of the background's palette.
void drawNameButton(FCVSurface& picture, const FCVSurface& background, int button, bool hovered);
