#include "editor/model/export/message_rescue.h"

#include "editor/model/commands/message_line.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/staging_file.h"
#include "editor/model/scene/staging_rewrite.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

/// False when the speaker is not registered.
bool repairSpeaker(UxQuilletEditData& line, CharacterTable& characters) {
    const Fields summary(line.text2, ".", 2);
    const std::string_view name = sjis::trimLeft(summary.view(0));
    const UxQuilletCharacterData* character = characters.findCharacterByName(name);
    if (!character)
        character = characters.findCharacterByKey(name);
    if (!character)
        return false;
    if (character->id == line.param)
        return true;

    MessageFields fields(line);
    fields.upgrade();
    fields.setCharacterId(character->id);
    line.setMessage(character->id, name, summary.view(1), fields.text(), line.flags, MessageLine::kVersion);
    return true;
}

void repairFile(const FCString& path, const FCString& fileName, CharacterTable& characters, FCString& log) {
    const std::optional<FCString> text = loadTextIfPresent(path.c_str());
    if (!text) {
        log += "// ファイルがありません。 " + path + '\n';
        return;
    }
    const FCString repaired = rewriteStagingText(*text, [&](UxQuilletEditData& line, int number) {
        if (line.type == CMD_MESSAGE && !repairSpeaker(line, characters))
            log += joinFields("\t", fileName, number, line.text2 + "が登録されていません\n");
        return true;
    });
    if (repaired != *text)
        writeWholeFile(path, repaired.view());
}

}  // namespace

RescueReport repairSpeakerIds(const Project& project, Progress& progress) {
    RescueReport report;
    const auto repairScene = [&](const UxChartNode& node) {
        const FCString path = getNodeFilePath(project.paths(), node, ScenarioFile::Staging);
        const FCString fileName = getNodeFilePath(project.paths(), node, ScenarioFile::StagingName);
        progress.setText((fileName + "を処理しています").c_str());
        try {
            repairFile(path, fileName, project.definitions().characters, report.log);
        } catch (const Diagnostic&) {
            report.log += "// ファイルを処理できません。 " + path + '\n';
        }
    };
    report.result =
        forEachNode(project.chart(), collectNodes(project, NodeFilter::Files), progress, "メッセージIDのCID補正",
                    repairScene, "登録されているキャラ名とCIDが異なっているメッセージを修正しています");
    if (report.result == JobResult::Cancelled)
        report.log += "// ユーザーによって、処理が中断されました\n";
    return report;
}
