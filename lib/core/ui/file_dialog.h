// The system's open and save dialogs.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "lib/core/system/services.h"
#include "lib/core/text/string.h"

/// Runs the system's dialog; a test puts its own choice into `ofn.lpstrFile` instead.
class FileDialogService : public Service<FileDialogService> {
public:
    virtual bool choose(OPENFILENAMEA& ofn, bool saving);
};

class FCFileDialog {
public:
    enum Mode { Open = 1, Save = 2 };

    explicit FCFileDialog(int mode = Open, HWND owner = nullptr);
    FCFileDialog(const FCFileDialog&) = delete;
    FCFileDialog& operator=(const FCFileDialog&) = delete;

    /// Descriptions and patterns in turn, between commas or bars: "テキスト,*.txt,全てのファイル,*.*".
    void setFilter(TextView filter);
    void setTitle(TextView title);
    /// A name of more than 510 bytes is ignored.
    void setFileName(TextView name);
    const char* setInitialDir(TextView folder);
    /// True when a file was chosen, whose path is then in `fileBuffer`.
    bool run();

    /// The caller may set `hwndOwner`, `Flags` and `nFilterIndex`.
    OPENFILENAMEA ofn{};
    char fileBuffer[2048]{};
    char fileTitleBuffer[2048]{};
    FCString defaultExt;

private:
    bool saving_;
    std::string filter_;
    std::string title_;
    std::string initialDir_;
};
