/*
 * Carries a rectangle from dialog items to the position tool or the layout editor, and back again.
 * A request is built from the items, handed to the chosen program, and noted in
 * host.pendingPosition together with the dialogs that asked. On the way back, fillItemsFromRuzed
 * checks that note before it reads the tool's selection, because the reading clears it. The same
 * note tells currentTarget whether the position tool was asked last. The @POS functions stand
 * apart from this and work on clipboard text.
 */
#include "editor/widgets/position_link.h"
#include <algorithm>

#include "editor/widgets/layout_link.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/clipboard.h"

namespace {

constexpr int kMaxPosValues = 16;

void handOver(EditorHost& host, HWND tool, const position_tool::Request& request) {
    FCClipboardText clipboard(host.mainWindow());
    const FCString runtimeClass = runtime_link::windowClass(host.project().settings().projectName, false);
    clipboard.setText(joinFields(",", position_tool::kGrabClassSetting, runtimeClass));
    // Sent, not posted: the tool must have handled the class setting on the clipboard before the
    // next text replaces it.
    SendMessageA(tool, position_tool::kTakeSetting, 0, 0);
    clipboard.setText(request.toText());
    PostMessageA(tool, position_tool::kTakeRequest, 0, 0);
}

LayoutTarget currentTarget(EditorHost& host, bool preferRuzed) {
    return findLayoutTarget(host.project(),
                            preferRuzed || (host.pendingPosition && !host.pendingPosition->toLayoutEditor));
}

}  // namespace

void startRuzedEditing(EditorDialog& asking, int requestId, position_tool::Request request) {
    EditorHost& host = asking.host();
    // Until the tool has the request, its selection is no answer to anything.
    host.pendingPosition.reset();
    const ToolStart start = startTool(host, position_tool::kProgramFile);
    const ProjectSettings& settings = host.project().settings();
    if (start == ToolStart::Started && request.background.empty())
        request.setCanvas(settings.viewWidth, settings.viewHeight);
    if (const HWND tool = start == ToolStart::Started ? awaitToolWindow(findRuzed) : findRuzed())
        handOver(host, tool, request);
    // Set even when no window was found; queryRuzedValues then returns nothing and the items stay
    // as they are.
    host.pendingPosition = PositionRequest{requestId, false, asking.withOwningDialogs()};
}

position_tool::Request requestFromItems(EditorDialog& dialog, const RectItems& items, const PositionOptions& options,
                                        const FCString& background) {
    const StoredArea area = items.read(dialog, {-1, -1, kDefaultPositionSize, kDefaultPositionSize});
    position_tool::Request request{area.x, area.y, area.width, area.height, background, {}, options.flags};
    // With an unsetSize of 640 by 0, a width of 0 goes as 640, while a height of 0 stays 0.
    if (options.unsetSize.cx > 0 && request.width < 1)
        request.width = options.unsetSize.cx;
    if (options.unsetSize.cy > 0 && request.height < 1)
        request.height = options.unsetSize.cy;
    const FCString overlay = dialog.project().paths().toGamePath(options.overlay);
    if (!options.overlay.empty() && isFile(overlay)) {
        request.overlay = overlay;
        // The overlay decides the size, so what the items or unsetSize gave is dropped.
        request.width = request.height = position_tool::kKeepSize;
    }
    return request;
}

void ruzedWithDialogItems(EditorDialog& dialog, const RectItems& items, const PositionOptions& options,
                          const FCString& background) {
    startRuzedEditing(dialog, options.requestId, requestFromItems(dialog, items, options, background));
}

position_tool::Request requestWithDefaultSize(EditorDialog& dialog, const RectItems& items,
                                              const PositionOptions& options, const FCString& background) {
    position_tool::Request request = requestFromItems(dialog, items, options, background);
    for (int* side : {&request.width, &request.height}) {
        if (*side <= 0)
            *side = kDefaultPositionSize;
    }
    return request;
}

