// Animation texts, played as a sprite plays them.
#include <cstdlib>

#include "runtime/display/sprites/sequence_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kSteps = 20;
    for (const bool stopAtEnd : {false, true}) {
        SequenceScanner scanner;
        scanner.setText({reinterpret_cast<const char*>(data), size}, stopAtEnd);
        for (int step = 0; step < kSteps; ++step) {
            int token = scanner.next(false);
            // Commands don't count as steps: the scanner is asked again until it gives another
            // kind of token.
            while (token == SequenceScanner::Command)
                token = scanner.next(false);
            // The lowest token let through depends on the mode: End with stopAtEnd, Hold without
            // it.
            if (token < (stopAtEnd ? SequenceScanner::End : SequenceScanner::Hold))
                std::abort();
        }
    }
    return 0;
}
