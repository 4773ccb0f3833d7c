// The editor's small boxes over a given window. Their texts may hold colour mark-up.
#pragma once

#include <windows.h>

#include <memory>

#include "editor/model/project/questions.h"
#include "lib/core/text/string.h"

void infoBox(HWND owner, TextView text, TextView caption = "derare - information");
bool askYesNo(HWND owner, TextView text, TextView caption, SafeAnswer safe = SafeAnswer::Yes);
/// Whether to save before work is thrown away. The owner is brought forward first, so that the author sees what the
/// question is about, and the editor's other windows take no input until it is answered; a question left without Yes
/// or No puts the windows back as they stood. With `offerCancel` a third button answers as Esc does.
SaveAnswer askToSave(HWND owner, TextView text, TextView caption, bool offerCancel = false);
/// A Yes/No question on which the author's work hangs: one whose Yes throws work away, or lets an operation that may
/// do so go on. It is asked as a save question is, in front of its owner with the editor's other windows held; a
/// question left without Yes or No answers No and puts the windows back as they stood.
bool askWithWorkAtStake(HWND owner, TextView text, TextView caption, SafeAnswer safe = SafeAnswer::Yes);
/// For an operation that asks several save questions before it does anything, each in front of its own window: while
/// this lives, a question left without Yes or No puts the windows back as they stood before the first question, not
/// as the questions answered before it left them.
class SaveQuestionRow {
public:
    SaveQuestionRow();
    SaveQuestionRow(const SaveQuestionRow&) = delete;
    SaveQuestionRow& operator=(const SaveQuestionRow&) = delete;
    ~SaveQuestionRow();

    struct Before;
    /// The windows as they stood before the first question of the outermost row, noted now if this is the first.
    const Before& before(HWND about);

private:
    SaveQuestionRow* outer_;
    std::unique_ptr<Before> before_;
};
void notImplementedBox(HWND owner);
/// For the OK of a picker: whether an entry is chosen. When none is, the author is asked to choose one.
bool requireChoice(HWND picker, bool chosen);

/// True when there is no such file, or the user lets it be replaced.
bool confirmOverwrite(HWND owner, TextView path);
/// Asks whether a time of two minutes or more is meant. With `allowMinusOne`, -1 is not taken for a long time.
bool confirmLongTime(HWND owner, int milliseconds, bool allowMinusOne = false);
