// The one-line dialog, laid over a row, that sets who speaks or acts in it.
#pragma once

#include "editor/model/commands/message_line.h"
#include "editor/widgets/command_dialog.h"

class MessageLineDialog : public CommandDialogBase {
public:
    enum Item { Character = 1146, DisplayName = 1270 };

    explicit MessageLineDialog(CommandEditParam& param) : CommandDialogBase(param, "話者の設定") {}

private:
    Layout layout() override;
    Layout frame(Layout content) override { return content; }
    DWORD windowStyle(bool) const override { return WS_POPUP | WS_DLGFRAME; }
    void place() override { placeOnRow(); }
    void onInit() override;
    void sync() override;
    Refusal accept() override;
    std::optional<LRESULT> onOtherMessage(UINT message, WPARAM, LPARAM) override;

    /// `inner` is the character's name, `outer` the name shown in its place.
    Parenthesized speaker() const;
};
