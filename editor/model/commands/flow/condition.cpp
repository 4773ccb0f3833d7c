/*
 * Converts a condition between typed text, stored text and a list of alternatives.
 */
#include "editor/model/commands/flow/condition.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

bool normalizeCondition(FCString& text) {
    constexpr std::pair<const char*, const char*> kOperators[] = {
        {"==", "＝"}, {"!=", "≠"}, {">=", "≧"}, {"<=", "≦"}, {">", "＞"}, {"<", "＜"}, {"&&", "&"},
    };
    // Two-character operators must be replaced first: with ">" ahead of ">=", "R1>=2" would become
    // "R1＞=2" and fail the check below.
    for (const auto& [typed, stored] : kOperators)
        text.replace(typed, stored);
    return sjis::findFirstOf(text, "=!><") == sjis::npos;
}

std::vector<FCString> splitAlternatives(const FCString& condition, int limit) {
    if (condition == field::kNone)
        return {};
    const Fields alternatives(condition, ";", limit);
    return {alternatives.begin(), alternatives.end()};
}

FCString joinAlternatives(const std::vector<FCString>& alternatives) {
    FCString condition;
    // The separator depends on the text so far, so "", "A", "", "B" give "A;;B".
    for (const FCString& alternative : alternatives)
        condition.append(condition.empty() ? "" : ";").append(alternative);
    return condition;
}

FCString orStar(const FCString& text) {
    return text.empty() ? field::kNone : text;
}
