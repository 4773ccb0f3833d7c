/*
 * Shows the model's notices and yes/no questions as plain message boxes, and passes the free
 * functions on to the current service, so that a replacement service gets their calls too.
 */
#include "editor/model/project/questions.h"

#include "lib/core/text/markup.h"

namespace {

// A message box can't show colours, so the mark-up that `highlighted` adds is taken out here.
int showPlainBox(const FCString& text, const FCString& title, UINT style) {
    return messageBox(nullptr, stripMarkup(text).c_str(), title.c_str(), style | kFailureBoxStyle);
}

}  // namespace

void QuestionService::notice(const FCString& text, const FCString& title) {
    showPlainBox(text, title, MB_OK | MB_ICONINFORMATION);
}

bool QuestionService::confirm(const FCString& text, const FCString& title, SafeAnswer safe) {
    // MB_DEFBUTTON2 puts Enter on No, the second button.
    return showPlainBox(text, title, MB_YESNO | MB_ICONQUESTION | (safe == SafeAnswer::No ? MB_DEFBUTTON2 : 0)) ==
           IDYES;
}

void showNotice(TextView text, TextView title) {
    QuestionService::current().notice(text, title);
}

bool askYesNo(TextView text, TextView title, SafeAnswer safe) {
    return QuestionService::current().confirm(text, title, safe);
}

bool askWithWorkAtStake(TextView text, TextView title, SafeAnswer safe) {
    return QuestionService::current().confirmWithWorkAtStake(text, title, safe);
}

FCString highlighted(TextView text) {
    return FCString("【0xC00000】") + text + "【-1】";
}
