// What a screenplay consists of, and the two forms in which it is set down.
#pragma once

#include <memory>

#include "editor/model/commands/flow/question.h"
#include "editor/model/export/screenplay.h"

struct ScreenplayMessage {
    int characterId = 0;
    int messageId = 0;
    FCString speaker;
    FCString text;
    bool needsNoRecording = false;
    std::optional<FCString> specialName{};
};

struct ScreenplayLabel {
    FCString name;
    FCString condition;  ///< empty: always
    FCString otherwise;
};

/// Is given the parts of one scene in order.
class ScreenplayForm {
public:
    virtual ~ScreenplayForm() = default;

    virtual void comment(const FCString& text) = 0;
    virtual void label(const ScreenplayLabel& label) = 0;
    virtual void sceneChange(const FCString& target) = 0;
    virtual void branch(const FCString& description) = 0;
    virtual void question(const Question& question) = 0;
    virtual void message(const ScreenplayMessage& message) = 0;
    virtual void direction(const FCString& text) = 0;
    virtual void picture(int cgId);
    virtual void save() = 0;
};

FCString textScreenplayPath(const ProjectPaths& paths, const FCString& sceneName);
std::unique_ptr<ScreenplayForm> makeTextScreenplay(const Project& project, const FCString& sceneName,
                                                   const ScreenplayOptions& options);
std::unique_ptr<ScreenplayForm> makeHtmlScreenplay(const Project& project, const FCString& sceneName,
                                                   const ScreenplayOptions& options, int characterId);

constexpr int kPictureIdDigits = 4;
/// Zeros go in front of a sign, too. A longer number stays whole.
FCString zeroPadded(int number, int digits);
