// The named objects that the plug-in adds to the running scenario: each holds one object of the display classes.
#pragma once

#include "lib/core/ui/window.h"
#include "lib/media/image/signature.h"
#include "mod006/lib/scenario/draw_animation.h"
#include "runtime/display/sprites/animation_area.h"
#include "runtime/display/sprites/animation_sequence.h"
#include "runtime/display/sprites/animation_surface.h"
#include "runtime/display/text/print_area.h"
#include "runtime/display/windows/animated_control.h"
#include "runtime/display/windows/click_map.h"

class FCDib;
class FCZuvov;

/// The kinds of named object, as `type` answers them.
enum ScenarioObjectKind : int {
    // Only this first value is written out and the rest count up from it, so CursorObject is 42
    // and DrawAnimationObject 50. A kind put in between would renumber those below it; one added
    // at the end leaves the others as they are.
    SurfaceObject = 41,
    CursorObject,
    AnimatedControlObject,
    PrintAreaObject,
    HitretObject,
    ClickMapObject,
    AnimationSurfaceObject,
    AnimationSequenceObject,
    AnimationAreaObject,
    DrawAnimationObject,
};

/// Its text sets the picture from a file; it is stored as its name and the surface.
class FCSCSurface : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return SurfaceObject; }
    void set(const FCString& file) override;
    void write(FCFile& file) const override;
    void read(FCFile& file) override;

    // Gives the address of the member itself, so the pointer is good only while this named object
    // lives and is not the taker's to delete.
    virtual FCVSurface* object() { return &surface; }
    // The qualified name calls DibSurface's own `create`: no virtual override is used, and
    // overloads of that name in a class between cannot hide it.
    virtual void create(const FCDib& dib) { surface.DibSurface::create(dib); }
    virtual void create(int width, int height) { surface.create(width, height, FCVSurface::kNoFill); }
    // The order of the arguments changes here: this method takes the source point before the size,
    // the surface takes it after. A call with (dc, 10, 20, 0, 0, 64, 32) reaches the surface as
    // (dc, 10, 20, 64, 32, 0, 0).
    virtual void drawAt(FCDeviceContext& dc, int x, int y, int sx, int sy, int width, int height) {
        surface.drawAt(dc, x, y, width, height, sx, sy);
    }
    virtual void draw(FCDeviceContext& dc, const FCRect& rect) { surface.draw(dc, rect); }
    virtual void draw(FCDeviceContext& dc) { surface.draw(dc); }
    virtual void drawToWindow(HWND window) { surface.drawToWindow(window); }
    virtual void paste(const FCDib& dib) { surface.paste(dib); }
    virtual void tileTo(FCVSurface& target) { surface.tileTo(target, nullptr, true); }
    virtual void tileToDC(FCDeviceContext& dc, const FCRect& rect) { surface.tileToDC(dc, rect); }
    virtual void copyPalette(const FCVSurface& source) { surface.copyPalette(source); }
    virtual void setPalette(const FCDib& dib) { surface.setPalette(dib); }

    FCVSurface surface{NoPicture{}};
};

/// Starts as the arrow; its text loads a system or resource cursor, or a cursor file.
class FCSCCursor : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return CursorObject; }
    // Declaring this one overload hides FCSignature's other `set` for calls made on an FCSCCursor;
    // through a reference to the base both can still be called.
    void set(const char* source) override { cursor.load(source); }

    virtual FCCursor* object() { return &cursor; }
    // SetCursor changes the shape at once, but a window whose class has its own cursor puts that
    // back at the next mouse move unless it handles WM_SETCURSOR.
    virtual void apply() { SetCursor(cursor.hcursor); }

    FCCursor cursor;
};

/// The control's window is made only by `create`.
class FCSCAnimatedControl : public FCSignature {
public:
    // The other wrappers inherit FCSignature's constructors; this one cannot, because the control
    // takes its parent window when it is built.
    FCSCAnimatedControl(const char* name, HWND parent) : FCSignature(name), control(parent, 0, 0, 0, 0) {}
    int type() const override { return AnimatedControlObject; }

    virtual FCAnimatedControl* object() { return &control; }
    virtual bool create() { return control.create(); }

    FCAnimatedControl control;
};

// No method here assigns the surface to print on. It is set through `object` or `area`, and
// `hasTarget` tells whether that has been done.
class FCSCPrintArea : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return PrintAreaObject; }

    virtual FCPrintArea* object() { return &area; }
    virtual bool hasTarget() const { return area.surface != nullptr; }

    FCPrintArea area;
};

