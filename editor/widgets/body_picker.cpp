/*
 * Chooses a character's body and face from pictures. pickCharacterBody copies the character's
 * bodies into BodyPickerDialog, where a selected list row leads through onChange to showBody,
 * which fills the pictures and the face grid; a click on a face ends the window, and only then are
 * the caller's items written. PoseDialog is an optional side step that shows bodies as thumbnails
 * and hands an id back to the list. Both windows use PictureGrid, which maps control ids to cell
 * indices.
 */
#include "editor/widgets/body_picker.h"

#include "editor/model/project/definitions.h"
#include "editor/widgets/character_pictures.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/list_picker.h"
#include "lib/core/files/path_name.h"
#include "lib/media/controls/picture_control.h"

namespace {

using Bodies = std::vector<CharacterBody>;

constexpr int kNone = -1;
// Cell n has the id 1323 + n. The largest shape has 77 cells and so reaches 1399; other items of
// these dialogs must stay out of that range.
constexpr int kFirstCell = 1323;
constexpr int kNameItem = 1270;
constexpr int kBodyPictureItem = 1073;
constexpr int kFactsItem = 1076;

struct GridShape {
    int cells;
    int columns;
    FCSize cell;
};

// Each table runs from small to large, because PictureGrid takes the first shape that fits.
constexpr GridShape kFaceGrids[] = {{14, 4, {104, 104}}, {24, 6, {88, 88}}, {42, 7, {72, 72}}};
constexpr GridShape kPoseGrids[] = {{28, 7, {88, 116}}, {40, 10, {72, 116}}, {77, 11, {60, 76}}};

/// Pictures in rows, in the smallest shape that has room for `wanted` of them, or else the largest.
class PictureGrid {
public:
    // The search leaves out the last shape, so a failed one ends on it and the iterator can be
    // dereferenced: 20 faces get 24 cells, while 50 get the largest shape, 42. The table must not
    // be empty.
    PictureGrid(std::span<const GridShape> shapes, int wanted)
        : shape_(*std::find_if(shapes.begin(), shapes.end() - 1,
                               [=](const GridShape& shape) { return shape.cells >= wanted; })),
          pictures_(shape_.cells) {}

    int size() const { return shape_.cells; }
    int shownCount() const { return shown_; }
    FCPictureControl& operator[](int index) { return pictures_[index]; }

    Layout layout() const {
        Layout cells = column();
        for (int index = 0; index < size(); ++index)
            cells.add(pictureBox(kFirstCell + index, shape_.cell.cx, shape_.cell.cy));
        return inColumns(shape_.columns, std::move(cells));
    }

    void attach(HWND dialog) {
        for (int index = 0; index < size(); ++index)
            pictures_[index].attach(dialog, kFirstCell + index);
    }

    /// Hides the other cells.
    void showFirst(FCDialogBase& dialog, int count) {
        // A count beyond the grid is cut to its size: 90 poses show 77 cells. Loops that fill
        // cells must therefore run to shownCount and not to the count asked for.
        shown_ = std::clamp(count, 0, size());
        // Forgets the pointed cell, so that a new picture under a resting pointer is reported at
        // the next message.
        pointed_ = kNone;
        for (int index = 0; index < size(); ++index)
            dialog.showItem(kFirstCell + index, index < shown_);
    }

    std::optional<int> shownCell(int item) const {
        const int index = item - kFirstCell;
        return index >= 0 && index < shown_ ? std::optional(index) : std::nullopt;
    }

    /// The cell that the pointer has just come onto, if the message tells of one.
    std::optional<int> enteredCell(UINT message, WPARAM window) {
        // Windows sends WM_SETCURSOR again and again while the pointer moves, with the window
        // under it in wParam.
        const auto cell =
            message == WM_SETCURSOR ? shownCell(GetDlgCtrlID(reinterpret_cast<HWND>(window))) : std::nullopt;
        // The exchange runs only for a shown cell, so moving over other controls does not forget
        // the last one, and coming straight back to it reports nothing.
        return cell && std::exchange(pointed_, *cell) != *cell ? cell : std::nullopt;
    }

private:
    // Must stay declared before pictures_, whose size is taken from it.
    GridShape shape_;
    std::vector<FCPictureControl> pictures_;
    int shown_ = 0;
    int pointed_ = kNone;
};

FCString nameOf(const Project& project, int characterId) {
    const UxQuilletCharacterData* character = project.definitions().characters.findCharacterById(characterId);
    return character ? character->viewName : FCString();
}

// Cell index and index into bodies_ are the same. bodies_ is a reference, so the caller's vector
// must live until the window has closed. chosenBody is set whenever the result is IDOK.
class PoseDialog : public LayoutDialog {
public:
    PoseDialog(const Project& project, int characterId, const Bodies& bodies)
        : LayoutDialog("ポーズ選択"),
          project_(project),
          characterId_(characterId),
          bodies_(bodies),
          grid_(kPoseGrids, static_cast<int>(bodies.size())) {}

