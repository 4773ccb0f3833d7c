// Fastcards: runs of command lines, with parameters, in files that projects can share.
#pragma once

#include <optional>
#include <vector>

#include "editor/model/project/project_paths.h"

struct FastcardParam {
    /// What helps to choose the value.
    enum class Kind { Plain, Layer, Register, Block, Picture, Animation, Movie, CharacterId, CharacterName, Scene };

    FCString name;  ///< as it stands in the body
    Kind kind = Kind::Plain;
    FCString explanation;
    FCString value;

    /// Why the value cannot stand in the body's lines as it was given: it goes into them as it stands, where a line
    /// break would split a line and a lead byte without its second byte would take the field's end. Nothing when it
    /// can.
    std::optional<FCString> valueRefusal() const;
};

struct Fastcard {
    static constexpr int kMaxParams = 10;
    static constexpr char kTemporaryName[] = "_SHARED_TEMP_";

    std::vector<FastcardParam> params;
    FCString body;  ///< a staging text; empty when the file is damaged

    /// Nothing for a text that is no Fastcard at all.
    static std::optional<Fastcard> parse(TextView text);
    /// The body with the parameters' values in it. Throws UnstorableValue for a value that the lines cannot hold.
    FCString expand() const;
};

/// A Fastcard without parameters.
FCString fastcardText(TextView body);
/// The Fastcard that builds a picture gallery from a list of "panel,layer,x,y,thumbnail,kind,query,picture".
FCString cgModeFastcardText(TextView list);

/// The file of this name in the standard group, the project's before the shared one.
std::optional<FCString> findFastcardFile(const ProjectPaths& paths, TextView name);

struct FastcardGroup {
    struct File {
        FCString name;
        FCString path;  ///< empty for the separator between the shared files and the project's
    };

    FCString label;
    std::vector<File> files;
};

std::vector<FastcardGroup> fastcardGroups(const ProjectPaths& paths);
