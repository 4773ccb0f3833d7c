#include "runtime/app/dialogs/system_sound_dialog.h"

namespace {

enum Column { CheckColumn, SlotColumn, SoundColumn, SlotNameColumn, SoundNameColumn };

constexpr COLORREF kChoosableColour = RGB(0xF0, 0xF0, 0x80);
constexpr COLORREF kCurrentColour = RGB(0xF0, 0xC0, 0x80);

class CandidateDialog : public LayoutDialog {
public:
    explicit CandidateDialog(UxSystemSE::SLOT_& slot) : LayoutDialog("設定可能な効果音の選択"), slot_(slot) {}

private:
    enum Item { List = 1100 };

    Layout layout() override { return column(listView(List).chars(44).lines(10), okCancel("OK", "中止")); }

    void onInit() override {
        list_.attach(hwnd, List);
        list_.insertColumns({{"SE", 32}, {"SE 説明", 200}});
        if (slot_.candidates)
            fillCandidateList();
        list_.fitColumns();
    }

    bool onOk() override {
        if (const int row = list_.nextSelected(); row >= 0)
            list_.itemInt(slot_.seId, row, 0);
        return true;
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        if (notification.code == LVN_ITEMACTIVATE)
            PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
        return std::nullopt;
    }

    void fillCandidateList() {
        for (const FCIdString& candidate : *slot_.candidates) {
            const COLORREF colour = candidate.id == slot_.seId ? kCurrentColour : kNoColour;
            const int row = list_.putItemInt(list_.itemCount(), 0, candidate.id, kNoColour, colour);
            list_.putItem(row, 1, candidate, kNoColour, colour);
        }
    }

    UxSystemSE::SLOT_& slot_;
    UxListViewControl list_;
};

}  // namespace

Layout SystemSoundDialog::layout() {
    return column(listView(List).chars(76).lines(16),
                  row(button(MuteAll, "全てmute"), button(PlayAll, "全て再生"), button(Choose, "候補選択"), spacer(),
                      button(IDCANCEL, "閉じる")));
}

void SystemSoundDialog::onInit() {
    list_.attach(hwnd, List);
    list_.enableCheckBoxes();
    list_.enableGridLines();
    list_.insertColumns({{"", 32}, {"ID", 32}, {"SE", 32}, {"ID 説明", 176}, {"SE 解説", 200}});
    fillSlotList();
    list_.fitColumns();
}

void SystemSoundDialog::fillSlotList() {
    for (int number = 0; number < UxSystemSE::kSlotCount; ++number) {
        const UxSystemSE::SLOT_& slot = sounds_.slots[number];
        if (!slot.isUsed())
            continue;
        const COLORREF colour = slot.isChoosable() ? kChoosableColour : kNoColour;
        const int row = list_.putItem(list_.itemCount(), CheckColumn, "");
        list_.putItemInt(row, SlotColumn, number, kNoColour, colour);
        list_.putItemInt(row, SoundColumn, slot.seId, kNoColour, colour);
        list_.putItem(row, SlotNameColumn, sounds_.slotName(number), kNoColour, colour);
        list_.putItem(row, SoundNameColumn, slot.candidateText(slot.seId), kNoColour, colour);
        list_.checkItem(row, !slot.isMuted());
        // Only now do changes of the row's check box count.
        rowSlots_.push_back(number);
    }
}

void SystemSoundDialog::onClick(int id) {
    if (id == MuteAll) {
        sounds_.setMutedAll(true);
        list_.uncheckAll();
    } else if (id == PlayAll) {
        sounds_.setMutedAll(false);
        list_.checkAll();
    } else if (id == Choose) {
        chooseCandidate(list_.nextSelected());
    }
}

std::optional<LRESULT> SystemSoundDialog::onNotify(NMHDR& notification) {
    if (notification.code == LVN_ITEMACTIVATE) {
        chooseCandidate(list_.nextSelected());
    } else if (notification.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        if (((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK) && change.iItem >= 0 &&
            change.iItem < std::ssize(rowSlots_))
            sounds_.setMuted(rowSlots_[change.iItem], !list_.isChecked(change.iItem));
    }
    return std::nullopt;
}

void SystemSoundDialog::chooseCandidate(int row) {
    if (row < 0)
        return;
    UxSystemSE::SLOT_& slot = sounds_.slots[rowSlots_[row]];
    if (!slot.isChoosable() || CandidateDialog(slot).doModal(hwnd) != IDOK)
        return;
    list_.setCell(row, SoundColumn, FCString().appendInt(slot.seId).c_str());
    list_.setCell(row, SoundNameColumn, FCString(slot.candidateText(slot.seId)).c_str());
}
