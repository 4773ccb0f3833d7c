/*
 * Asks for folders and options, then runs a release build, a check of the project's resources or a
 * search through C++ folders, each with a progress display. The first two share ResourceDialog,
 * which lays out the items and packs their state into one option word, while a Wording supplies
 * the texts that differ. Each derived dialog starts its job from onOk, whose result decides
 * whether the dialog closes.
 */
#include "editor/chart/resource_dialogs.h"

#include "editor/model/analysis/cpp_resources.h"
#include "editor/model/analysis/resource_check.h"
#include "editor/model/export/release_folder.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/release_dialogs.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

// Shared by the release and the check. The numbers need to be unique within one dialog only, so
// CppResourceDialog can use some of them again.
enum Item {
    Folder = 1270,
    Browse = 1625,
    FolderGroup = 1730,
    WithSuppressed = 1078,
    Pictures = 1079,
    Effects = 1080,
    Music = 1081,
    Characters = 1082,
    SavesList = 1083,
    OpensFolder = 1084,
    Voices = 1085,
    Others = 1086,
    ScenarioData = 1087,
    ArchivesVoices = 1088,
};

// One row per kind of resource. The layout, the initial ticks and the option word all loop over
// this table, so a new kind needs a row here and an Item of its own.
constexpr struct {
    Item item;
    ResourceOption option;
    const char* caption;
    const char* help;
} kKinds[] = {
    {Pictures, kPictureResources, "画像/アニメ", "チェックすると、ＣＧリソースを出力対象にします。"},
    {Effects, kEffectResources, "効果音", "チェックすると、効果音リソースを出力対象にします。"},
    {Music, kMusicResources, "音楽", "チェックすると、音楽リソースを出力対象にします。"},
    {Characters, kCharacterResources, "立ちキャラ画像", "チェックすると、キャラリソースを出力対象にします。"},
    {Voices, kVoiceResources, "音声", "チェックすると、音声リソースを出力対象にします。"},
    {Others, kOtherResources, "その他のファイル",
     "チェックすると、上記以外のファイルを出力対象にします。フォルダやtteです。"},
    {ScenarioData, kScenarioDataResources, "SCE（シナリオデータ）",
     "チェックすると、実際にノードが存在しているシナリオデータ(SCE)を出力対象にします。"},
};

/// What the release and the check say differently.
struct Wording {
    const char* title;
    const char* folderGroup;
    const char* folderHelp;
    const char* browseHelp;
    const char* listBox;
    const char* effectsNote;
    const char* startHelp;
    const char* cancelHelp;
};

constexpr Wording kReleaseWording = {
    "リリース環境の作成",
    "リリース環境を作成するフォルダ",
    "ゲームをコピーするフォルダを指定してください。【BOLD,0xFF0000】最後は\\を記述【NORMAL,-1】してください。"
    "存在しないフォルダは自動的に作成されます。",
    "ゲームをコピーするフォルダを一覧から指定します。",
    "検出リストのみ作成する",
    "\n環境音声や効果音再生は、例え音声ファイルを利用していても効果音リソースとみなされます。",
    "作成を開始します。",
    "作成を中止して、ダイアログを閉じます。",
};

constexpr Wording kCheckWording = {
    "リソースの存在チェック",
    "調査結果を出力するフォルダ",
    "結果のテキストファイルを出力するフォルダを指定してください。省略するとプロジェクトフォルダに出力されます。",
    "結果を出力するフォルダを一覧から指定します。",
    "検出リストも作成する",
    "",
    "チェックを開始します。",
    "チェックを中止して、ダイアログを閉じます。",
};

/// Chooses an output folder and the options of a detection.
class ResourceDialog : public EditorDialog {
protected:
    // The title is taken from the parameter because wording_ is not yet bound while the base is
    // constructed. The dialog keeps a reference, so the Wording must outlive it, as the two
    // constants do.
    ResourceDialog(EditorHost& host, const Wording& wording) : EditorDialog(host, wording.title), wording_(wording) {}

    // Whether voices may be archived at present. It governs both the box's enabled state and the
    // option bit, so the two can't disagree.
    virtual bool canArchive() const { return false; }

    // Builds the option word from the boxes as they stand, so it must be called while the dialog's
    // items exist. With only Pictures and SavesList ticked, the word holds the release bit,
    // kPictureResources, kSaveResourceList and kSkipSuppressedLines.
    unsigned options() const {
        const auto bit = [this](Item item, unsigned option) { return isChecked(item) ? option : 0; };
        // WithSuppressed works the other way round from the other boxes: the bit is set when it is
        // not ticked.
        unsigned word = releaseBit(checkedIndex(kReleaseItems)) |
                        (isChecked(WithSuppressed) ? 0u : kSkipSuppressedLines) | bit(SavesList, kSaveResourceList) |
                        bit(OpensFolder, kOpenOutputFolder);
        for (const auto& kind : kKinds)
            word |= bit(kind.item, kind.option);
        // A tick left in the archive box counts for nothing while canArchive() is false, for
        // example after the voices were unticked.
        return canArchive() ? word | bit(ArchivesVoices, kArchiveVoices) : word;
    }

private:
    Layout layout() override {
        Layout kinds = column();
        // The note about effects is joined on here because it depends on the wording, while kKinds
        // is common to both dialogs.
        for (const auto& [item, option, caption, help] : kKinds)
            kinds.add(checkBox(item, caption).help(FCString(help) + (item == Effects ? wording_.effectsNote : "")));
        Layout releases = column();
        // The radio buttons follow the index of the release, which options() relies on when it
        // turns the checked index into a bit.
        for (int release = 0; release < kReleaseCount; ++release)
            releases.add(radio(kReleaseItems[release], project().settings().releaseNames[release]));
        return column(folderGroup(),
                      row(group("対象", std::move(kinds)).grow(), group("リリース", std::move(releases)).grow()),
                      optionGroup());
    }

