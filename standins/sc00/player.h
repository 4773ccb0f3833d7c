// Steps through scenes, performing the few commands that the stand-in knows and skipping all others.
#pragma once

#include "editor/model/commands/message_line.h"
#include "editor/model/project/project.h"
#include "standins/sc00/stage.h"

class Player {
public:
    explicit Player(FCScenario& scenario);

    /// From that record until a scene runs out. What cannot be played is said in the message window.
    void play(const FCString& scene, int line);

private:
    void open(const FCString& scene, int line);
    void perform(const UxQuilletEditData& line);
    FCString speakerOf(const MessageFields& message);
    void showMessage(const UxQuilletEditData& line);
    void draw(const UxQuilletEditData& line);
    void playMusic(const UxQuilletEditData& line);
    void stopMusic(int fadeTime);
    void enterBlock(const UxQuilletEditData& line);
    void goToBlock(int id);
    void ask(const UxQuilletEditData& line);
    void changeScenario(const UxQuilletEditData& line);
    FCString gamePath(const FCString& projectPath) const;

    FCScenario& scenario_;
    Stage stage_;
    Project project_;  // for the names of files and characters
    bool knowsCharacters_ = false;
    LineList lines_;
    int next_ = 0;
};
