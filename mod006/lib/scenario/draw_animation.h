// An animation of numbered picture files: base0000.bmp, base0001.bmp and on.
#pragma once

#include "lib/core/text/string.h"
#include "lib/media/surface/surface.h"

class FCDrawAnimation {
public:
    static constexpr const char* kDefaultExtension = ".bmp";

    explicit FCDrawAnimation(const char* base = nullptr) { load(base, kDefaultExtension); }
    FCDrawAnimation(const FCDrawAnimation&) = delete;
    FCDrawAnimation& operator=(const FCDrawAnimation&) = delete;
    virtual ~FCDrawAnimation() = default;

    /// A given extension replaces the stored one. Counts the files from number 0000 on, up to the first gap, and
    /// loads the first; without it the count is 0 and the first frame stays as it was.
    virtual void load(const char* base, const char* newExtension);
    virtual int width() const { return firstFrame.width(); }
    virtual int height() const { return std::abs(firstFrame.height()); }
    virtual int frameCount() const { return frames_; }
    /// Two values that the owner keeps here.
    virtual void setFirstValue(int value) { firstValue_ = value; }
    virtual int firstValue() const { return firstValue_; }
    virtual void setSecondValue(int value) { secondValue_ = value; }

    FCString extension{kDefaultExtension};
    FCString basePath;
    FCVSurface firstFrame{NoPicture{}};

private:
    FCString fileOf(int number) const;

    int frames_ = 0;
    int secondValue_ = 0;
    int firstValue_ = 0;
};
