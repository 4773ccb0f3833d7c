// The exceptions of the class library.
#pragma once

#include <exception>
#include <string>

#include "lib/core/text/string.h"

// Declared as <windows.h> does, so that code without windows can throw too.
struct HWND__;
using HWND = HWND__*;

/// A failure with the name of its thrower, such as "FCString - seek", and a message for the user.
class Diagnostic : public std::exception {
public:
    Diagnostic(TextView where, TextView message) : where_(where), message_(message) {}

    /// Shows the message in a box titled with the where-text; returns the box's result.
    virtual int show(HWND owner) const;
    int show() const { return show(nullptr); }

    const char* where() const { return where_.c_str(); }
    const char* message() const { return message_.c_str(); }
    const char* what() const noexcept override { return message(); }

    /// These three ignore a null text.
    void setWhere(const char* where);
    void setMessage(const char* message);
    void appendMessage(TextView more) { message_ += more; }

private:
    std::string where_;
    std::string message_;
};

class NotEnoughMemoryException : public Diagnostic {
public:
    using Diagnostic::Diagnostic;
    /// With the usual message.
    explicit NotEnoughMemoryException(TextView where);
};

/// An index or position outside its range.
class OutOfBoundException : public Diagnostic {
public:
    using Diagnostic::Diagnostic;
    /// With the usual message.
    explicit OutOfBoundException(TextView where);
};

/// Tells the user that `what` failed, with the system's last error code.
void showLastErrorBox(TextView what);
