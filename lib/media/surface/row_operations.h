// Copies, fills and flips of blocks of any pixel type. The blocks of one call have the same size.
#pragma once

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "lib/media/surface/pixel_rows.h"

/// The blocks may overlap, as they do when a surface scrolls.
template <class T>
void copyPixels(Rows<T> destination, std::type_identity_t<Rows<const T>> source) {
    const bool overtakesSource = (destination.top > source.top) == (destination.step > 0);
    if (overtakesSource) {
        destination = destination.upsideDown();
        source = source.upsideDown();
    }
    for (int y = 0; y < destination.height; ++y)
        std::memmove(destination[y], source[y], destination.width * sizeof(T));
}

/// Source bytes that equal the key leave the destination as it is.
void copyPixelsKeyed(ByteRows destination, ConstByteRows source, std::uint8_t key);

template <class T>
void fillPixels(Rows<T> rows, std::type_identity_t<T> value) {
    for (int y = 0; y < rows.height; ++y)
        std::fill_n(rows[y], rows.width, value);
}

/// Replaces each pixel by `combine(pixel, the pixels of the sources at the same place...)`.
template <class T, class Combine, class... Sources>
void combinePixels(Rows<T> destination, Combine combine, Sources... sources) {
    const auto combineRow = [combine, width = destination.width](T* out, const auto*... in) {
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<T>(combine(out[x], in[x]...));
    };
    for (int y = 0; y < destination.height; ++y)
        combineRow(destination[y], sources[y]...);
}

/// Sets the pixels under which the mask is not 0.
template <class T>
void fillPixelsMasked(Rows<T> destination, ConstByteRows mask, std::type_identity_t<T> value) {
    combinePixels(
        destination, [value](T old, std::uint8_t gate) { return gate ? value : old; }, mask);
}

template <class T>
void reverseRows(Rows<T> rows) {
    for (int y = 0; y < rows.height / 2; ++y)
        std::swap_ranges(rows[y], rows[y] + rows.width, rows[rows.height - 1 - y]);
}

template <class T>
void reverseColumns(Rows<T> rows) {
    for (int y = 0; y < rows.height; ++y)
        std::reverse(rows[y], rows[y] + rows.width);
}
