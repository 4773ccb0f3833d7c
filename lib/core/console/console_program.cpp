// Puts the console's boxes in place before the program's own code runs.
#include "lib/core/console/console_boxes.h"

namespace {

// Never undone, so that what the program says as its statics end goes to the console too.
[[maybe_unused]] const ServiceOverride<BoxService>* const onTheConsole =
    new ServiceOverride<BoxService>(*new ConsoleBoxes);

}  // namespace
