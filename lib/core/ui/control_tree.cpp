#include "lib/core/ui/control_tree.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>

#include "lib/core/system/diagnostic.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/layout_geometry.h"

namespace {

using Kind = Layout::Kind;

struct Recipe {
    Kind kind;
    const char* windowClass;
    DWORD style;
    DWORD exStyle = 0;
};

constexpr DWORD kTextArea = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

constexpr Recipe kRecipes[] = {
    {Kind::Group, WC_BUTTONA, BS_GROUPBOX},
    {Kind::Tabs, WC_TABCONTROLA, WS_TABSTOP},
    {Kind::Label, WC_STATICA, SS_LEFT},
    {Kind::Rule, WC_STATICA, SS_ETCHEDHORZ},
    {Kind::Edit, WC_EDITA, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {Kind::Spin, WC_EDITA, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {Kind::Memo, WC_EDITA, kTextArea, WS_EX_CLIENTEDGE},
    {Kind::RichEdit, kRichEditClass, kTextArea, WS_EX_CLIENTEDGE},
    {Kind::CheckBox, WC_BUTTONA, WS_TABSTOP | BS_AUTOCHECKBOX},
    {Kind::Radio, WC_BUTTONA, WS_TABSTOP | BS_AUTORADIOBUTTON},
    {Kind::Button, WC_BUTTONA, WS_TABSTOP | BS_PUSHBUTTON},
    {Kind::Combo, WC_COMBOBOXA, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {Kind::ListBox, WC_LISTBOXA, WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE},
    {Kind::ListView, WC_LISTVIEWA, WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, WS_EX_CLIENTEDGE},
    {Kind::Tree, WC_TREEVIEWA, WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
     WS_EX_CLIENTEDGE},
    {Kind::Slider, TRACKBAR_CLASSA, WS_TABSTOP | TBS_NOTICKS | TBS_BOTH},
    {Kind::Progress, PROGRESS_CLASSA, 0},
    {Kind::Custom, nullptr, 0},
};

bool hasMnemonic(const std::string& text) {
    return text.find("(&") != std::string::npos;
}

DWORD styleOf(const Layout::Node& spec, const Recipe& recipe) {
    DWORD style = recipe.style;
    if (spec.kind == Kind::Label)
        style |= (spec.centered ? SS_CENTER : 0) | (hasMnemonic(spec.text) ? 0 : SS_NOPREFIX) | SS_EDITCONTROL;
    if ((spec.kind == Kind::CheckBox || spec.kind == Kind::Radio || spec.kind == Kind::Button) &&
        spec.text.find('\n') != std::string::npos)
        style |= BS_MULTILINE;
    return WS_CHILD | (style & ~spec.removedStyle) | spec.addedStyle | (spec.disabled ? WS_DISABLED : 0);
}

HWND createChild(HWND dialog, const char* windowClass, const char* text, DWORD style, DWORD exStyle, int id) {
    // Some controls fix parts of themselves by the size that they are born with.
    constexpr int kFirstSize = 200;
    const HWND window = CreateWindowExA(exStyle, windowClass, text, style, 0, 0, kFirstSize, kFirstSize, dialog,
                                        reinterpret_cast<HMENU>(id), GetModuleHandleA(nullptr), nullptr);
    if (!window)
        throw Diagnostic("LayoutDialog - create", FCString(windowClass) + " を作成できません。");
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont()), FALSE);
    return window;
}

void addTabs(const Control& tabs) {
    for (int index = 0; const Control& page : tabs.children) {
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<char*>(page.spec.text.c_str());
        SendMessageA(tabs.window, TCM_INSERTITEMA, index++, reinterpret_cast<LPARAM>(&tab));
    }
}

void configure(Control& control, HWND dialog) {
    const Layout::Node& spec = control.spec;
    const HWND window = control.window;
    for (const std::string& entry : spec.entries)
        SendMessageA(window, spec.kind == Kind::Combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(entry.c_str()));
    switch (spec.kind) {
        case Kind::Tabs: addTabs(control); break;
        case Kind::Edit:
        case Kind::Memo: SendMessageA(window, EM_SETLIMITTEXT, 0, 0); break;
        case Kind::RichEdit:
            SendMessageA(window, EM_EXLIMITTEXT, 0, MAXLONG / 2);
            SendMessageA(window, EM_SETEVENTMASK, 0, ENM_CHANGE);
            break;
        case Kind::Slider:
            SendMessageA(window, TBM_SETRANGEMIN, FALSE, spec.low);
            SendMessageA(window, TBM_SETRANGEMAX, TRUE, spec.high);
            break;
        case Kind::Spin:
            control.arrows = createChild(dialog, UPDOWN_CLASSA, "",
                                         WS_CHILD | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, kNoItem);
            SendMessageA(control.arrows, UDM_SETRANGE32, spec.low, spec.high);
            SendMessageA(control.arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(window), 0);
            break;
        default: break;
    }
}

void createWindow(Control& control, HWND dialog) {
    const Layout::Node& spec = control.spec;
    const auto recipe = std::ranges::find(kRecipes, spec.kind, &Recipe::kind);
    if (recipe == std::end(kRecipes))
        return;
    control.window = createChild(dialog, recipe->windowClass ? recipe->windowClass : spec.windowClass.c_str(),
                                 spec.text.c_str(), styleOf(spec, *recipe), recipe->exStyle | spec.exStyle, spec.id);
    configure(control, dialog);
}

void collectRadios(Control& control, std::vector<Control*>& radios) {
    if (control.spec.kind == Kind::Radio && !control.radioGroup)
        radios.push_back(&control);
    for (Control& child : control.children)
        collectRadios(child, radios);
}

void groupRadios(Control& control, bool insideOneChoice) {
    for (Control& child : control.children)
        groupRadios(child, insideOneChoice || control.spec.oneChoice);
    if (insideOneChoice && !control.spec.oneChoice)
        return;
    std::vector<Control*> radios;
    collectRadios(control, radios);
    if (radios.size() >= 2 || control.spec.oneChoice)
        for (Control* radio : radios)
            radio->radioGroup = &control;
}

bool isOnScreen(const Control& control) {
    if (control.spec.hidden)
        return false;
    const Control* parent = control.parent;
    return !parent || (isOnScreen(*parent) && (!parent->holdsPages() || &parent->children[parent->page] == &control));
}

}  // namespace

Control::Control(Layout layout) : spec(std::move(layout.node)) {
    children.reserve(spec.children.size());
    for (Layout& child : spec.children)
        children.emplace_back(std::move(child));
    spec.children.clear();

    // A spacer takes room where there is some, but is no reason for its container to ask for more.
    const auto inherit = [this](int Layout::Node::*growth) {
        const auto grows = [&](const Control& child) {
            return child.spec.kind != Kind::Spacer && child.spec.*growth > 0;
        };
        if (spec.*growth == 0 && std::ranges::any_of(children, grows))
            spec.*growth = 1;
    };
    inherit(&Layout::Node::growX);
    inherit(&Layout::Node::growY);
}

ControlTree::ControlTree(Layout layout) : root_(column(std::move(layout))) {
    index(root_);
    groupRadios(root_, false);
}

void ControlTree::index(Control& control) {
    all_.push_back(&control);
    if (control.spec.id != kNoItem)
        byId_.emplace(control.spec.id, &control);
    // A container without an id cannot be shown again, so it is its children that start hidden.
    const bool hidesChildren = control.spec.hidden && control.spec.id == kNoItem && !control.children.empty();
    control.spec.hidden &= !hidesChildren;
    for (Control& child : control.children) {
        child.parent = &control;
        child.spec.hidden |= hidesChildren;
        child.spec.disabled |= control.spec.disabled;
        index(child);
    }
}

void ControlTree::create(HWND dialog) {
    const Control* defaultButton = kindOf(IDOK) == Kind::Button ? find(IDOK) : nullptr;
    for (Control* control : all_) {
        createWindow(*control, dialog);
        if (control->spec.isDefault)
            defaultButton = control;
    }
    if (defaultButton) {
        SendMessageA(dialog, DM_SETDEFID, defaultButton->spec.id, 0);
        SendMessageA(defaultButton->window, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    }
    markKeyboardGroups();
    updateVisibility();
    dialog_ = dialog;
}

/// The arrow keys, and the system's own clearing of radio buttons, reach from one WS_GROUP to the next.
void ControlTree::markKeyboardGroups() {
    const Control* openGroup = nullptr;
    for (auto at = all_.begin(); at != all_.end(); ++at) {
        const Control& control = **at;
        if (!control.window)
            continue;
        const auto nextRadio =
            std::find_if(at, all_.end(), [](const Control* c) { return c->spec.kind == Kind::Radio; });
        if (openGroup && nextRadio != all_.end() && (*nextRadio)->radioGroup == openGroup)
            continue;
        openGroup = control.radioGroup;
        SetWindowLongA(control.window, GWL_STYLE, control.style() | WS_GROUP);
    }
}

void ControlTree::measure() {
    minimumSize_ = measureControls(root_);
}

void ControlTree::arrange() {
    RECT client{};
    GetClientRect(dialog_, &client);
    arrangeControls(root_, {std::max(client.right, minimumSize_.cx), std::max(client.bottom, minimumSize_.cy)});
    RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

Control* ControlTree::find(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

Layout::Kind ControlTree::kindOf(int id) const {
    const Control* control = find(id);
    return control ? control->spec.kind : Kind::Custom;
}

int ControlTree::idOf(HWND window) const {
    while (window && IsChild(dialog_, GetParent(window)))
        window = GetParent(window);
    return GetDlgCtrlID(window);
}

HWND ControlTree::initialFocus() const {
    for (const Control* control : all_)
        if (control->spec.focused && isOnScreen(*control) && IsWindowEnabled(control->window))
            return control->window;
    for (const Control* control : all_)
        if (control->window &&
            (control->style() & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE))
            return control->window;
    return nullptr;
}

bool ControlTree::show(int id, bool shown) {
    Control* control = find(id);
    if (control && std::exchange(control->spec.hidden, !shown) == shown)
        updateVisibility();
    return control != nullptr;
}

void ControlTree::updateVisibility() {
    for (const Control* control : all_) {
        const bool wanted = isOnScreen(*control);
        if (!control->window || wanted == ((control->style() & WS_VISIBLE) != 0))
            continue;
        for (const HWND window : {control->window, control->arrows})
            if (window)
                ShowWindow(window, wanted ? SW_SHOWNA : SW_HIDE);
    }
}

void ControlTree::selectPage(int id, int index) {
    Control* pages = find(id);
    if (!pages || !pages->holdsPages() || index < 0 || index >= std::ssize(pages->children) || index == pages->page)
        return;
    pages->page = index;
    if (pages->window)
        TabCtrl_SetCurSel(pages->window, index);
    updateVisibility();
}

void ControlTree::reveal(int id) {
    for (const Control* control = find(id); control && control->parent; control = control->parent)
        if (control->parent->holdsPages())
            selectPage(control->parent->spec.id, static_cast<int>(control - control->parent->children.data()));
}

void ControlTree::clearOtherRadios(int id) {
    const Control* chosen = find(id);
    if (!chosen || !chosen->radioGroup)
        return;
    for (const Control* other : all_)
        if (other != chosen && other->radioGroup == chosen->radioGroup)
            SendMessageA(other->window, BM_SETCHECK, BST_UNCHECKED, 0);
}

void ControlTree::applyConditions() {
    applyConditions(root_, false, true);
}

bool ControlTree::isTicked(int id) const {
    const Control* box = find(id);
    return box && box->window ? SendMessageA(box->window, BM_GETCHECK, 0, 0) != BST_UNCHECKED
                              : FCDialogBase(dialog_).isChecked(id);
}

// The tree's own windows are used, not the items by their ids: under Wine each look-up of an item asks the server for
// every child of the dialog, and a click in a dialog of a few hundred controls took 20 ms so, where it now takes 3 ms.
void ControlTree::applyConditions(Control& control, bool governed, bool enabled) {
    const Layout::Node& spec = control.spec;
    governed |= spec.enabledIf || !spec.enablers.empty();
    for (const auto& [id, state] : spec.enablers)
        enabled = enabled && isTicked(id) == state;
    enabled = enabled && (!spec.enabledIf || spec.enabledIf());

    if (governed && control.window && static_cast<bool>(IsWindowEnabled(control.window)) != enabled) {
        // The keyboard would be dead with the focus on a disabled control.
        if (!enabled && spec.id != kNoItem && GetFocus() == control.window)
            SendMessageA(dialog_, WM_NEXTDLGCTL, 0, FALSE);
        EnableWindow(control.window, enabled);
    }
    if (control.arrows)
        EnableWindow(control.arrows, IsWindowEnabled(control.window));
    for (Control& child : control.children)
        applyConditions(child, governed, enabled);
}

void ControlTree::runActions(int id) {
    for (const Control* control = find(id); control; control = control->parent)
        if (control->spec.action)
            control->spec.action();
}
