/*
 * Builds the tree that describes a dialog; no window is made here. A factory sets a node's kind,
 * id and default size, chained modifiers then change its fields, and `add` moves the finished node
 * into its container. Modifiers alter the object itself and return it as an rvalue, so a chain on
 * a temporary is moved on without copying its subtree. That reference must not be kept beyond the
 * expression that made the temporary.
 */
#include "lib/core/ui/layout.h"

#include <commctrl.h>

namespace {

using Kind = Layout::Kind;

constexpr int kEditChars = 20;
constexpr int kNumberChars = 7;
constexpr int kListChars = 32;

Layout scrollingArea(Kind kind, int id, int lines) {
    return Layout(kind, id).chars(kListChars).lines(lines).grow().growDown();
}

Layout ranged(Kind kind, int id, int low, int high) {
    Layout control(kind, id);
    control.node.low = low;
    control.node.high = high;
    return control;
}

}  // namespace

Layout::Layout(const char* text) : Layout(Kind::Label, kNoItem, text) {}

Layout::Layout(Kind kind, int id, TextView text) {
    node.kind = kind;
    node.id = id;
    node.text = text;
}

Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;

// An empty column, such as `Layout()`, is dropped. Other kinds stay even without children, which
// `inColumns` relies on when it adds a bare row and fills it afterwards.
Layout& Layout::add(Layout child) {
    // The pages of a tab control or deck are counted, so an empty one stays.
    if (!child.isEmpty() || node.kind == Kind::Tabs || node.kind == Kind::Deck)
        node.children.push_back(std::move(child));
    return *this;
}

Layout&& Layout::grow(int weight) {
    node.growX = weight;
    return std::move(*this);
}

Layout&& Layout::growDown(int weight) {
    node.growY = weight;
    return std::move(*this);
}

Layout&& Layout::fixedWidth() {
    node.growX = kFixed;
    return std::move(*this);
}

Layout&& Layout::fixedHeight() {
    node.growY = kFixed;
    return std::move(*this);
}

Layout&& Layout::chars(int count) {
    node.chars = count;
    return std::move(*this);
}

Layout&& Layout::lines(int count) {
    node.lines = count;
    return std::move(*this);
}

Layout&& Layout::pixels(int width, int height) {
    node.pixels = {width, height};
    return std::move(*this);
}

Layout&& Layout::indent(int steps) {
    node.indent = steps;
    return std::move(*this);
}

Layout&& Layout::centered() {
    node.centered = true;
    return std::move(*this);
}

// Without ES_WANTRETURN, Enter in a multi-line edit goes to the dialog's default button.
Layout&& Layout::readOnly() {
    return style(ES_READONLY, ES_WANTRETURN);
}

// The sort bit differs between window classes, so the kind picks it; anything but a combo or list
// box gets the list view's.
Layout&& Layout::sorted() {
    return style(node.kind == Kind::Combo ? CBS_SORT : node.kind == Kind::ListBox ? LBS_SORT : LVS_SORTASCENDING);
}

// A list view allows several selections unless LVS_SINGLESEL is set, so there a bit is removed
// rather than added.
Layout&& Layout::multiSelect() {
    return node.kind == Kind::ListBox ? style(LBS_EXTENDEDSEL) : style(0, LVS_SINGLESEL);
}

Layout&& Layout::acceptFiles() {
    return exStyle(WS_EX_ACCEPTFILES);
}

// Removal comes first, so a bit named in both arguments ends up in `addedStyle`. It stays in
// `removedStyle` too, so code that applies both must remove before it adds.
Layout&& Layout::style(DWORD added, DWORD removed) {
    node.addedStyle = (node.addedStyle & ~removed) | added;
    node.removedStyle |= removed;
    return std::move(*this);
}

Layout&& Layout::exStyle(DWORD added) {
    node.exStyle |= added;
    return std::move(*this);
}

Layout&& Layout::entries(std::vector<std::string> texts) {
    node.entries = std::move(texts);
    return std::move(*this);
}

Layout&& Layout::hidden() {
    node.hidden = true;
    return std::move(*this);
}

Layout&& Layout::disabled() {
    node.disabled = true;
    return std::move(*this);
}

Layout&& Layout::needsNumbers() {
    node.needsNumbers = true;
    return std::move(*this);
}

Layout&& Layout::focused() {
    node.focused = true;
    return std::move(*this);
}

Layout&& Layout::asDefault() {
    node.isDefault = true;
    return std::move(*this);
}

Layout&& Layout::oneChoice() {
    node.oneChoice = true;
    return std::move(*this);
}

// Each call adds one more condition, whereas a second `enabledIf` or `on` on the same node
// replaces the first.
Layout&& Layout::enabledBy(int buttonId) {
    node.enablers.emplace_back(buttonId, true);
    return std::move(*this);
}

