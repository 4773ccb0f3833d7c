// The small pictures of the game's gallery: a reduced CG, or a character on its background, for each group item.
#pragma once

#include <array>

#include "editor/model/project/project.h"
#include "lib/core/system/geometry.h"

class FCVSurface;
class FCVSurface24;
class Progress;

/// Resamples the whole source into the largest rectangle of its shape that fits the target, centred on black.
void fitPicture(const FCVSurface24& source, FCVSurface24& target);
/// The mask becomes the source's size: black, with white over the source's large blocks of one colour.
void markFlatAreas(const FCVSurface24& source, FCVSurface24& mask);
/// Each block takes the colour of its top left pixel.
void pixelate(FCVSurface24& picture, int blockWidth, int blockHeight);
/// Opaque where the picture is bright, as far as the plane reaches.
void alphaFromBrightness(const FCVSurface24& picture, FCVSurface& alpha);

struct SubThumbnailJob {
    static constexpr FCSize kDefaultSize{144, 108};
    static constexpr int kKinds = 5;  ///< of group items

    FCString groupFile;
    FCString thumbnailFile;
    FCString layoutFile;
    FCString outputFolder;
    FCSize size;                           ///< a side of 0: the default size
    std::array<FCString, kKinds> marks{};  ///< laid over the top left corner, by item kind; empty: none

    /// Why the job cannot run; empty when it can.
    FCString refusal() const;
};

/// Writes the sub-thumbnails of every group, and returns the outputs that could not be written.
std::vector<FCString> makeSubThumbnails(const Project& project, const SubThumbnailJob& job, Progress& progress);