    std::optional<int> chosenBody;

private:
    enum Item { Heading = 1730 };

    Layout layout() override {
        return row(group(Heading, grid_.layout()),
                   column(edit(kNameItem).readOnly().grow(), pictureBox(kBodyPictureItem, 240, 360), label(kFactsItem),
                          button(IDCANCEL, "キャンセル").focused()));
    }

    void onInit() override {
        const int count = static_cast<int>(bodies_.size());
        setText(kNameItem, nameOf(project_, characterId_));
        preview_.attach(hwnd, kBodyPictureItem);
        grid_.attach(hwnd);
        grid_.showFirst(*this, count);
        for (int index = 0; index < grid_.shownCount(); ++index)
            grid_[index].setPicture(picturePath(index));
        FCString heading = FCString::format("ポーズ選択  %d / %d", grid_.shownCount(), count);
        if (count > grid_.size())
            heading += FCString::format(" (%d個以上は表示されていません)", grid_.size());
        setText(Heading, heading);
    }

    // Enter must not close the window without a pose; a click on a shown cell is what ends it with
    // IDOK.
    bool onOk() override { return false; }

    void onClick(int id) override {
        if (const std::optional<int> index = grid_.shownCell(id)) {
            chosenBody = bodies_[*index].bodyId;
            end(IDOK);
        }
    }

    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (const std::optional<int> index = grid_.enteredCell(message, wParam)) {
            preview_.setPicture(picturePath(*index));
            setText(kFactsItem, FCString::format("ID:%d block:%d", bodies_[*index].bodyId, bodies_[*index].blockId));
        }
        return std::nullopt;
    }

    FCString picturePath(int index) const {
        return project_.paths().getCharacterImagePaths(characterId_, bodies_[index].bodyId).body;
    }

    const Project& project_;
    int characterId_;
    const Bodies& bodies_;
    PictureGrid grid_;
    FCPictureControl preview_;
};

constexpr char kListHelp[] =
    "ボディリストには、フィルタを通ったボディIDが並びます。顔の欄には選択中のボディの顔が表示され、左クリックで選択でき"
    "ます。";
constexpr char kFilterHelp[] =
    "フィルタは、選んだブロックのボディだけをリストに残します（「フィルタ無し」は全て）。\n"
    "「ボディ参照」は、リストのボディの画像をその場で作って一覧します。\n"
    "「...」は、選択中のボディと同じブロックのものだけを一覧します。";

constexpr COLORREF kSameBlockColour = RGB(0xC0, 0xB0, 0xF0);
constexpr COLORREF kOtherBlockColour = RGB(0xF0, 0xF0, 0xF0);

int largestFaceCount(const Bodies& bodies) {
    // ranges::max needs at least one element, so the empty list is answered first. The grid is
    // sized for the body with the most faces because its shape is fixed when the window is built.
    return bodies.empty() ? 0 : std::ranges::max(bodies, {}, &CharacterBody::faceCount).faceCount;
}

Bodies bodiesOfBlock(Bodies bodies, int block) {
    // Works on its own copy. kNone as the block keeps every body.
    std::erase_if(bodies, [=](const CharacterBody& body) { return block != kNone && body.blockId != block; });
    return bodies;
}

class BodyPickerDialog : public EditorDialog {
public:
    BodyPickerDialog(EditorHost& editor, int characterId, Bodies bodies, int currentBody)
        : EditorDialog(editor, "キャラ選択"),
          bodyId(currentBody),
          characterId_(characterId),
          all_(std::move(bodies)),
          grid_(kFaceGrids, largestFaceCount(all_)) {}

    int bodyId;
    int face = 0;

private:
    enum Item { FacePreview = 1074, ScreenPreview = 1075, FaceLabel = 1077, AllPoses = 1618, BlockPoses = 1619 };

    /// No filter, then the blocks from 0 on.
    static constexpr int kFilterItems[] = {1585, 1596, 1607, 1611, 1612, 1613};
    // Six radios make five blocks, 0 to 4. Block b has radio b + 1, and kNone, being -1, lands on
    // index 0, the radio without a filter.
    static constexpr int kBlockCount = std::ssize(kFilterItems) - 1;

