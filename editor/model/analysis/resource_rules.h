// The rules that say which files a command line needs, and what they share.
#pragma once

#include <initializer_list>
#include <span>

#include "editor/model/analysis/layout_resources.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/edit_data.h"
#include "lib/core/text/fields.h"

/// One detection, as a rule sees it.
class ResourceFinder : public ResourceWriter {
public:
    using FieldNumbers = std::initializer_list<int>;

    ResourceFinder(const Project& project, unsigned options, ResourceList& list)
        : ResourceWriter(project.paths(), options, list), project(project) {}

    /// A file field holds -1 when it names nothing.
    void addFileUnlessUnset(TextView file);
    void addFileIfNamed(TextView file);
    void addFilesUnlessUnset(const Fields& fields, FieldNumbers numbers);
    void addFilesIfNamed(const Fields& fields, FieldNumbers numbers);
    /// The scene and line, as warnings begin.
    FCString place() const { return concatenate("[ ", scene, " ] ", lineNumber); }

    const Project& project;
    LayoutResources layouts{*this};
    std::optional<VoicelessCharacters> voiceless;  ///< there when voices are wanted
    FCString scene;
    int lineNumber = 0;
};

struct ResourceRule {
    /// For a rule that looks at the options step by step.
    static constexpr unsigned kAlways = 0;

    CommandType type;
    unsigned needs;  ///< the rule runs when the options have any of these bits
    void (*collect)(ResourceFinder& out, const UxQuilletEditData& line);
};

/// Messages, pictures, layers, effects, select items and layouts.
std::span<const ResourceRule> sceneResourceRules();
/// Animations, movies, sounds and music.
std::span<const ResourceRule> mediaResourceRules();
/// The definitions of the game's screens and controls.
std::span<const ResourceRule> screenResourceRules();
/// Characters, tables, added resources, views, actions and runtime commands.
std::span<const ResourceRule> systemResourceRules();

using ResourceLine = const UxQuilletEditData&;

/// The rule of a command whose resources are file fields that may be empty or -1.
template <int... numbers>
void namedFiles(ResourceFinder& out, ResourceLine line) {
    out.addFilesIfNamed(Fields(line.text), {numbers...});
}
