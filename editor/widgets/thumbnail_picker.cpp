/*
 * Shows recent pictures as a grid of buttons and returns the id of the one clicked. onInit makes a
 * button for each thumbnail, place() sizes the window for four columns, and onResized() flows the
 * buttons into as many columns as fit. Button ids run on from kFirstThumbnailButton in list order,
 * which is how drawing and clicks find their entry.
 */
#include "editor/widgets/thumbnail_picker.h"

#include <algorithm>

#include "lib/core/text/fields.h"
#include "lib/core/ui/dialog.h"
#include "lib/media/controls/bitmap_button.h"

namespace {

constexpr std::size_t kMaxThumbnails = 16;
constexpr int kFirstColumnCount = 4;
constexpr int kMargin = 4;
constexpr FCSize kButton{144, 108};
// The pitch of the grid: 4 pixels more than a button across and 36 more down.
constexpr FCSize kCell{148, 144};

class ThumbnailPickerDialog : public LayoutDialog {
public:
    explicit ThumbnailPickerDialog(std::span<const ThumbnailChoice> thumbnails)
        : LayoutDialog("最近使ったＣＧ"), thumbnails_(thumbnails.first(std::min(thumbnails.size(), kMaxThumbnails))) {}

    std::optional<int> chosenId;

private:
    Layout layout() override { return column(spacer().pixels(kButton.cx, kButton.cy)); }
    DWORD windowStyle(bool) const override { return LayoutDialog::windowStyle(true); }

    void onInit() override {
        for (const ThumbnailChoice& thumbnail : thumbnails_) {
            // count() is read before the button is added, so the first gets offset 0 and each id
            // matches its index.
            const int id = kFirstThumbnailButton + count();
            auto& button = *buttons_.emplace_back(std::make_unique<UxBitmapButton>(hwnd, 0, 0, kButton.cx, kButton.cy));
            button.create(id);
            // The caption ends at the first dot: "ev01.png" shows as "ev01", and "a.b.png" as "a".
            setText(id, Fields(thumbnail.sourceFileName, ".")[0]);
            button.loadPicture(thumbnail.previewPath.c_str());
        }
    }

    void place() override {
        // Rounds up: 5 buttons give (5 + 3) / 4 = 2 rows. An empty list still gets one.
        const int rows = std::max((count() + kFirstColumnCount - 1) / kFirstColumnCount, 1);
        // The client area: 4 * 148 + 4 = 596 wide, and for two rows 144 + 108 + 8 = 260 high.
        // AdjustWindowRectEx then adds the frame and can make left and top negative, hence the
        // subtractions.
        RECT rect{0, 0, kFirstColumnCount * kCell.cx + kMargin, (rows - 1) * kCell.cy + kButton.cy + 2 * kMargin};
        AdjustWindowRectEx(&rect, windowStyle(true), FALSE, windowExStyle());
        moveTo(0, 0, rect.right - rect.left, rect.bottom - rect.top);
        center();
        onResized();
    }

    void onResized() override {
        RECT client{};
        GetClientRect(hwnd, &client);
        // A client width of 300 gives 296 / 148 = 2 columns. At least one is kept, as the loop
        // divides by this number.
        const int columns = std::max<int>((client.right - kMargin) / kCell.cx, 1);
        for (int index = 0; index < count(); ++index)
            buttons_[index]->moveWindow(kMargin + index % columns * kCell.cx, kMargin + index / columns * kCell.cy, 0,
                                        0);
    }

    void onDrawItem(const DRAWITEMSTRUCT& drawn) override {
        if (const std::optional<int> index = indexOf(static_cast<int>(drawn.CtlID)))
            buttons_[*index]->drawItem(&drawn);
    }

    void onClick(int id) override {
        if (const std::optional<int> index = indexOf(id)) {
            chosenId = thumbnails_[*index].id;
            end(IDOK);
        }
    }

    std::optional<LRESULT> onMessage(UINT message, WPARAM, LPARAM) override {
        // A right click or the menu key closes the picker without a choice.
        if (message == WM_CONTEXTMENU)
            end(IDCANCEL);
        return std::nullopt;
    }

    int count() const { return static_cast<int>(buttons_.size()); }

    // Turns a control id into an index, or nothing for ids that belong to no thumbnail button.
    std::optional<int> indexOf(int buttonId) const {
        const int index = buttonId - kFirstThumbnailButton;
        return index >= 0 && index < count() ? std::optional(index) : std::nullopt;
    }

    std::span<const ThumbnailChoice> thumbnails_;
    std::vector<std::unique_ptr<UxBitmapButton>> buttons_;
};

}  // namespace

std::optional<int> runThumbnailPicker(HWND owner, std::span<const ThumbnailChoice> thumbnails) {
    ThumbnailPickerDialog dialog(thumbnails);
    dialog.doModal(owner);
    // The result of doModal is not needed: chosenId is set only by a click on a thumbnail.
    return dialog.chosenId;
}
