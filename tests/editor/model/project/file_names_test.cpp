/*
 * Checks how numbers and names turn into project file paths and back, with exact strings, and how
 * a set of visited files compares two paths.
 */
#include "editor/model/project/manpu_file_name.h"
#include "editor/model/project/sound_paths.h"
#include "editor/model/project/visited_files.h"
#include "tests/support/printers.h"

namespace {

TEST(FileNames, ListsSoundFiles) {
    const ProjectSettings settings{.projectFolder = "C:\\p\\"};
    const ProjectPaths paths(settings);
    FCString list;
    EXPECT_FALSE(appendSoundPath(paths, list, -1, SoundFile::Voice));
    for (const SoundFile kind : {SoundFile::WaveEffect, SoundFile::Voice, SoundFile::OggEffect})
        appendSoundPath(paths, list, 7, kind);
    EXPECT_EQ(
        list,
        "C:\\p\\game\\res\\s\\e\\007.wav\nC:\\p\\game\\res\\s\\v\\00\\00007.v\nC:\\p\\game\\res\\s\\e\\007.ogg\n");
}

TEST(FileNames, ReadsAnEmotionMarksNumbers) {
    EXPECT_EQ(parseHexFileName("C:\\表\\20aF.zup"), (ManpuId{2, 0xAF}));
    EXPECT_EQ(parseHexFileName("C:\\1\\mark.zup"), std::nullopt);
}

TEST(FileNames, AVisitIgnoresCaseButNotTrailBytes) {
    VisitedFiles visited;
    EXPECT_TRUE(visited.markFileVisited("a\\ア.lyt"));
    EXPECT_FALSE(visited.markFileVisited("A\\ア.LYT"));
    // In code page 932 ア ends in byte 0x41 and ヂ in 0x61, the codes of A and a. Lowering case byte
    // by byte would make this path equal the first.
    EXPECT_TRUE(visited.markFileVisited("a\\ヂ.lyt"));
}

}  // namespace