    Layout filterGroup() {
        Layout blocks = row();
        for (int block = 0; block < kBlockCount; ++block)
            blocks.add(radio(kFilterItems[block + 1], FCString().appendInt(block)));
        return group("ブロック",
                     column(radio(kFilterItems[0], "フィルタ無し"), std::move(blocks)).oneChoice().on([this] {
                         refilter();
                     }),
                     row(button(AllPoses, "ボディ参照...").on([this] { pickBodyFromThumbnails(false); }),
                         button(BlockPoses, "...").on([this] { pickBodyFromThumbnails(true); })))
            .help(paneHelp(kFilterHelp));
    }

    Layout layout() override {
        Layout list = listView(kPickerListItem).lines(18).style(LVS_SINGLESEL).focused().help(paneHelp(kListHelp));
        return row(
            column(edit(kNameItem).readOnly().grow(), list.fixedHeight(), filterGroup()).fixedWidth(),
            column(pictureBox(kBodyPictureItem, 216, 280), label(kFactsItem), pictureBox(ScreenPreview, 216, 162)),
            group("顔", grid_.layout()).help(paneHelp(kListHelp)),
            column(pictureBox(FacePreview, 144, 144), label(FaceLabel), button(IDCANCEL, "キャンセル")));
    }
    int hintLines() const override { return 0; }
    Layout closingRow() override { return {}; }

    void onInit() override {
        setText(kNameItem, nameOf(project(), characterId_));
        bodyPicture_.attach(hwnd, kBodyPictureItem);
        facePreview_.attach(hwnd, FacePreview);
        screenPreview_.attach(hwnd, ScreenPreview);
        grid_.attach(hwnd);
        list_.attach(hwnd, kPickerListItem);
        list_.addExtendedStyle(LVS_EX_FULLROWSELECT);
        list_.insertColumns({{"ID", 44}, {"BLK", 40}, {"GRP", 40}, {"顔", 32}});

        const CharacterBody* current = findDefinition(all_, &CharacterBody::bodyId, bodyId);
        // Opens with the current body's block as filter. An unknown body or a block without a
        // radio, such as 5, opens the whole list.
        block_ = current && current->blockId >= 0 && current->blockId < kBlockCount ? current->blockId : kNone;
        check(kFilterItems[block_ + 1]);
        fillList();
    }

    void refilter() {
        const int block = checkedIndex(kFilterItems) - 1;
        if (std::exchange(block_, block) != block)
            fillList();
    }

    void fillList() {
        list_.deleteAllItems();
        // Row n of the list shows listed_[n]; selectedBody, selectBody and markBlock depend on it,
        // so rows must not be sorted or removed on their own.
        listed_ = bodiesOfBlock(all_, block_);
        for (const CharacterBody& body : listed_) {
            std::vector<FCString> texts;
            for (const int value : {body.bodyId, body.blockId, body.groupId, body.faceCount})
                texts.push_back(FCString().appendInt(value));
            list_.appendRow(texts);
        }
        // bodyId outlives the filter: a body that is filtered out loses its pictures, yet is
        // selected again when a later filter lets it through, unless another was chosen meanwhile.
        selectBody(bodyId);
        if (!selectedBody())
            clearPictures();
    }

    void selectBody(int id) {
        if (const CharacterBody* body = findDefinition(listed_, &CharacterBody::bodyId, id)) {
            list_.selectOnly(static_cast<int>(body - listed_.data()));
            // Called directly so that the pictures follow at once. Should the control report the
            // selection as well, shownBodyId_ keeps the body from being drawn twice.
            onChange(kPickerListItem);
        }
    }

    const CharacterBody* selectedBody() const {
        const int selected = list_.nextSelected();
        return selected >= 0 ? &listed_[selected] : nullptr;
    }

    void onChange(int id) override {
        const CharacterBody* body = id == kPickerListItem ? selectedBody() : nullptr;
        // Losing the selection leaves the pictures standing, which is why onClick has to ask for a
        // selected body again.
        if (!body)
            return;
        // With a block filter on, all rows share a block and colours would tell nothing.
        if (block_ == kNone)
            markBlock(body->blockId);
        if (std::exchange(shownBodyId_, body->bodyId) != body->bodyId)
            showBody(*body);
    }

    void markBlock(int block) {
        for (int index = 0; index < std::ssize(listed_); ++index) {
            const COLORREF back = listed_[index].blockId == block ? kSameBlockColour : kOtherBlockColour;
            for (int cell = 0; cell < list_.headerCount(); ++cell)
                list_.cellData(index, cell)->backColour = back;
        }
        InvalidateRect(list_.control, nullptr, FALSE);
    }

