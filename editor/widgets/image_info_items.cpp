/*
 * Turns the picture, colour or animation that a dialog names into a line of text and, where there
 * is a preview control, something to see in it. showImageInfo reads the item, resolves its text to
 * a path and hands that to the picture or the animation branch, while showDltInfo and
 * CgInfo::showCgInfo start from an id. The text goes through describe, which drops it when the
 * dialog has no line for it. CgInfo also remembers its last request, so that a repeated one does
 * not load the file again.
 */
#include "editor/widgets/image_info_items.h"

#include "editor/widgets/picture_items.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/media/controls/picture_control.h"
#include "lib/media/image/image_info.h"

namespace {

constexpr int kGreyLevels = 256;

/// The beginning of a DLT file.
struct AnimationHeader {
    // readAnimationHeader fills the struct in one read, so the order and widths of the members
    // must follow the file. All six are four bytes wide, which leaves no padding.
    std::uint32_t signature;
    std::int32_t width;
    std::int32_t height;
    std::int32_t patterns;
    // Not used here, but it keeps interval at offset 20.
    std::uint32_t unread;
    std::int32_t interval;
};

AnimationHeader readAnimationHeader(const FCString& path) {
    AnimationHeader header{};
    FCFile file;
    file.openRead(path);
    file.readValue(header);
    return header;
}

void describe(FCDialogBase& dialog, int textItem, const FCString& text) {
    if (textItem > 0)
        dialog.setText(textItem, text);
}

/// The file's name, with a note when the preview found the picture scrambled.
FCString previewPicture(const FCPathName& path, const ImageInfoItems& items) {
    // Loading the preview is part of building the text: usedDefaultKey is asked only after
    // setPicture has succeeded, and without a preview the result is the bare name.
    const bool shown = items.preview && items.preview->setPicture(path, true, items.effects);
    return FCString(path.getFileName()) + (shown && items.preview->usedDefaultKey() ? " 暗号" : "");
}

UxImageInfo infoOf(const FCPathName& path) {
    UxImageInfo info;
    info.read(path.c_str());
    return info;
}

void showPictureInfo(FCDialogBase& dialog, const FCPathName& path, const ImageInfoItems& items) {
    // Read apart from the preview, so that the size and depth are there for a dialog with a text
    // line only.
    const UxImageInfo info = infoOf(path);
    describe(dialog, items.text,
             previewPicture(path, items) +
                 FCString::format("(%dx%d) %dbit/M:%u", info.width, info.height, info.bitsPerPixel, info.maskKind()));
}

void showAnimationInfo(FCDialogBase& dialog, const FCPathName& path, const ImageInfoItems& items) {
    const AnimationHeader header = readAnimationHeader(path.path());
    describe(dialog, items.text,
             FCString::format("%s(%dx%d) %d ptns, %d ms", path.getFileName(), header.width, header.height,
                              header.patterns, header.interval));
    // An animation is not drawn: the control gets the file's name as its text and a plain colour,
    // which also replaces a picture shown before.
    if (items.preview) {
        dialog.setText(items.preview->itemId(), path.getFileName());
        items.preview->fillColor(kNeutralPreviewColour);
    }
}

// The constant false lets showImageInfo return the call directly. An empty text clears the line.
bool showNotFound(FCDialogBase& dialog, const FCString& text, const ImageInfoItems& items) {
    describe(dialog, items.text, text);
    if (items.preview)
        showMissingPicture(dialog, *items.preview);
    return false;
}

// A File is a path in the text, the other sources are numbers. Colour must not come here, as it
// would be taken for an animation id; showImageInfo deals with it first.
FCString pathOf(const ProjectPaths& paths, ImageSource source, const FCString& text) {
    if (source == ImageSource::File)
        return paths.toGamePath(text);
    return source == ImageSource::CgId ? paths.getCgPath(text.toInt()) : paths.getDltPath(text.toInt());
}

}  // namespace

bool showImageInfo(EditorDialog& dialog, ImageSource source, int sourceItem, const ImageInfoItems& items) {
    const FCString text = dialog.text(sourceItem);
    if (text.empty())
        return showNotFound(dialog, {}, items);
    if (source == ImageSource::Colour) {
        // showColorText needs a control to work on, so this local one serves when the dialog has
        // no preview.
        FCPictureControl unseen;
        showColorText(dialog, items.preview ? *items.preview : unseen, text, items.text);
        return true;
    }
    const FCPathName path(pathOf(dialog.project().paths(), source, text));
    if (!isFile(path))
        return showNotFound(dialog, path.getFileName(), items);
    if (source == ImageSource::AnimationId)
        showAnimationInfo(dialog, path, items);
    else
        showPictureInfo(dialog, path, items);
    return true;
}

void showDltInfo(EditorDialog& dialog, int id, int textItem, int widthItem, int heightItem) {
    const FCPathName path(dialog.project().paths().getDltPath(id));
    // When the file is missing, the width and height items keep what they held.
    if (!isFile(path)) {
        describe(dialog, textItem, FCString::format("%04d.dlt が用意されていません", id));
        return;
    }
    const AnimationHeader header = readAnimationHeader(path.path());
    describe(
        dialog, textItem,
        FCString::format("%dx%d, %d pattern, %d ms", header.width, header.height, header.patterns, header.interval));
    dialog.setInt(widthItem, header.width);
    dialog.setInt(heightItem, header.height);
}

void CgInfo::showCgInfo(EditorDialog& dialog, int cgId, const ImageInfoItems& items) {
    const std::pair request(cgId, items.effects);
    // The new request is stored before anything is loaded, so a missing file is not looked for
    // again either, until the id or the effects change or forget() is called. The same CG with
    // other effects counts as a new request.
    if (std::exchange(shown_, request) == request)
        return;
    if (cgId < kGreyLevels) {
        // Clamping keeps the value within a byte: 200 stays 200, and -1 becomes 0. A negative id
        // leaves the text line as it was.
        if (items.preview)
            items.preview->setPicture(static_cast<std::uint8_t>(std::max(cgId, 0)));
        if (cgId >= 0)
            describe(dialog, items.text, "単色指定です");
        return;
    }
    const FCPathName path(dialog.project().paths().getCgPath(cgId));
    if (!isFile(path)) {
        showNotFound(dialog, FCString(path.getFileName()) + " 画像ファイルが存在しません", items);
        return;
    }
    const UxImageInfo info = infoOf(path);
    describe(dialog, items.text, previewPicture(path, items) + FCString::format(" (%dx%d)", info.width, info.height));
}
