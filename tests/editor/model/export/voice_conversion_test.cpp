/*
 * Runs the conversion and archiving of voice files without starting a real converter. The fixture
 * puts two empty program files on PATH, `started` records a launch instead of running it, and
 * `progress` can cancel at a chosen step. The tests write sound files below `in`, call `convert`
 * and compare the recorded command lines and the report. An empty optional from `convert` means
 * that the run was refused as a whole, while trouble with a single file is listed in the report.
 */
#include "editor/model/export/voice_conversion.h"

#include "lib/core/files/safe_file.h"
#include "tests/support/project_fixture.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Puts a folder with both programs at the front of PATH, and takes it away again.
class ProgramsOnPath {
public:
    // Reads PATH before changing it, so that the destructor can put back exactly that text. The
    // program files may be empty, because they only have to be found.
    explicit ProgramsOnPath(TempFolder& folder) : old_(environment("PATH")) {
        folder.write("path\\venc.exe", "");
        folder.write("path\\voxcvt.exe", "");
        SetEnvironmentVariableA("PATH", (std::string(folder.path("path")) + ";" + old_).c_str());
    }
    ~ProgramsOnPath() { SetEnvironmentVariableA("PATH", old_.c_str()); }

private:
    static std::string environment(const char* name) {
        char value[32768] = "";
        GetEnvironmentVariableA(name, value, sizeof value);
        return value;
    }

    std::string old_;
};

class VoiceConversionTest : public ProjectFixture {
protected:
    std::optional<VoiceConversionReport> convert(VoiceFormat format, const char* value, bool subfolders = true) {
        return convertVoices({folder.path("v"), format, value, subfolders}, {folder.path("in")}, progress);
    }
    std::string path(const char* name) const { return folder.path(name); }

    ManualClock clock;
    RecordedLaunches started;
    RecordedProgress progress;
    // Needs the base class's `folder`, which is built before it. Being the last member it is
    // destroyed first, so PATH no longer names the folder when that goes away.
    ProgramsOnPath programs{folder};
};

