/*
 * Takes a file's time and size as a stamp, and uses it to reuse earlier findings and to ask before
 * a changed file is overwritten.
 */
#include "editor/model/project/file_stamp.h"

#include <windows.h>

#include <bit>

#include "editor/model/project/questions.h"

FileStamp FileStamp::of(const FCString& path) {
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file) ||
        (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return {std::bit_cast<std::uint64_t>(file.ftLastWriteTime), file.nFileSizeLow};
}

FCString FileFindings::of(const FCString& path, const std::function<Finding()>& look) {
    // Taken before the file is looked into, so that a change made meanwhile is looked into the next time.
    const FileStamp stamp = FileStamp::of(path);
    if (const auto kept = kept_.find(path); kept != kept_.end() && kept->second.stamp == stamp)
        return kept->second.text;
    Finding finding = look();
    // A missing file has the all-zero stamp, under which nothing is kept. The else branch also
    // drops an older finding, which no longer describes the file.
    if (finding.lasting && stamp != FileStamp())
        kept_.insert_or_assign(path, Kept{stamp, finding.text});
    else
        kept_.erase(path);
    return finding.text;
}

bool mayReplace(const FCString& path, const FileStamp& read) {
    const FileStamp now = FileStamp::of(path);
    // The first and last tests let a save pass without a question when either stamp is all 0.
    if (read == FileStamp() || now == read || now == FileStamp())
        return true;
    return askToReplace(path);
}

bool askToReplace(const FCString& path) {
    return askWithWorkAtStake(highlighted(path) +
                                  "\nは、読み込んだ後に他のプログラムによって変更されています。\n"
                                  "上書きすると、その変更は失われます。上書きしますか？",
                              "ファイルの上書き", SafeAnswer::No);
}
