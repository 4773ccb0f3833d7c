/*
 * Operates the editor's pickers and preview helpers as an author would, and checks what they
 * return, write to files or put into the items of a calling dialog. The fixture supplies a test
 * project with characters and a caller window that already exists when a test begins. A test
 * typically prepares definitions, pictures or item texts, then passes driveDialog one function
 * that opens the modal picker and another that works its items. Results are read after driveDialog
 * returns, since the picker has closed by then. Message boxes go through the fixture's scripted
 * boxes, so a test can queue an answer beforehand or look at the last text shown.
 */
#include <gtest/gtest.h>

#include "editor/model/project/definitions.h"
#include "editor/model/scene/staging_file.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/character_position.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/font_chooser.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/line_preview_window.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/message_info_dialog.h"
#include "editor/widgets/register_picker.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/services.h"

namespace {

// The ids run on from 1272 to 1275. Some pickers use the same numbers for items of their own, so
// 1272 means a different item depending on whether it is asked of the caller or of the driven
// dialog.
enum Item { First = 1272, Second, Third, Preview };
// Cell n of a grid has the id kFirstCell + n. The pose grid and the face grid both count from
// here, each in its own window.
constexpr int kFirstCell = 1323;

/// The dialog whose items the pickers fill.
class CallingDialog : public EditorDialog {
public:
    // The window is created at once and without a modal loop, so its items can be filled before a
    // picker opens and read after it has closed.
    explicit CallingDialog(EditorHost& editor) : EditorDialog(editor, "caller") { create(editor.mainWindow()); }

private:
    Layout layout() override { return row(edit(First), edit(Second), edit(Third), pictureBox(Preview, 40, 30)); }
};

class Pickers : public testing::Test {
protected:
    // The members are initialised before this body runs, so the caller window already exists when
    // the characters are defined.
    Pickers() { editor.defineCharacters(); }

    /// Stripes of `count` colours.
    static void savePicture(const FCString& path, FCSize size, int count = 1) {
        // The stripes lie side by side, each `size` large: 30 stripes of 20x20 make a picture of
        // 600x20.
        FCVSurface24 picture(size.cx * count, size.cy);
        for (int index = 0; index < count; ++index) {
            const FCRect stripe = FCRect::fromXYWH(index * size.cx, 0, size.cx, size.cy);
            // Green tells the stripes apart and fits a byte up to index 31. The 30 faces used
            // below reach 8 * 29 = 232.
            picture.fill(RGB(200, 8 * index, 90), &stripe);
        }
        ensureFolder(FCPathName(path).getFolder());
        const FCString bitmap = path + ".bmp";
        picture.save(bitmap.c_str());
        // The move gives the bitmap the name the editor looks for, whatever its extension. It
        // fails if `path` already exists, so a test can save each picture only once. A failure
        // here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(MoveFileA(bitmap.c_str(), path.c_str()));
    }

    // Builds one definition line for character 3. Only the body, its block and its number of faces
    // vary; the 15 among the fixed fields comes back as "Y補正:15" in the body picker.
    static UxQuilletEditData bodyLine(int body, int block, int faces) {
        return UxQuilletEditData(CMD_DEFCHARACTER, 0,
                                 joinFields(",", 3, body, block, "0,0,15,,,,,,,,,,,,", faces, "0,0"));
    }

    void saveBodies(const LineList& lines) {
        saveStagingFile(paths.getScenarioFilePath(ScenarioFile::Staging, "defChara").c_str(), lines, 0);
    }

    /// Gives character 3 the bodies 10 and 11 of block 0, and 20 of block 1 with `faces` faces.
    void defineBodies(int faces) {
        saveBodies({bodyLine(10, 0, 2), bodyLine(11, 0, 1), bodyLine(20, 1, faces)});
        for (const int body : {10, 11, 20})
            savePicture(paths.getCharacterImagePaths(3, body).body, {200, 400});
        // Only body 20 gets a face picture, one strip holding all its faces.
        savePicture(paths.getCharacterImagePaths(3, 20).face, {20, 20}, faces);
    }