TEST_F(VoiceConversionTest, GivesEachProgramItsCommandLine) {
    // The name tries several things at once: a blank that needs the quotes, text after the number,
    // an extension in capitals, and 表, whose second Shift_JIS byte is a backslash.
    const std::string input = '"' + std::string(folder.write("in\\12345 表.WAV", "x")) + '"';
    // Voice 12345 goes to folder 12, its number divided by 1000. This program gets the folder
    // alone. The backslash before the closing quote is doubled, since a single one would make that
    // quote part of the argument.
    const std::string toFolder = " " + input + " \"" + path("v\\12\\") + "\\\" 128 ";
    const struct {
        VoiceFormat format;
        const char* value;
        const char* program;
        std::string parameters;
    } cases[] = {
        {VoiceFormat::OggVorbis, "-0.5", "path\\venc.exe", "-q-0.5 " + input + " \"" + path("v\\12\\12345.v") + '"'},
        {VoiceFormat::Adpcm44, "128", "path\\voxcvt.exe", toFolder + "6 1 5 0"},
        {VoiceFormat::Pcm44, "128", "path\\voxcvt.exe", toFolder + "5 1 5 0"},
        {VoiceFormat::Pcm22, "128", "path\\voxcvt.exe", toFolder + "3 1 5 0"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(convert(c.format, c.value));
        EXPECT_EQ(started.launches.back().file, path(c.program));
        EXPECT_EQ(started.launches.back().parameters, c.parameters);
    }
}

TEST_F(VoiceConversionTest, StartsTheProgramThatTheSearchFindsFirst) {
    folder.write("in\\1.wav", "x");
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    const FCString beside = FCPathName(module).getFolder() + "venc.exe";
    // Stops here if a program of that name already lies beside the test, which would otherwise be
    // overwritten and then deleted.
    ASSERT_FALSE(fileExists(beside.c_str()));
    writeWholeFile(beside, "");
    convert(VoiceFormat::OggVorbis, "1");
    // Deleted before the first ASSERT that follows, so that a failed check cannot leave the file
    // beside the test program for later runs.
    DeleteFileA(beside.c_str());
    convert(VoiceFormat::OggVorbis, "1");
    ASSERT_EQ(started.launches.size(), 2u);
    EXPECT_EQ(started.launches[0].file, beside);
    EXPECT_EQ(started.launches[1].file, path("path\\venc.exe"));

    // With the program found nowhere there is still a report: the file counts as failed, and the
    // number of launches stays at two.
    SetEnvironmentVariableA("PATH", "");
    EXPECT_EQ(convert(VoiceFormat::OggVorbis, "1")->failed.size(), 1u);
    EXPECT_EQ(started.launches.size(), 2u);
}

TEST_F(VoiceConversionTest, StartsNothingForAValueThatIsNoNumber) {
    folder.write("in\\1.wav", "x");
    // The threshold is a whole number from 0 to 32767. It stands unquoted in the parameters, so
    // text after the number would reach the converter as further arguments.
    for (const char* threshold : {"", "-1", "32768", "1.5", "1 \"x\""})
        EXPECT_FALSE(convert(VoiceFormat::Pcm44, threshold)) << threshold;
    // The quality may be negative and have decimals, as -0.5 does above, but a sign or a point
    // must be followed by a digit.
    for (const char* quality : {"", "-", "1.", "1 -o x"})
        EXPECT_FALSE(convert(VoiceFormat::OggVorbis, quality)) << quality;
    EXPECT_TRUE(started.launches.empty());
}

TEST_F(VoiceConversionTest, ReportsMisnamedAndFailedFiles) {
    for (const char* name : {"1.wav", "2.wav", "3.wav", "4.wav", "abc.wav", "100000.wav", "5.txt", "sub\\6.wav"})
        folder.write(std::string("in\\") + name, "x");
    // The recorded launches write no voices, so the results are laid out beforehand: a good one
    // for 1, an old one for 2, an empty one for 3 and none for 4.
    folder.write("v\\00\\00001.v", "voice");
    folder.write("v\\00\\00002.v", "older voice");
    folder.write("v\\00\\00003.v", "");
    // The converter says why on its last line; one that fails with no word is listed without a reason.
    started.program = [](RecordedLaunches::Launch& launch) -> DWORD {
        if (launch.parameters.find("\\2.wav") == std::string::npos)
            return 0;
        launch.output =
            "1.wav -> 00001.v ... converted. ALL: 1, NOSND: 0, NOSNDSAMPLE: 0\r\n"
            "2.wav ... not converted: samples of 8 bits: only 16 bits are read\r\n";
        return 1;
    };

    // Without subfolders, sub\6.wav is passed over. An exit code of 0 is not enough: 3 and 4 fail
    // for want of a voice with content, and 2 fails by its exit code although an older voice
    // exists. Its reason is all that follows "not converted: ", including the second colon.
    const VoiceConversionReport report = *convert(VoiceFormat::Pcm44, "0", false);
    EXPECT_EQ(report.converted, 1);
    EXPECT_THAT(report.failed,
                UnorderedElementsAre(FailedVoice{path("in\\2.wav"), "samples of 8 bits: only 16 bits are read"},
                                     FailedVoice{path("in\\3.wav"), ""}, FailedVoice{path("in\\4.wav"), ""}));
    EXPECT_THAT(report.misnamed, UnorderedElementsAre(path("in\\abc.wav"), path("in\\100000.wav")));
}

TEST_F(VoiceConversionTest, StopsAfterTheFileInWork) {
    folder.write("in\\a\\1.wav", "x");
    folder.write("in\\a\\2.wav", "x");
    progress.cancelAtStep = 1;
    EXPECT_TRUE(convert(VoiceFormat::Pcm44, "0")->cancelled);
    EXPECT_EQ(started.launches.size(), 1u);
}

TEST_F(VoiceConversionTest, AnArchiveOutlivesADeclinedOrEmptyRun) {
    folder.write("v\\00\\00001.v", "voice");
    const FCString archive = folder.makeFolder("res");
    ASSERT_TRUE(archiveVoices(folder.path("v\\"), archive, false, progress));
    // Both later runs return false, the first over the existing archive and the second from a
    // folder without voices. The list must then show exactly the two archive files, with nothing
    // left beside them.
    EXPECT_FALSE(archiveVoices(folder.path("v\\"), archive, true, progress));
    EXPECT_FALSE(archiveVoices(folder.makeFolder("empty"), archive, false, progress));
    EXPECT_THAT(folder.list("res"), ElementsAre("res2000.grp", "res2001.grp"));
}

}  // namespace
