/*
 * Copies each given picture into the CG folder that its leading number selects, and words the
 * outcome for the author. A file that fails adds a line to the failure text and the loop goes on,
 * so one bad name does not stop the rest.
 */
#include "editor/model/assets/picture_sorter.h"

#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

SortedPictures sortEventPictures(const ProjectPaths& paths, std::span<const FCString> files,
                                 const std::function<void(const FCString& name)>& working) {
    SortedPictures pictures;
    for (const FCString& file : files) {
        const FCString name = FCPathName(file).getFileName();
        // Only the first character is tested: "12_a.bmp" passes, while "a12.bmp" is listed without
        // `working` hearing of it.
        if (name.empty() || name[0] < '0' || name[0] > '9') {
            pictures.failures.append("DIV ERROR: ").append(name).append("\n");
            continue;
        }
        if (working)
            working(name);
        const FCString folder = paths.getCgFolder(parseInt(name));
        const FCString target = folder + name;
        // The folder has to exist before the copy, and the target is looked up afterwards, so only
        // files really in place are counted.
        if (ensureFolder(folder) && FCFileUty::copy(target, file, FCFileUty::kOverwrite) && isFile(target))
            ++pictures.sorted;
        else
            pictures.failures.append("COPY ERROR: ").append(name).append("\n");
    }
    return pictures;
}

FCString sorterReport(const SortedPictures& pictures) {
    FCString report = "振り分けを終了しました。\n";
    if (!pictures.failures.empty())
        report += "振り分けできなかったファイルがあります。\nリストはHELP画面に出力されます。";
    return report;
}

FCString sorterFailureList(const SortedPictures& pictures) {
    return FCString("振り分けできなかったファイルのリスト\n") + pictures.failures;
}
