/*
 * Turns files dropped on a line editor into scene lines or hands them to the project's folders and
 * registration dialogs. dropFiles builds one Drop for the whole drop, passes it the files one by
 * one through take(), and lets report() speak once at the end. take() chooses by place and
 * extension, and its order of tests matters. Lines go in through insertAtNextRow, which keeps the
 * next row shared by the files, while counts, failed names and the answer about bulk copying
 * gather in the Drop until the report.
 */
#include "editor/lineedit/dropped_files.h"

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/commands/sysscreen/release_resource.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/scene/character_lists.h"
#include "editor/model/scene/fastcard.h"
#include "editor/model/scene/layout_lines.h"
#include "editor/model/scene/scenario_text.h"
#include "editor/model/scene/scene_files.h"
#include "editor/model/scene/system_lines.h"
#include "editor/sysscreen/image_registration_dialog.h"
#include "editor/sysscreen/sound_registration_dialog.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/editor_dialog.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/progress_dialog.h"
#include "lib/media/image/image_info.h"
#include "lib/media/sound/sound_check.h"

namespace {

/// The values are the ids of the radio buttons.
enum TextKind {
    Scenario = 1585,
    Template = 1611,
    Bodies = 1596,
    CgModeList = 1607,
    Corrections = 1612,
    Characters = 1613
};

// Asks how a text file is to be read. `kind` goes in as the preset and comes out as the choice, so
// the caller reads it after doModal has returned IDOK.
class DroppedTextKindDialog : public EditorDialog {
public:
    DroppedTextKindDialog(EditorHost& host, FCString fileName, TextKind preset, bool inCharacterScene)
        : EditorDialog(host, "ドロップされたテキストファイルの選択"),
          kind(preset),
          fileName_(std::move(fileName)),
          inCharacterScene_(inCharacterScene) {}

    TextKind kind;

private:
    enum Item { FileName = 1270 };

    int hintLines() const override { return 0; }

    Layout layout() override {
        return column(edit(FileName).readOnly().grow(), radio(Scenario, "quilletオリジナルシナリオ形式"),
                      radio(Template, "derare外部マクロ形式(*.zev)"),
                      radio(Bodies, "立ちキャラ定義ファイル(poslog.txt)"),
                      radio(CgModeList, "CGMode定義形式(cgmode.csv)"), radio(Corrections, "立ちキャラ定義補正ファイル"),
                      radio(Characters, "キャラ作成ファイル"));
    }

    void onInit() override {
        setText(FileName, fileName_);
        // Bodies and Corrections are offered in the character scene alone. askTextKind presets
        // Bodies only in that scene, so the button checked next is never a disabled one.
        enableItems({Bodies, Corrections}, inCharacterScene_);
        check(kind);
    }

    // Copies the checked button into `kind`; were none checked, the preset would stay. The empty
    // Refusal lets the dialog close.
    Refusal accept() override {
        for (const TextKind each : {Scenario, Template, Bodies, CgModeList, Corrections, Characters}) {
            if (isChecked(each))
                kind = each;
        }
        return {};
    }

    FCString fileName_;
    bool inCharacterScene_;
};

bool isSoundFile(const FCPathName& file) {
    return file.isExtension("wav") || file.isExtension("ogg");
}

FCString contentsOf(const FCPathName& file) {
    FCString text;
    text.loadFile(file);
    return text;
}

int numberOf(const FCPathName& file) {
    return parseInt(file.getFileName());
}

// Builds the line that adds a file or folder to the release. The path is stored relative to the
// game folder, so the file has to lie inside it; take() sees to that.
UxQuilletEditData resourceLine(const ProjectPaths& paths, const FCPathName& file) {
    using Kind = ReleaseResource::Kind;
    constexpr std::pair<const char*, Kind> kKinds[] = {
        {"zup", Kind::Picture}, {"bmp", Kind::Picture}, {"png", Kind::Picture}, {"dlt", Kind::Picture},
        {"mpg", Kind::Picture}, {"ogg", Kind::Music},   {"wav", Kind::Effect},  {"v", Kind::Voice}};
    const auto known = std::ranges::find_if(kKinds, [&](const auto& row) { return file.isExtension(row.first); });
    ReleaseResource resource;
    // The folder test comes first, so a folder named like a picture still counts as a folder.
    // After that "a.ogg" gives Music, "a.wav" gives Effect, and an extension outside the table
    // gives Other.
    resource.kind = isFolder(file) ? Kind::Folder : known != std::end(kKinds) ? known->second : Kind::Other;
    resource.path = paths.toGameRelativePath(file);
    UxQuilletEditData line;
    resource.write(line);
    return line;
}

/// A drop on the entry line goes below it; -1 appends.
int insertionRow(const SceneDocument& document, int dropRow) {
    const int row = rowBelowSystemLines(document.lines(), dropRow);
    return document.hasRow(row) ? row : -1;
}

// The state of a single drop. It keeps references to the view and the project's paths, so it must
// not outlive the view, and it must not be reused, since counts, rows and answers would carry
// over.
class Drop {
public:
    Drop(QuilletEditView& view, int row, std::span<const FCString> files)
        : view_(view),
          paths_(view.project().paths()),
          dropRow_(insertionRow(view.document(), row)),
          nextRow_(dropRow_) {
        // Setting the answer beforehand means that a lone zup file is never asked about bulk
        // copying and goes to the image registration dialog instead.
        if (files.size() < 2)
            copiesPictures_ = false;
        // Only the last sound of a drop offers to edit its definitions.
        const auto lastSound = std::find_if(files.rbegin(), files.rend(),
                                            [](const FCString& path) { return isSoundFile(FCPathName(path)); });
        if (lastSound != files.rend())
            lastSound_ = *lastSound;
    }

