// The editor's small boxes over a given window. Their texts may hold colour mark-up.
#pragma once

#include <windows.h>

#include <memory>

#include "editor/model/project/questions.h"
#include "lib/core/text/string.h"

void infoBox(HWND owner, TextView text, TextView caption = "derare - information");
/// A notice without mark-up, set to the foreground: it comes in front at once, though the author may have turned to
/// another program, and the editor's other windows take no input until it is closed.
void infoBoxInFront(HWND owner, TextView text, TextView caption);
bool askYesNo(HWND owner, TextView text, TextView caption, SafeAnswer safe = SafeAnswer::Yes);
/// Whether to save before work is thrown away. The owner is brought forward first, so that the author sees what the
/// question is about, and the editor's other windows take no input until it is answered; a question left without Yes
/// or No puts the windows back as they stood. With `offerCancel` a third button answers as Esc does.
SaveAnswer askToSave(HWND owner, TextView text, TextView caption, bool offerCancel = false);
/// A Yes/No question on which the author's work hangs: one whose Yes throws work away, or lets an operation that may
/// do so go on. It is asked as a save question is, in front of its owner with the editor's other windows held; a
/// question left without Yes or No answers No. Since nothing is then done, No puts the windows back as they stood.
bool askWithWorkAtStake(HWND owner, TextView text, TextView caption, SafeAnswer safe = SafeAnswer::Yes);
/// For an operation that asks several save questions before it does anything, each in front of its own window: while
/// this lives, an answer on which nothing is done puts the windows back as they stood before the first question, not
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
/// While it lives, the questions and notices of the editor's model are about what the window shows, and are asked in
/// front of it, or of the window of its own that the author is in, wherever else the keys are: saving a line editor's
/// scene asks there when another program has changed the file, though the main window asked for the save.
class QuestionsAbout {
public:
    explicit QuestionsAbout(HWND window);
    QuestionsAbout(const QuestionsAbout&) = delete;
    QuestionsAbout& operator=(const QuestionsAbout&) = delete;
    ~QuestionsAbout();

    /// The window for the model's questions that the innermost names; null when none lives, or when its window is
    /// minimised or hidden.
    static HWND owner();

private:
    HWND window_;
    QuestionsAbout* outer_;
};
void notImplementedBox(HWND owner);
/// For the OK of a picker: whether an entry is chosen. When none is, the author is asked to choose one.
bool requireChoice(HWND picker, bool chosen);

/// True when there is no such file, or the user lets it be replaced.
bool confirmOverwrite(HWND owner, TextView path);
/// Asks whether a time of two minutes or more is meant. With `allowMinusOne`, -1 is not taken for a long time.
bool confirmLongTime(HWND owner, int milliseconds, bool allowMinusOne = false);
