#include "standins/sc00/condition.h"

#include <algorithm>

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr struct {
    std::string_view sign;
    bool (*holds)(std::partial_ordering);
} kOperators[] = {{"＝", std::is_eq},  {"≠", std::is_neq},  {"＞", std::is_gt},
                  {"≧", std::is_gteq}, {"≦", std::is_lteq}, {"＜", std::is_lt}};

bool namesRegister(std::string_view operand, char letter) {
    return operand.size() > 1 && operand[0] == letter && operand[1] >= '0' && operand[1] <= '9';
}

template <class Value>
Value valueIn(const RegisterBank<Value>& bank, std::string_view operand) {
    const int index = parseInt(operand.substr(1));
    return bank.has(index) ? bank.values[index] : Value();
}

int numberOf(std::string_view operand, const FCScenario& scenario) {
    if (namesRegister(operand, 'R'))
        return valueIn(scenario.intRegs, operand);
    if (namesRegister(operand, 'S'))
        return valueIn(scenario.sysRegs, operand);
    return operand == "true" ? 1 : parseInt(operand);
}

FCString textOf(std::string_view operand, const FCScenario& scenario) {
    const FCAutoLock guard(scenario.lock);
    return namesRegister(operand, 'T') ? valueIn(scenario.strRegs, operand) : FCString(sjis::trim(operand, "\""));
}

bool comparisonHolds(std::string_view comparison, const FCScenario& scenario) {
    for (const auto& [sign, holds] : kOperators) {
        const std::size_t at = sjis::find(comparison, sign);
        if (at == sjis::npos)
            continue;
        const std::string_view left = sjis::trim(comparison.substr(0, at), " ");
        const std::string_view right = sjis::trim(comparison.substr(at + sign.size()), " ");
        return holds(namesRegister(left, 'T') ? textOf(left, scenario) <=> textOf(right, scenario)
                                              : numberOf(left, scenario) <=> numberOf(right, scenario));
    }
    return numberOf(sjis::trim(comparison, " "), scenario) != 0;
}

}  // namespace

bool conditionHolds(const FCString& condition, const FCScenario& scenario) {
    return condition.empty() || std::ranges::any_of(Fields(condition, ";"), [&](std::string_view alternative) {
               return std::ranges::all_of(Fields(alternative, "&＆"), [&](std::string_view comparison) {
                   return comparisonHolds(comparison, scenario);
               });
           });
}
