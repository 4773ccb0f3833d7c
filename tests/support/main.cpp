#include <gmock/gmock.h>

#include "tests/support/services.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // No test may hang on a box that it did not expect.
    ScriptedBoxes decliningBoxes;
    return RUN_ALL_TESTS();
}
