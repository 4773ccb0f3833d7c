/*
 * Shows a report that the caller's MessageInfoSource writes, with check boxes that choose what is
 * in it. Each click that changes the filters has the report written anew from the flags, and the
 * survey button first has the messages counted again. The dialog keeps no counts of its own.
 */
#include "editor/widgets/message_info_dialog.h"

#include "editor/widgets/dialog_items.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/rich_text.h"

namespace {

class MessageInfoDialog : public LayoutDialog {
public:
    explicit MessageInfoDialog(const MessageInfoSource& source) : LayoutDialog("メッセージ情報"), source_(source) {}

private:
    enum Item { Report = 1455, Speakers = 1078, DefinedIds = 1079, UndefinedIds = 1080, Silent = 1081, Survey = 1052 };

    // Ties each flag to its check box, for setting the boxes at the start and for reading them
    // back.
    static constexpr FlagItem kFlagItems[] = {{kReportSpeakers, Speakers},
                                              {kReportSilent, Silent},
                                              {kReportDefinedIds, DefinedIds},
                                              {kReportUndefinedIds, UndefinedIds}};

    Layout layout() override {
        Layout filters = group("表示するキャラ", checkBox(Speakers, "発言あり"),
                               column(checkBox(DefinedIds, "音声ID定義済"), checkBox(UndefinedIds, "音声ID未定義"))
                                   .indent()
                                   .enabledBy(Speakers),
                               checkBox(Silent, "発言なし"));
        return column("定義済みＩＤ数　：　未定義ＩＤ数 [ キャラ名 ]",
                      row(richEdit(Report).readOnly().chars(52).lines(18), filters.fixedWidth()),
                      row(spacer(), button(Survey, "再調査"), button(IDOK, "OK").focused()));
    }

    void onInit() override {
        showFlags(*this, kFlagItems, kReportSpeakers | kReportDefinedIds | kReportUndefinedIds);
        showReport();
    }

    void onClick(int id) override {
        // The survey runs only for its own button. If it does not finish, the report on display
        // stays.
        if (id != Survey || source_.survey(hwnd))
            showReport();
    }

    void showReport() {
        const unsigned flags = checkedFlags(*this, kFlagItems);
        // The two id boxes keep their ticks while they are disabled, so their flags are masked out
        // here. With Speakers off and DefinedIds and Silent ticked, only kReportSilent is passed.
        putMarkedText(item(Report), source_.report(isChecked(Speakers) ? flags : flags & kReportSilent));
    }

    // Held by reference, so the source must last until the modal dialog has closed.
    const MessageInfoSource& source_;
};

}  // namespace

void showMessageInfo(HWND owner, const MessageInfoSource& source) {
    MessageInfoDialog(source).doModal(owner);
}
