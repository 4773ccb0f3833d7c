// How the editor's model tells and asks the user. Texts may hold colour mark-up.
#pragma once

#include "lib/core/system/services.h"
#include "lib/core/text/string.h"

struct FileQuestion {
    const char* title = "";
    const char* filter = "";  ///< descriptions and patterns, between commas
    const char* folder = "";  ///< where the search starts
};

/// What Enter answers to a question: the answer that loses nothing.
enum class SafeAnswer { Yes, No };

/// The answers to a question whose No throws the author's work away. Esc and the close box give neither: they keep
/// the work and the windows as they are, and what asked goes no further.
enum class SaveAnswer { Save, Discard, Keep };

/// This class itself makes do with plain message boxes; the editor's windows put their own dialogs in its place.
class QuestionService : public Service<QuestionService> {
public:
    virtual void notice(const FCString& text, const FCString& title);
    /// A notice that also tells which version of the editor this is, and where a newer one is found.
    virtual void versionNotice(const FCString& text, const FCString& title) { notice(text, title); }
    virtual bool confirm(const FCString& text, const FCString& title, SafeAnswer safe);
    /// A question on which the author's work hangs, which the editor holds its other windows for.
    virtual bool confirmWithWorkAtStake(const FCString& text, const FCString& title, SafeAnswer safe) {
        return confirm(text, title, safe);
    }
    /// A file that exists; empty when the user names none.
    virtual FCString chooseFile(const FileQuestion&) { return {}; }
};

void showNotice(TextView text, TextView title);
constexpr char kWarningTitle[] = "derare - warning";
inline void warningBox(TextView text) {
    showNotice(text, kWarningTitle);
}
bool askYesNo(TextView text, TextView title, SafeAnswer safe = SafeAnswer::Yes);
/// A question whose Yes throws the author's work away, or lets an operation that may do so go on.
bool askWithWorkAtStake(TextView text, TextView title, SafeAnswer safe = SafeAnswer::Yes);

/// The text in the colour of paths and warnings.
FCString highlighted(TextView text);
