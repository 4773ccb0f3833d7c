/*
 * Lets a dialog item hold a picture number or a colour, with buttons to choose it and an optional
 * preview with a line of facts. Typing, the buttons, drops and changed effects all end in the
 * dialog item, whose text is read anew each time, so no number is cached here. Colour mode and the
 * caller's own picker are asked about first, since they turn the same controls to other work. A
 * drop of several files leaves the item alone and fills the thumbnail cache instead.
 */
#include "editor/widgets/cg_field.h"

#include "editor/model/commands/value_texts.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/picture_items.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

constexpr int kFirstCg = 256;
constexpr int kFirstPreviewedCg = kFirstCg + 1;
constexpr int kFactsChars = 36;

}  // namespace

CgField::CgField(EditorDialog& dialog, const CgFieldItems& items, const FileChoice& choice)
    : dialog_(dialog), items_(items), choice_(choice), tool_(dialog) {}

// The handlers keep a pointer to this object, so it must stay alive and in place as long as they
// can be called.
Layout CgField::field() {
    Layout buttons =
        row(items_.cache == kNoItem ? Layout()
                                    : button(items_.cache, "cache").on([this] { pickCached(); }).enabledIf([this] {
                                          return !isColour() && !isOther();
                                      }),
            button(items_.browse, "参照...").on([this] { browse(); }));
    return row(edit(items_.id).grow().on([this] { onChanged(); }), std::move(buttons));
}

Layout CgField::preview(int width, int height) {
    return column(pictureBox(items_.preview, width, height),
                  items_.facts == kNoItem ? Layout() : label(items_.facts).chars(kFactsChars));
}

void CgField::setEffects(unsigned effects) {
    effects_ = effects;
    if (!isColour())
        refresh();
}

// Can be called before each drawing: the handle check lets the picture attach once, and only when
// there is a preview item.
void CgField::attach() {
    if (items_.preview != kNoItem && !picture_.handle())
        picture_.attach(dialog_.hwnd, items_.preview);
}

void CgField::refresh() {
    if (items_.preview == kNoItem && items_.facts == kNoItem)
        return;
    attach();
    if (isOther())
        return clearPreview();
    const ImageInfoItems shown{items_.facts, items_.preview == kNoItem ? nullptr : &picture_, effects_};
    // Outside colour mode, an empty item or 0 to 255 is still shown as a colour, while 256 or -1
    // goes on to the picture lookup below.
    if (isColour() || !dialog_.hasText(items_.id) || (id() >= 0 && id() < kFirstCg)) {
        info_.forget();
        showImageInfo(dialog_, ImageSource::Colour, items_.id, shown);
        return;
    }
    info_.showCgInfo(dialog_, id(), shown);
}

void CgField::clearPreview() {
    info_.forget();
    if (picture_.handle())
        picture_.clear();
    if (items_.facts != kNoItem)
        dialog_.setText(items_.facts, "");
}

// Unlike a refresh, this leaves the preview as it was for numbers below 257: while 300 is entered,
// 3 and 30 change nothing, and 300 is looked up.
void CgField::onChanged() {
    if ((items_.preview == kNoItem && items_.facts == kNoItem) || isOther())
        return;
    attach();
    const ImageInfoItems shown{items_.facts, items_.preview == kNoItem ? nullptr : &picture_, effects_};
    if (isColour())
        info_.showCgInfo(dialog_, -1, shown);
    else if (id() >= kFirstPreviewedCg)
        info_.showCgInfo(dialog_, id(), shown);
}

void CgField::browse() {
    if (isOther())
        return pickOther_();
    if (isColour()) {
        if (pickColorToItem(dialog_, items_.id))
            refresh();
        return;
    }
    if (tool_.request(items_.id))
        return;
    // The chosen file first lands in the item as text, which is then replaced by its number, or by
    // 0 when it has none.
    if (browseGameResFileToItem(dialog_, items_.id, choice_))
        dialog_.setInt(items_.id, fileNumber(dialog_.text(items_.id)).value_or(0));
}

void CgField::pickCached() {
    if (!isColour() && !isOther() && pickCgFromThumbnails(dialog_, items_.id) && id() >= kFirstPreviewedCg)
        refresh();
}

void CgField::acceptDrops() {
    dialog_.whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
}

bool CgField::takeDrop(const DroppedFiles& drop) {
    if (drop.paths.size() > 1) {
        registerDroppedCgs(dialog_, drop);
        return true;
    }
    const int number = fileNumber(drop.paths.front()).value_or(0);
    if (number >= kFirstCg) {
        dialog_.setInt(items_.id, number);
        refresh();
    }
    // A single file numbered below 256 is taken too, but changes nothing.
    return true;
}

bool registerDroppedCgs(EditorDialog& dialog, const DroppedFiles& drop) {
    if (!askYesNo(dialog.hwnd, "複数の画像ファイルがドロップされました。\nすべてキャッシュに登録しますか？", "確認"))
        return false;
    DrawCache& cache = dialog.project().definitions().drawCache;
    UxProgressDialog progress;
    progress.title = "画像キャッシュ登録";
    progress.message = "画像を登録しています";
    progress.setParams(true, 0, 0, static_cast<int>(drop.paths.size()));
    progress.open(dialog.hwnd, true);
    int registered = 0;
    for (const FCString& path : drop.paths) {
        progress.pumpMessages();
        if (progress.cancelled)
            break;
        const int number = fileNumber(path).value_or(0);
        // Files with too low a number, or whose thumbnail fails, are not counted, yet still move
        // the progress on.
        if (number >= kFirstCg && cache.makeCgThumbnail(number, false))
            ++registered;
        progress.setMessage(FCPathName(path).getFileName());
        progress.stepBy(1);
    }
    // Thumbnails made before a cancel are kept, and then still give true.
    if (registered > 0 || progress.cancelled)
        cache.saveDrawCache();
    return registered > 0;
}
