// The link to tintboard, the outside tool in which the author picks CGs.
#pragma once

#include <map>

#include "editor/widgets/editor_dialog.h"

enum class TintboardRequest { OpenProject = 1, PickForItem = 3 };

/// Starts the tool when needed, without complaining of its absence, but saying so when it was started and never opened
/// its window. Returns its answer, or -1.
int sendToTintboard(EditorHost& host, TintboardRequest kind, TextView text = {});
/// Tells the tool that the dialog which asked is done.
void notifyTintboard(const ProjectPaths& paths);

/// A member of a dialog whose items the tool can fill.
class PaletteToolLink {
public:
    /// wParam: the chosen number, lParam: the item of the request.
    static constexpr UINT kAnswerMessage = WM_APP + 19;

    enum class Answer { Number, Path, GameRelativePath };

    explicit PaletteToolLink(EditorDialog& dialog) : dialog_(dialog) {}

    /// The tool's answer goes into the item when it comes. False when the tool is not to be had: the dialog then
    /// offers a choice of its own.
    bool request(int item, Answer answer = Answer::Number);

private:
    void takeAnswer(int value, int item);
    void release();

    EditorDialog& dialog_;
    std::map<int, Answer> requests_;  // by item
};
