// The update list "refresher.dat": its header, and the folders that its paths are relative to.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "lib/core/text/fields.h"
#include "tools/refresher/version_place.h"

/// Paths of the list are appended to these as they stand.
struct UpdateFolders {
    FCString package;
    FCString install;
};

struct SiteLink {
    FCString address;
    FCString label;
};

struct UpdateList {
    /// Lines of source, target and backup. Higher forms are commands; lower ones do nothing.
    static constexpr int kCopyForm = 100;

    int form = kCopyForm;
    FCString title;
    SiteLink site;
    std::optional<FCString> version;
    VersionPlace versionPlace;
    UpdateFolders folders;
    std::vector<FCString> lines;  ///< those after the header, without comments
};

/// How the user is asked for the install folder.
struct FolderQuestions {
    /// Gives a folder with its backslash, or nothing when the user cancels.
    std::function<std::optional<FCString>(const FCString& prompt, const FCString& preselected)> browse;
    std::function<bool(const FCString& question, const char* title)> askYesNo;
};

enum class ListResult { Ready, NotInstalled, NoFolderChosen, NoCommandList };

/// Takes the lines in order, so the install folder is settled, and if need be asked for, when the I line is met.
ListResult readUpdateList(FCString text, const FCString& programFolder, const FolderQuestions& user, UpdateList& list);

/// The fields of a header value or a copy line.
inline Fields listFields(TextView text, int maxFields = Fields::kUnlimited) {
    return Fields(text, ";", maxFields, " \t");
}
