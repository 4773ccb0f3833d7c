// How a check grades what it finds: the `level` and `flags` of a hit.
#pragma once

/// The result window calls the first three "level.4", "level.3" and "level.2".
enum ProblemLevel { kMustFix = 4, kNeedsCare = 5, kMayMatter = 6, kWarning = 7 };

enum ProblemCategory : int {
    kBranchProblem = 0x1,
    kObjectIdProblem = 0x2,
    kSourceAreaProblem = 0x4,
    kOutdatedProblem = 0x8,
    kAsyncProblem = 0x10,
    kLayerProblem = 0x20,
    kClipperProblem = 0x40,
    kNoStagingFileProblem = 0x80,
    kJumpTargetProblem = 0x100,
    kSkipBlockProblem = 0x200,
    kOtherProblem = 0x8000,
};