    // The tests run from special to general. Text files are caught before the place matters, so a
    // txt inside the game folder still asks for its kind, whereas a wav there becomes a resource
    // line and a wav elsewhere is imported. isCgToShow has to come before the final else, which
    // would turn the picture into a resource line.
    void take(const FCPathName& file) {
        const bool inGame = paths_.containsProjectPath(ProjectFolder::Game, file);
        if (inGame && isFolder(file))
            insert({resourceLine(paths_, file)});
        else if (file.isExtension("zev"))
            takeText(file, Template);
        else if (file.isExtension("txt") || file.isExtension("csv"))
            askTextKind(file, inGame);
        else if (!inGame)
            import(file);
        else if (isCgToShow(file))
            showCg(file);
        else
            insert({resourceLine(paths_, file)});
    }

    // Runs after the last file. Files left behind are named in the help pane before the summary
    // box appears, and the question about the log comes last, because it may open another program
    // over the editor.
    void report() const {
        if (selectsDropRow_)
            view_.list().selectRow(dropRow_);
        FCString summary;
        for (const Tally& tally : {pictures_, animations_, movies_, music_, soundEffects_, voices_}) {
            if (tally.count > 0)
                summary += concatenate(tally.count, tally.text);
        }
        reportUnregistered();
        if (!summary.empty())
            infoBox(view_.handle, summary, "リソース処理の通知");
        const FCString question = FCString("立ちキャラ定義補正ログが出力されました。\n出力ファイル名：") + logPath_ +
                                  "\n\n今すぐログファイルを開きますか？";
        if (!logPath_.empty() && askYesNo(view_.handle, question, "ログの確認"))
            openForUser(logPath_, OpenAs::Text, view_.handle);
    }

private:
    struct Tally {
        const char* text;
        int count = 0;
    };

    /// Resource lines and created characters; the drop row is selected after them, not after the lines of other
    /// kinds.
    void insert(LineList lines) {
        // lines.empty() has to be read before the lines are moved away below. Once set, the flag
        // stays set for the rest of the drop.
        selectsDropRow_ = selectsDropRow_ || (dropRow_ >= 0 && !lines.empty());
        insertAtNextRow(
            [&](int row) { SceneEdit(view_.document(), "ファイルのドロップ").insertLines(row, std::move(lines)); });
    }

    /// Each file's lines go below those of the files dropped before it, so that a drop keeps its order.
    template <class Insertion>
    void insertAtNextRow(Insertion insertion) {
        // The insertions do not say how many rows they added, so the growth of the document is
        // measured. With nextRow_ at 5 and three new lines, the next file goes to 8. At -1 nothing
        // is advanced and later files are appended too.
        const int rowsBefore = view_.document().rowCount();
        insertion(nextRow_);
        if (nextRow_ >= 0)
            nextRow_ += view_.document().rowCount() - rowsBefore;
    }

    void askTextKind(const FCPathName& file, bool inGame) {
        const bool inCharacterScene = view_.name == kCharacterSceneName;
        const TextKind preset = file.isExtension("csv") ? CgModeList : inCharacterScene && !inGame ? Bodies : Scenario;
        DroppedTextKindDialog dialog(view_.host(), file.getFileName(), preset, inCharacterScene);
        if (dialog.doModal(view_.handle) == IDOK)
            takeText(file, dialog.kind);
    }

