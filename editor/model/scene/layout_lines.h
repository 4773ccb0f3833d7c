// Command lines that are built from a layout.
#pragma once

#include <array>

#include "editor/model/scene/layout_text.h"
#include "editor/model/scene/scene_document.h"

class Project;
struct UxQuilletCharacterData;

/// All its lines are one edit. Each builder adds at the same row, so a later one's lines come first; one that the
/// layout has nothing for adds nothing.
class LayoutLines {
public:
    static constexpr int kUsualTime = 400;
    static constexpr int kNoUpdate = -1;  ///< in place of a time
    static constexpr int kSnapshotLayer = 700;
    static constexpr int kFrameCoverLayer = 900;

    enum class SceneExit { Destroy, Snapshot, Fade700, Fade900, Blurred, Framed, Monochrome };
    enum class Timing { Sync, Async, Wait };
    enum class Entrance { Usual, WithoutCorrection, MonochromeUnseen };
    enum class Filter { None, Grey, StrongBlur };

    LayoutLines(SceneDocument& document, const Project& project, int row, DefCharaCorrect layout);

    void addFaceUpFromLayout();
    void addExitFaceUpFromLayout(SceneExit exit);
    void addCharacterEntersFromLayout(Entrance entrance = Entrance::Usual);
    void addCharacterMovesFromLayout();
    void addCharactersEnterFromLayout();
    void addCharacterMoveFromLayout(Timing timing, int time = kUsualTime, unsigned eLine = 0);
    void addDrawFromLayout(int time = kUsualTime, Filter filter = Filter::None);
    void addClipFromLayout(Timing timing, int time = kUsualTime, unsigned eLine = 0);
    void addZoomSnapFromLayout();
    void addDrawCharactersFromLayout(bool withPosition);
    void addRemoveBillboard(int layer);
    void addFrameShow();
    /// These two start the picture and the characters moving, and wait for both in a block that can be skipped.
    void addJointCharacterMove();
    void addJointLayerMove();

private:
    using Slot = DefCharaCorrect::PointSlot;

    void add(const UxQuilletEditData& line, int offset = 0);
    void addEnterSkipBlock();
    void addLeaveSkipBlock();
    void addEnterMoveFromLayout(unsigned eLine);
    void addLeaveMove();

    const UxQuilletCharacterData* characterOf(const Slot& slot) const;
    FCString positionCodeText(const Slot& slot) const;
    FCString sceneSlotNames(std::span<const Slot> slots) const;
    StoredArea wholeView() const;

    SceneDocument& document_;
    const Project& project_;
    int row_;
    DefCharaCorrect layout_;
    SceneEdit edit_;
};
