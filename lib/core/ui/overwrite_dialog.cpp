/*
 * Asks what to do when a copy meets an existing file, and carries the answer back in the query's
 * flags. `onInit` turns the flags into a radio choice and `onOk` turns the choice into flags
 * again. The caller therefore reads the new rule from the query it passed in.
 */
#include "lib/core/ui/overwrite_dialog.h"

using namespace FCFileUty;

namespace {

Layout pathLabel(int id) {
    constexpr int kPathChars = 64;
    return label(id).chars(kPathChars).style(SS_PATHELLIPSIS | SS_NOPREFIX);
}

}  // namespace

Layout OverwriteDialog::layout() {
    return column(
        "コピー先に同じ名前のファイルがあります。",
        form("コピー元", pathLabel(Source), "コピー先", pathLabel(Destination)),
        group("処理", radio(Overwrite, "上書きする"), radio(OverwriteOlder, "コピー先が古いときだけ上書きする"),
              radio(NeverOverwrite, "上書きしない")),
        checkBox(StopAsking, "残りのファイルも同じように処理する"),
        row(button(LeaveThisFile, "このファイルを飛ばす").on([this] { end(LeaveThisFile); }), okCancel().grow()));
}

void OverwriteDialog::onInit() {
    setText(Source, query_.source);
    setText(Destination, query_.destination);
    // `kOverwrite` is looked at first; with neither flag set, the choice falls to replacing older
    // files only.
    check(query_.flags & kOverwrite ? Overwrite : query_.flags & kNeverOverwrite ? NeverOverwrite : OverwriteOlder);
}

bool OverwriteDialog::onOk() {
    const DWORD rule = isChecked(Overwrite)        ? kOverwrite
                       : isChecked(NeverOverwrite) ? kNeverOverwrite
                                                   : kOverwriteOlder;
    // Clears the old rule before setting the new one, so that two rules never stand together.
    // Unless the box is ticked, `kAskOverwrite` is set too.
    query_.flags = (query_.flags & ~kOverwriteMask) | rule | (isChecked(StopAsking) ? 0 : kAskOverwrite);
    return true;
}

int OverwriteService::ask(HWND owner, FCContainerQueryCopy& query) {
    return BoxService::current().showDialog({owner, query.destination.c_str(), OverwriteDialog::kTitle, MB_OKCANCEL},
                                            [&] { return OverwriteDialog(query).doModal(owner); });
}
