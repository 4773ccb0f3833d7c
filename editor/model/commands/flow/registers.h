// CMD_SETREG, CMD_SETSREG, CMD_SETTREG and CMD_CALCREG.
#pragma once

#include <span>

#include "editor/model/project/presets.h"
#include "editor/model/scene/edit_data.h"

/// The local registers "L0", "L1"... are the system registers from this one on.
inline constexpr int kFirstLocalRegister = 1000000;

/// "R", "S" or "T"; empty for a number that is no kind.
const char* registerLetter(RegisterKind kind);

/// One operation on one register, if the condition holds. The line's type follows `kind`.
struct SetRegister {
    static constexpr unsigned kFlags = 1;  ///< these commands tell their layouts apart by `flags`

    /// Some of the operations on a string register; those between Replace and Clear convert its text.
    enum StringOperation { Replace = 3, ToFullWidth = 4, Clear = 10 };

    RegisterKind kind = RegisterKind::Ordinary;
    int number = 0;
    int operation = 0;     ///< an index into `operationNames`
    bool flashes = false;  ///< writes the system registers to their file
    FCString value;
    FCString condition;  ///< empty: always
    FCString replacement;
    FCString description;  ///< of the register, for the summary only

    static SetRegister read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, bool hasCondition);

    static RegisterKind kindOf(CommandType type);
    static std::span<const char* const> operationNames(RegisterKind kind);
    bool takesValue() const { return kind != RegisterKind::String || operation <= Replace; }
    bool takesReplacement() const { return kind == RegisterKind::String && operation == Replace; }

private:
    bool clears() const { return kind == RegisterKind::String && operation == Clear; }
    const char* summaryWord() const;
    FCString summary() const;
};

/// result = left operator right.
struct CalcRegister {
    static constexpr CommandType kType = CMD_CALCREG;
    static constexpr const char* kOperators[] = {"＋", "－", "×", "÷", "％"};

    struct Operand {
        enum Kind { Literal, Register, SystemRegister };

        Kind kind = Register;
        int value = 0;

        static void fields(auto& io, auto& self);
        FCString text() const;
    };

    Operand result;
    int operation = 0;  ///< an index into kOperators
    Operand left;
    Operand right;

    static CalcRegister read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};
