// The windows that a layout becomes, with their sizes, pages, radio groups and enabling conditions.
#pragma once

#include <unordered_map>
#include <vector>

#include "lib/core/ui/layout.h"

/// A node of a layout while its dialog is open.
struct Control {
    explicit Control(Layout layout);

    bool holdsPages() const { return spec.kind == Layout::Kind::Tabs || spec.kind == Layout::Kind::Deck; }
    DWORD style() const { return GetWindowLongA(window, GWL_STYLE); }

    Layout::Node spec;  ///< without its children
    std::vector<Control> children;
    Control* parent = nullptr;
    HWND window = nullptr;
    HWND arrows = nullptr;                ///< of a spin control
    const Control* radioGroup = nullptr;  ///< the container whose radio buttons exclude this one
    int page = 0;

    SIZE least{};
    int textLevel = -1;  ///< from the top to the middle of the first line of text; -1 when there is none
    RECT rect{};
};

class ControlTree {
public:
    explicit ControlTree(Layout layout);
    ControlTree(const ControlTree&) = delete;
    ControlTree& operator=(const ControlTree&) = delete;

    bool isResizable() const { return root_.spec.growY > 0; }
    bool isCreated() const { return dialog_ != nullptr; }
    /// Throws a Diagnostic when a control cannot be made.
    void create(HWND dialog);
    void measure();
    SIZE minimumSize() const { return minimumSize_; }
    /// Fits the controls to the dialog's client area.
    void arrange();

    /// Every node, in the order of declaration.
    const std::vector<Control*>& all() const { return all_; }
    Control* find(int id) const;
    /// An unknown id counts as a custom control.
    Layout::Kind kindOf(int id) const;
    /// The id of the item that a window is, or is part of.
    int idOf(HWND window) const;
    HWND initialFocus() const;

    /// False when the layout has no such item. A group hides with all that is in it.
    bool show(int id, bool shown);
    void selectPage(int id, int index);
    void reveal(int id);
    void clearOtherRadios(int id);
    void applyConditions();
    /// Runs the actions of the item and of the containers around it, from the inside out.
    void runActions(int id);

private:
    void index(Control& control);
    void markKeyboardGroups();
    bool isTicked(int id) const;
    void applyConditions(Control& control, bool governed, bool enabled);
    void updateVisibility();

    Control root_;
    std::vector<Control*> all_;
    std::unordered_map<int, Control*> byId_;
    HWND dialog_ = nullptr;
    SIZE minimumSize_{};
};
