#include "editor/lineedit/command_palette.h"

#include <algorithm>
#include <ranges>

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/lineedit/view_menus.h"
#include "editor/model/scene/fastcard.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

constexpr UINT_PTR kRefillTimer = 1;
constexpr UINT kRefillDelay = 100;

constexpr int kListChars[CommandPalette::kLevelCount] = {16, 27, 27};
constexpr int kListLines = 20;

constexpr COLORREF kHeadingBack = 0xF04020;
constexpr COLORREF kHeadingText = 0xFFFFFF;
constexpr COLORREF kSeparatorBack = 0xC0C0F0;
constexpr COLORREF kCursorBack = 0x60E0FF;
constexpr COLORREF kSelectedBack = 0xC8F0FF;

/// The list's own tint of a selected row cannot be seen on a heading.
LRESULT drawEntry(UxListViewControl& list, NMLVCUSTOMDRAW& draw) {
    const LRESULT result = list.customDraw(&draw);
    if ((draw.nmcd.dwDrawStage & CDDS_SUBITEM) && static_cast<int>(draw.nmcd.dwItemSpec) == list.nextSelected()) {
        draw.clrTextBk = GetFocus() == list.control ? kCursorBack : kSelectedBack;
        draw.clrText = RGB(0, 0, 0);
    }
    return result;
}

PaletteEntries templateEntries(const ProjectPaths& paths) {
    PaletteEntries groups;
    for (const FastcardGroup& group : fastcardGroups(paths)) {
        PaletteEntries files;
        for (const auto& [name, path] : group.files) {
            files.emplace_back(name.c_str(), path.empty() ? ViewCommand::None : ViewCommand::RunFastcard);
            files.back().templatePath = path.view();
        }
        groups.emplace_back(group.label.c_str(), std::move(files));
    }
    return groups;
}

}  // namespace

void CommandPalette::open() {
    const HWND from = GetActiveWindow();
    if (!isOpen())
        create(nullptr);
    // A dialog that holds the palette, such as one of another line editor's rows, stands in the way: it comes forward
    // with the keys, as after a click on the palette, which would lie in front without them.
    if (const HWND holder = dialogHolding(hwnd))
        return giveTheKeys(holder, nullptr, Raised::OnDisplay);
    around_.comeForward(Raised::OnDisplay, from);
}

