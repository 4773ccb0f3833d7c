// The model's notices and questions, in the editor's own dialogs.
#pragma once

#include "editor/model/project/questions.h"
#include "editor/widgets/editor_host.h"

/// In force while it lives.
class EditorQuestions : public QuestionService {
public:
    explicit EditorQuestions(EditorHost& host) : host_(host) {}

    void notice(const FCString& text, const FCString& title) override;
    void versionNotice(const FCString& text, const FCString& title) override;
    bool confirm(const FCString& text, const FCString& title, SafeAnswer safe) override;
    bool confirmWithWorkAtStake(const FCString& text, const FCString& title, SafeAnswer safe) override;
    FCString chooseFile(const FileQuestion& question) override;

private:
    HWND owner() const;

    EditorHost& host_;
    ServiceOverride<QuestionService> override_{*this};
};
