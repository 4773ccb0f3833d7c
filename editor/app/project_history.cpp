/*
 * Keeps the history as a vector with the newest path at the back, so adding appends and reading by
 * age counts from the end.
 */
#include "editor/app/project_history.h"

#include "editor/model/project/questions.h"
#include "lib/core/files/path_name.h"

void addProjectHistory(ProjectHistory& history, TextView path) {
    if (path.empty())
        return;
    const FCString entry = FCPathName(path).path();
    // A path that is added again loses its old place first, so it moves to the end and is not
    // listed twice.
    std::erase(history, entry);
    history.push_back(entry);
    if (std::ssize(history) > kMaxProjectHistory)
        history.erase(history.begin());
}

FCString historyEntry(const ProjectHistory& history, int age) {
    return age >= 0 && age < std::ssize(history) ? history.rbegin()[age] : FCString();
}

MenuItems historyMenuItems(const ProjectHistory& history, int firstId) {
    constexpr int kEntriesWithKey = 10;
    MenuItems items;
    for (int age = 0; age < std::ssize(history); ++age) {
        FCString caption = historyEntry(history, age);
        // A menu takes a single & as the mark of an access key. The doubling comes before the
        // prefix, whose own & must stay single.
        caption.replace("&", "&&");
        if (age < kEntriesWithKey)
            caption.prepend(FCString::format("(&%d) ", age));
        items.emplace_back(firstId + age, caption.c_str());
    }
    return items;
}

void clearProjectHistory(ProjectHistory& history) {
    if (askYesNo("プロジェクト履歴を消去します。\n実行してもよろしいですか？", "プロジェクト履歴の消去"))
        history.clear();
}
