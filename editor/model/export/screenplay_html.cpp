// The form of a screenplay that is read in a browser, in vertical lines.
#include "editor/model/export/screenplay_form.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/sound_paths.h"
#include "lib/core/files/path_name.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr char kExtension[] = ".screenplay.html";
constexpr char kBeforeTitle[] = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<title>)";
constexpr char kBeforeStyles[] = R"(　</title>
<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">
<meta http-equiv="Content-Style-Type" content="text/css">
<!-- 印刷は、Ａ４横。上下左右マージンは、全て 15mm を想定している。IEの印刷ヘッダは、"&w&b&p/&P ページ"。フッタはなし。-->
<style type="text/css">
<!--)";
constexpr char kStyles[] =
    "\nbody { direction:rtl; overflow-x:scroll; overflow-y:auto; }"
    "\na    {  font-style: normal; line-height: normal; text-decoration: none; color: #0000FF}"
    "\n.A4     { direction:ltr; writing-mode:tb-rl; height:180mm; width:260mm; }"
    "\n.h_norm { float: left; height:35mm; white-space:nowrap; overflow:hidden; "
    "font-family: \"ＭＳ 明朝\", \"Osaka－等幅\"; font-size: 10pt; font-style: normal; line-height: 1.5; "
    "font-weight: normal; text-decoration: none }"
    "\n.h_bold { float: left; height:35mm; white-space:nowrap; overflow:hidden; "
    "font-family: \"ＭＳ ゴシック\", \"Osaka－等幅\"; font-size: 10pt; font-style: normal; line-height: 1.5; "
    "font-weight: bold; text-decoration: none }"
    "\n.l_norm { float: left; height:140mm; font-family: \"ＭＳ Ｐ明朝\", \"Osaka－等幅\"; font-size: 12pt; "
    "font-style: normal; line-height: 1.5; font-weight: normal; text-decoration: none }"
    "\n.l_bold { float: left; height:140mm; font-family: \"ＭＳ Ｐゴシック\", \"Osaka－等幅\"; "
    "font-size: 12pt; font-style: normal; line-height: 1.5; font-weight: bold; text-decoration: none }"
    "\n.l_expl { float: left; height:140mm; margin-top:3mm; font-family: \"ＭＳ Ｐ明朝\", \"Osaka－等幅\"; "
    "font-size: 11pt; font-style: normal; line-height: 1.5; font-weight: normal; text-decoration: none }"
    "\n.label  { float: left; height:175mm; width:auto; margin-left:1mm; margin-right:6mm; "
    "padding-top:4mm; white-space:nowrap; overflow:hidden; border:3px double; "
    "font-family: \"ＭＳ Ｐゴシック\", \"Osaka－等幅\"; font-size: 11pt; font-style: normal; "
    "line-height: 1.5; font-weight: bold; text-decoration: none; }"
    "\n.l_cmd  { float: left; height:140mm; width:auto; background-color:#E0E0E0; margin:1mm; "
    "padding-left:1mm; padding-right:1mm; padding-top:3mm; "
    "font-family: \"ＭＳ Ｐゴシック\", \"Osaka－等幅\"; font-size: 10pt; font-style: normal; "
    "line-height: 1.5; font-weight: normal; text-decoration: none }"
    "\n.l_cmd2 { float: left; height:175mm; width:auto; background-color:#E0E0E0; margin:1mm; "
    "padding-left:1mm; padding-right:1mm; padding-top:3mm; "
    "font-family: \"ＭＳ Ｐゴシック\", \"Osaka－等幅\"; font-size: 10pt; font-style: normal; "
    "line-height: 1.5; font-weight: normal; text-decoration: none }"
    "\n.l_imag { float: left; writing-mode:lr-tb; height:140mm; margin: 2mm; "
    "font-family: \"ＭＳ Ｐゴシック\", \"Osaka－等幅\"; font-size: 10pt; font-style: normal; "
    "line-height: 1.5; font-weight: normal; text-decoration: none; text-align:center; }"
    "\n.n_norm { font-family: \"ＭＳ Ｐ明朝\", \"Osaka－等幅\"; }"
    "\n.n_bold { font-family: \"ＭＳ Ｐゴシック\", \"Osaka－等幅\"; }"
    "\n.clrbox { clear:both; }";
constexpr char kBeforeBody[] = "\n-->\n</style>\n</head>\n<body>\n<div class=\"A4\">";
constexpr char kAfterBody[] = "\n</div>\n</body>\n</html>";

constexpr char kNewLine[] = "\n<br>";
/// A new line whose speaker's column is empty.
constexpr char kNewNote[] = "\n<br><span class=\"h_norm\">　</span>";

FCString escaped(FCString text) {
    text.mapString(FCString::HtmlEscape);
    return text;
}

FCString span(TextView style, TextView html) {
    return concatenate("<span class=\"", style, "\">", html, "</span>");
}

FCString explanation(const FCString& text) {
    return kNewLine + span("l_expl", "【 " + escaped(text) + " 】");
}

/// False when there is no such picture, or it cannot be loaded. A thumbnail that exists is never made again.
bool makeScreenplayThumbnail(const FCString& source, const FCString& path, int width) {
    if (!isFile(source))
        return false;
    if (isFile(path))
        return true;
    FCVSurface24 picture;
    try {
        if (!picture.loadFile(source.c_str()) || picture.bounds().width() <= 0)
            return false;
    } catch (const Diagnostic&) {
        return false;
    }
    const FCRect bounds = picture.bounds();
    const auto height = static_cast<int>(std::int64_t{width} * bounds.height() / bounds.width());
    FCVSurface24 thumbnail(width, std::max(height, 1));
    picture.resampleTo(thumbnail, thumbnail.bounds(), bounds);
    return writePngFile(path.c_str(), thumbnail, true) == PngWriteResult::Written;
}

