// CMD_Stagora, and the table of the runtime's built-in commands.
#pragma once

#include <span>

#include "editor/model/scene/edit_data.h"

struct RuntimeCommandRow {
    enum Trait : unsigned {
        kReturns = 0x1,
        kLongHelp = 0x2,
        kNeedsParameters = 0x4,
        kStartsWithCondition = 0x8,
    };

    const char* name;
    int parameterCount = 0;
    unsigned traits = 0;
    const char* help = nullptr;  ///< null: only the number of parameters is told
    const char* defaultParameters = "";

    bool has(Trait trait) const { return (traits & trait) != 0; }
    FCString helpText() const;
};

/// A command's number is its index. The last row is the external command.
std::span<const RuntimeCommandRow> runtimeCommands();

/// Calls a built-in command of the runtime, or hands it a free text.
struct RuntimeCommand {
    static constexpr CommandType kType = CMD_Stagora;
    static constexpr int kExternal = 100;

    int number = 0;
    int resultRegister = -1;
    FCString parameters;

    static RuntimeCommand read(const UxQuilletEditData& line);
    /// `number` must have a row.
    void write(UxQuilletEditData& line) const;

    /// The index into `runtimeCommands`; -1 for a number that is no command.
    int rowIndex() const;
    void chooseRow(int index);

private:
    FCString summary(const RuntimeCommandRow& row) const;
};
