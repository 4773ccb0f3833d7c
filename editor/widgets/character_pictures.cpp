/*
 * Draws a character's pictures into picture controls: a single face cut from a strip, or a body
 * scaled down to where it stands on the game's screen.
 */
#include "editor/widgets/character_pictures.h"

#include "editor/widgets/picture_items.h"
#include "lib/core/files/path_name.h"
#include "lib/media/controls/picture_control.h"

bool FaceStrip::load(const FCString& path, int faceCount) {
    // Released first, so a failed load does not leave the former file's faces.
    strip_.release();
    if (!isFile(path) || !strip_.load(path.c_str(), faceCount))
        return false;
    strip_.splitFrames();
    return true;
}

bool FaceStrip::showFace(FCPictureControl& control, int index) const {
    const FCSize size = strip_.frameSize(index);
    if (size.cx <= 0 || size.cy <= 0)
        return false;
    FCVSurface24 face(size.cx, size.cy);
    strip_.drawFrameTo24(face, index, 0, 0);
    control.setSurface(face);
    return true;
}

void showCharacterBodyPreview(FCDialogBase& dialog, int textItem, FCPictureControl& preview,
                              const ProjectSettings& settings, const CharacterBody& body, const FCVSurface24& picture) {
    const FCSize size = picture.bounds().size();
    dialog.setText(textItem, FCString::format("%dx%d Y補正:%d", size.cx, size.cy, body.correctionY));

    FCRect client;
    if (!preview.getClientRect(client) || settings.viewWidth <= 0 || settings.viewHeight <= 0)
        return;
    FCRect screen(0, 0, settings.viewWidth, settings.viewHeight);
    screen.fitAspect(client.width(), client.height());
    // Widths and heights share this factor, since fitAspect keeps the screen's shape. The 64-bit
    // product cannot overflow.
    const auto scaled = [&](int length) {
        return static_cast<int>(std::int64_t{length} * screen.width() / settings.viewWidth);
    };
    FCVSurface24 field(screen.width(), screen.height());
    field.fill(kNeutralPreviewColour);
    // Uncorrected, the body is centred and stands on the bottom edge. In a 1280x720 view a 400x600
    // body starts at (440, 120); on a field 160 wide that becomes (55, 15), sized 50x75.
    const FCRect place =
        FCRect::fromXYWH(scaled((settings.viewWidth - size.cx) / 2 + body.correctionX),
                         scaled(settings.viewHeight + body.correctionY - size.cy), scaled(size.cx), scaled(size.cy));
    // A body that shrinks to nothing leaves the plain field.
    if (!place.isEmpty()) {
        FCVSurface24 shrunk(place.width(), place.height());
        picture.smoothStretchTo(shrunk);
        // The colour stretch is followed by one for alpha, so that transparency has the same size.
        if (picture.alphaActive()) {
            shrunk.createAlpha();
            picture.stretchAlphaTo(shrunk, shrunk.bounds(), picture.bounds());
        }
        shrunk.copyTo(field, {place.left, place.top, 0, 0, place.width(), place.height()});
    }
    preview.setSurface(field);
}
