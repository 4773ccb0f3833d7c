// Small pictures in a scratch project, and what its zup files hold.
#pragma once

#include "lib/core/files/file.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/surface24.h"
#include "tests/support/project_fixture.h"

/// A picture whose every pixel differs from its neighbours, so that a shifted crop shows.
inline FCVSurface24 gradient(int width, int height) {
    FCVSurface24 picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Steps of 16 fit a byte up to column 15; at 16 the value wraps to 0, so larger
            // pictures repeat their colours although neighbours still differ.
            const FCRect pixel = FCRect::fromXYWH(x, y, 1, 1);
            picture.fill(RGB(x * 16, y * 16, 128), &pixel);
        }
    }
    return picture;
}

inline FCVSurface24 cropOf(const FCVSurface24& picture, const FCRect& area) {
    FCVSurface24 crop(area.width(), area.height());
    // The target corner comes first, then the corner in the source, then the size.
    picture.copyRectTo(crop, {0, 0, area.left, area.top, area.width(), area.height()});
    return crop;
}

class PictureFixture : public ProjectFixture {
protected:
    const ProjectPaths& paths() const { return project.paths(); }

    const char* savePng(const char* name, const FCVSurface24& picture) const {
        // The empty file is written for its path, and the PNG then replaces its content.
        const char* path = folder.write(name, "");
        writePngFile(path, picture, true);
        return path;
    }

    /// Nothing when the file is no zup picture.
    static std::optional<ZupHeader> zupHeader(const FCString& path) {
        FCFile file;
        ZupHeader header;
        // The order matters: the header is read only from an opened file and judged only after a
        // complete read.
        if (!file.tryOpenRead(path) || !header.read(file) || !header.isValid())
            return std::nullopt;
        return header;
    }

    static FILETIME writeTime(const FCString& path) {
        // Cleared first, so a file whose attributes cannot be read gives a zero time.
        WIN32_FILE_ATTRIBUTE_DATA data{};
        GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
        return data.ftLastWriteTime;
    }

    static SYSTEMTIME localWriteDay(const FCString& path) {
        const FILETIME universal = writeTime(path);
        FILETIME local;
        SYSTEMTIME day;
        // Converted before it is split into fields, since local midnight may fall on another day
        // in UTC.
        FileTimeToLocalFileTime(&universal, &local);
        FileTimeToSystemTime(&local, &day);
        return day;
    }
};