    // Corrections and Characters leave before the switch: the first reopens the scene instead of
    // inserting at a row, and the second goes through insert(), which does its own row keeping and
    // marks the drop row for selection. Their cases below just complete the enumeration.
    void takeText(const FCPathName& file, TextKind kind) {
        if (kind == Corrections)
            return correctCharacters(contentsOf(file));
        if (kind == Characters)
            return insert(characterCreationLines(contentsOf(file)));
        insertAtNextRow([&](int row) {
            switch (kind) {
                case Scenario: return insertScenarioFile(view_.document(), view_.project(), row, file);
                case Template: return expandFastcard(view_, row, contentsOf(file));
                case Bodies: return addCharacterLines(view_.document(), view_.project(), row, contentsOf(file));
                case CgModeList: return expandFastcard(view_, row, cgModeFastcardText(contentsOf(file)), "CGMode追加");
                case Corrections:
                case Characters: return;
            }
        });
    }

    // Unsaved edits are settled first, because the scene is corrected through the project and then
    // opened again into the same document. The former selection is cut to the last row, as the
    // corrected scene may be shorter, and the export comes last so that it sees the corrected
    // lines.
    void correctCharacters(const FCString& corrections) {
        if (!view_.savePrompt())
            return;
        const int selected = view_.selectedRow();
        logPath_ = correctCharacterScene(view_.project(), corrections);
        openScene(view_.document(), view_.project(), view_.node());
        if (selected >= 0)
            view_.list().selectRow(std::min(selected, view_.document().rowCount() - 1));
        exportSce(view_.document().lines(), view_.project(), false);
    }

    // Holding Shift, or working in a scene directly under the chart node "定義", turns a zup from
    // the event graphics folder into a resource line instead of a drawn picture.
    bool isCgToShow(const FCPathName& file) const {
        const UxChartNode* node = view_.node();
        const bool isDefinition = node && node->parent() && node->parent()->name == "定義";
        return file.isExtension("zup") && paths_.containsProjectPath(ProjectFolder::EventGraphics, file) &&
               !(keyModifiers() & kShift) && !isDefinition;
    }

    void showCg(const FCPathName& file) {
        constexpr int kFadeTime = 300;
        const ProjectSettings& settings = view_.project().settings();
        DefCharaCorrect layout;
        layout.baseId = numberOf(file);
        // The view's size is the fallback; a picture whose header can be read replaces it with its
        // own width and height.
        layout.area = {0, 0, settings.viewWidth, settings.viewHeight};
        if (UxImageInfo info; info.read(file.c_str()))
            layout.area = {0, 0, info.width, info.height};
        insertAtNextRow(
            [&](int row) { LayoutLines(view_.document(), view_.project(), row, layout).addDrawFromLayout(kFadeTime); });
    }

    // Handles files from outside the game folder. An animation or movie with id 301 goes to the
    // folder of 301, one with id 12 to the folder for kNoId. The bulk branch for zup has to
    // precede the general picture branch, which takes the zup files when the author declined bulk
    // copying.
    void import(const FCPathName& file) {
        constexpr int kFirstNumberedFolder = 300;
        const int id = numberOf(file);
        if (file.isExtension("dlt") || file.isExtension("mpg")) {
            const FCString folder = paths_.getCgFolder(id >= kFirstNumberedFolder ? id : ProjectPaths::kNoId);
            copyAfterQuestion(file, folder, file.isExtension("dlt") ? animations_ : movies_);
        } else if (file.isExtension("v")) {
            copyVoice(file, id);
        } else if (file.isExtension("zup") && copiesPictures()) {
            const FCString folder = paths_.getCgFolder(id);
            if (isFolder(folder) ||
                askYesNo(view_.handle, folder + "\nは存在しません。作成しますか？", "フォルダの作成"))
                copyAfterQuestion(file, folder, pictures_);
        } else if (isSoundFile(file)) {
            Tally& tally = file.isExtension("ogg") ? music_ : soundEffects_;
            // The registrations return a negative number when nothing was registered, so the
            // comparison adds 1 or 0 to the count.
            tally.count +=
                openSoundRegistration(view_.host(), view_.handle, file.path(), file.path() == lastSound_) >= 0;
        } else if (file.isExtension("zup") || file.isExtension("bmp") || file.isExtension("png")) {
            pictures_.count += openImageRegistration(view_.host(), view_.handle, file.path(), true) >= 0;
        } else if (UxImageInfo info; info.read(file.c_str())) {
            // Other pictures only through the viewer's plug-ins, which are asked first.
            pictures_.count += openImageRegistration(view_.host(), view_.handle, file.path(), false) >= 0;
        } else {
            unregistered_ += FCString("  ") + file.getFileName() + "\n";
        }
    }