void CommandPalette::moveCorner(FCPoint position) {
    // Held, it stays under the dialog that comes forward instead.
    if (dialogHolding(hwnd))
        return;
    if (isOpen() && IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    rememberRect();
    rememberedRect().moveTo(position.x, position.y);
    if (isOpen())
        place();
}

void CommandPalette::showTarget() {
    const QuilletEditView* target = views_.toolTargetView();
    if (isOpen())
        setText(Target, target ? target->name : FCString("対象はありません"));
}

void CommandPalette::comeToChoose() {
    // A key typed on the check box or the button would run the entry unseen.
    const HWND focus = GetFocus();
    if (std::ranges::none_of(lists_, [focus](const UxListViewControl& list) { return list.control == focus; }))
        focusLevel(activeLevel_);
}

void CommandPalette::refreshTemplates() {
    if (!isOpen())
        return;
    if (shown_[1] == &categories_.front().children)
        shown_ = {&categories_};
    categories_.front() = paletteCategories(templateEntries(views_.host().project().paths())).front();
    updatePaletteLists();
}

Layout CommandPalette::layout() {
    Layout lists = row();
    for (int level = 0; level < kLevelCount; ++level) {
        lists.add(listView(FirstList + level)
                      .style(LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS)
                      .chars(kListChars[level])
                      .lines(kListLines));
    }
    return column(std::move(lists),
                  row(label(Target), label(Message), checkBox(StayOnTop, "常に手前に表示"), button(IDOK, "実行")));
}

DWORD CommandPalette::windowStyle(bool resizable) const {
    return LayoutDialog::windowStyle(resizable) | WS_MINIMIZEBOX;
}

void CommandPalette::onInit() {
    categories_ = paletteCategories(templateEntries(views_.host().project().paths()));
    for (int level = 0; level < kLevelCount; ++level) {
        lists_[level].attach(hwnd, FirstList + level);
        lists_[level].dialogCode = DLGC_WANTALLKEYS;
        lists_[level].insertColumns({{"cmd", 0}});
    }
    shown_ = {&categories_};
    activeLevel_ = 0;
    // Its commands are for a line editor, which a dialog holds; a palette that could be clicked would come over it.
    holdWithEveryDialog(hwnd);
    around_.watch(hwnd);
    fillCommandPalette(0);
    updatePaletteLists();
    showTarget();
}

FCRect& CommandPalette::rememberedRect() const {
    return views_.host().configuration().commandPaletteRect;
}

void CommandPalette::rememberRect() const {
    if (RECT rect; isOpen() && !IsIconic(hwnd) && GetWindowRect(hwnd, &rect))
        rememberedRect() = rect;
}

void CommandPalette::place() {
    FCRect rect = rememberedRect();
    if (rect == FCRect())
        return center();
    if (RECT own; rect.isEmpty() && GetWindowRect(hwnd, &own))
        rect.setXYWH(rect.left, rect.top, FCRect(own).width(), FCRect(own).height());
    rect = onMonitor(rect);
    MoveWindow(hwnd, rect.left, rect.top, rect.width(), rect.height(), TRUE);
}

void CommandPalette::onResized() {
    for (UxListViewControl& list : lists_) {
        if (RECT client; GetClientRect(list.control, &client))
            list.setColumnWidth(0, client.right);
    }
}

void CommandPalette::onDestroy() {
    around_.stop();
    KillTimer(hwnd, kRefillTimer);
    rememberRect();
    for (UxListViewControl& list : lists_)
        list.reset();
    shown_ = {};
}

const PaletteEntry* CommandPalette::selectedEntry(int level) const {
    const int index = lists_[level].nextSelected();
    return shown_[level] && index >= 0 && index < std::ssize(*shown_[level]) ? &(*shown_[level])[index] : nullptr;
}

void CommandPalette::fillCommandPalette(int level) {
    UxListViewControl& list = lists_[level];
    list.disableRedraw();
    list.deleteAllItems();
    for (const PaletteEntry& entry : shown_[level] ? *shown_[level] : PaletteEntries()) {
        if (entry.isSeparator())
            list.putItem(list.itemCount(), 0, entry.label, kNoColour, kSeparatorBack);
        else if (entry.command == ViewCommand::None)
            list.putItem(list.itemCount(), 0, entry.label, kHeadingText, kHeadingBack);
        else
            list.putItem(list.itemCount(), 0, entry.label);
    }
    list.selectItem(0);
    list.enableRedraw();
    onResized();
}

void CommandPalette::updatePaletteLists() {
    for (int level = 1; level < kLevelCount; ++level) {
        const PaletteEntry* chosen = selectedEntry(level - 1);
        const PaletteEntries* wanted = chosen ? &chosen->children : nullptr;
        if (std::exchange(shown_[level], wanted) != wanted)
            fillCommandPalette(level);
    }
    KillTimer(hwnd, kRefillTimer);
}

void CommandPalette::onTimer(UINT_PTR timerId) {
    if (timerId == kRefillTimer)
        updatePaletteLists();
    else
        around_.onTimer(timerId);
}

std::optional<LRESULT> CommandPalette::onNotify(NMHDR& notification) {
    const int level = static_cast<int>(notification.idFrom) - FirstList;
    if (level < 0 || level >= kLevelCount)
        return std::nullopt;
    switch (notification.code) {
        case NM_CUSTOMDRAW: return drawEntry(lists_[level], reinterpret_cast<NMLVCUSTOMDRAW&>(notification));
        case NM_SETFOCUS: activeLevel_ = level; break;
        case LVN_ITEMCHANGED: SetTimer(hwnd, kRefillTimer, kRefillDelay, nullptr); break;
        case LVN_KEYDOWN: onListKey(level, reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey); break;
        case NM_DBLCLK: runPaletteEntry(level); break;
        default: break;
    }
    return std::nullopt;
}

std::optional<LRESULT> CommandPalette::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> result = around_.onMessage(message, wParam, lParam))
        return result;
    if (message != WM_CONTEXTMENU)
        return std::nullopt;
    POINT pointer{};
    GetCursorPos(&pointer);
    runCommand(static_cast<ViewCommand>(chooseFromPopup(hwnd, paletteMenu(), pointer)));
    return 0;
}