void ruzedWithDefaultSize(EditorDialog& dialog, const RectItems& items, int requestId, const FCString& background) {
    // Only the first option is set here, so no overlay can replace the size.
    startRuzedEditing(dialog, requestId, requestWithDefaultSize(dialog, items, {requestId}, background));
}

std::optional<StoredArea> queryRuzedValues(EditorHost& host) {
    // Cleared before the tool is looked for, so that a closed tool leaves no request behind.
    host.pendingPosition.reset();
    const HWND tool = findRuzed();
    if (!tool)
        return std::nullopt;
    const auto ask = [tool](UINT message) { return static_cast<int>(SendMessageA(tool, message, 0, 0)); };
    return StoredArea{ask(position_tool::kGetLeft), ask(position_tool::kGetTop), ask(position_tool::kGetWidth),
                      ask(position_tool::kGetHeight)};
}

bool awaitsPosition(const EditorDialog& dialog, int requestId) {
    const std::optional<PositionRequest>& pending = dialog.host().pendingPosition;
    return pending && std::ranges::find(pending->askers, dialog.hwnd) != pending->askers.end() &&
           (requestId == kAnyRequest || requestId == pending->id);
}

bool fillItemsFromRuzed(EditorDialog& dialog, const RectItems& items, int requestId) {
    // kWithoutRequest, -2, lies below kAnyRequest, -1, and skips the check; an id from -1 up needs
    // a pending request. The check comes first because queryRuzedValues clears what it looks at.
    if (requestId >= kAnyRequest && !awaitsPosition(dialog, requestId))
        return false;
    const std::optional<StoredArea> area = queryRuzedValues(dialog.host());
    if (area)
        items.write(dialog, *area);
    return area.has_value();
}

void ruzedWithCg(EditorDialog& asking, int requestId, int cgId, const StoredArea& area) {
    EditorHost& host = asking.host();
    const bool shiftHeld = GetKeyState(VK_SHIFT) < 0;
    // The order matters: the layout editor is reached for only when the position tool is not the
    // target. If it cannot be reached, the code below falls back to the position tool.
    if (currentTarget(host, shiftHeld) != LayoutTarget::Ruzed && reachLayoutEditor(host)) {
        sendLayoutText(host, formatLayoutRect(cgId, area));
        host.pendingPosition = PositionRequest{requestId, true, asking.withOwningDialogs()};
        return;
    }
    // An id outside the CG range gives no picture, so the request goes without a background.
    const FCString picture =
        cgId >= 0 && cgId <= ProjectPaths::kLastCgId ? host.project().paths().getCgPath(cgId) : FCString();
    startRuzedEditing(asking, requestId, {area.x, area.y, area.width, area.height, picture});
}

std::optional<StoredArea> takeLayoutRect(EditorHost& host) {
    // The target depends on the pending request, so it is determined before the reset below.
    if (currentTarget(host, false) != LayoutTarget::LayoutEditor)
        return queryRuzedValues(host);
    host.pendingPosition.reset();
    return parseLayoutRect(requestLayoutText(host).value_or(FCString()));
}

std::vector<FCString> parsePosValues(const FCString& text) {
    const Fields parts(text, ":", 3);
    const int count = parts.toInt(1);
    // "@POS:0:" and "@POS:17:" give no values, since the count must lie from 1 to 16. An accepted
    // count fixes the length of the result, however many values the text holds.
    if (parts[0] != "@POS" || count < 1 || count > kMaxPosValues)
        return {};
    const Fields given(parts[2]);
    std::vector<FCString> values;
    for (int index = 0; index < count; ++index)
        values.push_back(given[index]);
    return values;
}

std::vector<FCString> readPosValues(EditorHost& host) {
    return parsePosValues(FCClipboardText(host.mainWindow()).getText());
}

FCString ruzedClipboardValue(const std::vector<FCString>& values, int index) {
    // An index of 16 or -1 returns the complaint as the value, while index 5 of a list of two
    // returns an empty text.
    if (index < 0 || index >= kMaxPosValues)
        return concatenate("指定されたnIndex(", index, ")が正常な範囲にありません。");
    return index < std::ssize(values) ? values[index] : FCString();
}
