// Boxes of a console program: their text goes to the error stream and nobody is asked, so that a script that runs
// the program never waits on a window.
#pragma once

#include "lib/core/system/services.h"

class ConsoleBoxes : public BoxService {
public:
    /// Writes the title and the text on one line, and answers with the button that gives up: Cancel, No or Abort,
    /// else OK.
    int show(const BoxRequest& box) override;
    int showDialog(const BoxRequest& box, const std::function<int()>& runDialog) override;
};
