#include "editor/model/assets/tool_pictures.h"

#include "editor/model/project/project_folder.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "lib/media/image/zup_folder_job.h"
#include "lib/media/surface/surface24.h"

bool loadToolPicture(FCVSurface24& picture, const FCString& path) {
    try {
        return isFile(path) && picture.loadFile(path.c_str()) && !picture.bounds().isEmpty();
    } catch (const Diagnostic&) {
        return false;
    }
}

bool writePictureAsZup(const ProjectPaths& paths, const FCVSurface24& picture, const FCString& output, int writerMode) {
    const std::optional<FCString> temporary = makeTempImagePath(paths, ".bmp");
    if (!temporary)
        return false;
    bool written = false;
    try {
        picture.save(temporary->c_str());
        written = convertImageToZup(*temporary, {}, kZupDefaultKey, output, writerMode) && isFile(output);
    } catch (const Diagnostic&) {
        written = false;
    }
    DeleteFileA(temporary->c_str());
    return written;
}
