// An array that grows in steps to hold whichever index is asked for.
#pragma once

#include <cstdint>
#include <new>
#include <vector>

#include "lib/core/system/diagnostic.h"

template <class T>
class FCVector {
public:
    static constexpr int kDefaultStep = 8;

    /// Empty until it is first used.
    explicit FCVector(int step = kDefaultStep) : step_(step > 0 ? step : kDefaultStep) {}

    int size() const { return static_cast<int>(elements_.size()); }
    T& operator[](int index) { return elements_[index]; }
    const T& operator[](int index) const { return elements_[index]; }
    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    /// Starts over with one step of new elements. A `step` other than 0 becomes the step.
    void init(int step) {
        if (step > 0)
            step_ = step;
        elements_ = std::vector<T>();
        grow(step_, "FCVector - init");
    }
    void clear() { init(0); }

    /// The element at `index`. Growing moves the elements.
    T& increase(int index) {
        if (index < 0)
            throw OutOfBoundException("FCVector - increase");
        if (index >= size())
            grow((std::uint64_t{1} + index / step_) * step_, "FCVector - increase");
        return elements_[index];
    }

private:
    void grow(std::uint64_t newSize, const char* where) {
        if (newSize > elements_.max_size())
            throw NotEnoughMemoryException(where);
        try {
            elements_.resize(static_cast<std::size_t>(newSize));
        } catch (const std::bad_alloc&) {
            throw NotEnoughMemoryException(where);
        }
    }

    std::vector<T> elements_;
    int step_;
};
