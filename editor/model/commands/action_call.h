// An action with its parameters, and the text in which definitions attach it to an item.
#pragma once

#include <array>

#include "editor/model/commands/action_catalogue.h"
#include "editor/model/commands/field_io.h"

struct ActionCall {
    static constexpr int kNoAction = -1;
    static constexpr int kNoResult = -1;
    static constexpr int kResultForbidden = -2;
    /// What an attached action is chosen from.
    static constexpr unsigned kAttachable = kWithNoAction | kWithoutStateQueries;

    int number = kNoAction;
    int resultRegister = kNoResult;
    std::array<FCString, 4> parameters;  ///< as typed: numbers or registers
    FCString text;

    bool operator==(const ActionCall&) const = default;

    /// Also reads a first field that is the bare number.
    static ActionCall fromText(TextView stored);
    /// "number.name," and `argumentsText`. Empty for the numbers below 1 other than kNoAction.
    FCString toText() const;
    /// The fields behind the action's own, with "0" and "*" for what is empty.
    FCString argumentsText() const;
};
