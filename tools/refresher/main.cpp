// refresher: applies the update that lies beside it to an installed folder.
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "tools/refresher/refresher.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        refresherMain(FCPathName(FCPathName::ProgramFolder).path());
    } catch (const Diagnostic& failure) {
        failure.show();
    }
    return 0;
}
