// The base of the editor's dialogs: hint strip, help by item, checked OK and dropped files. See docs/dialogs.md.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "editor/widgets/editor_host.h"
#include "lib/core/ui/control_tree.h"
#include "lib/core/ui/dialog.h"

/// The strip in which a dialog shows hints and refusals.
inline constexpr int kHintItem = 1455;

/// Why a dialog stays open: `return "理由";`, or `return {"理由", Item};` to put the focus there. `return {};` accepts.
/// A refusal without words of its own is worded by the frame, unless it is `told`.
struct Refusal {
    Refusal() = default;
    Refusal(const char* why, int at = kNoItem) : message(why), item(at), refused(true) {}
    Refusal(const FCString& why, int at = kNoItem) : message(why), item(at), refused(true) {}
    /// For a refusal that the dialog has told of itself, in the strip or a box, as a question answered No has.
    static Refusal told(int at = kNoItem) {
        Refusal refusal{"", at};
        refusal.toldByDialog = true;
        return refusal;
    }
    /// For a field that is wrong as it stands; the frame names it, and says what it takes when its help says so.
    static Refusal field(int at) { return {"", at}; }
    /// For a number below the least that its line reads back as used; the frame names the field and the least.
    /// A dialog asks `EditorDialog::atLeast`, which reads the field.
    static Refusal below(int least, int at) {
        Refusal refusal = field(at).ofWhatReadsBackOtherwise();
        refusal.least = least;
        return refusal;
    }
    /// Marks a refusal of a value that the line would read back otherwise, which a line stored by an earlier build may
    /// hold: opened and confirmed without a change, such a line is kept as it stands.
    Refusal ofWhatReadsBackOtherwise() && {
        givesWayToStoredLine = true;
        return std::move(*this);
    }
    /// Keeps the dialog open with nothing wrong, as one does that runs again.
    static Refusal stayOpen() {
        Refusal open = told();
        open.wrong = false;
        return open;
    }

    explicit operator bool() const { return refused; }

    FCString message;
    int item = kNoItem;
    bool refused = false;
    bool wrong = true;  ///< false: the dialog stays open although nothing was wrong
    bool toldByDialog = false;
    bool givesWayToStoredLine = false;
    std::optional<int> least;
};

/// For `Layout::help`: a text that goes to the help pane. Any other goes to the hint strip.
FCString paneHelp(TextView text);

/// A row of a dialog's table of help texts.
struct ItemHelp {
    ItemIds items;
    FCString text;
};

struct DroppedFiles {
    std::vector<FCString> paths;  ///< at least one
    FCPoint point;                ///< in the dialog's client area
};

class EditorDialog : public LayoutDialog {
public:
    EditorDialog(EditorHost& host, TextView title) : LayoutDialog(title), host_(host) {}

    EditorHost& host() const { return host_; }
    /// This dialog, then each dialog that owns the one before: the opening of a message dialog and its details, say.
    std::vector<HWND> withOwningDialogs() const;
    Project& project() const { return host_.project(); }

    /// Refuses a number field below `least`, which its line would read back as "not used", while `applies` holds: its
    /// box is ticked, say. The frame words it: "「label」には、N 以上を指定して下さい。".
    ///     if (const Refusal below = atLeast(Id, 0, isChecked(HasId)))
    ///         return below;
    Refusal atLeast(int id, int least, bool applies = true) const {
        return applies && textInt(id) < least ? Refusal::below(least, id) : Refusal();
    }

    /// Runs `read`, which reads the controls, and refuses the first field that the author can change from whose text it
    /// read a number that the text is not: "8x" read as 8, or 2147483648 as 2147483647. An empty field reads as 0, but
    /// in a layout that `needsNumbers`, and an entry of a list as the number that it begins with.
    /// What `accept` reads outside it is refused so too, at the first such field read.
    Refusal readingNumbers(const std::function<Refusal()>& read);
    /// Runs `read` as `readingNumbers` does, for a button that reads fields before OK, and refuses a misread field by
    /// name as OK would. Whether nothing was misread.
    bool readsNumbersAsTyped(const std::function<void()>& read);
    /// So for a `read` that refuses what OK refuses too. Whether nothing was refused.
    bool readsAsOkWould(const std::function<Refusal()>& read);
    /// While `readingNumbers` runs, the refusal of the first field misread so far: for a `read` that changes something
    /// beside the dialog before it ends, which a misread field must stop as it stops OK.
    Refusal misreadSoFar() const { return misread_ ? Refusal::field(*misread_) : Refusal(); }

    /// Writes a text with colour mark-up into the hint strip.
    void hint(TextView text);
    /// In the hint strip or, for a `paneHelp`, in the help pane.
    void showHelp(const FCString& text);

    // These are called from `layout`, mostly by the components that it uses, and hold until the dialog closes.

    /// The author has come back to the dialog.
    void whenActivated(std::function<void()> handler);
    /// Handlers are asked in order, until one answers true.
    void whenDropped(std::function<bool(const DroppedFiles&)> handler);
    void whenReceived(UINT message, std::function<void(WPARAM, LPARAM)> handler);

protected:
    /// Checks the input and stores it, on OK. Throwing UnstorableValue refuses too, with its message: a record does
    /// so for a text that its line would not give back, as FieldSeparatorException for one that holds a separator.
    virtual Refusal accept() { return {}; }
    /// Keeps long help out of the layout. It goes before what the layout's `help` says of the same item.
    virtual std::vector<ItemHelp> itemHelp() const { return {}; }
    /// The height of the hint strip; 0 for a dialog that has none, or places `hintStrip` itself.
    virtual int hintLines() const { return 3; }
    /// `okCancel("OK", "中止")` renames the buttons; `{}` leaves them to `layout`.
    virtual Layout closingRow() { return okCancel(); }
    /// In place of `onMessage`, which the frame needs.
    virtual std::optional<LRESULT> onOtherMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

    static Layout hintStrip(int lines);

    Layout frame(Layout content) override;
    DWORD windowExStyle() const override;
    bool onOk() override;
    void onHelp(int id) override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) final;

private:
    struct Listener {
        UINT message;
        std::function<void(WPARAM, LPARAM)> handler;
    };

    void numberRead(int id, const FCString& text) const override;
    /// Whether the layout refuses the control empty where a number is read from it.
    static bool needsNumber(const Control& control);
    /// Whether the control is enabled and on no hidden page.
    bool canChange(const Control& control) const;
    void refuse(const Refusal& refusal);
    /// Which field is wrong, and what it takes when its help says so.
    FCString refusalText(const Refusal& refusal) const;
    /// What F1 on the item shows: the dialog's table of help, or else the layout's `help`.
    FCString helpOf(int id) const;
    void takeDrop(WPARAM drop);

    EditorHost& host_;
    std::vector<Listener> listeners_;
    std::vector<std::function<bool(const DroppedFiles&)>> dropHandlers_;
    // While `readingNumbers` runs, the first field misread.
    bool readsNumbers_ = false;
    mutable std::optional<int> misread_;
    /// While OK is accepted, outside `readingNumbers`: a field misread stops it there, before it acts on the number.
    bool readsForOk_ = false;
};