Layout&& Layout::disabledBy(int buttonId) {
    node.enablers.emplace_back(buttonId, false);
    return std::move(*this);
}

Layout&& Layout::enabledIf(std::function<bool()> condition) {
    node.enabledIf = std::move(condition);
    return std::move(*this);
}

Layout&& Layout::on(std::function<void()> action) {
    node.action = std::move(action);
    return std::move(*this);
}

Layout&& Layout::help(TextView text) {
    node.help = text;
    return std::move(*this);
}

// Five cells in two columns give rows of 2, 2 and 1. Cells that `add` dropped are not counted, so
// leaving one out shifts the later ones; `blank()` holds a place. Only the children are taken
// over, not modifiers set on `cells` itself. `count` must not be zero, as it divides.
Layout inColumns(int count, Layout cells) {
    Layout table(Kind::Grid);
    int index = 0;
    for (Layout& cell : cells.node.children) {
        if (index++ % count == 0)
            table.add(Layout(Kind::Row));
        table.node.children.back().add(std::move(cell));
    }
    return table;
}

Layout framed(int id, TextView caption, Layout content) {
    Layout box(Kind::Group, id, caption);
    box.add(std::move(content));
    return box;
}

Layout spacer() {
    return Layout(Kind::Spacer).grow().growDown();
}

Layout blank(int chars) {
    return Layout(Kind::Spacer).chars(chars);
}

Layout rule() {
    return Layout(Kind::Rule);
}

Layout label(TextView text) {
    return Layout(Kind::Label, kNoItem, text);
}

Layout label(int id, TextView text) {
    return Layout(Kind::Label, id, text).grow(text.empty() ? 1 : 0);
}

Layout edit(int id) {
    return Layout(Kind::Edit, id).chars(kEditChars);
}

Layout number(int id) {
    return Layout(Kind::Edit, id).chars(kNumberChars);
}

Layout spin(int id, int low, int high) {
    return ranged(Kind::Spin, id, low, high).chars(kNumberChars);
}

Layout memo(int id) {
    return scrollingArea(Kind::Memo, id, 4);
}

// Replaces the 4 lines and the downward growth that `memo` set; the growth in width remains.
Layout longText(int id, int lines) {
    return memo(id).readOnly().lines(lines).fixedHeight();
}

Layout richEdit(int id) {
    return scrollingArea(Kind::RichEdit, id, 4);
}

Layout checkBox(int id, TextView text) {
    return Layout(Kind::CheckBox, id, text);
}

Layout radio(int id, TextView text) {
    return Layout(Kind::Radio, id, text);
}

Layout button(int id, TextView text) {
    return Layout(Kind::Button, id, text);
}

// The emptiness test is evaluated before the vector is moved from, because the left part of the
// chain runs first. With entries given, `chars` stays 0 and sets no width of its own.
Layout combo(int id, std::vector<std::string> entries) {
    return Layout(Kind::Combo, id).chars(entries.empty() ? kEditChars : 0).entries(std::move(entries));
}

// CBS_DROPDOWNLIST is 3 and includes CBS_DROPDOWN, which is 2. So `addedStyle` becomes 0x42 and
// `removedStyle` 3, with bit 2 in both.
Layout editCombo(int id, std::vector<std::string> entries) {
    return combo(id, std::move(entries)).style(CBS_DROPDOWN | CBS_AUTOHSCROLL, CBS_DROPDOWNLIST);
}

Layout listBox(int id) {
    return scrollingArea(Kind::ListBox, id, 8);
}

Layout listView(int id) {
    return scrollingArea(Kind::ListView, id, 10);
}

Layout treeView(int id) {
    return scrollingArea(Kind::Tree, id, 10);
}

Layout slider(int id, int low, int high) {
    return ranged(Kind::Slider, id, low, high).chars(kEditChars).grow();
}

Layout progressBar(int id) {
    return Layout(Kind::Progress, id).chars(kListChars).grow();
}

// SS_NOTIFY makes a static control report clicks to its parent, which it otherwise does not.
Layout pictureBox(int id, int width, int height) {
    return custom(id, WC_STATICA, SS_NOTIFY).exStyle(WS_EX_STATICEDGE).pixels(width, height);
}

Layout canvas(int id, int width, int height) {
    return custom(id, WC_STATICA, SS_OWNERDRAW | SS_NOTIFY).pixels(width, height);
}

Layout custom(int id, TextView windowClass, DWORD style) {
    Layout control(Kind::Custom, id);
    control.node.windowClass = windowClass;
    return control.style(style);
}

// Both buttons ask for the same 11 characters, so that short captions still give them equal
// widths.
Layout okCancel(TextView ok, TextView cancel) {
    constexpr int kButtonChars = 11;
    return row(spacer(), button(IDOK, ok).chars(kButtonChars), button(IDCANCEL, cancel).chars(kButtonChars));
}
