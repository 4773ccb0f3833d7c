/*
 * Reads a shell link through two COM interfaces of one object, one to load the file and one to
 * resolve and query it.
 */
#include "lib/core/system/shortcut.h"

#include "lib/core/files/path_name.h"

FCShortcut::FCShortcut() {
    // If either call fails, file_ stays null. Testing file_ in load() therefore covers link_ too.
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link_.put()))))
        link_->QueryInterface(IID_PPV_ARGS(file_.put()));
}

bool FCShortcut::load(TextView path) {
    wchar_t widePath[MAX_PATH];
    // The conversion gives 0 when the path and its zero exceed MAX_PATH, and the load then fails.
    return file_ && MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, FCPathName(path).c_str(), -1, widePath, MAX_PATH) &&
           SUCCEEDED(file_->Load(widePath, STGM_READ)) && SUCCEEDED(link_->Resolve(nullptr, SLR_UPDATE | SLR_NO_UI));
}

bool FCShortcut::getPath(FCString& out, WIN32_FIND_DATAA* findData, DWORD flags) const {
    char target[2 * MAX_PATH] = {};
    // A link without a path gives S_FALSE, which SUCCEEDED would accept.
    if (!link_ || link_->GetPath(target, sizeof target, findData, flags) != S_OK)
        return false;
    out = target;
    return true;
}

FCString followShortcut(TextView name) {
    FCString target = name;
    if (FCPathName(name).isExtension("lnk")) {
        FCShortcut link;
        if (link.load(name))
            link.getPath(target);
    }
    return target;
}
