// The scenario manager's answers to a register viewer.
#include "lib/protocol/register_viewer.h"

#include "lib/core/files/byte_reader.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"

namespace {

// The zero is sent along, so "abc" makes 4 bytes. The span points into `text`, which must outlive
// it.
std::span<const std::byte> withTerminator(const FCString& text) {
    return std::as_bytes(std::span(text.c_str(), text.size() + 1));
}

}  // namespace

// An empty result means that the message was not for the viewer code and is left to the caller.
// WM_COPYDATA is taken only from the attached viewer, since other programs can send that message
// as well.
std::optional<LRESULT> FCZuvov::onViewerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
        case register_viewer::Attach:
            regViewer = reinterpret_cast<HWND>(wParam);
            return reinterpret_cast<LRESULT>(topWindow());
        case register_viewer::Detach: detachRegViewer(false); return 0;
        case register_viewer::SendIntRegs:
        case register_viewer::SendSysRegs: sendRegs(message == register_viewer::SendSysRegs); return 0;
        case register_viewer::SendStrReg: sendStrReg(index); return 0;
        case register_viewer::SendScenarioName: sendScenarioName(); return 0;
        case register_viewer::SetIntReg: setIntReg(index, lParam); return 0;
        case register_viewer::SetSysReg: setSysReg(index, lParam); return 0;
        case WM_COPYDATA:
            if (!wParam || reinterpret_cast<HWND>(wParam) != regViewer)
                break;
            if (lParam)
                setStrReg(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return 0;
    }
    return std::nullopt;
}

// Holding `runningLock_` keeps the running scenario in place while its own lock is taken and `use`
// works on it. Code that needs both locks must take them in this order, or two threads can block
// each other. When no scenario runs, `use` is not called.
template <class Use>
void FCZuvov::withRunningScenario(Use use) {
    const FCAutoLock running(runningLock_);
    if (FCScenario* scenario = runningScenario) {
        const FCAutoLock guard(scenario->lock);
        use(*scenario);
    }
}

// What is sent is always a copy, so that a slow viewer holds no lock of the game.
void FCZuvov::sendToViewer(DWORD kind, std::span<const std::byte> data) {
    COPYDATASTRUCT packet{kind, data.size(), const_cast<std::byte*>(data.data())};
    // The handle is read once, because another thread may detach the viewer between the test and
    // the call.
    if (const HWND viewer = regViewer)
        SendMessageA(viewer, WM_COPYDATA, reinterpret_cast<WPARAM>(topWindow()), reinterpret_cast<LPARAM>(&packet));
}

// The copy is made under the locks and sent after they are released. The packet's number is the
// kind plus the register count, so 100 registers arrive as the kind plus 100. Without a running
// scenario nothing is sent.
void FCZuvov::sendRegs(bool system) {
    std::optional<std::vector<int>> values;
    withRunningScenario([&](FCScenario& scenario) { values = (system ? scenario.sysRegs : scenario.intRegs).values; });
    if (values)
        sendToViewer((system ? register_viewer::SysRegs : register_viewer::IntRegs) + values->size(),
                     std::as_bytes(std::span(*values)));
}

void FCZuvov::sendStrReg(int index) {
    std::optional<FCString> text;
    // The index is checked first because `item` would answer a bad one with a message box, here
    // with the locks held.
    withRunningScenario([&](FCScenario& scenario) {
        if (scenario.strRegs.has(index))
            text = scenario.strRegs.item(index);
    });
    if (text)
        sendToViewer(register_viewer::StrReg + index, withTerminator(*text));
}

void FCZuvov::sendScenarioName() {
    std::optional<FCString> name;
    withRunningScenario([&](FCScenario& scenario) { name = scenario.nextEntry; });
    if (name)
        sendToViewer(register_viewer::ScenarioName, withTerminator(*name));
}

void FCZuvov::setIntReg(int index, int value) {
    withRunningScenario([&](FCScenario& scenario) {
        if (scenario.intRegs.has(index))
            scenario.intRegs.item(index) = value;
    });
}

void FCZuvov::setSysReg(int index, int value) {
    // A failure to save is put to the user.
    const CloseHold hold(*this);
    withRunningScenario([&](FCScenario& scenario) {
        if (scenario.sysRegs.has(index))
            scenario.setSysReg(index, value, true);
    });
}

// The low bits of the packet's number carry the register index. The text ends at the first zero
// byte or after `cbData` bytes, so the sender need not terminate it.
void FCZuvov::setStrReg(const COPYDATASTRUCT& data) {
    const int index = static_cast<int>(data.dwData & register_viewer::kIndexBits);
    withRunningScenario([&](FCScenario& scenario) {
        if (data.lpData && scenario.strRegs.has(index))
            scenario.strRegs.item(index) = textUpToZero({static_cast<const std::uint8_t*>(data.lpData), data.cbData});
    });
}

// The exchange lets only one caller get the handle, so the viewer is told at most once. When the
// viewer itself asked to detach, `notify` is false.
void FCZuvov::detachRegViewer(bool notify) {
    if (const HWND viewer = regViewer.exchange(nullptr); viewer && notify)
        SendMessageA(viewer, register_viewer::Detach, 0, 0);
}
