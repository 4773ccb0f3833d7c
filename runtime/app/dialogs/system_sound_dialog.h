// The dialog in which the player mutes and chooses the game's system sounds.
#pragma once

#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"
#include "runtime/host/system_sounds.h"

/// Every change goes into the table at once.
class SystemSoundDialog : public LayoutDialog {
public:
    explicit SystemSoundDialog(UxSystemSE& sounds) : LayoutDialog("システム効果音の設定"), sounds_(sounds) {}

private:
    enum Item { List = 1100, MuteAll = 1118, PlayAll = 1119, Choose = 1120 };

    Layout layout() override;
    void onInit() override;
    void onClick(int id) override;
    std::optional<LRESULT> onNotify(NMHDR& notification) override;

    void fillSlotList();
    void chooseCandidate(int row);

    UxSystemSE& sounds_;
    std::vector<int> rowSlots_;
    UxListViewControl list_;
};
