// A scene that is open for editing: its lines, their history and the modified mark.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>

#include "editor/model/project/file_stamp.h"
#include "editor/model/scene/edit_data.h"
#include "editor/model/scene/system_lines.h"

enum class SceneChange {
    Lines,        ///< by an edit, undo, redo, load or reset: the row states are out of date
    SystemLines,  ///< rows may have moved; rebuilding the row states now would wipe the new error marks
    Saved,        ///< only the changed marks are gone
};

/// Every change by the author is a `SceneEdit`.
class SceneDocument {
public:
    static constexpr int kDefaultHistoryLimit = 4;

    /// Must not throw.
    using Listener = std::function<void(SceneChange)>;

    SceneDocument() = default;
    explicit SceneDocument(LineList lines) { load(std::move(lines)); }
    SceneDocument(const SceneDocument&) = delete;
    SceneDocument& operator=(const SceneDocument&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    const LineList& lines() const { return lines_; }
    int rowCount() const { return static_cast<int>(lines_.size()); }
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
    const UxQuilletEditData* lineAt(int row) const { return hasRow(row) ? &lines_[row] : nullptr; }
    /// For what is no edit, such as row states and highlights: no step is recorded and nobody is told.
    std::span<UxQuilletEditData> linesToAnnotate() { return lines_; }

    bool isModified() const { return modified_; }
    /// The lines are now as on disk.
    void clearChangedFlags();
    /// The staging file as this document last read or wrote it; all 0 while it has had none.
    const FileStamp& storedFile() const { return storedFile_; }
    void noteStoredFile(const FileStamp& stamp) { storedFile_ = stamp; }

    /// These two give unmodified content and leave the history alone.
    void load(LineList lines);
    void resetContent(const SceneLinks& links) { load(freshPage(links)); }

    /// Brings the system lines into step with the chart. That is no edit.
    void rebuildSystemLines(const SceneLinks& links);
    /// For after a line of this type was added or edited.
    void afterLineEdit(CommandType type, const SceneLinks& links);

    void setHistoryLimit(int steps);
    /// Oldest first, numbered down to " 1.", the step that `undo` takes back.
    std::vector<FCString> historyEntries() const;
    bool canUndo() const { return !history_.empty(); }
    bool canRedo() const { return redoLines_.has_value(); }
    bool undo();
    /// Swaps with the lines that the last undo or redo replaced.
    bool redo();

private:
    friend class SceneEdit;

    struct Step {
        FCString caption;
        LineList lines;
    };

    void addHistory(Step step);
    void swapWithRedo(LineList lines);
    void notify(SceneChange change) const;

    LineList lines_;
    std::deque<Step> history_;
    std::optional<LineList> redoLines_;
    std::size_t historyLimit_ = kDefaultHistoryLimit;
    bool modified_ = false;
    FileStamp storedFile_;
    int openEdits_ = 0;
    std::optional<LineList> beforeEdit_;  // from the first change of the open edit on
    Listener listener_;
};

/// One named step of the history, from construction to destruction. An edit inside another joins it; one that changes
/// nothing leaves no trace; one that an exception ends is taken back. The listener hears of it once, at the end.
class SceneEdit {
public:
    static constexpr int kAppend = -1;

    /// Whether a line gets the changed mark.
    enum class Mark { Changed, None };

    SceneEdit(SceneDocument& document, TextView caption);
    SceneEdit(const SceneEdit&) = delete;
    SceneEdit& operator=(const SceneEdit&) = delete;
    ~SceneEdit();

    const SceneDocument& document() const { return document_; }

    /// Inserts before `row`, or appends when there is no such row. Returns the first new row.
    int insertLine(int row, const UxQuilletEditData& line, Mark mark = Mark::Changed);
    int insertLines(int row, LineList lines, Mark mark = Mark::Changed);
    /// An empty line with the state columns of the row that it pushes down.
    int insertBlankLine(int row);

    /// The operations below ignore rows that do not exist.
    void replaceLine(int row, const UxQuilletEditData& line, Mark mark = Mark::Changed);
    /// The line, to be changed before the rows change again.
    UxQuilletEditData* changeLine(int row, Mark mark = Mark::Changed);
    /// Removes the rows and returns their lines in list order.
    LineList takeRows(std::span<const int> rows);
    LineList takeRows(int first, int count);
    void replaceAll(LineList lines);

private:
    LineList& lines();

    SceneDocument& document_;
    FCString caption_;
    int exceptionsAtStart_;
};
