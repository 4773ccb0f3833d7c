/*
 * Answers the model's notices and questions with the editor's message boxes and file dialog. Apart
 * from the version notice, which leaves the owner to the about box, they take their owner window
 * from `owner`, so that the box blocks the window being worked in.
 */
#include "editor/app/editor_questions.h"

#include "editor/app/about.h"
#include "editor/widgets/boxes.h"
#include "lib/core/ui/file_dialog.h"

void EditorQuestions::notice(const FCString& text, const FCString& title) {
    infoBox(owner(), text, title);
}

void EditorQuestions::versionNotice(const FCString& text, const FCString& title) {
    showVersionNotice(host_, text, title);
}

bool EditorQuestions::confirm(const FCString& text, const FCString& title, SafeAnswer safe) {
    return askYesNo(owner(), text, title, safe);
}

bool EditorQuestions::confirmWithWorkAtStake(const FCString& text, const FCString& title, SafeAnswer safe) {
    return askWithWorkAtStake(owner(), text, title, safe);
}

FCString EditorQuestions::chooseFile(const FileQuestion& question) {
    FCFileDialog dialog(FCFileDialog::Open, owner());
    dialog.setTitle(question.title);
    dialog.setFilter(question.filter);
    dialog.setInitialDir(question.folder);
    // Added to the flags that the dialog has already set, so that a name typed by hand must be an
    // existing file.
    dialog.ofn.Flags |= OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // Cancelling gives an empty string.
    return dialog.run() ? dialog.fileBuffer : "";
}

HWND EditorQuestions::owner() const {
    if (const HWND about = QuestionsAbout::owner())
        return about;
    // The window in which the author is working must be the one that waits for the answer.
    const HWND active = GetActiveWindow();
    // GetActiveWindow knows just the calling thread's windows and gives null while another program
    // is in front. The main window's last active popup then stands in, or the main window itself
    // if it has none.
    return active ? active : GetLastActivePopup(host_.mainWindow());
}
