/*
 * Copies indices row by row, sixteen at a time and then singly, leaving out those that equal the
 * key.
 */
#include "lib/media/surface/row_operations.h"

void copyPixelsKeyed(ByteRows destination, ConstByteRows source, std::uint8_t key) {
    using Sixteen = std::uint8_t __attribute__((vector_size(16), aligned(1)));
    constexpr int kStep = sizeof(Sixteen);
    for (int y = 0; y < destination.height; ++y) {
        std::uint8_t* out = destination[y];
        const std::uint8_t* in = source[y];
        int x = 0;
        for (; x + kStep <= destination.width; x += kStep) {
            Sixteen& old = *reinterpret_cast<Sixteen*>(out + x);
            const Sixteen indices = *reinterpret_cast<const Sixteen*>(in + x);
            // The comparison yields a mask for each byte; where the key matches, the old
            // destination byte is written back.
            old = indices == key ? old : indices;
        }
        for (; x < destination.width; ++x)
            if (in[x] != key)
                out[x] = in[x];
    }
}
