/*
 * Asks for an id and a kind, music or effect, and places a sound file in the project accordingly.
 * The dialog works on a parameter block owned by openSoundRegistration, which supplies the source
 * and receives the id once the file has been placed. Hints about the source are given whenever it
 * is dropped or browsed for, but they decide nothing: accept resolves the path and checks the file
 * again before it writes.
 */
#include "editor/sysscreen/sound_registration_dialog.h"

#include "editor/model/assets/asset_paths.h"
#include "editor/model/assets/sound_registration.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/path_name.h"
#include "lib/media/sound/sound_check.h"

namespace {

// These bound the slider and appear unchanged in its caption: position 5 reads "quality ( -q 5 )".
constexpr int kLowestQuality = 2;
constexpr int kHighestQuality = 10;
constexpr int kDefaultQuality = 5;

FCString qualityCaption(int quality) {
    return FCString::format("quality ( -q %d )", quality);
}

/// Only what the game can play is placed; empty for such a file.
FCString unplayableNotice(const FCString& source) {
    const SoundVerdict verdict = checkSoundFile(source.c_str());
    if (verdict.playable())
        return {};
    // Names the file without its folder, followed by the reason the check gave.
    return FCPathName(source).getFileName() + FCString("はゲームで再生できないため、登録できません。") +
           verdict.reason + "。";
}

class SoundRegistrationDialog : public EditorDialog {
public:
    explicit SoundRegistrationDialog(SoundRegistrationParam& param)
        : EditorDialog(*param.owner, "サウンドリソースの登録"), param_(param) {}

private:
    enum Item {
        Source = 1270,
        PickSource = 1625,
        OutputId = 1271,
        AsMusic = 1585,
        AsEffect = 1596,
        Quality = 1704,
        QualityGroup = 1457
    };

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) {
            // Only the first of several dropped files is looked at, and one that is neither ogg
            // nor wav leaves the fields and the hint as they were.
            const FCPathName file(drop.paths.front());
            if (file.isExtension("ogg") || file.isExtension("wav")) {
                setText(Source, file.path());
                describeSource(file.path());
            }
            return true;
        });
        return column(
            group("ソースファイル", pickerField(edit(Source).chars(48).grow(), PickSource, [this] { chooseSource(); })),
            group("出力ID", number(OutputId)),
            row(radio(AsMusic, "音楽として保存"), radio(AsEffect, "効果音として保存")),
            group(QualityGroup, qualityCaption(kDefaultQuality).c_str(),
                  slider(Quality, kLowestQuality, kHighestQuality).on([this] { showQuality(); }).grow())
                .enabledBy(AsMusic));
    }
    Layout closingRow() override { return okCancel("登録", "中止"); }

    void onInit() override {
        setText(Source, param_.source);
        // A negative id leaves the field empty, and accept then asks for one.
        if (param_.outputId >= 0)
            setInt(OutputId, param_.outputId);
        setSliderPos(Quality, kDefaultQuality);
        const bool isOgg = FCPathName(param_.source).isExtension("ogg");
        // The extension only preselects the kind; the user may still switch, which also enables or
        // disables the quality group.
        check(isOgg ? AsMusic : AsEffect);
        describeSource(param_.source);
    }

    /// Says why the source cannot be placed, or what placing it does; each new source replaces what was said.
    void describeSource(const FCString& source) {
        // The notice comes first, so an ogg file that cannot be played gets the reason and not the
        // remark about copying.
        if (const FCString notice = unplayableNotice(source); !notice.empty())
            hint(notice);
        else if (FCPathName(source).isExtension("ogg"))
            hint("ソースがoggの場合、qualityパラメータは意味を持ちません。単にコピーされます");
        else
            hint("");
    }

    void chooseSource() {
        // The hint is renewed only if a file was chosen. The field's text is resolved in the same
        // way as in accept, so both judge the same file.
        if (browseGameResFileToItem(
                *this, Source,
                {"サウンドファイルの選択", "サウンドファイル,*.wav;*.ogg,全てのファイル,*.*", "..\\..\\resource\\"}))
            describeSource(resolveGamePath(project().paths(), text(Source)));
    }

    void showQuality() { setText(QualityGroup, qualityCaption(sliderPos(Quality))); }

    Refusal accept() override {
        if (!hasText(Source))
            return {"ソースファイルを指定して下さい", Source};
        if (!hasText(OutputId))
            return {"出力ＩＤを指定して下さい。", OutputId};
        const FCString source = resolveGamePath(project().paths(), text(Source));
        if (!fileExists(source))
            return {"ソースファイルが見つかりません。存在するファイルを指定して下さい", Source};
        const int id = textInt(OutputId);
        const SoundPlacement placement =
            soundPlacement(project().paths(), isChecked(AsMusic) ? SoundLibrary::Music : SoundLibrary::Effects, id);
        // There are three outcomes. A source whose extension differs from the one the placement
        // needs only brings up the conversion notice, and nothing is copied. An unplayable file is
        // refused at the source field. Otherwise the file is placed, after a question if the
        // target exists; answering no leaves the target untouched.
        if (!FCPathName(source).isExtension(placement.extension)) {
            infoBox(hwnd, placement.conversionNotice, "orz...");
        } else if (const FCString notice = unplayableNotice(source); !notice.empty()) {
            return {notice, Source};
        } else if (!isFile(placement.target) || askYesNo(hwnd, placement.overwriteQuestion, "上書き確認")) {
            if (!placeSoundFile(source, placement.target))
                return placement.target + "\nに書き込めませんでした。出力先を確かめて下さい。";
            // Set only after the file has been written, so the caller's -1 stays in place when the
            // copy was declined or a conversion is needed.
            param_.outputId = id;
        }
        // Reached after a declined overwrite or a conversion notice too, not just after a copy.
        if (param_.askDefinition && askYesNo(hwnd, placement.definitionQuestion, "上書き確認")) {
            openDocument(project().paths().getProjectPath(ProjectFolder::Config) + placement.definitionFile);
            project().definitions().sounds.clearSoundDefs(placement.library);
        }
        return {};
    }

    // Held by reference, so the parameter block must outlive the dialog.
    SoundRegistrationParam& param_;
};

}  // namespace

int openSoundRegistration(EditorHost& host, HWND owner, const FCString& source, bool askDefinition) {
    // A folder is taken too, so that the dialog can say why it cannot be placed.
    if (source.empty() || !fileExists(source))
        return -1;
    SoundRegistrationParam param{&host, source, -1, askDefinition};
    SoundRegistrationDialog dialog(param);
    // Closing with OK is not enough for an id: the result is still -1 if nothing was placed.
    return dialog.doModal(owner ? owner : host.mainWindow()) == IDOK ? param.outputId : -1;
}
