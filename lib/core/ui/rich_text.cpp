/*
 * Writes coloured text into rich edit controls and follows the links clicked in them.
 * `putMarkedText` splits marked text into runs and adds each through `setRichEditCharFormat`. In
 * the other direction, `clickedLink` takes a link's text out of a notification, and `openLink`
 * turns down runnable names, maps help and project links to files below their folders and passes
 * the result to `openForUser`.
 */
#include "lib/core/ui/rich_text.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "lib/core/files/path_checks.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"
#include "lib/core/text/markup.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr DWORD kStyleEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;
// The bits of `mode` that say where the text goes; the flags are tested separately.
constexpr int kPlaceMask = 3;

constexpr std::string_view kHelpPrefix = "http://help/";
constexpr std::string_view kProjectPrefix = "file://project/";
constexpr std::string_view kRunnableTypes[] = {"exe", "scr", "com", "bat", "cmd", "lnk",
                                               "pif", "vbs", "js",  "hta", "msi"};

void applyFormat(HWND richEdit, WPARAM range, const CHARFORMATA& format) {
    SendMessageA(richEdit, EM_SETCHARFORMAT, range, reinterpret_cast<LPARAM>(&format));
}

void placeCaret(HWND richEdit, int place) {
    if (place == RichTextAtSelection)
        return;
    // Half of MAXLONG lies beyond any usual text, and the control brings such a position back to
    // the end.
    const LONG position = place == RichTextAtStart ? 0 : MAXLONG / 2;
    const CHARRANGE caret{position, position};
    SendMessageA(richEdit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
}

/// Nothing when the link leads out of the folder.
std::optional<FCString> pathBelow(const FCString& folder, std::string_view link) {
    if (!staysInsideFolder(link))
        return std::nullopt;
    FCString relative(link);
    relative.replace("/", "\\");
    // Joined without a separator, so `folder` must end in a backslash.
    return folder + relative;
}

// A help link to `a/b.htm` becomes `help\a\b.htm` in the program folder. A project link gives
// nothing when no project folder is known, and a target with neither prefix is returned unchanged.
std::optional<FCString> resolveLink(std::string_view target, TextView projectFolder) {
    if (target.starts_with(kHelpPrefix))
        return pathBelow(FCPathName(FCPathName::ProgramFolder).path() + "help\\", target.substr(kHelpPrefix.size()));
    if (!target.starts_with(kProjectPrefix))
        return FCString(target);
    if (projectFolder.empty())
        return std::nullopt;
    return pathBelow(folderPath(projectFolder), target.substr(kProjectPrefix.size()));
}

}  // namespace

void setRichEditCharFormat(HWND richEdit, TextView text, COLORREF color, int effects, int mode) {
    CHARFORMATA earlier{.cbSize = sizeof earlier};
    // Read before the caret moves or the text is cleared, so that `RichTextKeepFormat` can bring
    // back the format that was in force before the call.
    SendMessageA(richEdit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&earlier));
    CHARFORMATA format{.cbSize = sizeof format, .dwMask = CFM_COLOR | kStyleEffects};
    // CLR_INVALID asks for the system's text colour: with CFE_AUTOCOLOR set, the control ignores
    // `crTextColor`.
    format.dwEffects = (effects & kStyleEffects) | (color == CLR_INVALID ? CFE_AUTOCOLOR : 0);
    format.crTextColor = color == CLR_INVALID ? 0 : color;

    // A negative `effects` empties the control too, whatever `mode` says.
    if (effects < 0 || (mode & RichTextReplaceAll))
        SetWindowTextA(richEdit, "");
    else
        placeCaret(richEdit, mode & kPlaceMask);
    // Must come before the insertion, as the new text takes the format of the selection it
    // replaces.
    applyFormat(richEdit, SCF_SELECTION, format);
    SendMessageA(richEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(std::string(text).c_str()));
    if (mode & RichTextKeepFormat)
        applyFormat(richEdit, SCF_SELECTION, earlier);
}

void putMarkedText(HWND richEdit, TextView text, TextView open, TextView close) {
    int mode = RichTextReplaceAll;
    // The first run replaces the old contents and the exchange makes each later one go to the end.
    // If there are no runs, the old text stays.
    for (const MarkupRun& run : parseMarkup(text, open, close))
        setRichEditCharFormat(richEdit, run.text, run.color, run.style, std::exchange(mode, RichTextAtEnd));
    placeCaret(richEdit, RichTextAtStart);
    SendMessageA(richEdit, WM_VSCROLL, SB_TOP, 0);
}

void setItemTextOrRich(HWND dialog, int item, TextView text, bool rich, TextView open, TextView close) {
    // Empty text takes the plain path, which clears the control even though it yields nothing to
    // colour.
    if (rich && !text.empty())
        putMarkedText(GetDlgItem(dialog, item), text, open, close);
    else
        SetDlgItemTextA(dialog, item, std::string(text).c_str());
}

void enableRichEditLinks(HWND dialog, int item, bool on) {
    const HWND richEdit = GetDlgItem(dialog, item);
    SendMessageA(richEdit, EM_AUTOURLDETECT, on, 0);
    // EM_SETEVENTMASK replaces the whole mask, so the present one is read and ENM_LINK added to
    // it.
    SendMessageA(richEdit, EM_SETEVENTMASK, 0, SendMessageA(richEdit, EM_GETEVENTMASK, 0, 0) | ENM_LINK);
}

std::optional<FCString> clickedLink(const NMHDR& notification) {
    const auto& link = reinterpret_cast<const ENLINK&>(notification);
    // The order matters: `msg` belongs to ENLINK and may be read only once the code has shown that
    // the notification is one.
    if (notification.code != EN_LINK || link.msg != WM_LBUTTONDOWN)
        return std::nullopt;
    CHARRANGE range = link.chrg;
    SendMessageA(notification.hwndFrom, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    // The range is read back so that the buffer is sized from what the control really selected.
    // Ten characters give 2 * 12 = 24 bytes, which leaves room for the terminating null.
    SendMessageA(notification.hwndFrom, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    // The range counts characters, of up to two bytes each.
    std::string text(2 * (std::abs(range.cpMax - range.cpMin) + 2), '\0');
    SendMessageA(notification.hwndFrom, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    // Going through the C string drops the unused end of the buffer.
    return text.c_str();
}

bool openClickedLink(HWND dialog, int item, const ENLINK* link) {
    const auto target = link->nmhdr.hwndFrom == GetDlgItem(dialog, item) ? clickedLink(link->nmhdr) : std::nullopt;
    return target && openForUser(*target, OpenAs::Itself, dialog);
}

// Judges by the last extension, in any case: `setup.EXE. ` is trimmed and lowered to `setup.exe`
// and counts as runnable, while `a.exe.txt` does not.
bool isRunnableFile(TextView target) {
    // The file system ignores dots and blanks at the end of a name.
    const std::string name = sjis::toLower(sjis::trimRight(target, ". \t"));
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && std::ranges::count(kRunnableTypes, std::string_view(name).substr(dot + 1));
}

bool openLink(TextView target, TextView projectFolder) {
    // The name is tested before any prefix is resolved, so help and project links to runnable
    // files are turned down as well. Nothing is opened then, and the result is false.
    const auto resolved = isRunnableFile(target) ? std::nullopt : resolveLink(target, projectFolder);
    // The help pages are plain enough to be read as text where no browser is installed.
    const OpenAs kind = target.starts_with(kHelpPrefix) ? OpenAs::Page : OpenAs::Itself;
    return resolved && openForUser(*resolved, kind);
}
