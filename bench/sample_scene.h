// The scenes on which the editor is measured.
#pragma once

#include "editor/model/commands/message_line.h"

constexpr int kShortScene = 2000;
constexpr int kLongScene = 20000;

inline LineList sampleScene(int lineCount) {
    MessageLine message;
    message.speakerName = "太郎";
    message.message = "表通りまで歩いて、チョコレートを買った～。";
    LineList lines(lineCount, UxQuilletEditData(CMD_C_ENTER, 1, "1,2,3,-12345,9,-1,0,0,0,0,0", "x.太郎", 11, 2));
    // Overwrites the even rows with the message and leaves the odd ones as CMD_C_ENTER, so 2,000
    // lines hold 1,000 of each.
    for (int row = 0; row < lineCount; row += 2)
        message.write(lines[row]);
    return lines;
}
