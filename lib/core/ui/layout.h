// Describes a dialog as a tree of rows, columns and controls; docs/dialogs.md shows how it is used.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lib/core/text/string.h"

/// The id of a control that nobody addresses.
inline constexpr int kNoItem = -1;

/// One node of a layout. Nodes are made by the functions below and refined by chaining the modifiers.
class Layout {
public:
    enum class Kind {
        Row,
        Column,
        Grid,
        Group,
        Tabs,
        Deck,
        Spacer,
        Label,
        Rule,
        Edit,
        Memo,
        RichEdit,
        CheckBox,
        Radio,
        Button,
        Combo,
        ListBox,
        ListView,
        Tree,
        Slider,
        Spin,
        Progress,
        Custom,
    };

    /// A growth that keeps a container from growing with its children.
    static constexpr int kFixed = -1;

    struct Node {
        Kind kind = Kind::Column;
        int id = kNoItem;
        std::string text;
        std::string windowClass;  ///< Custom only
        std::string help;
        DWORD addedStyle = 0;
        DWORD removedStyle = 0;
        DWORD exStyle = 0;
        int chars = 0;
        int lines = 0;
        SIZE pixels{};
        int growX = 0;  ///< share of the spare width
        int growY = 0;
        int indent = 0;
        int low = 0;
        int high = 0;
        bool centered = false;
        bool hidden = false;
        bool disabled = false;
        bool needsNumbers = false;
        bool focused = false;
        bool isDefault = false;
        bool oneChoice = false;
        std::vector<std::string> entries;
        std::vector<std::pair<int, bool>> enablers;  ///< a button, and the state that it must be in
        std::function<bool()> enabledIf;
        std::function<void()> action;
        std::vector<Layout> children;
    };

    /// An empty layout, which takes no room: `wanted ? button(...) : Layout()`.
    Layout() = default;
    /// A text stands for a label.
    Layout(const char* text);
    explicit Layout(Kind kind, int id = kNoItem, TextView text = {});
    Layout(const Layout&);
    Layout(Layout&&) noexcept;
    Layout& operator=(const Layout&);
    Layout& operator=(Layout&&) noexcept;
    ~Layout();

    /// Appends a child to a container, for layouts built in a loop.
    Layout& add(Layout child);

    /// Takes a share of the spare width. Containers grow when something in them does.
    Layout&& grow(int weight = 1);
    /// Takes a share of the spare height, which makes the dialog resizable. Lists, trees and memos do so unasked.
    Layout&& growDown(int weight = 1);
    Layout&& fixedWidth();
    Layout&& fixedHeight();
    /// Room for so many half-width characters. A label wraps at this width.
    Layout&& chars(int count);
    Layout&& lines(int count);
    /// The least size in pixels, for pictures; 0 leaves a side as measured.
    Layout&& pixels(int width, int height);
    /// Moves a child of a column in, under the text of the check box or radio button above it.
    Layout&& indent(int steps = 1);
    /// Centres a child of a column, and the text of a label.
    Layout&& centered();

    Layout&& readOnly();
    Layout&& sorted();
    Layout&& multiSelect();
    Layout&& acceptFiles();
    Layout&& style(DWORD added, DWORD removed = 0);
    Layout&& exStyle(DWORD added);
    /// The first entries of a combo box or list box; a combo box is made wide enough for them.
    Layout&& entries(std::vector<std::string> texts);
    /// These two apply to everything inside a container.
    Layout&& hidden();
    Layout&& disabled();
    /// Applies to everything inside a container too: a field left empty is no number, which the dialog refuses when it
    /// reads one from it, for fields whose line has no value of its own for nothing typed.
    Layout&& needsNumbers();
    /// Has the focus when the dialog opens.
    Layout&& focused();
    /// The button that Enter presses, in place of IDOK.
    Layout&& asDefault();
    /// Makes all radio buttons in this container one group. Without it, a group is the smallest container that holds
    /// two or more of them.
    Layout&& oneChoice();

    /// Everything in this node is enabled only while the button is checked. Conditions of nested nodes add up.
    Layout&& enabledBy(int buttonId);
    Layout&& disabledBy(int buttonId);
    Layout&& enabledIf(std::function<bool()> condition);
    /// Called when the control is clicked or its value changes; on a container, when any control in it is.
    Layout&& on(std::function<void()> action);
    /// What `LayoutDialog::helpText` answers for the controls in this node.
    Layout&& help(TextView text);

