/*
 * Converts an attached action to and from its comma-separated text; reading and writing must keep
 * the same field order.
 */
#include "editor/model/commands/action_call.h"

ActionCall ActionCall::fromText(TextView stored) {
    ActionCall call;
    // Empty text leaves the defaults, which mean no action and no result register.
    if (!stored.empty())
        FieldReader{stored}(call.number, call.resultRegister, call.parameters, field::rest(call.text));
    return call;
}

FCString ActionCall::toText() const {
    if (number == kNoAction)
        return "-1.なし,-2,0,0,0,0,*";
    if (number <= 0)
        return {};
    // A number missing from the catalogue is still written, with a placeholder label, so the call
    // is not lost.
    const char* label = findActionLabel(number, kAttachable);
    return concatenate(number, ".", label ? label : "未知のACTION", ",", argumentsText());
}

FCString ActionCall::argumentsText() const {
    FieldWriter out;
    out(resultRegister);
    for (const FCString& parameter : parameters)
        out(parameter.empty() ? FCString("0") : parameter);
    return out(field::starredRest(text)).text();
}
