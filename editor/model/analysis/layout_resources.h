// Follows layout files and actions, which name each other, to the files that they need.
#pragma once

#include "editor/model/analysis/resource_collector.h"
#include "editor/model/project/visited_files.h"
#include "lib/core/text/text_records.h"

/// One use of an action: its number is the `kind`.
using ActionRef = UxQuadKey;

/// What a layout file describes; lines store these numbers.
enum class ScreenKind { Standard = 1, ConfigValues, Load, Save, Config, Backlog, CgViewer, Thumbnails };

struct LayoutSource {
    FCString path;          ///< absolute
    FCString variables{};   ///< as `UxLyt::loadWithVariables` takes them
    std::uint32_t key = 0;  ///< with which the whole file is scrambled
};

class LayoutResources {
public:
    explicit LayoutResources(ResourceWriter& out) : out_(out) {}

    /// A walk of its own, which reads again what earlier ones have read.
    void collectSystemScreenResources(const FCString& path, ScreenKind kind);
    /// Nothing for a missing file, or for a screen definition that this walk has read already.
    void collectLayoutResources(const LayoutSource& source, ScreenKind kind);
    void collectResourceEntries(const std::vector<ResourceEntry>& entries);

    void collectItemResources(const ActionRef& action);
    /// `text` is four numbers and a text, between commas.
    void collectActionRefText(int action, TextView text);

private:
    void collectAction(const ActionRef& action);
    void collectScreenAction(const ActionRef& action);
    void collectMediaAction(const ActionRef& action);
    /// The text is the number of an action, a comma and its parameters.
    void collectAttachedAction(const FCString& text);
    /// The layout file itself, and what it names.
    void collectGameLayout(TextView file, ScreenKind kind, TextView variables = {});
    void collectHelpScreen();
    void collectPostingScreen(const ActionRef& action);

    ResourceWriter& out_;
    VisitedFiles visited_;
    int depth_ = 0;
};