void CommandPalette::onListKey(int level, int key) {
    const bool isLast = level == kLevelCount - 1;
    const int step = keyModifiers() & kShift ? -1 : 1;
    if (key == VK_RETURN || (key == VK_RIGHT && isLast)) {
        if (!runPaletteEntry(level))
            focusLevel(level + 1);
    } else if (key == VK_TAB || key == VK_RIGHT) {
        focusLevel(level + step);
    } else if (key == VK_BACK || key == VK_LEFT) {
        focusLevel(level - 1);
    } else if (key == VK_ESCAPE) {
        // With no line editor to go back to, Esc closes the palette as it does elsewhere in a dialog; posted, because
        // the list is still handling the key.
        if (QuilletEditView* target = views_.toolTargetView())
            target->activate();
        else
            PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
    }
}

void CommandPalette::focusLevel(int level) {
    // Keys can be quicker than the timer.
    updatePaletteLists();
    if (level >= 0 && level < kLevelCount && lists_[level].itemCount() > 0)
        SetFocus(lists_[level].control);
}

bool CommandPalette::onOk() {
    runPaletteEntry(activeLevel_);
    return false;
}

void CommandPalette::onClick(int id) {
    if (id != StayOnTop)
        return;
    around_.keepOnTop(isChecked(id));
}

bool CommandPalette::runPaletteEntry(int level) {
    const PaletteEntry* entry = selectedEntry(level);
    if (!entry || entry->command == ViewCommand::None)
        return false;
    runCommand(entry->command, entry->templatePath);
    return true;
}

const char* CommandPalette::runInLineEditor(QuilletEditView& target, ViewCommand command, const FCString& templatePath,
                                            bool hadKeyboard) {
    const char* message = "";
    around_.runsWithTheKeys(hadKeyboard);
    if (templatePath.empty())
        message = onPaletteCommand(target, command);
    else
        runFastcardFile(target, target.selectedRow(), templatePath);
    around_.runsWithTheKeys(false);
    return message;
}

void CommandPalette::runCommand(ViewCommand command, FCString templatePath) {
    QuilletEditView* target = views_.toolTargetView();
    if (!target || command == ViewCommand::None)
        return;
    if (target->isBlocked())
        return target->activate();
    setText(Message, "");
    const bool hadKeyboard = GetActiveWindow() == hwnd;
    // The dialogs that a command opens belong to the line editor, and a window manager may keep a new window behind
    // the one that has the keyboard unless that is its owner. The palette keeps the window manager's keys, which it
    // takes back the system's for once the command has run.
    target->activate(Raised::No);
    const unsigned displaysKeysBefore = displaysKeysTaken();
    const char* message = runInLineEditor(*target, command, templatePath, hadKeyboard);
    if (!isOpen())
        return;
    setText(Message, message);
    // Whatever the command left with the line editor, the author goes on choosing in the palette. Asked for at once: a
    // window manager turns down a later request, made long after the author's last key, and the palette would then
    // hold the keys behind the line editor.
    // The window manager too, where the command had it hand its keys to a window, as to a dialog in the way of a close
    // from outside: it would keep them with the line editor that they went back to after that dialog.
    if (hadKeyboard)
        around_.lendKeysOn(target->handle, displaysKeysTaken() == displaysKeysBefore ? Raised::No : Raised::OnDisplay);
}
