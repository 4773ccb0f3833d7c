// What the player of the stand-in sees and does: a picture, a message window and choices.
#pragma once

#include <optional>

#include "runtime/display/screen/layer_viewport.h"
#include "runtime/host/scenario_manager.h"

/// Thrown out of any wait when the editor asks for another scene.
struct JumpRequest {
    FCString scene;
    int line;
};

/// Every wait also serves the register list and the editor's layout text.
class Stage {
public:
    static constexpr int kNoChoice = -1;

    /// Throws when the engine has made no game screen.
    explicit Stage(FCScenario& scenario);

    /// The message window goes. A picture of another size is centred.
    void showPicture(const FCVSurface24& picture, int fadeTime);
    void showColour(COLORREF colour, int fadeTime);
    void showMessage(const FCString& speaker, const FCString& text);
    const FCString& message() const { return text_; }

    void waitForClick();
    void wait(int milliseconds, bool skippable);
    /// Returns the index of the choice, or kNoChoice after a cancel or a time-out above 0.
    int ask(const std::vector<FCString>& choices, bool cancellable, int timeout);

private:
    /// Waits a moment for a key or a button, whose code it returns; otherwise 0.
    int poll();
    void serveRegisterList();
    void serveLayoutText();

    FCRect choiceRect(int index) const;
    int choiceAt(FCPoint point) const;
    void drawPanel(const FCRect& rect, COLORREF colour, int level);
    void drawText(const FCString& text, FCRect rect, COLORREF colour, UINT format);
    void drawMessageWindow();
    void redraw();
    void present();

    FCScenario& scenario_;
    FCZuvov& manager_;
    FCLayerViewport& screen_;
    const FCRect view_;
    const int unit_;  // the height of a character, by which everything is measured
    FCFont font_;
    FCVSurface24 picture_;
    FCVSurface24 canvas_;
    FCString speaker_;
    FCString text_;
    std::vector<FCString> choices_;
    int current_ = kNoChoice;
    bool waitsForClick_ = false;
    FCPoint pointer_;
};
