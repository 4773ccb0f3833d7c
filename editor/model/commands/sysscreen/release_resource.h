// CMD_ADDRESOURCE.
#pragma once

#include "editor/model/scene/edit_data.h"

/// A file or folder that a release copies besides the resources that it finds by itself.
struct ReleaseResource {
    static constexpr CommandType kType = CMD_ADDRESOURCE;

    /// How the release treats the file, whatever its extension. A folder stands for every file below it. A kind
    /// that a line stores beyond these is kept, and the release leaves the file out.
    enum class Kind { None = -1, Picture, Music, Effect, Voice, Other, Folder };
    /// What a definition file of the kind Other is, when the release reads it for the resources that it names. It is
    /// kept as stored; the release reads a file of no known kind for nothing.
    enum class LytKind { None, Layout, Functions, Load, Save, Config, Backlog, CgMode, Thumbnails };

    Kind kind = Kind::Picture;
    bool parses = false;  ///< only for Other
    LytKind lytKind = LytKind::Layout;

    bool isKnownKind() const { return kind >= Kind::Picture && kind <= Kind::Folder; }
    FCString path;  ///< relative to the game

    static ReleaseResource read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
