// The frame of the dialogs that edit one command line. See docs/dialogs.md.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "editor/model/scene/edit_data.h"
#include "editor/widgets/editor_dialog.h"

/// What a line editor hands to a command dialog.
struct CommandEditParam {
    static constexpr int kNoRow = -1;

    /// For a new line, which knows the state columns that are active at its row.
    CommandEditParam(SceneView& view, int lineIndex, CommandType kind);
    /// For the line that is at the row.
    static CommandEditParam forRow(SceneView& view, int lineIndex);

    bool isNewLine() const { return line.type != kind; }

    UxQuilletEditData line;  ///< a working copy; the dialog changes it on OK only
    FCPoint cellPosition;    ///< of the row's text cell, from the corner of the view's window
    SceneView& view;
    CommandType kind;  ///< what the dialog is opened for
    int lineIndex;     ///< the row of the line, or the one before which it will be added
};

/// The part of `CommandDialog` that does not depend on the record.
class CommandDialogBase : public EditorDialog {
public:
    /// Ends a dialog that has made `kind` CMD_DRAW and hands its line over to that command's dialog.
    static constexpr int kContinueWithDraw = 1189;

    /// Runs the dialog under its line, or centred on another dialog that opens it. While the same dialog is open in
    /// another view, the author is only offered that view, and the result is IDCANCEL.
    int run(HWND callingDialog = nullptr);

    CommandEditParam& param() const { return param_; }
    SceneView& view() const { return param_.view; }
    /// The scene's lines, in which the dialog's own is, or will be, at `lineIndex`.
    const LineList& sceneLines() const;
    int lineIndex() const { return param_.lineIndex; }
    bool isNewLine() const { return param_.isNewLine(); }
    /// `collectCharacterIds` of the scene, which is searched once for each selection while the dialog is open.
    const std::vector<int>& sceneCharacterIds(unsigned selection);
    /// The refusal that gave way when the line was kept as it was stored: what the dialog refuses in the line it was
    /// opened on. Nothing when the line was not kept so.
    const std::optional<Refusal>& refusalThatGaveWay() const { return gaveWay_; }

protected:
    CommandDialogBase(CommandEditParam& param, TextView title);

    void place() override;
    /// For `place` of a dialog that covers its row instead of hanging below it.
    void placeOnRow();
    /// Why a staging file could not hold the line; nothing when it can.
    static Refusal unstorable(const UxQuilletEditData& line);
    /// Takes the line as the result, unless a staging file could not hold it.
    Refusal store(const UxQuilletEditData& line);
    /// The refusal, unless it gives way to the line as it was stored. A line that an earlier build wrote may hold a
    /// value that the dialog now refuses to write, as it would read back otherwise; opened and confirmed without a
    /// change, the line is kept as it stands, neither refused nor changed.
    Refusal refusedOrKept(Refusal refusal);

private:
    using LayoutDialog::create;
    using LayoutDialog::doModal;

    bool rejectSecondDialog() const;

    CommandEditParam& param_;
    std::optional<Refusal> gaveWay_;
    std::map<unsigned, std::vector<int>> characterIds_;
};

/// `Record` has `static Record read(const UxQuilletEditData&)` and `void write(UxQuilletEditData&) const`.
template <class Record>
class CommandDialog : public CommandDialogBase {
protected:
    using CommandDialogBase::CommandDialogBase;

    /// What a new line starts with.
    virtual Record initial() { return {}; }
    /// Fills the lists and the controls, once, when the dialog opens.
    virtual void show(const Record& command) = 0;
    /// Checks the controls and puts their values into `command`, which starts as what was shown.
    virtual Refusal collect(Record& command) = 0;
    /// For changes beside the line, which must not be made when OK is refused. A file that could not hold them
    /// refuses by throwing UnstorableValue, and the line is not taken either.
    virtual void onStored(const Record&) {}
    /// Why the line that `command` writes could not be stored, as OK would find, a field misread so far included: for
    /// a dialog that has to change something beside the line before it knows all of the line. A value that its field
    /// cannot hold throws UnstorableValue, as it does on OK.
    Refusal unstorableLine(const Record& command) const {
        if (Refusal misread = misreadSoFar())
            return misread;
        UxQuilletEditData line = param().line;
        command.write(line);
        return unstorable(line);
    }

private:
    void onInit() final {
        shown_ = isNewLine() ? initial() : Record::read(param().line);
        show(shown_);
    }

    Refusal accept() final {
        Record command = shown_;
        if (Refusal refusal = readingNumbers([&] { return collect(command); }))
            return refusedOrKept(std::move(refusal));
        UxQuilletEditData line = param().line;
        command.write(line);
        if (Refusal refusal = unstorable(line))
            return refusal;
        onStored(command);
        return store(line);
    }

    Record shown_{};
};

/// How the table of commands names a dialog. The result is IDOK when `param.line` is to be stored.
using CommandDialogRunner = int (*)(CommandEditParam& param);

/// The table's runner for one dialog class.
template <class Dialog>
int runDialog(CommandEditParam& param) {
    return Dialog(param).run();
}

/// The name of the view's scene; empty once its node is gone.
FCString sceneNameOf(const SceneView& view);
