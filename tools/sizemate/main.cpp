// sizemate: brings every picture of a folder to one size.
#include "lib/core/system/com.h"
#include "tools/sizemate/sizemate_dialog.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    const ComScope com;
    SizemateDialog().doModal(nullptr);
    return 0;
}
