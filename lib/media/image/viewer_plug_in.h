// Reading foreign picture formats through image-viewer plug-ins (.spi).
#pragma once

#include "lib/core/system/dll.h"
#include "lib/core/text/string.h"

class FCDib;
class FCFile;

/// Tries the plug-ins of the program's folder, then those of the viewer's plug-in folder.
class FCSusiePlugIn {
public:
    FCSusiePlugIn();

    /// True when a plug-in decoded the file. The file's position stays.
    bool loadImage(FCFile& file, FCDib& dib);
    bool loadImageFile(TextView path, FCDib& dib);
    /// Tries the plug-ins that match one pattern.
    bool loadFromFolder(TextView pattern, FCFile& file, FCDib& dib);

private:
    bool isImportFilter() const;
    bool isSupported(const char* name, FCFile& file) const;
    bool decodeWithLoaded(FCFile& file, FCDib& dib) const;

    FCDll dll_;
    FCString programPattern_;
    FCString viewerPattern_;  // empty when no viewer is installed
};