    Layout folderGroup() {
        return group(FolderGroup, wording_.folderGroup,
                     row(edit(Folder).chars(52).grow().help(wording_.folderHelp),
                         button(Browse, "参照...").help(wording_.browseHelp).on([this] {
                             browseFolderToItem(*this, Folder, false, false);
                         })));
    }

    Layout optionGroup() {
        return group("オプション",
                     checkBox(WithSuppressed, "出力抑制行も対象にする")
                         .help("チェックすると、編集画面で無効にされているコマンドの情報も出力するようになります。"),
                     checkBox(SavesList, wording_.listBox)
                         .help("チェックすると、実際のコピーを行わず、コピーされるファイルの一覧を記録したテキストファ"
                               "イルだけを出力します。"),
                     checkBox(OpensFolder, "処理終了後フォルダを開く")
                         .help("チェックすると、処理が終了した後、「リリース環境を作成するフォルダ」を開きます。"),
                     checkBox(ArchivesVoices, "音声をアーカイブする")
                         .help("チェックすると、音声がアーカイブされて出力されます。")
                         .enabledIf([this] { return canArchive(); }));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }

    void onInit() override {
        // Every kind starts ticked, so an untouched dialog covers all of them. The release starts
        // at the one that the project's runtime flags name.
        for (const auto& kind : kKinds)
            check(kind.item);
        check(kReleaseItems[releaseKindIndex(project().settings().runtimeFlags)]);
        hint("環境音声や効果音再生は【0xC00000】音声ファイルを利用していてもすべて効果音扱い【-1】です。");
    }

    // The closing row is built without help texts, so its two buttons are answered here from the
    // wording, and other items go to the base.
    void onHelp(int id) override {
        if (id == IDOK || id == IDCANCEL)
            hint(id == IDOK ? wording_.startHelp : wording_.cancelHelp);
        else
            EditorDialog::onHelp(id);
    }

    const Wording& wording_;
};

class ReleaseDialog : public ResourceDialog {
public:
    explicit ReleaseDialog(EditorHost& host) : ResourceDialog(host, kReleaseWording) {}

private:
    // Archiving makes sense only for voices that are part of the output.
    bool canArchive() const override { return isChecked(Voices); }

    bool onOk() override {
        DialogProgress progress(hwnd);
        // Without a folder nothing is built and the dialog stays open. It also stays when
        // buildRelease returns false, so the author can change the settings and try again.
        return hasText(Folder) && buildRelease(project(), text(Folder), options(), progress);
    }
};

class ResourceCheckDialog : public ResourceDialog {
public:
    explicit ResourceCheckDialog(EditorHost& host) : ResourceDialog(host, kCheckWording) {}

private:
    /// The dialog stays, for another run.
    bool onOk() override {
        DialogProgress progress(hwnd);
        // The folder may be empty here, unlike in the release; the help text promises the project
        // folder for that case.
        checkResources(project(), text(Folder), options(), progress);
        return false;
    }
};

class CppResourceDialog : public LayoutDialog {
public:
    CppResourceDialog() : LayoutDialog("CPP内リソースの検出") {}

private:
    enum Item { Sources = 1270, Output = 1271, Game = 1272, Copies = 1078 };

    Layout layout() override {
        return column(group("CPPフォルダ名（サブフォルダも対象）", edit(Sources).chars(60).grow()),
                      group("ソースgameフォルダ", edit(Game).grow()), group("出力先フォルダ名", edit(Output).grow()),
                      checkBox(Copies, "実際にコピーする"), okCancel("実行"));
    }

    bool onOk() override {
        // All three folders are required, and a missing one keeps the dialog open. Once the search
        // has run, the dialog closes whatever came of it.
        if (!hasTexts({Sources, Game, Output}))
            return false;
        DialogProgress progress(hwnd);
        detectCppResources({text(Sources), text(Game), text(Output), isChecked(Copies)}, progress);
        return true;
    }
};

}  // namespace

void openReleaseDialog(EditorHost& host) {
    // The temporary dialog lasts until the end of the statement, and so through the whole modal
    // run.
    ReleaseDialog(host).doModal(host.mainWindow());
}

void openResourceCheckDialog(EditorHost& host) {
    ResourceCheckDialog(host).doModal(host.mainWindow());
}

void openCppResourceDialog(EditorHost& host) {
    CppResourceDialog().doModal(host.mainWindow());
}
