// The commands that wait for input on select items, control them and release them.
#pragma once

#include "editor/model/scene/edit_data.h"

/// What a selection listens to, and the registers that receive what happened.
struct SelectInput {
    static constexpr int kNone = -1;

    enum Flag : unsigned {
        kLeftClick = 0x1,
        kRightClick = 0x2,
        kKeys = 0x4,
        kMouseMove = 0x8,
        kWheel = 0x10,
        kSoundEnd = 0x20,
        kNoKeyboardCursor = 0x40,
        kHasTimeOut = 0x80,
        kControlsStandardActions = 0x100,
        // These three count only with kControlsStandardActions.
        kNoControlClicks = 0x200,
        kNoWheelBacklog = 0x400,
        kNoStandardKeys = 0x800,
        kNoFlick = 0x2000,
        kDefersLoad = 0x10000,  ///< layout views only
    };

    unsigned flags = kLeftClick | kRightClick | kKeys | kMouseMove | kWheel;
    int timeOut = kNone;
    int resultRegister = 0;
    int layerRegister = kNone;
    int extraRegister = kNone;
    int xRegister = kNone;
    int yRegister = kNone;

    /// All but the flags, whose place differs between commands.
    static void fields(auto& io, auto& self) {
        io(self.timeOut, self.resultRegister, self.layerRegister, self.extraRegister, self.xRegister, self.yRegister);
    }
    /// With the flags that follow from the rest.
    SelectInput settled() const;
    FCString summary() const;
};

struct ExecSelectItem {
    static constexpr CommandType kType = CMD_EXECSELECTITEM;
    static constexpr unsigned kFlags = 2;  ///< this command tells its layouts apart by `flags`

    int objectId = 0;
    SelectInput input;
    bool hasCleanup = false;  ///< false for the oldest layout
    int firstCleanupLayer = 0;
    int lastCleanupLayer = 0;

    static ExecSelectItem read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, unsigned layout);
};

struct ControlSelectItem {
    static constexpr CommandType kType = CMD_CTRLSELECTITEM;
    static constexpr int kMaxState = 15;

    enum Operation : unsigned { kSetState = 0, kEnable = 0x1, kDisable = 0x2, kShow = 0x4, kHide = 0x8 };
    enum class Target { Item, Layer, OtherLayers, LayersInFront, LayersBehind };

    FCString itemId;  ///< a number or an expression
    int layer = 0;
    unsigned operations = kDisable;
    int state = 0;  ///< for kSetState
    Target target = Target::Item;
    bool redraws = false;
    FCString condition;  ///< empty: always

    static ControlSelectItem read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

struct ExitSelectItem {
    static constexpr CommandType kType = CMD_EXITSELECTITEM;

    int objectId = 0;

    static ExitSelectItem read(const UxQuilletEditData& line) { return {line.text.toInt()}; }
    void write(UxQuilletEditData& line) const;
};