    void showBody(const CharacterBody& body) {
        clearPictures();
        bodyId = body.bodyId;
        // clearPictures has just reset this, so the value that onChange stored has to be set
        // again.
        shownBodyId_ = bodyId;
        const ProjectPaths::CharacterImages images = project().paths().getCharacterImagePaths(characterId_, bodyId);
        grid_.showFirst(*this, body.faceCount);
        const bool hasFaces = faces_.load(images.face, body.faceCount);
        for (int index = 0; index < grid_.shownCount(); ++index) {
            // A cell may still hold a face of the previous body, so one that cannot be filled is
            // cleared.
            if (!faces_.showFace(grid_[index], index))
                grid_[index].clear();
        }
        // Without a body file the faces stay; only the pictures made from the body are left out.
        if (!isFile(images.body))
            return;
        const FCVSurface24 picture(images.body.c_str());
        bodyPicture_.setSurface(picture);
        showCharacterBodyPreview(*this, kFactsItem, screenPreview_, project().settings(), body, picture);
        // Without loaded faces the first cell gets the body itself. Even the smallest shape has 14
        // cells, so index 0 exists whatever the number of faces.
        if (!hasFaces)
            grid_[0].setSurface(picture);
    }

    void clearPictures() {
        shownBodyId_.reset();
        for (FCPictureControl* picture : {&bodyPicture_, &facePreview_, &screenPreview_})
            picture->clear();
        for (const int id : {kBodyPictureItem, kFactsItem, int{FaceLabel}})
            setText(id, "");
        grid_.showFirst(*this, 0);
    }

    void pickBodyFromThumbnails(bool sameBlockOnly) {
        const CharacterBody* selected = sameBlockOnly ? selectedBody() : nullptr;
        // The thumbnails obey the list's filter, so selectBody finds the chosen id again. Without
        // a selected body, the button for one block offers the whole filtered list.
        Bodies offered = bodiesOfBlock(listed_, selected ? selected->blockId : kNone);
        std::erase_if(offered, [](const CharacterBody& body) { return body.bodyId < 0; });
        PoseDialog poses(project(), characterId_, offered);
        if (poses.doModal(hwnd) == IDOK)
            selectBody(*poses.chosenBody);
    }

    bool onOk() override { return false; }

    void onClick(int id) override {
        const std::optional<int> index = grid_.shownCell(id);
        if (index && selectedBody()) {
            face = *index;
            end(IDOK);
        } else if (index) {
            clearPictures();
            setText(kBodyPictureItem, "ボディを選択して下さい");
        }
    }

    std::optional<LRESULT> onOtherMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (const std::optional<int> index = grid_.enteredCell(message, wParam)) {
            faces_.showFace(facePreview_, *index);
            setText(FaceLabel, FCString::format("faceId：%d", *index));
        }
        return std::nullopt;
    }

    int characterId_;
    // grid_ is sized from this member, so it must stay declared before grid_; the constructor's
    // own parameter has been moved away by then.
    Bodies all_;
    Bodies listed_;
    int block_ = kNone;
    std::optional<int> shownBodyId_;
    UxListViewControl list_;
    PictureGrid grid_;
    FaceStrip faces_;
    FCPictureControl bodyPicture_;
    FCPictureControl facePreview_;
    FCPictureControl screenPreview_;
};

}  // namespace

std::optional<int> pickCharacterBody(EditorDialog& dialog, int characterId, int bodyItem, int faceItem) {
    if (characterId < 0 || characterId >= kCharacterIdLimit)
        return std::nullopt;
    const std::span<const CharacterBody> bodies = dialog.project().definitions().bodies.bodiesOf(characterId);
    BodyPickerDialog picker(dialog.host(), characterId, {bodies.begin(), bodies.end()}, intOr(dialog, bodyItem, kNone));
    if (picker.doModal(dialog.hwnd) != IDOK)
        return std::nullopt;
    dialog.setInt(bodyItem, picker.bodyId);
    dialog.setInt(faceItem, picker.face);
    return picker.bodyId;
}

void pickBodyOfNamedCharacter(EditorDialog& dialog, int nameItem, int bodyItem, int faceItem, int messageItem) {
    // An empty name asks for one in messageItem; a name that no character has ends here without a
    // change.
    if (!dialog.hasText(nameItem))
        dialog.setText(messageItem, "キャラ名を指定してください");
    else if (const auto* character =
                 dialog.project().definitions().characters.findCharacterByName(dialog.text(nameItem)))
        pickCharacterBody(dialog, character->id, bodyItem, faceItem);
}
