/*
 * Binds four functions of a DLL at run time and lets a call through only when the step before it
 * has succeeded. The flag isOpen_ and the stored lastPattern_ record how far an object has come,
 * and unloading takes these steps back in reverse.
 */
#include "lib/core/system/jre32.h"

#include "lib/core/files/path_name.h"

namespace {

constexpr const char* kLibraryName = "JRE32.DLL";

FCString libraryPath(TextView path) {
    // Loading a present module by its bare name takes a reference to it, so unloading leaves it to its other user.
    if (GetModuleHandleA(kLibraryName))
        return kLibraryName;
    return path.empty() ? FCPathName(FCPathName::ProgramFolder).path() + kLibraryName : FCPathName(path).path();
}

}  // namespace

bool UxJRE32::load(TextView path) {
    if (isLoaded())
        return true;
    if (!library_.load(libraryPath(path), 0))
        return false;
    open_ = library_.getProc<ContextFunction>("Jre2Open");
    compile_ = library_.getProc<TextFunction>("Jre2Compile");
    getMatchInfo_ = library_.getProc<TextFunction>("Jre2GetMatchInfo");
    close_ = library_.getProc<ContextFunction>("Jre2Close");
    // A library that lacks one of the four is let go, so isLoaded() afterwards means that each
    // pointer can be called.
    if (!open_ || !compile_ || !getMatchInfo_ || !close_)
        library_.free();
    return isLoaded();
}

void UxJRE32::unload() {
    // Must come before the library is freed, because close_ points into it.
    close();
    library_.free();
}

bool UxJRE32::open() {
    if (!isOpen_ && isLoaded())
        isOpen_ = open_(&context_);
    return isOpen_;
}

bool UxJRE32::close() {
    lastPattern_.reset();
    // The flag falls before the call, so a second close() returns false without reaching the
    // library.
    return std::exchange(isOpen_, false) && close_(&context_);
}

bool UxJRE32::compile(TextView pattern) {
    const FCString wanted = pattern;
    if (lastPattern_ == wanted)
        return true;
    // Forgotten first, so that after a failed compile match() gives false and does not use the
    // earlier pattern.
    lastPattern_.reset();
    if (isOpen_ && compile_(&context_, wanted.c_str()))
        lastPattern_ = wanted;
    return lastPattern_.has_value();
}

bool UxJRE32::match(TextView text) {
    return lastPattern_ && getMatchInfo_(&context_, FCString(text).c_str());
}
