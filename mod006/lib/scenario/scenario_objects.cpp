/*
 * Turns kind numbers and untyped parameter words into named objects and windows, and links them in
 * pairs. Creation first checks that the name is free, then either sends a window request through
 * the manager or builds a wrapper that goes into the scenario's list. Objects are looked up in
 * that list under the scenario's lock, windows through the manager. Linking resolves both names,
 * then swaps the pair or puts a popup's client window in its place until it reaches a form it can
 * handle, so a window may be named first or second.
 */
#include "mod006/lib/scenario/scenario_objects.h"

#include <memory>

#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "lib/media/image/dib.h"
#include "runtime/display/windows/viewport.h"
#include "runtime/display/windows/win_request.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"

namespace {

constexpr char kClientSuffix[] = "Client";
constexpr char kClickMapTag[] = "FCClickMap";
// Upper end of the range in which a window's background word is a colour index and not a pointer
// to a file name.
constexpr int kLargestColourIndex = 255;
constexpr ScenarioObjects::Word kNoKey = kNoColorKey;

// A word is as wide as a pointer, so the conversion loses nothing, and 0 becomes null. Nothing
// checks the type: whoever calls create must pass what the kind expects.
template <class T>
T* pointer(ScenarioObjects::Word word) {
    return reinterpret_cast<T*>(word);
}

const char* text(ScenarioObjects::Word word) {
    return pointer<const char>(word);
}

/// The wrapper, or the exception that names what could not be made.
template <class Wrapper, class... Arguments>
std::unique_ptr<Wrapper> make(const char* what, Arguments&&... arguments) {
    // Only a failed allocation is turned into the named exception, "FCScenario - create:cursor"
    // for a cursor; others pass through. The result stays in a unique_ptr until the caller
    // releases it, so an exception from a later set or load frees the half-prepared object.
    try {
        return std::make_unique<Wrapper>(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemoryException(FCString("FCScenario - create:").append(what));
    }
}

// The cast is unchecked, so the object's type() must have been compared with the wrapper's kind
// before.
template <class Wrapper>
Wrapper& as(FCSignature* object) {
    return *static_cast<Wrapper*>(object);
}

// Links meant for a popup go to the window of this derived name: "menu" gives "menuClient".
FCString clientOf(const char* name) {
    return FCString(name).append(kClientSuffix);
}

}  // namespace

// Object kinds and window kinds are different numbers, so relate can tell from this one value what
// it holds. An object goes before a window; 0 means neither.
int ScenarioObjects::Named::kind() const {
    return object ? object->type() : window ? window->classType() : 0;
}

void ScenarioObjects::create(const char* name, int kind, Word p1, Word p2, Word p3, Word p4, Word p5, Word p6,
                             Word p7) {
    // Objects and windows share one set of names, so both are searched; otherwise a new object
    // would hide a window of its name in resolve.
    if (!scenario_.manager || !name || find(name) || findWindow(name))
        return;
    switch (kind) {
        case TextViewportKind:
        case PopupKind:
        case FramelessPopupKind:
        case ScreenWindowKind:
        case Viewport24Kind:
        case LayerViewportKind:
        case AviViewKind: requestWindow(name, kind, p1, p2, p3, p4, p5); return;
        default: break;
    }
    // Null means that the kind is unknown or the parent window was not there, and nothing is
    // added. Otherwise the list becomes the owner.
    if (FCSignature* made = makeObject(name, kind, p1, p2, p3, p4, p5, p6, p7))
        addObject(made, true);
}

void ScenarioObjects::requestWindow(const char* name, int kind, Word p1, Word p2, Word p3, Word p4, Word p5) {
    FCWinRequest::Parameters wanted;
    wanted.kind = kind;
    wanted.name = name;
    wanted.parentName = text(p1);
    // A screen window takes only its name and its parent's name; its other words are ignored.
    if (kind != ScreenWindowKind) {
        if (const FCRect* rect = pointer<const FCRect>(p2))
            wanted.rect = *rect;
        // One word serves two uses: 15 is colour index 15, while a larger value is the address of
        // a file name. Windows maps no usable memory at such low addresses, so the two cannot be
        // confused. 0 is colour 0, not a missing name.
        if (p3 >= 0 && p3 <= kLargestColourIndex)
            wanted.colorIndex = static_cast<BYTE>(p3);
        else
            wanted.imageFile = text(p3);
        wanted.value1 = static_cast<unsigned>(p4);
    }
    // The fifth word hides the window when it is not 0, except for an AviViewKind window, where it
    // is a value passed on and visibility keeps its default.
    switch (kind) {
        case AviViewKind: wanted.value2 = static_cast<unsigned>(p5); break;
        case PopupKind:
        case FramelessPopupKind:
            wanted.visible = p5 == 0;
            wanted.value2 = 1;
            break;
        case ScreenWindowKind: break;
        default: wanted.visible = p5 == 0; break;
    }
    FCWinRequest(scenario_.manager).create(wanted);
}

FCSignature* ScenarioObjects::makeObject(const char* name, int kind, Word p1, Word p2, Word p3, Word p4, Word p5,
                                         Word p6, Word p7) {
    switch (kind) {
        case SurfaceObject: {
            auto surface = make<FCSCSurface>("surface", name);
            // The second word decides how the first is read: 640 and 480 create a surface of that
            // size, while with 0 in second place the first is a file name. Both 0 leave the
            // surface as constructed.
            if (p2)
                surface->create(static_cast<int>(p1), static_cast<int>(p2));
            else if (p1)
                surface->set(FCString(text(p1)));
            return surface.release();
        }
        case CursorObject: {
            auto cursor = make<FCSCCursor>("cursor", name);
            cursor->set(text(p1));
            return cursor.release();
        }
        case AnimatedControlObject: {
            // Without a parent name the control goes into the game window. A parent that is not
            // found, or has no handle yet, yields no object, because the handle is needed to
            // construct the control.
            const FCVWin* parent = p1 ? findWindow(text(p1)) : &scenario_.manager->gameWindow;
            if (!parent || !parent->handle)
                return nullptr;
            return make<FCSCAnimatedControl>("animatedControl", name, parent->handle).release();
        }
        case PrintAreaObject: {
            auto area = make<FCSCPrintArea>("printArea", name);
            area->area.setWaveDevice(&scenario_.sound);
            return area.release();
        }
        case HitretObject: {
            auto hitret = make<FCSCHitret>("hitret", name);
            // Without a routine the one from construction stays; the manager is set in either
            // case.
            if (p1)
                hitret->setRoutine(reinterpret_cast<FCHitret::Routine>(p1));
            hitret->setManager(scenario_.manager);
            return hitret.release();
        }
        case ClickMapObject: return makeClickMap(name, p1, p2, p3, p4, p5, p6, p7);
        case AnimationSurfaceObject: {
            auto frames = make<FCSCAnimationSurface>("animationSurface", name);
            if (p1 && p2) {
                // Any third word but kNoKey counts as the colour key. With kNoKey the flag is
                // false and kTopLeftColorKey merely fills the argument.
                const bool useKey = p3 != kNoKey;
                frames->load(static_cast<int>(p2), text(p1), useKey, useKey ? static_cast<int>(p3) : kTopLeftColorKey);
            } else if (p1) {
                frames->load(text(p1));
            }
            return frames.release();
        }
        case AnimationSequenceObject: {
            auto sequence = make<FCSCAnimationSequence>("animationSequence", name);
            sequence->set(text(p1), static_cast<int>(p2));
            return sequence.release();
        }
        case AnimationAreaObject: {
            auto area = make<FCSCAnimationArea>("animationArea", name);
            if (const FCRect* rect = pointer<const FCRect>(p1))
                area->setRect(*rect);
            return area.release();
        }
        case DrawAnimationObject: {
            auto animation = make<FCSCDrawAnimation>("drawAnimation", name);
            animation->load(text(p1), text(p2));
            return animation.release();
        }
        default: return nullptr;
    }
}

// The map's size and content come from the first source that fits: the sixth and seventh words
// when there is no name, the client area of a text viewport, a stored click map file, or else a
// picture file. The fill value matters only for the first two.
FCSignature* ScenarioObjects::makeClickMap(const char* name, Word p1, Word p2, Word p3, Word p4, Word p5, Word p6,
                                           Word p7) {
    auto map = make<FCSCClickMap>("clickmap", name);
    void* manager = scenario_.manager;
    const bool hover = p5 != 0;
    const int fill = static_cast<int>(p3);
    const FCVWin* window = p1 ? findWindow(text(p1)) : nullptr;
    FCRect client;
    if (!p1) {
        map->create(static_cast<int>(p6), static_cast<int>(p7), fill, hover, manager);
    } else if (window && window->classType() == TextViewportKind && window->getClientRect(client)) {
        map->create(client.width(), client.height(), fill, hover, manager);
    } else if (FCFile file; file.tryOpenRead(text(p1)) && FCSignature(kClickMapTag).verify(file)) {
        // The signature check has already read from the file. Opening it again lets load start at
        // the beginning, now with write access as well.
        file.close();
        file.open(text(p1), OPEN_EXISTING, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
        map->load(file, hover, manager);
    } else {
        FCDib dib;
        dib.load(text(p1));
        map->create(dib, hover, manager);
    }
    if (p2)
        map->setCallback(reinterpret_cast<FCClickMap::Callback>(p2));
    map->map.userValue = static_cast<int>(p4);
    return map.release();
}

// Once added as owned, the object belongs to the list, and the caller must not delete it.
void ScenarioObjects::addObject(FCSignature* object, bool owned) {
    FCAutoLock guard(scenario_.lock);
    scenario_.namedObjects.add(object, owned);
}

FCSignature* ScenarioObjects::find(const char* name, int kind) const {
    if (!name)
        return nullptr;
    FCAutoLock guard(scenario_.lock);
    for (FCSignature* object : scenario_.namedObjects) {
        // The first object of the name settles the search: if its kind differs from the one asked
        // for, the result is null and no later entry is tried.
        if (object->text() == name)
            return kind == 0 || object->type() == kind ? object : nullptr;
    }
    return nullptr;
}

// The lock is held only during the search, so the pointer is good only as long as the object stays
// in the list.
void* ScenarioObjects::object(const char* name, int kind) const {
    FCSignature* found = find(name);
    if (!found || (kind != 0 && found->type() != kind))
        return nullptr;
    switch (found->type()) {
        case SurfaceObject: return as<FCSCSurface>(found).object();
        case CursorObject: return as<FCSCCursor>(found).object();
        case AnimatedControlObject: return as<FCSCAnimatedControl>(found).object();
        case PrintAreaObject: return as<FCSCPrintArea>(found).object();
        case HitretObject: return as<FCSCHitret>(found).object();
        case ClickMapObject: return as<FCSCClickMap>(found).object();
        case AnimationSurfaceObject: return as<FCSCAnimationSurface>(found).object();
        case AnimationSequenceObject: return as<FCSCAnimationSequence>(found).object();
        case AnimationAreaObject: return as<FCSCAnimationArea>(found).object();
        default: return nullptr;
    }
}

void ScenarioObjects::destroy(const char* name) {
    if (!scenario_.manager || !name)
        return;
    // An object goes before a window of the same name. Removal takes the lock anew, since find
    // gave it back on return.
    if (FCSignature* found = find(name)) {
        FCAutoLock guard(scenario_.lock);
        scenario_.namedObjects.remove(found);
    } else if (findWindow(name)) {
        scenario_.winDestroy(name);
    }
}

FCVWin* ScenarioObjects::findWindow(const char* name) const {
    return scenario_.manager && name ? scenario_.manager->findWindow(name) : nullptr;
}

void ScenarioObjects::play(int channel, bool rewind) {
    scenario_.sound.play(channel, rewind);
}

ScenarioObjects::Named ScenarioObjects::resolve(const char* name) const {
    Named named;
    named.object = find(name);
    if (!named.object)
        named.window = findWindow(name);
    return named;
}

// Works by calling itself with the names swapped or replaced until the first name is the side that
// keeps the link. For a surface and a print area, the surface case swaps them and the print area
// case then sets the surface.
void ScenarioObjects::relate(const char* first, const char* second, int a, int b, int c) {
    if (!first || !second)
        return;
    const Named whole = resolve(first);
    const Named part = resolve(second);
    if (!whole || !part)
        return;
    const int partKind = part.kind();
    // A popup passes the link on to its client window, which is looked up by name again; if there
    // is none, the call ends without effect. Only objects can be linked to a window.
    if (whole.window) {
        if (whole.kind() == PopupKind && part.object)
            relate(clientOf(first).c_str(), second, a, b, c);
        else if (whole.kind() == TextViewportKind)
            relateToWindow(*whole.window, part, a);
        return;
    }
    // Used when the first name is an object and the second may be a window: it puts the window
    // first, so that the call ends in relateToWindow.
    const auto toWindow = [&] {
        if (partKind == TextViewportKind)
            relate(second, first);
        else if (partKind == PopupKind)
            relate(clientOf(second).c_str(), first);
    };
    switch (whole.kind()) {
        case SurfaceObject:
            if (partKind == PrintAreaObject)
                relate(second, first, a, b, c);
            break;
        case CursorObject:
            if (part.window)
                relate(second, first, a, b, c);
            break;
        case PrintAreaObject: {
            FCPrintArea& area = as<FCSCPrintArea>(whole.object).area;
            if (partKind == SurfaceObject)
                area.setSurface(&as<FCSCSurface>(part.object).surface);
            else if (partKind == PrintAreaObject)
                area.setLinked(&as<FCSCPrintArea>(part.object).area);
            else if (partKind == HitretObject)
                area.setHitret(as<FCSCHitret>(part.object).hitret);
            else
                toWindow();
            break;
        }
        case HitretObject:
            // Swapped, a hitret with a hitret would match this rule again, for ever.
            if (partKind != HitretObject)
                relate(second, first);
            break;
        case ClickMapObject:
            if (partKind == ClickMapObject)
                as<FCSCClickMap>(whole.object).map.setMaster(as<FCSCClickMap>(part.object).map);
            else
                toWindow();
            break;
        // Frames and sequences must be the second name here; as the first they match no case, and
        // nothing is linked.
        case AnimationAreaObject: {
            FCSCAnimationArea& area = as<FCSCAnimationArea>(whole.object);
            if (partKind == AnimationSurfaceObject)
                area.relate(as<FCSCAnimationSurface>(part.object));
            else if (partKind == AnimationSequenceObject)
                area.relate(as<FCSCAnimationSequence>(part.object));
            else if (partKind == AnimationAreaObject)
                area.addArea(as<FCSCAnimationArea>(part.object));
            else
                toWindow();
            break;
        }
        default: break;
    }
}

void ScenarioObjects::relateToWindow(FCVWin& window, const Named& part, int a) {
    // The kind is only a number, so the cast makes sure that the window really is a viewport
    // before its methods are used.
    auto* viewport = dynamic_cast<FCViewport*>(&window);
    if (!viewport || !part.object)
        return;
    switch (part.kind()) {
        case CursorObject: viewport->setCursor(as<FCSCCursor>(part.object).cursor); break;
        case PrintAreaObject: as<FCSCPrintArea>(part.object).area.attach(viewport); break;
        case ClickMapObject: {
            FCClickMap& map = as<FCSCClickMap>(part.object).map;
            // The map is placed at the position it holds itself.
            viewport->addClickMap(&map, map.x(), map.y(), a != 0);
            break;
        }
        case AnimationAreaObject: as<FCSCAnimationArea>(part.object).setWindow(viewport); break;
        default: break;
    }
}
