/*
 * Fills one description of the editor, its name, owner window and web page, and shows it either as
 * the about box with licences or as a notice with a given text.
 */
#include "editor/app/about.h"

#include "editor/model/project/editor_configuration.h"
#include "lib/core/system/services.h"
#include "lib/core/ui/message_dialog.h"

namespace {

UxMessageDialog::DIS_INFO_ editorInfo(EditorHost& host) {
    UxMessageDialog::DIS_INFO_ info;
    info.owner = host.mainWindow();
    info.productName = "derare";
    info.programName = "derare.exe";
    info.siteUrl = host.configuration().sitePage;
    return info;
}

}  // namespace

void showEditorAbout(EditorHost& host) {
    UxMessageDialog::DIS_INFO_ info = editorInfo(host);
    info.kind = UxMessageDialog::DIS_INFO_::AboutWithLicences;
    info.message = "\nderare.exe %v%\n%c%";
    // Without a configured page the box has no line for it.
    if (!info.siteUrl.empty())
        info.message += FCString("\nSITE: ") + info.siteUrl + "\n";
    // Entry 0 is the editor's own and the linked libraries follow from 1. The message must be
    // complete by now, as it is passed on here.
    info.setLicence(0, "本体", info.message.c_str());
    setLinkedLicences(info, 1);
    showAbout(info);
}

void showVersionNotice(EditorHost& host, const FCString& text, const FCString& title) {
    UxMessageDialog::DIS_INFO_ info = editorInfo(host);
    info.title = title;
    info.message = text;
    // The service receives the plain text along with the function that shows the real box, and
    // that function reports IDOK.
    BoxService::current().showDialog({info.owner, text.c_str(), title.c_str()}, [&] {
        showAbout(info);
        return IDOK;
    });
}
