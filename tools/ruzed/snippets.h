// The lines of game script that create a text area or a viewport. Their constants are the script's, spelling and all.
#pragma once

#include "lib/core/text/string.h"

/// What the two kinds of snippet share.
struct FCEditBase {
    FCString objectName;
    FCString argument;
    bool global = true;
    bool createNew = true;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct FCEditPrintArea : FCEditBase {
    enum Kind : unsigned { kInitPosition = 0x1, kNoWrap = 0x100, kCenter = 0x200, kBoldEdge = 0x400 };
    enum Style : unsigned { kUnderline = 0x1, kStrikeOut = 0x2, kItalic = 0x4 };
    enum class Face { Gothic, Mincho, ProportionalGothic, ProportionalMincho };
    static constexpr int kWeightStep = 100;

    FCString kinsoku = "。」・）]｝‥！？、　ょっゃゅぇェャュョッ";
    FCString viewportName;
    FCString hitretName;
    int lineHeight = 18;
    unsigned kindFlags = 0;
    int weight = 400;
    Face face = Face::Gothic;
    int charHeight = 16;
    unsigned style = 0;
    int startX = 0;
    int startY = 0;

    FCString emitPrintAreaCode() const;
};

struct FCEditViewport : FCEditBase {
    enum Flag : unsigned { kHide = 0x1, kTile = 0x4, kInitFile = 0x8 };

    FCString parent;
    FCString initFile;
    bool allowDrag = false;
    unsigned flags = 0;
    int palette = 0;

    FCString emitViewportCode() const;
};
