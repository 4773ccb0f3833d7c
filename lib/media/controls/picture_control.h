// A dialog's static item as a picture preview.
#pragma once

#include <memory>

#include "lib/core/text/string.h"
#include "lib/media/controls/picture_effects.h"
#include "lib/media/surface/surface24.h"

class PicturePreviewWindow;

/// Draws on a canvas of the item's size, and paints the item from it. Without an item only the canvas changes.
/// The control lets go of an item that is destroyed.
class FCPictureControl {
public:
    enum class Notice { NoSelection = -1, Error = 0, NotPicture = 1, DarkError = -2 };

    /// Sent to the item: the preview window is gone.
    static constexpr UINT kPreviewClosedMessage = WM_APP + 0x14;
    /// These two reach the dialog while `forwardsMessages` is set.
    static constexpr UINT kFirstForwardedMessage = WM_APP + 0x15;
    static constexpr UINT kLastForwardedMessage = WM_APP + 0x16;
    static constexpr int kAnySource = -1;
    static constexpr int kUnknown = -1;

    FCPictureControl() = default;
    FCPictureControl(const FCPictureControl&) = delete;
    FCPictureControl& operator=(const FCPictureControl&) = delete;
    virtual ~FCPictureControl() { detach(); }

    /// Without a path the canvas starts black.
    void attach(HWND dialog, int itemId, const char* path = nullptr);
    void detach(bool redraw = false);

    /// A missing file leaves the item blank, one that is no picture shows a notice; both give false.
    /// `effects` are PictureEffects.
    bool setPicture(TextView path, bool redraw = true, unsigned effects = 0, int key = 0);
    bool setPicture(std::uint8_t grey, bool redraw = true);
    /// Scaled to fit, with its shape kept.
    void setSurface(const FCVSurface24& source, bool redraw = true, unsigned effects = 0);
    void fillColor(COLORREF color, bool redraw = true);
    void showText(Notice notice, bool redraw = true);
    /// Lets the item paint itself again, and forgets the caption and the kept source.
    void clear(bool redraw = true);
    /// Shows a text in another item of the dialog until the next clear().
    void setCaption(int itemId, TextView caption);
    void paint(HDC dc) const;

    HWND handle() const { return control_; }
    int itemId() const { return itemId_; }
    bool getClientRect(FCRect& rect) const;
    bool isBlank() const { return isBlank_; }
    const FCVSurface24& canvas() const { return canvas_; }

    /// The file shown; empty for anything else.
    const FCString& path() const { return path_; }
    /// Before scaling.
    FCSize sourceSize() const { return sourceSize_; }
    /// Of the file shown, or kUnknown.
    int bitDepth() const { return bitDepth_; }
    /// 17 or 256 for a file with a mask, or kUnknown.
    int alphaLevels() const { return alphaLevels_; }
    /// Whether the picture shown was a zup file that needed its reader's key.
    bool usedDefaultKey() const { return usedDefaultKey_; }

    // While `followsMouse` is set, moving the mouse over the item shows its picture in the linked target.

    /// `id` names this control's picture in the target; 0 stands for the control itself.
    void linkTo(FCPictureControl& target, int id);
    /// A right click on the item then sends WM_APP to the dialog.
    void linkTo(PicturePreviewWindow& window, int id);
    /// Keeps a full-size copy for the target.
    void keepSource(const FCVSurface24& surface);
    void dropSource() { sourceCopy_.reset(); }
    void setSourceId(int id) { sourceId_ = id; }
    bool isSource(int id) const { return id == kAnySource || id == sourceId_; }

    bool followsMouse = false;
    bool forwardsMessages = false;

private:
    static LRESULT CALLBACK subclassProc(HWND item, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR object);
    LRESULT handleMessage(HWND item, UINT message, WPARAM w, LPARAM l);
    void forwardToTarget();
    void forgetPicture();
    void finishDrawing(bool redraw);
    void redrawItem() const;

    HWND dialog_ = nullptr;
    HWND control_ = nullptr;
    int itemId_ = 0;
    int captionItemId_ = -1;
    FCVSurface24 canvas_;
    bool isBlank_ = true;

    FCString path_;
    FCSize sourceSize_;
    int bitDepth_ = kUnknown;
    int alphaLevels_ = kUnknown;
    bool usedDefaultKey_ = false;

    FCPictureControl* targetControl_ = nullptr;
    PicturePreviewWindow* targetWindow_ = nullptr;
    std::unique_ptr<FCVSurface24> sourceCopy_;
    int sourceId_ = 0;
};
