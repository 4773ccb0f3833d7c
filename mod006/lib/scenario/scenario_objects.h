// Making, finding, linking and removing the named objects and windows of the host's running scenario.
#pragma once

#include <cstdint>

#include "mod006/lib/scenario/scenario_wrappers.h"

class FCScenario;
class FCVWin;

/// Works on the runtime's scenario object: its list, under its lock, owns what is added and deletes it through the
/// virtual destructor, also when the runtime empties it. Names compare exactly. Everything needs the scenario's
/// manager, and does nothing without it.
class ScenarioObjects {
public:
    /// A parameter word of `create`: a number, a pointer, a name or a routine, by the kind.
    using Word = std::intptr_t;

    explicit ScenarioObjects(FCScenario& scenario) : scenario_(scenario) {}

    /// An object of kind 41 to 50, or a request for a window of kind 5, 6, 8, 12, 13, 14 or 37. Nothing happens when
    /// an object or window of the name exists already.
    void create(const char* name, int kind, Word p1 = 0, Word p2 = 0, Word p3 = 0, Word p4 = 0, Word p5 = 0,
                Word p6 = 0, Word p7 = 0);
    void addObject(FCSignature* object, bool owned = true);
    /// With a kind other than 0, null unless the object is of that kind.
    FCSignature* find(const char* name, int kind = 0) const;
    /// What the object holds; null for a draw animation, which gives no pointer.
    void* object(const char* name, int kind = 0) const;
    /// Removes an object of the name or, when there is none, closes a window of it.
    void destroy(const char* name);
    /// Links two named objects or windows: a text area to its surface, window, hitret or partner; a click map or
    /// an animation area to a window; frames and sequences to an area.
    void relate(const char* first, const char* second, int a = 0, int b = 0, int c = 0);
    FCVWin* findWindow(const char* name) const;
    void play(int channel, bool rewind);

private:
    /// An object, else a window, of a name.
    struct Named {
        FCSignature* object = nullptr;
        FCVWin* window = nullptr;

        int kind() const;
        explicit operator bool() const { return object || window; }
    };

    Named resolve(const char* name) const;
    void requestWindow(const char* name, int kind, Word p1, Word p2, Word p3, Word p4, Word p5);
    FCSignature* makeObject(const char* name, int kind, Word p1, Word p2, Word p3, Word p4, Word p5, Word p6, Word p7);
    FCSignature* makeClickMap(const char* name, Word p1, Word p2, Word p3, Word p4, Word p5, Word p6, Word p7);
    void relateToWindow(FCVWin& window, const Named& part, int a);

    FCScenario& scenario_;
};
