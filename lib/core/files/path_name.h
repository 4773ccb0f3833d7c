// Absolute paths, well-known folders, and questions about what exists.
#pragma once

#include <windows.h>

#include "lib/core/text/string.h"

/// An absolute path. A folder's path ends with a backslash, a file's does not.
class FCPathName {
public:
    /// Locations of `createSpecial`, beside the shell's `CSIDL_` numbers.
    enum Location {
        ProgramFile = 0x7777,
        ProgramFolder,
        CurrentFolder,
        WindowsFolder,
        SystemFolder,
        TemporaryFolder,
    };

    /// Flags of `getFolder` and `getBaseName`.
    static constexpr unsigned kKeepSeparator = 0x1;
    static constexpr unsigned kEitherSeparator = 0x8;  ///< when the separator is not found, try the other one
    static constexpr unsigned kAppend = 0x10;
    static constexpr unsigned kLowerCase = 0x100;
    static constexpr unsigned kUpperCase = 0x200;
    static constexpr unsigned kSlashSeparator = 0x1000000;

    FCPathName() { create(); }
    explicit FCPathName(int location) { createSpecial(location); }
    explicit FCPathName(TextView name) { create(name); }

    /// The current folder.
    void create();
    /// A name that begins with a drive or `\\` is taken as it is, one that begins with `%:` lies on the CD-ROM drive,
    /// and any other is put behind the current folder. Nothing is normalised.
    void create(TextView name);
    /// The path is empty when the location is unknown or cannot be found.
    void createSpecial(int location, bool withBackslash = true);
    /// Lets the user pick a folder below the shell folder `rootFolder`; `flags` are `BIF_` flags.
    bool browseFolder(HWND owner, int rootFolder, const char* title, UINT flags, TextView initial);

    const FCString& path() const { return path_; }
    const char* c_str() const { return path_.c_str(); }
    operator TextView() const { return path_; }

    bool exists() const;
    /// True unless the path ends with a backslash.
    bool hasFileName() const;
    bool isUncPath() const;
    /// `extension` has no dot; case is ignored.
    bool isExtension(TextView extension) const;

    void addBackslash();
    /// `extension` has its dot. A folder's path stays as it is.
    void setExtension(TextView extension);

    /// What follows the last backslash.
    const char* getFileName() const;
    /// The file name, or the last folder's name with its backslash; empty for a root.
    const char* lastComponent() const;
    /// Up to the last separator (`true` serves as `kKeepSeparator`). False, with `out` unchanged, when there is none.
    bool getFolder(FCString& out, unsigned flags) const;
    /// The file name without its extension. False, with `out` unchanged, when there is none.
    bool getBaseName(FCString& out, unsigned flags) const;
    /// The folder with its backslash; empty when there is none.
    FCString getFolder() const;
    FCString getBaseName() const;
    /// The longest leading part that exists. False, with `out` unchanged, when not even the root does.
    bool findExistingPart(FCString& out) const;

    /// The first CD-ROM drive, as in "E:"; empty when there is none.
    static FCString findCdromDrive();

private:
    FCString path_;
};

/// The resolved path of a folder, with its backslash.
FCString folderPath(TextView folder);

/// The file name's extension with its dot; empty when it has none.
FCString extensionOf(TextView path);

/// `INVALID_FILE_ATTRIBUTES` when the path is empty or missing.
DWORD fileAttributes(TextView path);
/// True for folders too.
bool fileExists(TextView path, DWORD* attributes = nullptr);
/// True when the path has any attribute of `mask`.
bool testFileAttributes(TextView path, DWORD mask);
bool isFile(TextView path);
bool isFolder(TextView path);

/// Makes a folder and its missing parents. False on a failure, and also when there was nothing to make.
bool createDirectories(TextView path);
/// True when the folder exists or could be made.
bool ensureFolder(TextView path);

/// Replaces %YYYY% %YY% %MM% %DD% %hh% %mm% %ss% %ms% by the local time, %id% by the first number that gives an
/// unused name, and %unique% by all of them. With `reserve` the file is created, so that the name is taken.
void expandFileNameTemplate(FCString& pattern, bool reserve);
/// The pattern with every `placeholder` replaced by the first number, in eight hexadecimal digits counting up from
/// 00000000, that gives an unused name. Without a placeholder, or when every number is taken, the pattern as it is.
FCString findFreeBackupName(const FCString& pattern, TextView placeholder);
