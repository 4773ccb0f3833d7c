// The type tag in front of every stored object.
#pragma once

#include "lib/core/text/string.h"

class FCFile;

/// Stored as a 32-bit count (the length + 1), the text and a NUL.
class FCSignature {
public:
    explicit FCSignature(const char* name) : text_(name) {}
    virtual ~FCSignature() = default;

    virtual void set(const FCString& text);
    virtual void set(const char* text);
    virtual int type() const { return 0; }
    virtual bool equals(const FCSignature& other) const;
    virtual bool equals(const char* text) const;
    /// Steps over the tag at the file's position if it is this one; otherwise the position stays.
    virtual bool verify(FCFile& file) const;
    virtual const FCString& text() const { return text_; }
    virtual void write(FCFile& file) const;
    virtual void read(FCFile& file);

private:
    FCString text_;
};
