/*
 * Rewrites messages in the scenes' staging files so that their character id matches the speaker
 * named in their summary. repairSpeakerIds walks the chart's nodes and hands each file to
 * repairFile, which passes its messages to repairSpeaker and saves the text if it changed. One log
 * string is passed down by reference, so missing files, unknown speakers and failed scenes end up
 * in the report in the order they were met.
 */
#include "editor/model/export/message_rescue.h"

#include <algorithm>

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

using Characters = std::span<const UxQuilletCharacterData>;

/// False when the speaker is not registered.
bool repairSpeaker(UxQuilletEditData& line, Characters characters) {
    const Fields summary(line.text2, ".", 2);
    const FCString name = sjis::trimLeft(summary.view(0));
    auto character = std::ranges::find(characters, name, &UxQuilletCharacterData::viewName);
    // viewName goes first: only a name that matches no viewName is looked up as an objectName, so
    // a name found in both goes to the character that shows it.
    if (character == characters.end())
        character = std::ranges::find(characters, name, &UxQuilletCharacterData::objectName);
    if (character == characters.end())
        return false;
    // A right id leaves the line untouched, which lets repairFile see equal text and skip the
    // write.
    if (character->id == line.param)
        return true;

    MessageFields fields(line);
    fields.upgrade();
    // Has to come before text() is read below, or the new message would carry the old id in its
    // fields.
    fields.setCharacterId(character->id);
    line.setMessage(character->id, name, summary.view(1), fields.text(), line.flags, MessageLine::kVersion);
    return true;
}

void repairFile(const FCString& path, const FCString& fileName, Characters characters, FCString& log) {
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

RescueReport repairSpeakerIds(const Project& project, Progress& progress, const NodeList& withoutBackup) {
    RescueReport report;
    const std::vector<UxQuilletCharacterData> characters = project.definitions().characters.all();
    const auto repairScene = [&](const UxChartNode& node) {
        const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
        const FCString fileName = project.paths().getScenarioFilePath(ScenarioFile::StagingName, node.name);
        if (std::ranges::count(withoutBackup, node.serial())) {
            report.log += "// バックアップできなかったため、処理しません。 " + path + '\n';
            return;
        }
        progress.setText((fileName + "を処理しています").c_str());
        // A Diagnostic ends the work on this scene alone; it is logged and the run goes on with
        // the next node.
        try {
            repairFile(path, fileName, characters, report.log);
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
