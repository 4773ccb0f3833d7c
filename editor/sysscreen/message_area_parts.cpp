/*
 * Edits two parts of a message area that are stored as text: print-socket entries and the stretch
 * of a name plate. Each dialog parses the caller's string into its controls in onInit, and accept
 * writes new text back through a reference once the required fields are filled. The list holds no
 * separate model: the full text of an entry sits in a hidden column, from which both editing and
 * entries() read it. show has to run before the list's other operations, since it attaches the
 * control and creates the columns.
 */
#include "editor/sysscreen/message_area_parts.h"

#include "editor/model/commands/sysscreen/message_area.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/picture_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/media/controls/picture_control.h"

namespace {

// Must match the order in which show inserts the columns.
enum SocketColumn { SocketId, SocketFile, SocketEntry };

// Labels and patterns alternate in the filter, separated by commas.
constexpr FileChoice kItemPicture{"選択アイテム画像の選択", "選択アイテム画像,*.zup,全てのファイル,*.*", "g\\sy\\"};

class PrintSocketDialog : public EditorDialog {
public:
    PrintSocketDialog(EditorDialog& owner, FCString& entry)
        : EditorDialog(owner.host(), "プリントソケットの設定"), entry_(entry) {}

private:
    enum Item { Id = 1445, Picture = 1270, Browse = 1624, Preview = 1077, Size = 1458 };
    static constexpr RectItems kArea{1743, 1755, 1740, 1698};
    static constexpr PositionButtons kButtons{.takesPendingOnly = true};
    static constexpr int kPreviewSide = 120;

    Layout layout() override {
        // A dropped file reports to the size label, so a bad path is announced there, while typing
        // goes through kHintItem and stays quiet.
        whenDropped([this](const DroppedFiles& drop) {
            if (!dropFileNameToItems(*this, drop, {Picture}, "zup"))
                return false;
            preview(Size);
            return true;
        });
        return row(column(form("ID", number(Id)),
                          group("背景の設定",
                                pickerField(edit(Picture).chars(36).grow().on([this] { preview(kHintItem); }), Browse,
                                            [this] { pickImageWithTool(*this, Picture, kItemPicture); })),
                          group("メッセージ領域（背景相対 x,y,w,h )", rectFields(kArea),
                                positionButtons(
                                    *this, kArea, [this] { sendArea(); }, kButtons))),
                   column(pictureBox(Preview, kPreviewSide, kPreviewSide), label(Size).chars(12)));
    }

    void onInit() override {
        preview_.attach(hwnd, Preview);
        // An empty entry means a new socket: the fields stay blank and the preview shows its
        // missing-picture state.
        if (entry_.empty())
            return showMissingPicture(*this, preview_);
        const PrintSocket socket = PrintSocket::fromText(entry_);
        setInt(Id, socket.id);
        setText(Picture, socket.picture);
        kArea.write(*this, socket.area);
        // Comes after the picture field is set, because preview reads the path from the control
        // and not from the socket.
        preview(Size);
    }

    /// A path that names no file leaves the preview as it is, unless the size goes to its own item.
    void preview(int sizeItem) {
        const FCString path = project().paths().toGamePath(text(Picture));
        // While a path is being typed it mostly names no file yet, so the last good picture is
        // kept.
        if (sizeItem == kHintItem && !isFile(path))
            return;
        showPictureFile(*this, preview_, path, {.size = sizeItem});
        // showPictureFile was given the same item for its size, so the message is written after it
        // in order to stay visible.
        if (!isFile(path))
            setText(sizeItem, "file not exist");
    }

    void sendArea() { ruzedWithDialogItems(*this, kArea, {.requestId = 0, .overlay = text(Picture)}); }

    // With both fields empty the refusal names the id, and with only the picture empty it names
    // the picture. The area is not checked.
    Refusal accept() override {
        if (!hasText(Id) || !hasText(Picture))
            return Refusal::field(hasText(Id) ? Picture : Id);
        entry_ = PrintSocket{textInt(Id), text(Picture), kArea.read(*this)}.toText();
        return {};
    }

    // Refers to the caller's string, which must outlive the dialog; the modal call guarantees
    // that.
    FCString& entry_;
    FCPictureControl preview_;
};

class NamePlateStretchDialog : public EditorDialog {
public:
    NamePlateStretchDialog(EditorDialog& owner, FCString& stretch, const FCString& background)
        : EditorDialog(owner.host(), "名前領域の伸張指定"), stretch_(stretch), background_(background) {}

private:
    enum Item { Left = 1270, PickLeft = 1625, Centre = 1271, PickCentre = 1636, Right = 1272, PickRight = 1646 };
    static constexpr RectItems kArea{1236, 1253, 1229, 1190};
    static constexpr PositionButtons kButtons{.takesPendingOnly = true, .takeLabel = "< POS", .sendLabel = "POS >"};
    static constexpr int kPictureBackground = 2;

