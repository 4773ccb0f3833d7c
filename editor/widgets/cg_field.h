// A CG named by its id, with the buttons that pick it and the preview that shows it.
#pragma once

#include <functional>

#include "editor/widgets/file_items.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/palette_tool.h"
#include "lib/media/controls/picture_control.h"

inline constexpr FileChoice kCgFileChoice{"画像ファイルの選択",
                                          "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\ev\\"};
/// The same, as the dialogs of surface copies and zoom draws word it.
inline constexpr FileChoice kEventPictureChoice{"画像ファイルの選択",
                                                "quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\ev\\"};

struct CgFieldItems {
    int id;
    int browse;
    int cache = kNoItem;    ///< the button of the recently used CGs
    int preview = kNoItem;  ///< a picture box
    int facts = kNoItem;    ///< the file's name and size
};

/// A member of the dialog. "参照..." asks the palette tool first and offers a file otherwise; the chosen file's name
/// gives the number.
class CgField {
public:
    static constexpr int kPreviewWidth = 160;
    static constexpr int kPreviewHeight = 120;

    CgField(EditorDialog& dialog, const CgFieldItems& items, const FileChoice& choice = kCgFileChoice);

    /// The edit and its buttons.
    Layout field();
    /// The picture above its facts.
    Layout preview(int width = kPreviewWidth, int height = kPreviewHeight);

    /// While it holds, the item holds a colour as RRGGBB: "参照..." picks one, the preview shows it, and the cache is
    /// not offered.
    void setColourMode(std::function<bool()> isColour) { isColour_ = std::move(isColour); }
    /// While `isOther` holds, the item names something else, such as a layer: "参照..." runs `pick`, the cache is not
    /// offered and `refresh` clears the preview.
    void setOtherChoice(std::function<bool()> isOther, std::function<void()> pick) {
        isOther_ = std::move(isOther);
        pickOther_ = std::move(pick);
    }
    /// PictureEffects, with which the preview shows the picture from now on.
    void setEffects(unsigned effects);
    /// Shows what the item holds: a grey level or a colour below 256, else the CG.
    void refresh();
    /// Takes one dropped file whose name starts with a CG's id. Several files are offered to the cache of recently
    /// used CGs.
    void acceptDrops();

    int id() const { return dialog_.textInt(items_.id); }

private:
    bool isColour() const { return isColour_ && isColour_(); }
    bool isOther() const { return isOther_ && isOther_(); }
    void attach();
    void clearPreview();
    void onChanged();
    void browse();
    void pickCached();
    bool takeDrop(const DroppedFiles& drop);

    EditorDialog& dialog_;
    CgFieldItems items_;
    FileChoice choice_;
    PaletteToolLink tool_;
    FCPictureControl picture_;
    CgInfo info_;
    std::function<bool()> isColour_;
    std::function<bool()> isOther_;
    std::function<void()> pickOther_;
    unsigned effects_ = 0;
};

/// Makes thumbnails of the CGs whose files are dropped, after asking, so that the cache offers them. True when any was
/// registered.
bool registerDroppedCgs(EditorDialog& dialog, const DroppedFiles& drop);
