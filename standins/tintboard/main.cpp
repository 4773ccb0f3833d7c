// tintboard: the CG palette, here in a form that picks for every request the project's CG with the lowest id.
//
// The editor tells it the project by WM_COPYDATA kind 1 ("root;;0"); the window's title is then the project's picture
// folder, by which the editor finds it again. Kind 3 ("item;window") asks for a CG for a dialog's item: the answer
// is the message kAnswer to that window, with the CG's id and the item, and the file's path in the clipboard.
#include <algorithm>
#include <optional>

#include "lib/core/files/file_enumeration.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/window.h"
#include "lib/protocol/game_screen.h"

namespace {

constexpr char kWindowClass[] = "quillettintboard";
constexpr char kFreshTitle[] = "tintboard";
constexpr ULONG_PTR kOpenProject = 1;
constexpr ULONG_PTR kPickForItem = 3;
constexpr UINT kAnswer = WM_APP + 19;
constexpr UINT kDialogDone = WM_APP + 60;
constexpr int kFirstCg = 256;

struct Cg {
    int id;
    FCString path;
};

/// "game\res\g\ev\NN\NNNN.zup" and the like.
std::optional<Cg> lowestCg(const FCString& root) {
    std::optional<Cg> lowest;
    for (const FCPathName& folder : listFolder(root + "game\\res\\g\\ev\\"))
        for (const FCPathName& file : listFolder(folder.path(), "*.*")) {
            const int id = parseInt(file.getFileName());
            if (id >= kFirstCg && (!lowest || id < lowest->id))
                lowest = Cg{id, file.path()};
        }
    return lowest;
}

class PaletteWindow : public FCAppWindow {
public:
    using FCAppWindow::FCAppWindow;

    const char* className() const override { return kWindowClass; }
    const char* windowTitle() const override { return kFreshTitle; }

    LRESULT onCopyData(WPARAM, LPARAM l) override { return take(*reinterpret_cast<const COPYDATASTRUCT*>(l)); }
    /// A dialog that asked is done; nothing is held for it.
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override {
        return message == kDialogDone ? 0 : FCAppWindow::onAppMessage(message, w, l);
    }

private:
    LRESULT take(const COPYDATASTRUCT& data) {
        const FCString text(std::string_view(static_cast<const char*>(data.lpData), data.cbData ? data.cbData - 1 : 0));
        const Fields fields(text, ";");
        if (data.dwData == kOpenProject) {
            root_ = fields.text(0);
            SetWindowTextA(handle, (root_ + "game\\res\\g\\").c_str());
            return 1;
        }
        if (data.dwData != kPickForItem || root_.empty())
            return -1;
        const std::optional<Cg> cg = lowestCg(root_);
        const auto asker = reinterpret_cast<HWND>(static_cast<UINT_PTR>(parseUInt(fields.view(1))));
        if (!cg || !IsWindow(asker))
            return -1;
        FCClipboardLocalText(handle, kPaletteToolTextFormat).setText(cg->path);
        PostMessageA(asker, kAnswer, static_cast<WPARAM>(cg->id), fields.toInt(0));
        return 1;
    }

    FCString root_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int show) {
    PaletteWindow window(instance, commandLine, show);
    return window.create() ? window.run() : 0;
}