    // Both positions count from zero: root 3 with child 2 is the third child of the fourth root.
    // The first pass of the second loop steps down to the first child, the later ones move along
    // its siblings.
    static void selectInTree(DrivenDialog& d, int id, int root, int child) {
        HTREEITEM item = TreeView_GetRoot(d.item(id));
        for (; root > 0; --root)
            item = TreeView_GetNextSibling(d.item(id), item);
        for (int index = 0; index <= child; ++index)
            item = TreeView_GetNextItem(d.item(id), item, index == 0 ? TVGN_CHILD : TVGN_NEXT);
        TreeView_SelectItem(d.item(id), item);
    }

    ScriptedBoxes boxes;
    // The order of these members matters: `paths` refers into the project of `editor` and `caller`
    // is created on its main window, so both must follow it and are destroyed before it.
    TestEditor editor;
    const ProjectPaths& paths = editor.project().paths();
    CallingDialog caller{editor};
};

TEST_F(Pickers, ChooseCharactersByRowAndByCheckBox) {
    // The columns are id, key and name. Two characters share the name 表子, so only the id and the
    // key can tell them apart.
    editor.define("def.characters.txt", "0\tn\t記述\n3\ta\t表子\n7\tb\t表子\n9\tc\tチカ\n");
    driveDialog([&] { pickCharacterToItems(caller, First, Second, Third); },
                [](DrivenDialog& d) {
                    // Nothing is selected yet, so this OK must leave the dialog open for the
                    // choice that follows.
                    d.ok();
                    // Row 2 is character 7, as this list begins with character 0.
                    d.choose(kPickerListItem, 2);
                    d.ok();
                });
    EXPECT_EQ(joinFields("/", caller.text(First), caller.text(Second), caller.text(Third)), "7/表子/b");

    caller.setText(First, "3 7");
    driveDialog([&] { pickCharactersToItem(caller, First, ' '); },
                [](DrivenDialog& d) {
                    // This list leaves out character 0, so row 0 is character 3 and row 2 is
                    // character 9. The ids 3 and 7 are ticked from the item's text; taking 3 away
                    // and adding 9 gives "7 9".
                    ListView_SetCheckState(d.item(kPickerListItem), 0, FALSE);
                    ListView_SetCheckState(d.item(kPickerListItem), 2, TRUE);
                    saveScreenshot(d.hwnd, "checked");
                    d.ok();
                });
    EXPECT_EQ(caller.text(First), "7 9");
}

TEST_F(Pickers, RegisterAnUnknownCharacter) {
    // A name already defined gives its id without any dialog.
    EXPECT_EQ(registerCharacterIfUnknown(editor, caller.hwnd, "チカ"), 4);
    // With no answer queued, the unknown name is not registered and the result is -1.
    EXPECT_EQ(registerCharacterIfUnknown(editor, caller.hwnd, "新人"), -1);
    // The queued yes answers the question whether to register, which then leads to the dialog
    // driven below.
    boxes.answers = {IDYES};
    driveDialog([&] { EXPECT_EQ(registerCharacterIfUnknown(editor, caller.hwnd, "新人"), 5); },
                [](DrivenDialog& d) {
                    d.type(1271, "chika");
                    // The key chika is refused with a hint, and the dialog stays open so that it
                    // can be corrected in place.
                    d.ok();
                    EXPECT_TRUE(d.text(kHintItem).contains("object name"));
                    d.type(1271, "shin");
                    // An id emptied is refused, whether or not its box is ticked again.
                    d.tick(1078);
                    d.type(1134, "");
                    d.tick(1078, false);
                    d.ok();
                    EXPECT_TRUE(d.text(kHintItem).contains("「CharacterID」を指定")) << d.text(kHintItem).c_str();
                    d.tick(1078);
                    d.type(1134, 5);
                    d.ok();
                });
    // Dropping the definitions held in memory makes the lookup depend on what the registration
    // stored.
    editor.project().definitions().clear();
    EXPECT_TRUE(editor.project().definitions().characters.findCharacterByKey("shin"));
}

TEST_F(Pickers, ChooseALayerInEitherNumbering) {
    caller.setInt(First, 331);
    // An OK without a change must find the layer 331 in the tree by itself and give it back.
    driveDialog([&] { EXPECT_TRUE(pickLayerToItem(caller, First, nullptr)); }, [](DrivenDialog& d) { d.ok(); });
    EXPECT_EQ(caller.textInt(First), 331);
    driveDialog([&] { pickLayerToItem(caller, First, nullptr); },
                [](DrivenDialog& d) {
                    // Switches the tree to the other numbering, where the third child of the
                    // fourth root stands for 1004.
                    d.click(1585);
                    selectInTree(d, 1775, 3, 2);
                    d.ok();
                });
    EXPECT_EQ(caller.textInt(First), 1004);
}

TEST_F(Pickers, ChooseAColourAndAFont) {
    caller.setText(First, "0080ff");
    driveDialog([&] { pickColorToItem(caller, First); },
                [](DrivenDialog& d) {
                    // The middle pair of digits, 0x80, is green and sets this slider to 128.
                    EXPECT_EQ(d.sliderPos(1705), 128);
                    // 53 is 0x35, which replaces the red pair in the text.
                    d.slide(1704, 53);
                    EXPECT_EQ(d.text(1270), "3580ff");
                    // Sends the dialog the notice that a page step on the red slider would cause.
                    // Red goes from 53 to 48, so 0x35 becomes 0x30.
                    SendMessageA(d.hwnd, WM_HSCROLL, TB_PAGEDOWN, reinterpret_cast<LPARAM>(d.item(1704)));
                    d.ok();
                });
    EXPECT_EQ(caller.text(First), "3080ff");

    // The face is not installed and the weight lies above the usual limit of 1000, yet both must
    // come back as they were.
    FontSpec font{.faceName = "未導入",
                  .flags = FontSpec::Edged | FontSpec::UsesPalette,
                  .weight = 1500,
                  .colour = 0x102030,
                  .edgeColour = 7};
    driveDialog([&] { EXPECT_TRUE(chooseFont(caller.hwnd, font)); },
                [](DrivenDialog& d) {
                    // Unticking these two boxes clears Edged and sets NoLineBreaks, so one of them
                    // shows its flag the other way round. The edge colour is kept although the
                    // edge is gone.
                    d.tick(1078, false);
                    d.tick(1080, false);
                    d.type(1146, 24);
                    d.ok();
                });
    EXPECT_EQ(font, (FontSpec{.faceName = "未導入",
                              .flags = FontSpec::NoLineBreaks | FontSpec::UsesPalette,
                              .weight = 1500,
                              .size = 24,
                              .colour = 0x102030,
                              .edgeColour = 7}));
}

// Installed faces list their own pitch and family, which an unchanged font keeps.
TEST_F(Pickers, FontComesBackUnchangedFromOk) {
    for (const char* face : {"ＭＳ Ｐゴシック", "DejaVu Sans", "未導入"}) {
        // 450 falls between the usual weights in steps of 100, so a dialog that rounded to a
        // listed weight would change the font.
        const FontSpec stored{.faceName = face, .flags = FontSpec::UsesPalette, .weight = 450, .edgeColour = 0};
        FontSpec font = stored;
        driveDialog([&] { EXPECT_TRUE(chooseFont(caller.hwnd, font)); }, [](DrivenDialog& d) { d.ok(); });
        EXPECT_EQ(font, stored) << face;
    }

    // A face without the stored character set shows its first script, which the author can still choose.
    FontSpec font{.charSet = HEBREW_CHARSET};
    driveDialog([&] { EXPECT_TRUE(chooseFont(caller.hwnd, font)); },
                [](DrivenDialog& d) {
                    d.choose(1140, 0);
                    d.ok();
                });
    // Which character sets are offered depends on the installed fonts, so the test asks only that
    // the stored one was replaced.
    EXPECT_NE(font.charSet, HEBREW_CHARSET);
}

TEST_F(Pickers, ChooseACharacterPosition) {
    // An untouched dialog stands for no position, which is written as "n/a".
    driveDialog([&] { pickCharaPositionToItem(caller, First, true); }, [](DrivenDialog& d) { d.ok(); });
    EXPECT_EQ(caller.text(First), "n/a");
    driveDialog([&] { pickCharaPositionToItem(caller, First, true, Second); },
                [](DrivenDialog& d) {
                    // The position items stay disabled until box 1078 is unticked.
                    EXPECT_TRUE(d.isItemDisabled(1587));
                    d.tick(1078, false);
                    d.click(1587);
                    d.click(1614);
                    // The click on 1614 selects 1588 and disables 1587 again, undoing the click
                    // before it.
                    EXPECT_TRUE(d.isChecked(1588) && d.isItemDisabled(1587));
                    // A division into 16 gives the slider the range -8 to 8 that the description
                    // names.
                    d.choose(1146, "16");
                    d.slide(1704, -7);
                    saveScreenshot(d.hwnd, "enabled");
                    d.ok();
                });
    // The low 16 bits hold the slider's -7, which is 0xFFF9 as a signed word. The upper bits hold
    // the other choices.
    EXPECT_EQ(caller.textInt(First), 0x020DFFF9);
    EXPECT_EQ(caller.text(Second), "下揃-中央 比率:-7(-8～8)");
}

TEST_F(Pickers, ChooseABodyThroughThePoseGridAndThenAFace) {
    defineBodies(30);
    caller.setInt(First, 10);
    driveDialog([&] { EXPECT_EQ(pickCharacterBody(caller, 3, First, Second), 20); },
                [](DrivenDialog& d) {
                    EXPECT_EQ(ListView_GetItemCount(d.item(kPickerListItem)), 2);
                    // Body 10 has two faces, so only cells 0 and 1 are in use.
                    EXPECT_FALSE(d.isShown(kFirstCell + 2));
                    d.click(1585);
                    d.click(1618, [](DrivenDialog& poses) {
                        EXPECT_EQ(poses.text(1730), "ポーズ選択  3 / 3");
                        // Stands for a click on the third pose. The grid goes through the bodies
                        // of both blocks, 10, 11 and 20, so cell 2 is body 20.
                        SendMessageA(poses.hwnd, WM_COMMAND, kFirstCell + 2, 0);
                    });
                    EXPECT_EQ(d.text(1076), "200x400 Y補正:15");
                    // Imitates the mouse resting on the last of the 30 faces, whose id then
                    // appears without a click.
                    SendMessageA(d.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(d.item(kFirstCell + 29)), HTCLIENT);
                    EXPECT_EQ(d.text(1077), "faceId：29");
                    saveScreenshot(d.hwnd, "faces");
                    // Cell 30 is one past the last face and must be ignored. If it were accepted,
                    // the dialog would end before face 29 is chosen.
                    for (const int face : {30, 29})
                        SendMessageA(d.hwnd, WM_COMMAND, kFirstCell + face, 0);
                });
    EXPECT_EQ(caller.textInt(Second), 29);
}

TEST_F(Pickers, GridsGrowWithTheBodiesAndFaces) {
    // The pose grid holds at most 77 bodies: 29 all fit, while 80 leave three out and the heading
    // says so.
    const struct {
        int bodies;
        int faces;
        const char* heading;
    } cases[] = {{29, 14, "ポーズ選択  29 / 29"}, {80, 15, "ポーズ選択  77 / 80 (77個以上は表示されていません)"}};
    for (const auto& c : cases) {
        LineList lines;
        for (int body = 0; body < c.bodies; ++body)
            lines.push_back(bodyLine(body, 0, c.faces));
        saveBodies(lines);
        // No face is picked, so the picker gives back no body even though one was selected in the
        // list.
        driveDialog([&] { EXPECT_FALSE(pickCharacterBody(caller, 3, First, Second)); },
                    [&](DrivenDialog& d) {
                        d.click(1619, [&](DrivenDialog& poses) { EXPECT_EQ(poses.text(1730), c.heading); });
                        d.choose(kPickerListItem, 0);
                        // The last face has the cell faces - 1, so 14 faces end at cell 13 and 15
                        // at cell 14.
                        EXPECT_TRUE(d.isShown(kFirstCell + c.faces - 1));
                    });
    }
}

TEST_F(Pickers, HelpWithAreas) {
    addUserArea(editor.project(), {10, 20, -5, 8});
    driveDialog(
        [&] {
            editRectFields(caller, {First, Second, Third});
        },
        [](DrivenDialog& d) {
            selectInTree(d, 1775, 1, 0);
            d.ok();
        });
    EXPECT_EQ(joinFields(",", caller.text(First), caller.text(Second), caller.text(Third)), "5,20,5");
    EXPECT_EQ(editor.project().definitions().areas.of(AreaGroup::Latest).size(), 1u);

    driveDialog(
        [&] {
            // The outer area exceeds the inner one by 10, 5, 10 and 20 on its four sides. The
            // button evens these margins out to 5, which makes 10 - 5 = 5 and 50 + 5 = 55.
            EXPECT_EQ(editAreaExpansion(caller.hwnd, {10, 10, 50, 50}, {0, 5, 60, 70}), FCRect(5, 5, 55, 55));
        },
        [](DrivenDialog& d) {
            EXPECT_EQ(d.textInt(1272), 20);
            d.click(1052);
            d.ok();
        });
    driveDialog(
        [&] {
            EXPECT_EQ(pickZoomPosition(caller, {First, Second}), 0x11F5);
        },
        [](DrivenDialog& d) {
            d.click(1588);
            d.ok();
        });
}

TEST_F(Pickers, AskForAChoiceOnAnOkWithoutOne) {
    editor.define("def.characters.txt", "3\ta\t表子\n");
    editor.define("def.se.txt", "+扉\n12 bell\n");
    const OpenEntry entries[] = {{"表通り", "説明"}};
    // The names serve only to tell in a failed check which picker was open.
    const std::pair<const char*, std::function<void()>> pickers[] = {
        {"list", [&] { EXPECT_FALSE(pickOpenEntry(caller.hwnd, entries)); }},
        {"character", [&] { pickCharacterToItems(caller, First, Second, Third); }},
        {"register", [&] { EXPECT_FALSE(pickRegister(caller.hwnd, editor.project(), RegisterKind::Ordinary)); }},
        {"sound", [&] { EXPECT_FALSE(pickSoundToItem(caller, First)); }},
    };
    for (const auto& [name, open] : pickers) {
        // Cleared for each picker, so that the text checked below can't be left over from the one
        // before.
        boxes.shown.clear();
        driveDialog(open, [&](DrivenDialog& d) {
            d.ok();
            EXPECT_TRUE(d.isOpen()) << name;
            EXPECT_EQ(boxes.lastText(), "一覧から選択して下さい。") << name;
            d.cancel();
        });
    }
}

TEST_F(Pickers, ChooseASoundButNoGroup) {
    editor.define("def.se.txt", "+扉\n0 無音\n12 bell\n");
    driveDialog([&] { pickSoundToItem(caller, First); },
                [](DrivenDialog& d) {
                    // The only child under the first root is the group 扉, which is no sound. OK
                    // therefore keeps the dialog open and names the group.
                    selectInTree(d, 1774, 0, 0);
                    d.ok();
                    EXPECT_EQ(d.text(1455), "選択中：扉");
                    const HTREEITEM silent = TreeView_GetChild(d.item(1774), TreeView_GetSelection(d.item(1774)));
                    TreeView_SelectItem(d.item(1774), silent);
                    // Sound 0 is not accepted either: the dialog must still be open for the step
                    // to its sibling, sound 12.
                    d.ok();
                    TreeView_SelectItem(d.item(1774), TreeView_GetNextSibling(d.item(1774), silent));
                    d.click(1567);
                    d.ok();
                });
    EXPECT_EQ(caller.textInt(First), 12);
}

TEST_F(Pickers, StartTheThumbnailToolOnTheItemsFolder) {
    // Records the launches in place of starting a program, and must live as long as the loop
    // below.
    RecordedLaunches shell;
    editor.project().settings().thumbnailTool = "thumbs.exe";
    // The tool receives the folder in place of %f.
    editor.project().settings().thumbnailToolArgs = "/d %f";
    // Only CG 1234 gets a folder. CG 9000 has none, so the tool starts in the general folder, as
    // it does for an empty item. A path leads to the folder that contains the file.
    ensureFolder(paths.getCgFolder(1234));
    const FCString cgs = paths.getProjectPath(ProjectFolder::EventGraphics);
    const std::pair<const char*, FCString> cases[] = {
        {"", cgs}, {"1234", paths.getCgFolder(1234)}, {"9000", cgs}, {"res\\表\\a.zup", paths.toGamePath("res\\表\\")}};
    for (const auto& [text, folder] : cases) {
        caller.setText(First, text);
        EXPECT_FALSE(pickImageWithTool(caller, First, {"", "", "g\\ev\\"}));
        EXPECT_EQ(FCString("/d ") + folder, shell.launches.back().parameters) << text;
    }
}

// The search keeps to 257 through 9999. A base of 0 starts at 300, and a base of 100 is raised to
// 257. With 398 and 399 taken, going down from 400 finds 397 and going up from 398 finds 400.
// Beyond either end there is no result.
TEST_F(Pickers, FindUnusedCgIdsWithinTheirRange) {
    for (const int id : {398, 399})
        savePicture(paths.getCgPath(id), {4, 4});
    const struct {
        int base;
        int direction;
        std::optional<int> found;
    } cases[] = {{0, 0, 300}, {400, -1, 397}, {398, 0, 400}, {100, 0, 257}, {9999, 1, {}}, {257, -1, {}}};
    for (const auto& c : cases) {
        caller.setInt(kBaseCgItem, c.base);
        EXPECT_EQ(findUnusedCgId(caller, Second, c.direction), c.found) << c.base;
    }
}

TEST_F(Pickers, MakeASequenceFile) {
    driveDialog([&] { makeSequenceToItem(caller, First); },
                [&](DrivenDialog& d) {
                    d.type(1273, 2);
                    EXPECT_EQ(d.text(1280), "seq_00.png");
                    d.type(1281, "a.seq");
                    // Neither 作成 nor OK writes a file with a number that is not the one typed.
                    d.type(1277, "1x");
                    d.click(1646);
                    EXPECT_EQ(d.multilineText(kHintItem), "「STEP」の指定が正しくありません。");
                    EXPECT_FALSE(isFile(paths.toProjectPath("a.seq")));
                    d.ok();
                    EXPECT_EQ(d.multilineText(kHintItem), "「STEP」の指定が正しくありません。");
                    EXPECT_FALSE(isFile(paths.toProjectPath("a.seq")));
                    // Zero is a proper number but no usable step, so it is refused with a message
                    // of its own.
                    d.type(1277, 0);
                    d.ok();
                    EXPECT_TRUE(d.text(kHintItem).startsWith("STEP"));
                    d.type(1277, 1);
                    // 作成 has not succeeded before, so this OK both writes the file and hands its
                    // name to the caller.
                    d.ok();
                });
    EXPECT_EQ(caller.text(First), "a.seq");
    EXPECT_TRUE(isFile(paths.toProjectPath("a.seq")));
}

TEST_F(Pickers, DescribeImages) {
    savePicture(paths.getCgPath(300), {8, 6});
    // Of these eight numbers, the second and third are the size 64x48, the fourth the 12 patterns
    // and the sixth the 33 ms shown below.
    const int animation[8] = {0, 64, 48, 12, 0, 33};
    FCFile(paths.getDltPath(300), CREATE_NEW, GENERIC_WRITE, 0).writeValue(animation);
    FCPictureControl preview;
    preview.attach(caller.hwnd, Preview);
    const struct {
        ImageSource source;
        const char* text;
        const char* shown;
    } cases[] = {
        {ImageSource::CgId, "300", "0300.zup(8x6) 24bit/M:0"},
        {ImageSource::CgId, "301", "0301.zup"},
        {ImageSource::Colour, "A0FFA0", "0xa0ffa0"},
        {ImageSource::AnimationId, "300", "0300.dlt(64x48) 12 ptns, 33 ms"},
    };
    for (const auto& c : cases) {
        caller.setText(First, c.text);
        showImageInfo(caller, c.source, First, {Second, &preview});
        EXPECT_EQ(caller.text(Second), c.shown);
    }
    CgInfo info;
    info.showCgInfo(caller, 128, {Second, &preview});
    // A low id such as 128 stands for a grey of that level, not for a file, so the preview itself
    // is checked.
    EXPECT_EQ(preview.canvas().getPixel(1, 1), RGB(128, 128, 128));
    info.showCgInfo(caller, 300, {Second, &preview});
    EXPECT_EQ(caller.text(Second), "0300.zup (8x6)");
}

TEST_F(Pickers, PreviewWindowShowsEachKindAndFollowsItsOwner) {
    using Kind = PreviewRequest::Kind;
    defineBodies(3);
    savePicture(paths.getCgPath(300), {8, 6});
    LinePreviewWindow window(editor.project());
    const std::pair<PreviewRequest, const char*> cases[] = {
        {{Kind::Cg, 301}, "画像がありません：0301.zup"},
        {{Kind::Character, 3, 20, 2}, "cid:3 bid:20 fid:2"},
        {{Kind::Character, 3, 99}, "画像がありません"},
        {{.kind = Kind::Colour, .colour = RGB(0, 0x80, 0xFF)}, "COLOR:0080ff"},
        {{Kind::Cg, 300}, "0300.zup 8x6 24bits / no mask"},
    };
    // One window serves all requests in turn, so each must replace the text of the one before,
    // including going from a missing picture to one that exists.
    for (const auto& [request, facts] : cases) {
        window.showPreview(caller.hwnd, request);
        EXPECT_EQ(window.text(LinePreviewWindow::Facts), facts);
    }
    checkLayout(window.hwnd);
    // Showing the window for another owner must move it there, even when the request is empty.
    window.showPreview(editor.mainWindow(), {});
    EXPECT_EQ(GetWindow(window.hwnd, GW_OWNER), editor.mainWindow());
}

TEST_F(Pickers, MessageInfoAsksForTheCheckedKinds) {
    std::vector<unsigned> asked;
    const auto report = [&](unsigned flags) {
        asked.push_back(flags);
        return FCString("12：3 [ 表子 ]");
    };
    driveDialog(
        [&] {
            showMessageInfo(caller.hwnd, {report, [](HWND) { return false; }});
        },
        [](DrivenDialog& d) {
            for (const int id : {1079, 1081, 1052, 1078, 1078})
                d.click(id);
        });
    // The first three values drop 0x10 and then add 0x02. The two clicks on 1078 at the end take
    // 0x21 out and put it back, so the last value equals the third.
    EXPECT_EQ(asked, (std::vector{0x31u, 0x21u, 0x23u, 0x2u, 0x23u}));
}

}  // namespace