// The setters write straight into the hitret's fields without checks, so whoever holds the pointer
// from `object` sees a change at once.
class FCSCHitret : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return HitretObject; }

    virtual FCHitret* object() { return &hitret; }
    virtual void setManager(DisplayHost* manager) { hitret.data.manager = manager; }
    virtual void setWindow(FCWindow* window) { hitret.data.window = window; }
    virtual void setRoutine(FCHitret::Routine routine) { hitret.routine = routine; }

    FCHitret hitret;
};

/// Stored as its name and the map's record.
class FCSCClickMap : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return ClickMapObject; }
    void write(FCFile& file) const override;
    void read(FCFile& file) override;

    virtual FCClickMap* object() { return &map; }
    virtual void create(int width, int height, int fill, bool hover, void* param) {
        map.create(width, height, fill, hover, param);
    }
    virtual void create(const FCDib& dib, bool hover, void* param) { map.create(dib, hover, param); }
    virtual void load(FCFile& file, bool hover, void* param) { map.load(file, hover, param); }
    virtual void setCallback(FCClickMap::Callback routine) { map.setCallback(routine); }
    // Passes on the map alone; unlike `write`, it does not hand over this object's name.
    virtual bool save(const char* path) { return map.save(path); }

    FCClickMap map;
};

/// Its text loads the frames from their own file; stored as its name and the frames.
class FCSCAnimationSurface : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return AnimationSurfaceObject; }
    // Both forms of `set` are overridden so that either one loads the frames. With one left out, a
    // call through the base with that form of text would run FCSignature's version and load
    // nothing here.
    void set(const FCString& file) override { frames.load(file.c_str()); }
    void set(const char* file) override { frames.load(file); }
    void write(FCFile& file) const override;
    void read(FCFile& file) override;

    virtual FCAnimationSurface* object() { return &frames; }
    /// Cuts a strip picture into that many frames.
    virtual void load(int count, const char* path, bool useKey, int key) { frames.load(count, path, useKey, key); }
    virtual void load(const char* path) { frames.load(path); }
    virtual bool hasFrames() const { return frames.hasFrames(); }

    FCAnimationSurface frames;
};

// Its text is given together with `once`. The private using-declaration at the end brings in the
// base's one-argument `set`, so calling it on this class is a compile error; through an
// FCSignature reference it remains callable.
class FCSCAnimationSequence : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return AnimationSequenceObject; }

    /// `once` ends the sequence at the end of its text instead of repeating it.
    virtual void set(const char* text, int once) { sequence.setText(text, once != 0); }
    virtual void restart() { sequence.restart(); }
    virtual FCAnimationSequence* object() { return &sequence; }

    FCAnimationSequence sequence;

private:
    using FCSignature::set;
};

// Refers to other named objects by address: `addArea` and the `relate` calls on wrappers pass a
// pointer to the member inside the other object, not a copy. Keep those objects alive while the
// area may still use them.
class FCSCAnimationArea : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return AnimationAreaObject; }

    virtual FCAnimationArea* object() { return &area; }
    /// A target and something to draw.
    virtual bool isReady() const { return area.target && !area.containers.empty(); }
    // The last two numbers are a size, not the right and bottom edges that a Windows RECT holds.
    virtual void setRect(int x, int y, int width, int height) { area.setRect(FCRect::fromXYWH(x, y, width, height)); }
    virtual void setRect(const FCRect& rect) { area.setRect(rect); }
    virtual void addArea(FCSCAnimationArea& other) { area.addArea(&other.area); }
    // The two wrapper forms only unwrap their member and then call the same `relate` of the area
    // as the pointer forms below.
    virtual void relate(FCSCAnimationSequence& other) { area.relate(&other.sequence); }
    virtual void relate(FCSCAnimationSurface& other) { area.relate(&other.frames); }
    virtual void relate(FCAnimationSequence* sequence) { area.relate(sequence); }
    virtual void relate(FCAnimationSurface* frames) { area.relate(frames); }
    virtual void setWindow(FCViewport* window) { area.setWindow(window); }
    virtual void start() { area.start(false); }
    virtual void stop(bool restore) { area.stop(restore); }
    virtual void backup() { area.backup(); }

    FCAnimationArea area;
};

// Size, frame count and first value are asked of the animation at each call; nothing is cached
// here that a new `load` would have to refresh.
class FCSCDrawAnimation : public FCSignature {
public:
    using FCSignature::FCSignature;
    int type() const override { return DrawAnimationObject; }

    virtual FCDrawAnimation* object() { return &animation; }
    virtual void load(const char* base, const char* extension) { animation.load(base, extension); }
    virtual int width() const { return animation.width(); }
    virtual int height() const { return animation.height(); }
    virtual int frameCount() const { return animation.frameCount(); }
    virtual void setFirstValue(int value) { animation.setFirstValue(value); }
    virtual int firstValue() const { return animation.firstValue(); }
    virtual void setSecondValue(int value) { animation.setSecondValue(value); }

    FCDrawAnimation animation;
};
