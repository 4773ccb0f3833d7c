#include "tests/editor/support/command_dialogs.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>

std::optional<UxQuilletEditData> driveCommandDialog(CommandDialogRunner run, CommandEditParam param,
                                                    const DialogScript& script) {
    const UxQuilletEditData before = param.line;
    int result = IDCANCEL;
    driveDialog([&] { result = run(param); }, script);
    if (result == IDOK)
        return param.line;
    EXPECT_TRUE(param.line == before) << "a cancelled dialog changed its line";
    return std::nullopt;
}

std::string refusalOf(DrivenDialog& dialog) {
    dialog.ok();
    EXPECT_TRUE(dialog.isOpen());
    return dialog.multilineText(kHintItem).c_str();
}

void dropFiles(DrivenDialog& dialog, const std::vector<std::string>& paths, int item) {
    DROPFILES header{sizeof header, {}, FALSE, FALSE};
    if (item != kNoItem) {
        header.pt = {2, 2};
        MapWindowPoints(dialog.item(item), dialog.hwnd, &header.pt, 1);
    }
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::string& path : paths)
        block += path + '\0';
    const HGLOBAL drop = GlobalAlloc(GHND, block.size() + 1);
    std::memcpy(GlobalLock(drop), block.data(), block.size());
    GlobalUnlock(drop);
    SendMessageA(dialog.hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}
