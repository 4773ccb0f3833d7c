// The commands of layout views: screens that the game builds from a definition file.
#pragma once

#include "editor/model/commands/select/select_input.h"
#include "editor/model/project/project_paths.h"

/// Registers a definition file under a view id.
struct PrepareView {
    static constexpr CommandType kType = CMD_PREPAREVIEW;
    static constexpr int kVersion = 1;

    int viewId = 0;
    bool isIncluded = false;  ///< the export puts the file's content into the scenario data
    FCString file;

    static PrepareView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);

    static PathBase baseFor(bool included) { return included ? PathBase::Project : PathBase::Game; }
};

struct ShowView {
    static constexpr CommandType kType = CMD_SHOWVIEW;

    int viewId = 0;
    int fadeTime = 0;
    bool controlsInput = false;

    static ShowView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self) { io(self.viewId, self.fadeTime, self.controlsInput); }
};

struct SelectView {
    static constexpr CommandType kType = CMD_SELECTVIEW;

    int viewId = 0;
    SelectInput input;

    static SelectView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self) { io(self.viewId, self.input.flags, self.input); }
};

/// Takes the screen down; the registration stays.
struct DestroyView {
    static constexpr CommandType kType = CMD_DESTROYVIEW;

    int viewId = 0;
    int fadeTime = 0;

    static DestroyView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self) { io(self.viewId, self.fadeTime); }
};

struct RemoveView {
    static constexpr CommandType kType = CMD_REMOVEVIEW;

    int viewId = 0;

    static RemoveView read(const UxQuilletEditData& line) { return {line.text.toInt()}; }
    void write(UxQuilletEditData& line) const;
};
