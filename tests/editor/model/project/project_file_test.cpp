/*
 * Checks reading and writing of project files, from raw bytes up to the calls that show message
 * boxes. FileMaker builds files of versions 0 to 12 by hand, so the decoder meets bytes that the
 * encoder did not produce. The first tests call decodeProject and encodeProject directly: round
 * trip, old versions, bad references and damage. The later ones go through readProjectFile,
 * adoptProject and writeProjectFile, with a Project that remembers which file it belongs to.
 */
#include "editor/model/project/project_file.h"

#include <random>

#include "editor/model/project/project_folder.h"
#include "lib/core/files/byte_writer.h"
#include "lib/core/files/file.h"
#include "tests/support/project_fixture.h"

namespace {

using Words = std::vector<std::uint32_t>;

/// Writes project files by hand, independently of the editor's table.
struct FileMaker : ByteWriter {
    void words(const Words& values) {
        for (const std::uint32_t value : values)
            u32(value);
    }
    void texts(std::initializer_list<std::string_view> values) {
        for (const std::string_view value : values) {
            // The stored length counts the closing zero byte: a.tte is written as 6, five
            // characters and the zero.
            u32(value.size() + 1);
            text(value);
            u8(0);
        }
    }

    /// Most numbers are their own position in the newest version.
    explicit FileMaker(int version = 12, std::uint32_t flags = 0x1001, std::uint32_t releases = 7) {
        text("WKSF");
        u32(version);
        texts({"表", "C:\\チ\\", "～", "a.tte"});
        // Fields follow file order, not the order in which versions added them: this version 11
        // text stands before the two texts of version 6.
        if (version >= 11)
            texts({"{guid}"});
        if (version >= 6)
            texts({"tool.exe", "%f"});
        words({8, 9});
        words(version >= 2 ? Words{10, 11, 12} : Words{});
        words(version >= 4 ? Words{13} : Words{});
        words(version >= 5 ? Words{14, 15} : Words{});
        words({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
        words(version >= 3 ? Words{flags} : Words{});
        words(version >= 8 ? Words{29} : Words{});
        words(version >= 11 ? Words{30, 31} : Words{});
        texts({".png"});
        // Versions 7 to 9 carry 1024 bytes here that the reader must pass over. In version 9 the
        // numbers 33 and 34 follow, so skipping the wrong length spoils the system key, 34.
        words(Words(version >= 7 && version <= 9 ? 256 : 0, 0xCCCCCCCC));
        words(version >= 9 ? Words{33, 34} : Words{});
        if (version >= 12) {
            u32(releases);
            for (std::uint32_t release = 0; release < releases; ++release)
                texts({"版" + std::to_string(release)});
        }
    }

    FileMaker& node(std::uint32_t id, std::uint32_t parent, const Words& incoming, const Words& outgoing,
                    const Words& children, std::uint32_t recordVersion = 101) {
        words({0xFFFFFFFF, recordVersion, id, 5, parent == 0 ? 0x101u : 0x302u, 0x0201000E});
        // The extra word exists in record version 101 only; version 100 goes straight on to the
        // parent.
        words(recordVersion == 101 ? Words{77} : Words{});
        words({parent, static_cast<std::uint32_t>(-4), 16, 140, 88});
        texts({"ソ" + std::to_string(id), "memo\r\n表", "doc\\a.txt", "", "2", "3"});
        for (const Words& list : {incoming, outgoing, children}) {
            u32(list.size());
            words(list);
        }
        return *this;
    }

    Bytes finish() {
        // Zero stands where the next record's 0xFFFFFFFF would and ends the list.
        u32(0);
        return take();
    }
};

// Records run parent first, then each child with all below it, in the order of the child lists;
// the round trip needs exactly this order. Node 3 names 1 and 2 before their records appear, so
// links must wait for later records.
Bytes sampleFile() {
    return FileMaker()
        .node(900, 0, {}, {}, {40, 7})
        .node(40, 900, {}, {}, {3, 2, 1})
        .node(3, 40, {}, {1, 2}, {})
        .node(2, 40, {1, 3}, {}, {})
        .node(1, 40, {3}, {2}, {})
        .node(7, 900, {}, {}, {})
        .finish();
}

ProjectData decoded(const Bytes& bytes) {
    ProjectData data;
    EXPECT_EQ(decodeProject(bytes, data), ProjectFileStatus::Ok);
    return data;
}

using ProjectFile = ProjectFixture;

TEST_F(ProjectFile, PassesThroughByteForByte) {
    const ProjectData data = decoded(sampleFile());
    EXPECT_EQ(data.unresolved, 0);
    const ProjectSettings& s = data.settings;
    EXPECT_EQ(std::vector({s.viewWidth,      s.viewHeight,   s.scaleNumerator, s.scaleDenominator, s.historyDepth,
                           s.minCharacters,  s.backupCount,  s.backupSerial,   s.regCount,         s.strRegCount,
                           s.sysRegCount,    s.userSaves,    s.autoSaves,      s.quickSaves,       s.localSysRegCount,
                           s.messageHistory, s.messageCount, s.cgCount,        s.musicCount,       s.sceneCount}),
              std::vector({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(s.projectName + s.projectFolder + s.caption + s.eudcFile + s.thumbnailTool, "表C:\\チ\\～a.ttetool.exe");

    UxChartNode& scene = *data.chart.root().firstChild()->firstChild();
    EXPECT_EQ(scene.rect, FCRect(-4, 16, 140, 88));
    EXPECT_EQ(scene.progress(), UxChartNode::Complete);
    EXPECT_EQ(scene.outgoingNames(false), std::vector<FCString>({"ソ1", "ソ2"}));
    // Current is not saved: setting it must leave the encoded bytes unchanged.
    scene.set(UxChartNode::Current, true);
    EXPECT_EQ(encodeProject(s, data.chart), sampleFile());
}

TEST_F(ProjectFile, ReadsEveryVersion) {
    constexpr std::uint32_t kKey = ProjectSettings::kDefaultSystemKey;
    const struct {
        std::vector<int> versions;
        int history, characters, backups, treeWidth, fit;
        std::uint32_t flags, runtimeFlags, systemKey;
    } cases[] = {
        {{0, 1}, 4, 20, 8, 240, 0, 0, 0, kKey},           {{2}, 12, 20, 8, 240, 0, 0, 0, kKey},
        {{3}, 12, 20, 8, 240, 0, 0x1001, 0, kKey},        {{4}, 12, 13, 1, 200, 0, 0x90C1, 1, kKey},
        {{5, 6, 7}, 12, 13, 14, 200, 0, 0x90C1, 1, kKey}, {{8}, 12, 13, 14, 29, 0, 0x9001, 1, kKey},
        {{9, 10}, 12, 13, 14, 29, 0, 0x9001, 1, 34},      {{11, 12}, 12, 13, 14, 29, 31, 0x1001, 30, 34},
    };
    // What a file lacks is filled in by version: the backup count is 8 up to version 3, 1 in
    // version 4 and the stored 14 from version 5. Flags change too: stored 0x1001 reads as 0x90C1
    // in versions 4 to 7, as 0x9001 in 8 to 10, and unchanged in 3 and from 11.
    for (const auto& c : cases) {
        for (const int version : c.versions) {
            const ProjectData data = decoded(FileMaker(version).node(1, 0, {}, {}, {}, 100).finish());
            const ProjectSettings& s = data.settings;
            SCOPED_TRACE(version);
            EXPECT_EQ(std::tie(s.historyDepth, s.minCharacters, s.backupCount, s.treeWidth, s.fitMargin),
                      std::tie(c.history, c.characters, c.backups, c.treeWidth, c.fit));
            EXPECT_EQ(std::tie(s.flags, s.runtimeFlags, s.systemKey), std::tie(c.flags, c.runtimeFlags, c.systemKey));
            EXPECT_EQ(s.releaseNames[1], version == 12 ? "版1" : "体験版");
            EXPECT_EQ(data.chart.root().name, "ソ1");
            EXPECT_EQ(data.chart.root().lastRow, 0);
        }
    }
    EXPECT_FALSE(decoded(FileMaker(10, 0x9000).finish()).settings.isRecordingEnabled());
    // Nine names are two more than FileMaker's default; the reader must pass over all of them, or
    // it would miss the zero that ends the records.
    EXPECT_EQ(decoded(FileMaker(12, 0, 9).finish()).settings.releaseNames[6], "版6");
}

TEST_F(ProjectFile, DropsReferencesThatCannotBeRight) {
    // Null, the root, a repeat and a stranger as children; an ancestor; a link to a record that no list reaches.
    const ProjectData data = decoded(FileMaker()
                                         .node(1, 0, {}, {}, {0, 1, 2, 2, 99})
                                         .node(2, 1, {}, {3, 4}, {3})
                                         .node(3, 2, {}, {}, {2})
                                         .node(4, 4, {2}, {}, {4})
                                         .finish());
    EXPECT_EQ(data.unresolved, 7);
    const NodeRefs nodes = data.chart.root().descendants();
    ASSERT_EQ(nodes.size(), 2u);
    // Node 3 lists nothing incoming, yet node 2's outgoing link alone must give both ends of the
    // connection.
    EXPECT_EQ(nodes[0]->outgoing(), NodeRefs{nodes[1]});
    EXPECT_EQ(nodes[1]->incoming(), NodeRefs{nodes[0]});
}

TEST_F(ProjectFile, SurvivesDamage) {
    const Bytes whole = sampleFile();
    // Every proper prefix must be refused, even one that lacks just the last byte of the closing
    // zero.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ProjectData data;
        EXPECT_NE(decodeProject(ByteView(whole).first(size), data), ProjectFileStatus::Ok) << size;
    }
    // The fixed seed makes a failing round repeatable. About half of the new bytes lie between 0
    // and 7, where they make plausible counts and ids such as 1, 2, 3 and 7.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = whole;
        for (int change = 0; change < 3; ++change)
            bytes[random() % bytes.size()] = random() % 2 ? random() : random() % 8;
        // A changed file may still decode. Its bad references have then been dropped, so writing
        // it out and reading it again must leave none unresolved.
        if (ProjectData data; decodeProject(bytes, data) == ProjectFileStatus::Ok) {
            ASSERT_EQ(decoded(encodeProject(data.settings, data.chart)).unresolved, 0) << round;
        }
    }

    // A chain of 1999 nodes, each inside the one before. The missing child 2000 would only count
    // as unresolved, so it is the nesting that gets the file refused.
    FileMaker endless;
    for (std::uint32_t id = 1; id < 2000; ++id)
        endless.node(id, id - 1, {}, {}, {id + 1});
    ProjectData data;
    EXPECT_EQ(decodeProject(endless.finish(), data), ProjectFileStatus::Damaged);
}

TEST_F(ProjectFile, SaysWhyAFileIsRefused) {
    createChartTemplate(project);
    const Bytes whole = encodeProject(project.settings(), project.chart());
    // The last case holds a view into this string, so it must outlive the table. Two cases give
    // lengths of 8 and 10 because a plain literal would end at its first zero byte; 0x0D is
    // version 13, one past the newest.
    const std::string stored(whole.begin(), whole.end());
    const struct {
        std::string_view contents;
        const char* message;
    } cases[] = {{"", "ファイルが壊れて"},
                 {"RIFF\x93\x01\xFFrandom", "ファイルが壊れて"},
                 {{"WKSF\x0D\0\0\0", 8}, "このバージョン"},
                 {{"WKSF\x0C\0\0\0\xFF\xFF", 10}, "ファイルが壊れて"},
                 {std::string_view(stored).substr(0, stored.size() / 2), "ファイルが壊れて"}};
    for (const auto& c : cases) {
        boxes.shown.clear();
        EXPECT_FALSE(readProjectFile(project, folder.write("a.wks", c.contents)));
        ASSERT_EQ(boxes.shown.size(), 1u) << c.contents.size();
        EXPECT_TRUE(boxes.lastText().starts_with(c.message)) << boxes.lastText();
        EXPECT_EQ(boxes.shown[0].title, "プロジェクトファイルが解析できません");
    }
}

TEST_F(ProjectFile, AsksBeforeReplacingWhatAnotherEditorSaved) {
    createChartTemplate(project);
    const FCString path = folder.path("表.wks");
    ASSERT_TRUE(writeProjectFile(project, path));
    Project other;
    other.settings().projectFolder = folder.path();
    // Adopting with the path ties other to the file as it is now, so its own write asks nothing.
    adoptProject(other, readProjectFile(other, path).value(), path);
    other.chart().root().addChild("other", 0, 0);
    ASSERT_TRUE(writeProjectFile(other, path));
    const std::string saved = folder.read("表.wks");

    boxes.answers = {IDNO};
    EXPECT_FALSE(writeProjectFile(project, path));
    EXPECT_EQ(folder.read("表.wks"), saved);
    boxes.answers = {IDYES};
    EXPECT_TRUE(writeProjectFile(project, path));
    EXPECT_NE(folder.read("表.wks"), saved);
    // After its own write the project knows the file on disk again, so no third question comes.
    EXPECT_TRUE(writeProjectFile(project, path));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(ProjectFile, SavesAndReopensANewProject) {
    createChartTemplate(project);
    // Taken before adoption, which replaces the nodes; an old serial must then find nothing rather
    // than some new node.
    const NodeSerial oldStart = project.chart().findNodeByName("start")->serial();
    writeProjectFile(project, folder.path("表.wks"));
    EXPECT_FALSE(project.isModified());
    EXPECT_EQ(projectFileName(project), "表.wks");
    EXPECT_FALSE(movedProjectFolder(project));

    const FCString moved = folder.write("moved\\表.wks", folder.read("表.wks"));
    adoptProject(project, readProjectFile(project, moved).value(), moved);
    EXPECT_EQ(movedProjectFolder(project), FCString(folder.path("moved\\")));
    EXPECT_EQ(project.chart().find(oldStart), nullptr);
    const UxChartNode& title = *project.chart().findNodeByName("title");
    EXPECT_EQ(project.chart().find(title.serial()), &title);
    EXPECT_EQ(title.parent()->name, "第１章");
    EXPECT_TRUE(title.findIncoming("start") && title.findOutgoing("exit"));
    EXPECT_TRUE(boxes.shown.empty());

    // Nodes that are added later must not take the ids of those that were read.
    project.chart().root().firstChild()->addChild("new", 0, 0);
    EXPECT_EQ(decoded(encodeProject(project.settings(), project.chart())).chart.root().descendants().size(), 8u);
}

TEST_F(ProjectFile, AFailedSaveLeavesTheOldFile) {
    const char* path = folder.write("a.wks", "old");
    project.markModified();
    {
        // Share mode 0 keeps others from opening the file until lock goes out of scope, so the
        // block must end before the text is read back.
        const FCFile lock(path, OPEN_EXISTING, GENERIC_READ, 0);
        EXPECT_THROW(writeProjectFile(project, path), Diagnostic);
    }
    EXPECT_EQ(folder.read("a.wks"), "old");
    EXPECT_TRUE(project.isModified());
}

}  // namespace