    Layout layout() override {
        acceptFileNames(*this, {Left, Centre, Right}, "zup");
        // Builds one file field with its browse button. The inner handler copies item, because it
        // runs long after this call has returned and a reference would dangle.
        const auto picture = [this](int item, int button) {
            return pickerField(edit(item).chars(40).grow(), button,
                               [this, item] { pickImageWithTool(*this, item, kItemPicture); });
        };
        return column(group("左端を構成するファイル指定", picture(Left, PickLeft)),
                      group("中央を構成するファイル指定", picture(Centre, PickCentre)),
                      group("右端を構成するファイル指定", picture(Right, PickRight)),
                      group("描画領域指定 (dx, dy, dw, dh)",
                            row(number(kArea.x), number(kArea.y), number(kArea.width), number(kArea.height),
                                positionButtons(
                                    *this, kArea, [this] { sendArea(); }, kButtons))));
    }

    Layout closingRow() override { return okCancel("OK", "キャンセル"); }

    void onInit() override {
        if (stretch_.empty())
            return;
        const NamePlateStretch stretch = NamePlateStretch::fromText(stretch_);
        kArea.write(*this, stretch.nameArea);
        setText(Left, stretch.left);
        setText(Centre, stretch.centre);
        setText(Right, stretch.right);
    }

    void sendArea() {
        // The first field tells the kind of background. "2,a.zup" gives a.zup as the overlay,
        // while "3,400,120" holds a size and gives an empty one.
        const Fields background(background_, ",", 2);
        const FCString picture = background.toInt(0) == kPictureBackground ? background[1] : FCString();
        ruzedWithDialogItems(*this, kArea, {.requestId = 0, .overlay = picture});
    }

    Refusal accept() override {
        // Left, centre and right are all required, and the first empty one is named. stretch_
        // stays untouched until all three have text.
        for (const int item : {Left, Centre, Right}) {
            if (!hasText(item))
                return Refusal::field(item);
        }
        stretch_ = NamePlateStretch{kArea.read(*this), text(Left), text(Centre), text(Right)}.toText();
        return {};
    }

    FCString& stretch_;
    FCString background_;
};

}  // namespace

bool editPrintSocket(EditorDialog& owner, FCString& entry) {
    return PrintSocketDialog(owner, entry).doModal(owner.hwnd) == IDOK;
}

bool editNamePlateStretch(EditorDialog& owner, FCString& stretch, const FCString& background) {
    return NamePlateStretchDialog(owner, stretch, background).doModal(owner.hwnd) == IDOK;
}

// Adding and editing share one handler; the flag decides whether the selected row's text fills the
// dialog.
Layout PrintSocketList::layout() {
    return column(listView(List).lines(6).chars(28),
                  row(button(Add, "新規").on([this] { edit(false); }), button(Edit, "編集").on([this] { edit(true); }),
                      button(Delete, "削除").on([this] { remove(); })));
}

void PrintSocketList::show(const std::vector<FCString>& entries) {
    list_.attach(dialog_.hwnd, List);
    list_.addExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // The third column has no width, so the complete entry text is stored in the row without being
    // seen.
    list_.insertColumns({{"ID", 20}, {"fname", 200}, {"param", 0}});
    // Widens the id column when its heading needs more than the 20 given above, so the columns
    // must exist first.
    list_.setColumnWidth(SocketId, std::max(list_.columnWidth(SocketId), list_.headingWidth(SocketId)));
    // Entries go to the end, but one that repeats an earlier id takes over that row: of two
    // entries with id 5, the later text remains, in the earlier place.
    for (const FCString& entry : entries)
        put(entry, -1);
}

std::vector<FCString> PrintSocketList::entries() const {
    std::vector<FCString> entries;
    for (int row = 0; row < list_.itemCount(); ++row)
        entries.push_back(list_.itemText(row, SocketEntry));
    return entries;
}

/// At the row, or at the end.
void PrintSocketList::put(const FCString& entry, int at) {
    const PrintSocket socket = PrintSocket::fromText(entry);
    const FCString id = PrintSocket::idOf(entry);
    // Whatever row findItem reports counts only if its id text is identical, so a row with id 12
    // would not be taken for id 1.
    if (const int same = list_.findItem(id); same >= 0 && list_.itemText(same, SocketId) == id) {
        list_.deleteItem(same);
        // The replacement goes where the old row stood, whatever position was asked for.
        at = same;
    }
    // An index equal to the count is valid and means the end. If the last of three rows was just
    // deleted, at is 2 and the count is 2, so the entry becomes last again.
    if (at < 0 || at > list_.itemCount())
        at = list_.itemCount();
    // The remaining cells are set on the row putItem reports, which need not be the one requested.
    at = list_.putItem(at, SocketId, id);
    list_.setCell(at, SocketFile, socket.picture.c_str());
    list_.setCell(at, SocketEntry, entry.c_str());
}

void PrintSocketList::edit(bool existing) {
    const int row = list_.nextSelected();
    // Editing with nothing selected behaves like adding, with an empty entry. When adding, the
    // selection still matters: its row is passed to put as the position, and -1 puts the entry at
    // the end.
    FCString entry = existing && row >= 0 ? list_.itemText(row, SocketEntry) : FCString();
    if (editPrintSocket(dialog_, entry))
        put(entry, row);
}

void PrintSocketList::remove() {
    const int row = list_.nextSelected();
    // Without a selection there is nothing to ask about.
    if (row < 0)
        return;
    const FCString question = "PrintSocketID:" + list_.itemText(row, SocketId) + "を削除してもよろしいですか？";
    if (askYesNo(dialog_.hwnd, question, "PrintSocketの削除"))
        list_.deleteItem(row);
}