void makeNoFileThumbnail(const FCString& path, int width) {
    if (!isFile(path))
        writePngFile(path.c_str(), FCVSurface24(width, width * 3 / 4), true);
}

class HtmlScreenplay : public ScreenplayForm {
public:
    HtmlScreenplay(const Project& project, const FCString& sceneName, int thumbnailWidth, int characterId)
        : project_(project), sceneName_(sceneName), thumbnailWidth_(thumbnailWidth), characterId_(characterId) {}

    void comment(const FCString& text) override { put(kNewNote + span("l_expl", "【" + escaped(text) + "】")); }

    void label(const ScreenplayLabel& label) override {
        FCString html = "LABEL: " + escaped(label.name);
        if (FCString condition = label.condition; condition.empty()) {
            html += explanation("実行条件：必ず実行されます");
        } else {
            condition.replace(";", " or ");
            html += explanation("実行条件：" + condition) + explanation("マッチしなかった場合は、" + label.otherwise);
        }
        put(kNewLine + span("label", html));
    }

    void sceneChange(const FCString& target) override {
        const FCString name = escaped(target);
        put(kNewNote + span("l_cmd", "<a href=\"" + name + kExtension + "\">" + name + "へ続く</a>"));
    }

    void branch(const FCString& description) override {
        put(kNewLine + span("l_cmd2", "【 分岐 " + escaped(description) + " 】"));
    }

    void question(const Question& question) override {
        FCString html = concatenate("【 選択肢 R", question.resultRegister, " 】");
        if (!question.prompt.empty())
            html += explanation("質問：" + question.prompt);
        for (const Question::Choice& choice : question.choices) {
            if (choice.isUsed())
                html += explanation(concatenate("答", choice.value, "：", choice.text));
        }
        put(kNewLine + span("l_cmd2", html) + '\n');
    }

    void message(const ScreenplayMessage& message) override {
        const bool emphasised = !isForEverybody() && message.characterId == characterId_;
        characterSpoke_ |= emphasised;
        const FCString weight = emphasised ? "_bold" : "_norm";

        FCString html = message.needsNoRecording ? "［ 収録不要 ］" : "";
        if (message.specialName)
            html += "［ " + escaped(*message.specialName) + " ］\n";
        html += "「" + escaped(message.text) + "」";
        html.replace("\n", "<br>");
        const FCString head =
            zeroPadded(message.messageId, kVoiceIdDigits) + ' ' + span("n" + weight, escaped(message.speaker));
        put(kNewLine + span("h" + weight, head) + span("l" + weight, html));
    }

    void direction(const FCString& text) override { put(kNewNote + span("l_cmd", escaped(text))); }

    void picture(int cgId) override {
        if (thumbnailWidth_ < ScreenplayOptions::kLeastThumbnailWidth) {
            ScreenplayForm::picture(cgId);
            return;
        }
        const FCString images = folder() + "image\\";
        ensureFolder(images);
        FCString caption = zeroPadded(cgId, kPictureIdDigits);
        FCString file = joinFields(".", caption, thumbnailWidth_, "png");
        if (!makeScreenplayThumbnail(project_.paths().getCgPath(cgId), images + file, thumbnailWidth_)) {
            file = FCString::format("nofile%d.png", thumbnailWidth_);
            caption += "が見つかりません";
            makeNoFileThumbnail(images + file, thumbnailWidth_);
        }
        put(kNewNote + span("l_imag", "<img src=\"../image/" + file + "\"><br>" + caption));
    }

    void save() override {
        constexpr int kFolderDigits = 3;
        if (!isForEverybody() && !characterSpoke_)
            return;
        const FCString target = folder() + (isForEverybody() ? "汎用" : zeroPadded(characterId_, kFolderDigits)) + "\\";
        ensureFolder(target);
        const FCString page =
            concatenate(kBeforeTitle, escaped(title()), kBeforeStyles, kStyles, kBeforeBody, body_, kAfterBody);
        writeWholeFile(target + sceneName_ + kExtension, page.view());
    }

private:
    void put(const FCString& html) { body_ += html.view(); }
    bool isForEverybody() const { return characterId_ == ScreenplayOptions::kEverybody; }
    FCString folder() const { return project_.paths().getProjectPath(ProjectFolder::Screenplay); }

    FCString title() const {
        const UxQuilletCharacterData* character =
            isForEverybody() ? nullptr : project_.definitions().characters.findCharacterById(characterId_);
        return (character ? character->viewName : "一般") + "用　" +
               project_.paths().getScenarioFilePath(ScenarioFile::StagingName, sceneName_);
    }

    const Project& project_;
    FCString sceneName_;
    int thumbnailWidth_;
    int characterId_;
    bool characterSpoke_ = false;
    std::string body_;
};

}  // namespace

std::unique_ptr<ScreenplayForm> makeHtmlScreenplay(const Project& project, const FCString& sceneName,
                                                   const ScreenplayOptions& options, int characterId) {
    return std::make_unique<HtmlScreenplay>(project, sceneName, options.thumbnailWidth, characterId);
}
