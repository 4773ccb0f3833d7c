/*
 * Keeps the lines of an open scene together with an undo history of whole copies. A SceneEdit
 * reaches the lines through its own lines(), which copies them before the first change. When the
 * outermost edit ends, its destructor files that copy as a history step, or puts it back if an
 * exception ended the edit. undo and redo exchange the current lines for a stored copy.
 */
#include "editor/model/scene/scene_document.h"

#include <algorithm>
#include <exception>

namespace {

using Line = UxQuilletEditData;

/// A file holds the row bits as they were when it was saved, and a copied line those of its old place.
void clearRowState(LineList& lines) {
    for (Line& line : lines) {
        line.setBits(Line::kRowBits, false);
        line.stateWord = 0;
    }
}

void setEntryName(LineList& lines, const FCString& name) {
    if (!lines.empty() && isSystemLine(lines.front(), kEntryLine))
        lines.front().setText(name);
}

}  // namespace

void SceneDocument::clearChangedFlags() {
    for (Line& line : lines_)
        line.setBits(Line::kChanged, false);
    modified_ = false;
    notify(SceneChange::Saved);
}

void SceneDocument::load(LineList lines) {
    clearRowState(lines);
    lines_ = std::move(lines);
    modified_ = false;
    notify(SceneChange::Lines);
}

void SceneDocument::rebuildSystemLines(const SceneLinks& links) {
    replaceSystemLines(lines_, links);
    matchSceneChanges(lines_);
    // An undo must not take a renaming back: the scenario data would be saved under the old name.
    for (Step& step : history_)
        setEntryName(step.lines, links.name);
    if (redoLines_)
        setEntryName(*redoLines_, links.name);
    notify(SceneChange::SystemLines);
}

void SceneDocument::afterLineEdit(CommandType type, const SceneLinks& links) {
    if (type == CMD_CHANGESCENARIO)
        rebuildSystemLines(links);
}

void SceneDocument::setHistoryLimit(int steps) {
    // Surplus steps are dropped at the next addHistory, not here. With a limit of 0, that call
    // drops the new step at once.
    historyLimit_ = static_cast<std::size_t>(std::max(steps, 0));
}

std::vector<FCString> SceneDocument::historyEntries() const {
    std::vector<FCString> entries;
    int number = static_cast<int>(history_.size());
    for (const Step& step : history_)
        entries.push_back(FCString::format("%2d.%s", number--, step.caption.c_str()));
    return entries;
}

bool SceneDocument::undo() {
    if (!canUndo() || openEdits_ > 0)
        return false;
    LineList lines = std::move(history_.back().lines);
    history_.pop_back();
    swapWithRedo(std::move(lines));
    return true;
}

bool SceneDocument::redo() {
    if (!canRedo() || openEdits_ > 0)
        return false;
    // The by-value parameter takes the lines out of redoLines_ before swapWithRedo stores the
    // current ones there. No step returns to history_, so an undo after this takes back the step
    // before.
    swapWithRedo(std::move(*redoLines_));
    return true;
}

void SceneDocument::swapWithRedo(LineList lines) {
    clearRowState(lines);
    redoLines_ = std::exchange(lines_, std::move(lines));
    // Set even when the lines are back at their saved content.
    modified_ = true;
    notify(SceneChange::Lines);
}

void SceneDocument::addHistory(Step step) {
    redoLines_.reset();
    history_.push_back(std::move(step));
    while (history_.size() > historyLimit_)
        history_.pop_front();
}

void SceneDocument::notify(SceneChange change) const {
    if (listener_)
        listener_(change);
}

SceneEdit::SceneEdit(SceneDocument& document, TextView caption)
    : document_(document), caption_(caption), exceptionsAtStart_(std::uncaught_exceptions()) {
    ++document_.openEdits_;
}

SceneEdit::~SceneEdit() {
    // The count goes down in any case. An inner edit stops here, so its caption is not recorded,
    // and so does one that changed nothing.
    if (--document_.openEdits_ > 0 || !document_.beforeEdit_)
        return;
    LineList before = *std::exchange(document_.beforeEdit_, std::nullopt);
    // Comparing with the count at the start, and not with 0, lets an edit succeed that is made
    // while an earlier exception is still unwinding.
    if (std::uncaught_exceptions() > exceptionsAtStart_) {
        document_.lines_ = std::move(before);
    } else {
        document_.addHistory({caption_, std::move(before)});
        document_.modified_ = true;
    }
    document_.notify(SceneChange::Lines);
}

LineList& SceneEdit::lines() {
    // The first call copies all lines and so leads to a history step, even if nothing is changed
    // afterwards. Methods that may find nothing to do therefore check their rows before they call
    // it.
    if (!document_.beforeEdit_)
        document_.beforeEdit_ = document_.lines_;
    return document_.lines_;
}

int SceneEdit::insertLine(int row, const UxQuilletEditData& line, Mark mark) {
    return insertLines(row, {line}, mark);
}

int SceneEdit::insertLines(int row, LineList added, Mark mark) {
    if (!document_.hasRow(row))
        row = document_.rowCount();
    if (added.empty())
        return row;
    clearRowState(added);
    for (Line& line : added)
        line.setBits(Line::kChanged, mark == Mark::Changed);
    LineList& all = lines();
    all.insert(all.begin() + row, std::move_iterator(added.begin()), std::move_iterator(added.end()));
    return row;
}

int SceneEdit::insertBlankLine(int row) {
    row = insertLine(row, Line());
    // Copied after the insertion, because insertLines clears the row bits. At the end of the list
    // no line is pushed down and nothing is copied.
    if (const Line* pushedDown = document_.lineAt(row + 1))
        pushedDown->copyColumnBitsTo(lines()[row]);
    return row;
}

void SceneEdit::replaceLine(int row, const UxQuilletEditData& line, Mark mark) {
    if (Line* target = changeLine(row, mark))
        target->copyFrom(line);
}

UxQuilletEditData* SceneEdit::changeLine(int row, Mark mark) {
    if (!document_.hasRow(row))
        return nullptr;
    Line& line = lines()[row];
    // Mark::None leaves an existing mark alone, unlike in insertLines, which clears it.
    if (mark == Mark::Changed)
        line.setBits(Line::kChanged, true);
    return &line;
}

LineList SceneEdit::takeRows(std::span<const int> rows) {
    // One flag per row makes order and duplicates irrelevant: {4, 1, 4} takes rows 1 and 4, in
    // that order.
    std::vector<bool> wanted(document_.lines().size());
    for (const int row : rows) {
        if (document_.hasRow(row))
            wanted[row] = true;
    }
    LineList taken;
    if (std::find(wanted.begin(), wanted.end(), true) == wanted.end())
        return taken;

    LineList& all = lines();
    LineList kept;
    kept.reserve(all.size());
    for (std::size_t row = 0; row < all.size(); ++row)
        (wanted[row] ? taken : kept).push_back(std::move(all[row]));
    all = std::move(kept);
    return taken;
}

LineList SceneEdit::takeRows(int first, int count) {
    if (!document_.hasRow(first) || count <= 0)
        return {};
    const auto begin = lines().begin() + first;
    // Clips the count: with 10 rows, first 8 and count 5, two rows are taken. The later call of
    // lines() copies nothing, so both iterators stay valid.
    const auto end = begin + std::min(count, document_.rowCount() - first);
    LineList taken(std::make_move_iterator(begin), std::make_move_iterator(end));
    lines().erase(begin, end);
    return taken;
}

void SceneEdit::replaceAll(LineList replacement) {
    clearRowState(replacement);
    lines() = std::move(replacement);
}
