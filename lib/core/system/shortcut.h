// Reading shell links.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include "lib/core/system/com.h"
#include "lib/core/text/string.h"

/// Brings up COM, so it must stay on the thread that made it.
class FCShortcut {
public:
    FCShortcut();

    /// Reads a link and follows it to its target.
    bool load(TextView path);
    /// `flags` are `SLGP_` flags. False, with `out` unchanged, when the link has no target path.
    bool getPath(FCString& out, WIN32_FIND_DATAA* findData = nullptr, DWORD flags = 0) const;

private:
    ComScope com_;
    ComPtr<IShellLinkA> link_;
    ComPtr<IPersistFile> file_;
};

/// The target of a name that ends in ".lnk"; any other name, and that of a link that cannot be read, as it is.
FCString followShortcut(TextView name);
