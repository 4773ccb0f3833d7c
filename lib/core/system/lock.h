// The lock of objects that several threads share.
#pragma once

#include <windows.h>

#include <atomic>

/// A recursive lock that other threads can see to be busy without taking it.
class FCCriticalSection {
public:
    FCCriticalSection() { InitializeCriticalSection(&section_); }
    FCCriticalSection(const FCCriticalSection&) = delete;
    FCCriticalSection& operator=(const FCCriticalSection&) = delete;
    ~FCCriticalSection() { DeleteCriticalSection(&section_); }

    void enter() const {
        ++depth_;
        EnterCriticalSection(&section_);
    }
    void leave() const {
        --depth_;
        LeaveCriticalSection(&section_);
    }
    /// How many are inside or waiting to enter.
    int depth() const { return depth_; }

private:
    mutable CRITICAL_SECTION section_;
    mutable std::atomic<int> depth_ = 0;
};

class FCAutoLock {
public:
    [[nodiscard]] explicit FCAutoLock(const FCCriticalSection& section) : section_(section) { section.enter(); }
    FCAutoLock(const FCAutoLock&) = delete;
    FCAutoLock& operator=(const FCAutoLock&) = delete;
    ~FCAutoLock() { section_.leave(); }

private:
    const FCCriticalSection& section_;
};
