/*
 * Turns the window messages of a running game into jumps in the editor. The message decides where
 * the target comes from: text on the clipboard, the number in lParam, or both. Scene names go
 * through showSceneLine, which looks the node up in the chart, while a node serial is opened
 * directly once the chart is known to have it.
 */
#include "editor/app/runtime_requests.h"

#include "editor/model/project/chart.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/text/shift_jis.h"
#include "lib/protocol/runtime_link.h"

namespace {

// Clears the clipboard only when it held text, so that a request is taken once.
FCString takeText(FCClipboardText&& clipboard) {
    const FCString text = clipboard.getText();
    if (!text.empty())
        clipboard.clear();
    return text;
}

void showSceneLine(EditorHost& host, std::string_view fileName, int line) {
    const std::string_view name = fileName.substr(0, sjis::findLastChar(fileName, '.'));
    if (const UxChartNode* node = name.empty() ? nullptr : host.project().chart().findNodeByName(name))
        host.openEditViewAtRecord(node->serial(), line);
}

void showScenePosition(EditorHost& host) {
    const FCString position = takeText(FCClipboardLocalText(host.mainWindow(), runtime_link::kScenePositionFormat));
    // The text has the line first and the file second: "12,abc.pln" opens the node abc at record
    // 12. With fewer than two fields nothing happens.
    if (const std::vector<std::string_view> fields = sjis::split(position, ",", 2); fields.size() == 2)
        showSceneLine(host, fields[1], FCString(fields[0]).toInt());
}

}  // namespace

void answerRuntimeRequest(EditorHost& host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == runtime_link::kShowScenePosition)
        showScenePosition(host);
    else if (message == runtime_link::kShowLine && wParam == runtime_link::kShowLineTag)
        showSceneLine(host, takeText(FCClipboardText(host.mainWindow())), static_cast<int>(lParam));
    else if (message == runtime_link::kOpenNode && host.project().chart().find(static_cast<NodeSerial>(lParam)))
        host.openEditView(static_cast<NodeSerial>(lParam));
}
