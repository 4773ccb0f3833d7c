/*
 * Looks a voice id up as a loose file and in the voice archive, and writes an archived voice to a
 * folder. The archive's index is loaded once, in the constructor, and serves the state line, the
 * check and the extraction. A check starts a new result text and sets the flag that enables the
 * extraction controls; an extraction adds its line to that text.
 */
#include <shlobj.h>

#include "editor/app/voice_dialogs.h"
#include "editor/widgets/editor_host.h"
#include "lib/core/files/archive.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/rich_text.h"

namespace {

constexpr char kNoArchive[] = "Archive音声はありません";

class VoiceCheckDialog : public LayoutDialog {
public:
    explicit VoiceCheckDialog(const ProjectPaths& paths) : LayoutDialog("音声の調査"), paths_(paths) {
        // Has to be done before the layout is made, which asks whether the archive is empty.
        archive_.loadIndex(paths.getProjectPath(ProjectFolder::GameResources), ArchiveKind::Voice);
    }

private:
    enum Item {
        State = 1461,
        VoiceId = 1270,
        Check = 1052,
        Result = 1455,
        Folder = 1271,
        Browse = 1625,
        Extract = 1053
    };

    Layout layout() override {
        return column(
            label(State, FCString(isFolder(paths_.getVoiceFolder()) ? "音声フォルダが存在します\n"
                                                                    : "音声フォルダはありません\n") +
                             (archive_.empty() ? kNoArchive : "Archive音声が存在します")),
            row("音声ID", number(VoiceId), button(Check, "調査開始").asDefault().on([this] { checkVoice(); })),
            richEdit(Result).chars(60).lines(6).readOnly(),
            group("アーカイブからの書き出し",
                  row(edit(Folder).grow(), button(Browse, "参照...").on([this] { browse(); }),
                      button(Extract, "実行").on([this] { extract(); }))
                      .enabledIf([this] { return archived_; })),
            row(spacer(), button(IDCANCEL, "閉じる")));
    }

    // Keeps the dialog open on IDOK; it is left through the IDCANCEL button.
    bool onOk() override { return false; }

    void checkVoice() {
        const int id = textInt(VoiceId);
        const FCString path = paths_.getVoicePath(id);
        archived_ = archive_.contains(id);
        // The assignment drops the text of the previous check. What follows is appended by
        // report().
        result_ = isFile(path) ? FCString("【0x0000FF】") + paths_.toGameRelativePath(path) + "【-1】は存在します。"
                               : FCString("音声ファイルはありません。");
        // With no archive at all, the text says so instead of calling this one voice not archived.
        if (archive_.empty()) {
            report(FCString("\n") + kNoArchive);
            return;
        }
        report(FCString::format("\n音声ID:【0x0000FF】%d【-1】", id) +
               (archived_ ? "はアーカイブ内に存在します" : "は【0xE00000】アーカイブされていません【-1】"));
    }

    void browse() {
        // Starts from the folder already entered, and leaves the field alone when no folder is
        // chosen.
        if (FCPathName folder;
            folder.browseFolder(hwnd, CSIDL_DRIVES, "音声ファイル出力用フォルダ", BIF_RETURNONLYFSDIRS, text(Folder)))
            setText(Folder, folder);
    }

    void extract() {
        const int id = textInt(VoiceId);
        // The folder is tested first, so no extraction is tried into one that does not exist. Only
        // a success is reported.
        if (isFolder(text(Folder)) && archive_.extract(id, folderPath(text(Folder))))
            report(FCString::format("\n音声ID:%dを出力しました。\n→", id) + text(Folder));
    }

    // Appends to the kept text and shows the whole of it again, so extractions are listed below
    // the check they followed.
    void report(const FCString& more) { setItemTextOrRich(hwnd, Result, result_ += more); }

    // Only a reference: the paths must outlive the dialog, which holds here because the dialog is
    // modal and lasts for one statement.
    const ProjectPaths& paths_;
    UxArchiveIdFile archive_;
    FCString result_;
    // False until a check finds the voice in the archive, so the extraction controls start out
    // disabled.
    bool archived_ = false;
};

}  // namespace

void surveyArchivedVoices(EditorHost& host) {
    VoiceCheckDialog(host.project().paths()).doModal(host.mainWindow());
}
