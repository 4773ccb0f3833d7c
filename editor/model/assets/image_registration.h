// Turning a picture into one of the project's zup files: converting, cropping, scaling, masking or copying it.
#pragma once

#include <functional>

#include "editor/model/project/project.h"
#include "lib/core/system/geometry.h"

class Progress;

/// What to register, and how.
struct ImageRegistration {
    enum Flag { Dummy = 0x1, Copy = 0x2 };

    FCString source;
    FCString mask;  ///< empty: none
    FCRect area;    ///< of the source; an empty one is the whole picture
    int width = 0;  ///< of the output; 0 or less: the area's
    int height = 0;
    int flags = 0;
};

/// The CG id or 0 when written; otherwise why nothing was.
enum class RegistrationResult {
    Written = 0,
    NoSource = -1,
    NoMask = -2,
    OverwriteRefused = -3,
    MaskSizeDiffers = -4,
    FolderRefused = -5,
    NoTemporaryName = -6,
    NotWritten = -7,
};

/// The text that tells the author why nothing was written; empty for `Written`.
const char* registrationFailureText(RegistrationResult result);

/// True when the user lets the file be replaced, or it does not exist.
using OverwriteQuestion = std::function<bool(const FCString& path)>;

/// How the editor's image tools write zup files, by the project's settings.
int zupWriterMode(const ProjectSettings& settings);

/// Marks a picture that stands in for one not drawn yet: all three of its times become 2000-01-01.
bool setDummyFileDate(const FCString& path);

/// Temporary files are gone afterwards, and a failure leaves the output as it was.
RegistrationResult registerImage(const Project& project, const FCString& output, const ImageRegistration& request,
                                 const OverwriteQuestion& mayOverwrite, Progress& progress);
/// As the CG of the id, after asking to make its folder. The id, or a negative `RegistrationResult`.
int registerCgById(const Project& project, int cgId, const ImageRegistration& request,
                   const OverwriteQuestion& mayOverwrite, Progress& progress);
