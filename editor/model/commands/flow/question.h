// CMD_QUESTION.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// Offers choices and puts the value of the chosen one into an ordinary register. Its fields lie between tabs.
struct Question {
    static constexpr CommandType kType = CMD_QUESTION;
    static constexpr int kVersion = 3;
    static constexpr int kChoiceCount = 9;

    enum Option : unsigned {
        kCancellable = 0x1,
        kUsesSelectItems = 0x2,
        kFitsShape = 0x4,        ///< with select items only
        kDiscardsLayers = 0x80,  ///< with select items only
    };

    struct Choice {
        int value = -1;
        FCString text = "*";  ///< of a select item: "layer;comment;x;y;condition;picture"

        bool isUsed() const { return value > 0; }
    };

    int resultRegister = 0;
    unsigned options = 0;
    int timeout = 0;  ///< ms; 0: none
    std::array<Choice, kChoiceCount> choices;
    int x = kNotGiven;
    int y = kNotGiven;
    FCString prompt;
    FCString background;  ///< relative to the game folder

    static Question read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);

    bool hasPosition() const { return x != kNotGiven || y != kNotGiven; }
};

/// A typed select-item choice with exactly its six fields, and a condition that the engine can read.
FCString normalizeSelectItemChoice(const FCString& text);
