/*
 * Turns the text of an update list into an UpdateList by walking its lines once and switching on
 * each line's first character. Header lines fill in the form, title, site, version and folders,
 * until the D line hands the rest of the text over as command lines. The order of the header
 * matters, because the folder question is worded with the title read so far and a version file is
 * joined to the install folder known at that moment. An install folder that cannot be settled ends
 * the reading early, with the fields read before it left in the list.
 */
#include "tools/refresher/update_list.h"

#include "lib/core/files/path_name.h"
#include "lib/core/system/registry.h"
#include "lib/core/text/shift_jis.h"

namespace {

enum class InstallKind { Written = 1, UserRegistry = 2, MachineRegistry = 3, Searched = 4 };

std::string_view headerValue(std::string_view line) {
    const std::size_t equals = sjis::findChar(line, '=');
    return equals == sjis::npos ? std::string_view() : sjis::trimLeft(line.substr(equals + 1));
}

void readSiteLine(std::string_view line, SiteLink& site) {
    // The key ends at the first equals sign, blank or tab and is compared in capitals, so
    // "site_url = x" is taken as SITE_URL.
    const std::string key = sjis::toUpper(line.substr(0, sjis::findFirstOf(line, "= \t")));
    // Split at tabs, not at semicolons as other header values are, so an address or label may
    // contain a semicolon.
    const FCString value = Fields(headerValue(line), "\t")[0];
    if (key == "SITE_URL")
        site.address = value;
    else if (key == "SITE_EXPL")
        site.label = value;
}

/// The drive letter of Windows, or "\\server\" when it lies on a share.
FCString systemDrive() {
    const FCPathName windows(FCPathName::WindowsFolder);
    const std::string_view path = windows.path();
    // "C:\WINDOWS" gives "C" without the colon, so a list writes "%sys%:\App\". For
    // "\\server\share" the search starts behind the two leading backslashes, finds the next one at
    // index 8 and keeps 9 characters, "\\server\".
    return path.substr(0, windows.isUncPath() ? sjis::findChar(path, '\\', 2) + 1 : 1);
}

std::optional<FCString> registeredFolder(HKEY root, const Fields& fields) {
    FCRegistry key;
    key.open(root, fields[1], KEY_ALL_ACCESS);
    const FCString folder = key.getString(fields[2].c_str());
    // An empty value counts as no folder, which readInstallFolder reports as NotInstalled.
    if (folder.empty())
        return std::nullopt;
    return folderPath(folder);
}

/// The folder that holds `file`: the candidate, or one that the user picks.
std::optional<FCString> searchFolder(const FCString& file, FCString candidate, const FCString& title,
                                     const FolderQuestions& user) {
    // Without a file to look for, the candidate proves nothing, so it is neither expanded nor
    // accepted and the user is asked at once.
    if (!file.empty()) {
        candidate.replace("%sys%", systemDrive());
        if (fileExists(candidate + file))
            return candidate;
    }
    const FCString prompt =
        (title.empty() ? title : title + " が") + "インストールされているフォルダを指定して下さい。";
    // Ends when the user cancels, picks a folder that holds the file, or declines to try again. If
    // no file is named, the first folder picked is accepted.
    while (const std::optional<FCString> folder = user.browse(prompt, candidate)) {
        const FCString path = *folder + file;
        if (file.empty() || fileExists(path))
            return folder;
        if (!user.askYesNo("指定されたファイルやフォルダが見つかりません。\n" + path + "\n指定をやり直しますか？",
                           "インストールフォルダの検出確認"))
            break;
    }
    return std::nullopt;
}

ListResult readInstallFolder(std::string_view value, const FolderQuestions& user, UpdateList& list) {
    const Fields fields = listFields(value);
    const auto kind = static_cast<InstallKind>(fields.toInt(0));
    std::optional<FCString> folder;
    switch (kind) {
        case InstallKind::Written: folder = listFields(value, 2)[1]; break;
        case InstallKind::UserRegistry: folder = registeredFolder(HKEY_CURRENT_USER, fields); break;
        case InstallKind::MachineRegistry: folder = registeredFolder(HKEY_LOCAL_MACHINE, fields); break;
        case InstallKind::Searched: folder = searchFolder(fields[1], fields[2], list.title, user); break;
        // A kind outside 1 to 4 installs into the package folder, which readUpdateList has set
        // just before the call.
        default: folder = list.folders.package;
    }
    // Only a search involves the user, so the result tells a refused question from a registry
    // entry that gave no folder.
    if (!folder)
        return kind == InstallKind::Searched ? ListResult::NoFolderChosen : ListResult::NotInstalled;
    list.folders.install = *folder;
    return ListResult::Ready;
}

// Goes on where the caller's loop stopped, since both take their lines off the same text. A
// comment needs its semicolon in the first column; with a blank before it the line is kept.
std::vector<FCString> remainingLines(FCString& text) {
    std::vector<FCString> lines;
    for (FCString line; text.getLine(line, true);) {
        if (!line.startsWith(";"))
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

ListResult readUpdateList(FCString text, const FCString& programFolder, const FolderQuestions& user, UpdateList& list) {
    for (FCString line; text.getLine(line, true);) {
        const std::string_view value = headerValue(line);
        const FCString firstField = listFields(value)[0];
        // Capitals only, and the rest of the word does not matter: "T=" and "TITLE=" are the same.
        // Lines with another first letter are skipped.
        switch (line[0]) {
            case 'C': list.form = firstField.toInt(); break;
            case 'T': list.title = firstField; break;
            case 'S': readSiteLine(line, list.site); break;
            case 'V': list.version = firstField; break;
            case 'U': list.versionPlace = parseVersionPlace(value, list.folders.install); break;
            case 'I':
                list.folders.package = programFolder;
                if (const ListResult result = readInstallFolder(value, user, list); result != ListResult::Ready)
                    return result;
                break;
            case 'D': list.lines = remainingLines(text); return ListResult::Ready;
        }
    }
    // Reached when the text ends without a D line, however complete the header was.
    return ListResult::NoCommandList;
}
