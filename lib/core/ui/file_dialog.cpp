/*
 * Fills in an OPENFILENAMEA and shows the system's open or save chooser with it. The setters keep
 * their texts in members that `ofn` points into, so the object must live until `run` returns.
 * `run` completes the flags and the default extension, then hands the structure to the current
 * service.
 */
#include "lib/core/ui/file_dialog.h"

#include "lib/core/ui/box_hold.h"
#include "lib/core/ui/dialog_base.h"

namespace {

constexpr std::size_t kLongestInitialName = 510;

}  // namespace

bool FileDialogService::choose(OPENFILENAMEA& ofn, bool saving) {
    const BoxHold hold(ofn.hwndOwner);
    const HeldWindows held(true, ofn.hwndOwner);
    const auto show = [&] { return (saving ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn)) != FALSE; };
    if (show())
        return true;
    // A cancel gives 0 here and ends the call; only a refused initial name leads to a second try,
    // with both holds still in place.
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME)
        return false;
    // The dialog does not even open on an initial name that it dislikes.
    ofn.lpstrFile[0] = '\0';
    return show();
}

FCFileDialog::FCFileDialog(int mode, HWND owner) : saving_(mode == Save) {
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = fileBuffer;
    ofn.nMaxFile = sizeof fileBuffer;
    ofn.lpstrFileTitle = fileTitleBuffer;
    ofn.nMaxFileTitle = sizeof fileTitleBuffer;
    ofn.Flags = OFN_NOCHANGEDIR;
}

// "A,*.a" is stored as A, NUL, *.a, NUL and one more NUL, which ends the list.
void FCFileDialog::setFilter(TextView filter) {
    filter_.clear();
    for (FCString parts(filter), part; parts.token(part, ",|");)
        filter_.append(part.view()).push_back('\0');
    filter_.push_back('\0');
    ofn.lpstrFilter = filter_.c_str();
}

void FCFileDialog::setTitle(TextView title) {
    title_ = title;
    ofn.lpstrTitle = title_.c_str();
}

void FCFileDialog::setFileName(TextView name) {
    // `copy` writes no terminator but returns the length, which is just where the NUL belongs.
    if (name.size() <= kLongestInitialName)
        fileBuffer[name.copy(fileBuffer, name.size())] = '\0';
}

const char* FCFileDialog::setInitialDir(TextView folder) {
    initialDir_ = folder;
    return ofn.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
}

bool FCFileDialog::run() {
    if (saving_)
        ofn.Flags |= OFN_HIDEREADONLY;
    ofn.lpstrDefExt = defaultExt.c_str();
    return FileDialogService::current().choose(ofn, saving_);
}
