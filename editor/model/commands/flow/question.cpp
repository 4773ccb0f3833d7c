/*
 * Reads and writes a question's fields and tidies typed select-item choices.
 */
#include "editor/model/commands/flow/question.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/condition.h"

void Question::fields(auto& io, auto& self, int version) {
    io(self.resultRegister, self.options, self.timeout);
    // All nine values come before all nine texts, with the position between them, hence two loops
    // over the choices.
    for (auto& choice : self.choices)
        io(choice.value);
    if (version >= 1)
        io(self.x, self.y);
    for (auto& choice : self.choices)
        io(choice.text);
    io(field::starred(self.prompt));
    if (version >= 2)
        io(field::starred(self.background));
}

Question Question::read(const UxQuilletEditData& line) {
    auto question = readFields<Question, '\t'>(line.text, line.version());
    // A choice with a value of 0 or less is reset to -1 and "*", dropping any leftover text.
    std::ranges::replace_if(
        question.choices, [](const Choice& choice) { return !choice.isUsed(); }, Choice());
    return question;
}

void Question::write(UxQuilletEditData& line) const {
    const FCString summary = concatenate("結果：R", resultRegister, " [1].", choices[0].text);
    // The number of used choices goes into the line's flags.
    const auto used = std::ranges::count_if(choices, &Choice::isUsed);
    line.set(kType, resultRegister, writeFields<'\t'>(*this, kVersion), summary, used, kVersion);
}

FCString normalizeSelectItemChoice(const FCString& text) {
    enum { Layer, Comment, X, Y, Condition, Picture };
    const Fields parts(text, ";", Fields::kUnlimited, " ");
    // An empty condition becomes "true", so that the field is never blank.
    FCString condition = parts.view(Condition).empty() ? "true" : parts[Condition];
    normalizeCondition(condition);
    // Joining by index drops whatever follows the sixth field.
    return joinFields(";", parts[Layer], parts[Comment], parts[X], parts[Y], condition, parts[Picture]);
}