    /// A voice is copied as it is, so one that the game would play as silence stays where it is.
    void copyVoice(const FCPathName& file, int id) {
        if (const SoundVerdict verdict = checkSoundFile(file.c_str()); !verdict.playable())
            unplayable_ += FCString("  ") + file.getFileName() + "：" + verdict.reason + "\n";
        else
            voices_.count += FCFileUty::copy(paths_.getVoicePath(id), file, FCFileUty::kOverwrite);
    }

    /// Files that a drop left where they are are named in the help pane: those that the game cannot play, with why,
    /// and those of a kind that a drop does nothing with, with the kinds that it takes.
    void reportUnregistered() const {
        FCString text;
        if (!unplayable_.empty())
            text += "次のファイルは、ゲームで再生できないため、登録されません。\n" + unplayable_ + "\n";
        if (!unregistered_.empty()) {
            text += "次のファイルは、ドロップでは登録されません。\n" + unregistered_ +
                    "\nドロップで登録されるのは、画像（zup、bmp、pngと、画像ビューアのプラグインが読める画像）、"
                    "DLTアニメーション（dlt）、ムービー（mpg）、音楽（Ogg Vorbisのogg）、効果音（wav）、音声（v）と、"
                    "テキスト（txt、csv、zev）です。gameフォルダの中にあるファイルは、どれもリソースの行になります。";
        }
        if (!text.empty())
            view_.host().showHelpPane({"ドロップされたファイル", text});
    }

    // The optional has three states: not asked yet, yes and no. The question therefore appears at
    // the first zup that needs it, and its answer holds for the rest of the drop.
    bool copiesPictures() {
        if (!copiesPictures_) {
            copiesPictures_ =
                askYesNo(view_.handle,
                         "zupファイルがドロップされました。\nすでに、ID."
                         "zupの形式になっているファイルならコピーで分配できます。\n"
                         "一括してコピーで分配しますか？\n分配しない場合は、通常通り1ファイルずつ処理を決定します。",
                         "一括処理の確認");
        }
        return *copiesPictures_;
    }

    // The folder has to end with a separator, since the file name is joined straight to it. The &&
    // keeps the copy from running when overwriting was refused, and a refused or failed copy adds
    // 0.
    void copyAfterQuestion(const FCPathName& file, const FCString& folder, Tally& tally) const {
        const FCString target = folder + file.getFileName();
        tally.count += confirmOverwrite(view_.handle, target) && FCFileUty::copy(target, file, FCFileUty::kOverwrite);
    }

    QuilletEditView& view_;
    const ProjectPaths& paths_;
    // Declared before nextRow_, which is initialised from it; swapping the two would read an unset
    // value. It stays at the first row of the drop for report() while nextRow_ moves on.
    const int dropRow_;
    int nextRow_;
    bool selectsDropRow_ = false;
    std::optional<bool> copiesPictures_;
    FCString lastSound_;
    FCString logPath_;
    Tally pictures_{"個のＣＧを処理しました。\n"};
    Tally animations_{"個のDLTを処理しました。\n"};
    Tally movies_{"個のMPGを処理しました。\n"};
    Tally music_{"個の音楽を処理しました。\n"};
    Tally soundEffects_{"個の効果音を処理しました。\n"};
    Tally voices_{"個の音声を処理しました。\n"};
    FCString unregistered_;
    FCString unplayable_;
};

}  // namespace

void dropFiles(QuilletEditView& view, int row, std::span<const FCString> paths) {
    Drop drop(view, row, paths);
    try {
        DialogProgress progress(view.handle);
        const ProgressScope stage(progress, {"ドロップされたファイルの処理", "ドロップされたファイルを処理しています。",
                                             static_cast<int>(paths.size()), true});
        for (const FCString& path : paths) {
            const FCPathName file(path);
            progress.setText((FCString(file.getFileName()) + "を処理しています").c_str());
            drop.take(file);
            // When step() returns false the loop stops after the file just taken, and report()
            // still tells what was done so far.
            if (!progress.step())
                break;
        }
    } catch (const std::exception&) {
        // A file that could not be read has had its own box; the files after the one in trouble are left alone.
        OutputDebugStringA(
            "演出エディタのドロップされたファイルの処理で問題が発生しました。問題を起こしたファイルは無視されます。\n");
        return;
    }
    // Stands outside the try block, so the progress dialog is already gone when the boxes of the
    // report open.
    drop.report();
}