    bool isEmpty() const { return node.kind == Kind::Column && node.children.empty(); }

    Node node;
};

template <class... Children>
Layout containerOf(Layout::Kind kind, int id, Children&&... children) {
    Layout container(kind, id);
    (container.add(std::forward<Children>(children)), ...);
    return container;
}

/// Side by side, with the first lines of text level.
template <class... Children>
Layout row(Children&&... children) {
    return containerOf(Layout::Kind::Row, kNoItem, std::forward<Children>(children)...);
}

template <class... Children>
Layout column(Children&&... children) {
    return containerOf(Layout::Kind::Column, kNoItem, std::forward<Children>(children)...);
}

/// Rows whose cells line up. The last cell of a short row, and a child that is no row, span the remaining columns.
template <class... Rows>
Layout grid(Rows&&... rows) {
    return containerOf(Layout::Kind::Grid, kNoItem, std::forward<Rows>(rows)...);
}

/// Turns a container's children into a grid of so many columns.
Layout inColumns(int count, Layout cells);

/// A grid of two columns: label, field, label, field...
template <class... Cells>
Layout form(Cells&&... cells) {
    return inColumns(2, column(std::forward<Cells>(cells)...));
}

Layout framed(int id, TextView caption, Layout content);

/// A group box around a column: `group("位置", ...)`, `group(Id, ...)` or `group(Id, "位置", ...)`.
template <class... Children>
Layout group(TextView caption, Children&&... children) {
    return framed(kNoItem, caption, column(std::forward<Children>(children)...));
}
template <class... Children>
Layout group(int id, Layout first, Children&&... children) {
    return framed(id, {}, column(std::move(first), std::forward<Children>(children)...));
}
template <class... Children>
Layout group(int id, const char* caption, Children&&... children) {
    return framed(id, caption, column(std::forward<Children>(children)...));
}

/// A tab control over `page`s. The pages' controls are items of the dialog itself, so their ids must all differ.
template <class... Pages>
Layout tabs(int id, Pages&&... pages) {
    return containerOf(Layout::Kind::Tabs, id, std::forward<Pages>(pages)...);
}

template <class... Children>
Layout page(TextView caption, Children&&... children) {
    Layout content = column(std::forward<Children>(children)...);
    content.node.text = caption;
    return content;
}

/// Alternatives that share one place, like pages without tabs; `LayoutDialog::selectPage` picks the one shown.
template <class... Pages>
Layout deck(int id, Pages&&... pages) {
    return containerOf(Layout::Kind::Deck, id, std::forward<Pages>(pages)...);
}

/// Takes up the spare room of its row or column.
Layout spacer();
/// An empty cell, or a gap of so many characters.
Layout blank(int chars = 0);
/// A horizontal line.
Layout rule();

Layout label(TextView text);
/// A label that is set later; without a text it grows.
Layout label(int id, TextView text = {});
Layout edit(int id);
/// A short edit for a number. It takes any text, since signs and "0x" are allowed.
Layout number(int id);
/// A number with up and down arrows.
Layout spin(int id, int low, int high);
/// A multi-line edit.
Layout memo(int id);
/// A read-only view of a long one-line text, such as a list of settings, wrapped over so many lines. A one-line edit
/// under Wine draws nothing once its text falls into a few hundred runs of script, as a long list of numbers does.
Layout longText(int id, int lines);
Layout richEdit(int id);
Layout checkBox(int id, TextView text);
Layout radio(int id, TextView text);
Layout button(int id, TextView text);
/// A drop-down list.
Layout combo(int id, std::vector<std::string> entries = {});
/// A drop-down list whose text can also be typed.
Layout editCombo(int id, std::vector<std::string> entries = {});
Layout listBox(int id);
/// A report list, for `UxListViewControl`. Add `.style(LVS_OWNERDATA)` for a virtual one.
Layout listView(int id);
Layout treeView(int id);
Layout slider(int id, int low, int high);
Layout progressBar(int id);
/// A sunken static control for a picture or a colour.
Layout pictureBox(int id, int width, int height);
/// An area that `LayoutDialog::onDrawItem` paints.
Layout canvas(int id, int width, int height);
/// A control of any registered class.
Layout custom(int id, TextView windowClass, DWORD style = 0);

/// The closing row: OK and Cancel at the right.
Layout okCancel(TextView ok = "OK", TextView cancel = "キャンセル");
