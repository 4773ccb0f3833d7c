// The registers that an author watches while the game runs.
#pragma once

#include <vector>

#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"
#include "lib/protocol/app_requests.h"

/// The entries outlast the modeless window. All of it belongs to the application's thread: the engine is only ever
/// given a copy.
class RegisterList : public LayoutDialog {
public:
    RegisterList() : LayoutDialog("レジスタの確認") {}

    void openRegisterList(HWND frame) { create(frame); }
    /// A register that is watched already keeps its entry.
    void addWatch(int id, const char* comment);

    /// A copy of the entries, for the engine to put the values into; null while the window is closed.
    app_requests::WatchedRegisters* lend();
    /// Shows the values of that copy, for the registers that are still watched.
    void takeBack();

private:
    enum Item { Add = 1004, Remove = 1005, Save = 1006, Load = 1007, RemoveAll = 1008, List = 1100 };

    Layout layout() override;
    void onInit() override;
    void onClick(int id) override;

    void showWatches();
    void describeCell(int row, int column, UxLVCDATA& cell) const;
    void addRange();
    void removeSelected();
    bool chooseRegisterFile(bool saving);
    void save();
    void load();

    app_requests::WatchedRegisters watched_;
    app_requests::WatchedRegisters lent_;
    std::vector<int> rowIds_;
    FCString file_;
    UxListViewControl list_;
};
