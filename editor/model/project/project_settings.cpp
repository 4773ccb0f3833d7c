/*
 * Reads and writes settings that share bits of the `flags` and `runtimeFlags` words, and derives a
 * few values from the plain fields. The bit setters change just their own bits and keep the rest
 * of the word, so settings that share a word don't disturb each other.
 */
#include "editor/model/project/project_settings.h"

#include <utility>

namespace {

// Bits 16 and 17, just above the last `Flag` bit.
constexpr int kSelectionModeShift = 16;
constexpr std::uint32_t kSelectionModeMask = 3u << kSelectionModeShift;

}  // namespace

bool ProjectSettings::isRecordingEnabled() const {
    return has(RecordingMoved) ? has(Recording) : has(OldRecording);
}

void ProjectSettings::setRecordingEnabled(bool enabled) {
    if (has(RecordingMoved))
        set(Recording, enabled);
    else
        set(OldRecording, enabled);
}

int ProjectSettings::selectionMode() const {
    return static_cast<int>((flags & kSelectionModeMask) >> kSelectionModeShift);
}

void ProjectSettings::setSelectionMode(int mode) {
    const std::uint32_t bits = static_cast<std::uint32_t>(mode) << kSelectionModeShift;
    // Higher bits of the mode are dropped: 5 is stored as 1.
    flags = (flags & ~kSelectionModeMask) | (bits & kSelectionModeMask);
}

std::optional<int> ProjectSettings::releaseFocus() const {
    for (int release = 0; release < kReleaseCount; ++release) {
        // Just a lone bit matches: 0x02000000 gives 1, while no bit or several bits give nothing.
        if ((runtimeFlags & kAllReleases) == releaseBit(release))
            return release;
    }
    return std::nullopt;
}

bool ProjectSettings::setReleaseFocus(int release) {
    const std::uint32_t focus = isRelease(release) ? releaseBit(release) : kAllReleases;
    const std::uint32_t word = (runtimeFlags & ~kAllReleases) | focus;
    return std::exchange(runtimeFlags, word) != word;
}

void ProjectSettings::setReleaseName(int release, const FCString& name) {
    if (isRelease(release))
        releaseNames[release] = name.empty() ? FCString("リリース").appendInt(release) : name;
}

std::optional<std::uint32_t> ProjectSettings::projectValue(Key key) const {
    if (key == Key::System)
        return systemKey;
    return scenarioKey != 0 ? std::optional(scenarioKey) : std::nullopt;
}

int ProjectSettings::scaleDistance(int position, int end) const {
    // The product is formed in 64 bits, as it could overflow an int. With the initial values,
    // position 100 gives (600 - 100) * 2 / 3 = 333.
    const std::int64_t distance = std::int64_t{end > 0 ? end : viewHeight} - position;
    return static_cast<int>(distance * scaleNumerator / (scaleDenominator != 0 ? scaleDenominator : 1));
}
