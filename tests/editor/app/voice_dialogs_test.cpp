/*
 * Converts wave files through the voice dialog and follows the results into the game folder, an
 * archive and back out. Each test has its own editor with a scratch folder, adds its input rows
 * straight to the list, and then presses OK and reads the report from the dialog's text box. The
 * output folder game\res\s\v must exist before a conversion, which the last test shows by leaving
 * it out at first.
 */
#include "editor/app/voice_dialogs.h"

#include "editor/model/export/voice_conversion.h"
#include "lib/core/ui/list_view.h"
#include "lib/media/sound/vorbis_decoder.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/wave_files.h"

namespace {

using testing::HasSubstr;

UxListViewControl& inputList(DrivenDialog& dialog) {
    // The cast is unchecked: item 1490 must be a list view in each dialog passed in.
    return static_cast<UxListViewControl&>(*UxViewControl::from(dialog.item(1490)));
}

TEST(VoiceDialogs, ConvertsAWaveFileInEachFormatWithTheInstalledPrograms) {
    // One radio button for each format, with whether the file written must begin with the Ogg
    // signature.
    const struct {
        int format;
        bool ogg;
    } cases[] = {{1585, true}, {1596, false}, {1607, false}, {1611, false}};
    for (const auto& c : cases) {
        // A new editor for each format gives an empty output folder, so no pass can read the file
        // of the one before.
        TestEditor editor;
        ScriptedBoxes boxes;
        const TempFolder& folder = editor.folder;
        folder.write("収録\\12345.wav", waveFile(Samples(4000, 900), {.channels = 1}));
        folder.makeFolder("game\\res\\s\\v");
        driveDialog([&] { openVoiceConvertDialog(editor); },
                    [&](DrivenDialog& dialog) {
                        inputList(dialog).appendRow({"", folder.path("収録\\12345.wav")});
                        dialog.click(1052);
                        dialog.click(c.format);
                        dialog.ok();
                        EXPECT_EQ(dialog.text(1455), "1個のファイルを変換しました。") << c.format;
                    });
        EXPECT_THAT(boxes.texts(), testing::IsEmpty()) << "both programs are found";
        // Voice 12345 is written into the subfolder 12, as 12\12345.v, whatever the format.
        EXPECT_EQ(folder.read("game\\res\\s\\v\\12\\12345.v").starts_with(kOggSignature), c.ogg) << c.format;
    }
}

TEST(VoiceDialogs, ListsEachFileThatTheConverterRefusedWithItsReason) {
    TestEditor editor;
    const TempFolder& folder = editor.folder;
    // The file is well formed but has 8 bits a sample, so the converter itself refuses it, and its
    // reason must reach the report under the file's path.
    folder.write("収録\\12345.wav", waveFile(Samples(4000, 900), {.channels = 1, .bits = 8}));
    folder.makeFolder("game\\res\\s\\v");
    driveDialog([&] { openVoiceConvertDialog(editor); },
                [&](DrivenDialog& dialog) {
                    inputList(dialog).appendRow({"", folder.path("収録\\12345.wav")});
                    dialog.click(1052);
                    dialog.click(1611);
                    dialog.ok();
                    // As the box shows it, with the system's line ends.
                    EXPECT_EQ(dialog.text(1455),
                              std::string("0個のファイルを変換しました。\r\n次のファイルは変換に失敗しました。\r\n") +
                                  folder.path("収録\\12345.wav") + "\r\n　samples of 8 bits: only 16 bits are read");
                });
}

TEST(VoiceDialogs, AWaveFileComesBackFromTheArchiveAsTheConverterWroteIt) {
    TestEditor editor;
    ScriptedBoxes boxes;
    const TempFolder& folder = editor.folder;
    // The folder's name has a space in it, so the path must reach the converter in one piece.
    folder.write("収録 表\\12345.wav", waveFile(Samples(4000, 900), {.channels = 1}));
    folder.write("収録 表\\7.wav", "no wave");
    driveDialog([&] { openVoiceConvertDialog(editor); },
                [&](DrivenDialog& dialog) {
                    // The row names a folder, whose files are converted: 12345.wav succeeds and
                    // 7.wav, which holds no wave data, is reported.
                    inputList(dialog).appendRow({"", folder.path("収録 表")});
                    dialog.click(1052);
                    dialog.click(1607);
                    dialog.ok();
                    EXPECT_EQ(dialog.text(1455), "出力先フォルダが存在しません");
                    // The refusal kept the dialog open with its settings, so making the folder and
                    // pressing OK again is enough.
                    folder.makeFolder("game\\res\\s\\v");
                    dialog.ok();
                    EXPECT_THAT(dialog.text(1455).c_str(), HasSubstr("7.wav"));
                });

    const ProjectPaths& paths = editor.project().paths();
    Progress progress;
    ASSERT_TRUE(archiveVoices(paths.getVoiceFolder(), folder.path("game\\res\\"), false, progress));
    driveDialog([&] { surveyArchivedVoices(editor); },
                [&](DrivenDialog& dialog) {
                    // Voice 7 failed to convert and never reached the archive, so there is nothing
                    // to extract and button 1053 stays disabled; voice 12345 is then found and
                    // written to out.
                    dialog.type(1270, 7);
                    dialog.click(1052);
                    EXPECT_TRUE(dialog.isItemDisabled(1053));
                    dialog.type(1270, 12345);
                    dialog.click(1052);
                    dialog.type(1271, folder.makeFolder("out"));
                    dialog.click(1053);
                });
    // Comparing whole files shows that archiving and extracting changed no byte of the converter's
    // output.
    EXPECT_EQ(folder.read("out\\12345.v"), folder.read("game\\res\\s\\v\\12\\12345.v"));
}

}  // namespace
