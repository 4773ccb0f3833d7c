/*
 * Turns text lists into the scene lines that create and define characters, and applies a list of
 * corrections to stored definitions. Added and corrected definitions share one writer, so both get
 * the same field order. The correction itself works on text alone: it walks the stored scene line
 * by line, rewrites the definitions and logs the outcome for each definition and each unmatched
 * entry. correctCharacterScene wraps it with the reading and writing of the project's files.
 */
#include "editor/model/scene/character_lists.h"

#include <climits>

#include "editor/model/commands/character/definition.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/staging_backup.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

// The views point into `text`, which has to outlive them. Only a ';' in the very first column
// marks a comment.
std::vector<std::string_view> entriesOf(std::string_view text) {
    std::vector<std::string_view> lines = sjis::splitLines(text);
    std::erase_if(lines, [](std::string_view line) { return line.empty() || line.starts_with(';'); });
    return lines;
}

FCString summaryOf(const DefineCharacter& body, TextView name) {
    FCString summary =
        concatenate("CID:", body.characterId, " ", name, ", body：", body.bodyId, ", block:", body.blockId);
    if (body.groupId >= 0)
        summary += ", gourp：";
    if (body.correction != StoredPoint{})
        summary += concatenate(", 補正：", body.correction.x, ",", body.correction.y);
    // Left out only when both coordinates are missing; a focus with one of them given is still
    // printed as a pair.
    if (body.focus != StoredPoint{kNotGiven, kNotGiven})
        summary += concatenate(", 注目：", body.focus.x, ",", body.focus.y);
    return summary;
}

void writeDefinition(Line& line, const DefineCharacter& body, TextView summary) {
    constexpr int kVersionWithFocus = 1;
    line.set(CMD_DEFCHARACTER, -1,
             joinFields(",", body.characterId, body.bodyId, body.blockId, body.groupId, body.correction.x,
                        body.correction.y, body.focus.x, body.focus.y, body.definition),
             summary, 0, kVersionWithFocus);
}

struct CharaCorrection {
    int characterId;
    int bodyId;
    int blockId;
    int groupId;
    StoredPoint correction;
    bool used = false;

    static CharaCorrection parse(std::string_view line) {
        const Fields fields(line, "\t");
        const auto at = [&](int index) { return fields.toInt(index, kNotGiven); };
        return {at(0), at(1), at(2), at(3), {at(4), at(5)}};
    }
};

// Applies the first entry for the body's character and body id and marks it as used. Further
// entries for the same pair are not applied and stay unused.
bool applyCharaCorrection(DefineCharacter& body, std::span<CharaCorrection> corrections) {
    const auto found = std::ranges::find_if(corrections, [&](const CharaCorrection& entry) {
        return entry.characterId == body.characterId && entry.bodyId == body.bodyId;
    });
    if (found == corrections.end())
        return false;
    const auto given = [](int value, int otherwise) { return value != kNotGiven ? value : otherwise; };
    body.blockId = given(found->blockId, body.blockId);
    body.groupId = given(found->groupId, body.groupId);
    // The entry's value comes first, then the body's own, then 0: an entry of kNotGiven over a
    // body's 12 leaves 12, and over a body's kNotGiven gives 0.
    body.correction = {given(found->correction.x, given(body.correction.x, 0)),
                       given(found->correction.y, given(body.correction.y, 0))};
    found->used = true;
    return true;
}

FCString logLine(int characterId, int bodyId, const char* outcome) {
    return concatenate("CID:", characterId, " BID:", bodyId, " > ", outcome, "\n");
}

}  // namespace

void addCharacterLines(SceneDocument& document, const Project& project, int row, TextView text) {
    LineList lines;
    // Lives across the rounds; the fields that the loop doesn't set, such as the block, the group
    // and the focus, keep their defaults.
    DefineCharacter body;
    for (FCString source = text, head; source.getLine(head) && source.getLine(body.definition);) {
        // The split stops at three parts, so that the minus of a negative offset survives:
        // "12-3-a,-10,20" gives character 12, body 3 and the rest "a,-10,20", hence a correction
        // of -10,20.
        const Fields ids(head, "-", 3);
        const Fields offsets(ids[2]);
        body.characterId = ids.toInt(0);
        body.bodyId = ids.toInt(1);
        body.correction = {offsets.toInt(1), offsets.toInt(2)};
        const UxQuilletCharacterData* character = project.definitions().characters.findCharacterById(body.characterId);
        writeDefinition(lines.emplace_back(), body, summaryOf(body, character ? character->viewName : FCString()));
    }
    SceneEdit(document, "キャラ行追加").insertLines(row, std::move(lines));
}

LineList characterCreationLines(TextView text) {
    constexpr int kFieldCount = 5;
    constexpr char kNoOtherNames[] = ",,,,,,,,,,";
    LineList lines;
    for (FCString entry : entriesOf(text)) {
        FCString fields[kFieldCount];
        entry.split(fields, kFieldCount, " \t", true, false);
        const int id = fields[0].toInt(), bodyCount = fields[3].toInt();
        const FCString& name = fields[2];
        // The stored order differs from that of the list: "7 x Name 3 12" becomes "7,3,12,Name"
        // and ten commas; the second field is not read.
        lines.emplace_back(CMD_CREATECHARACTER, -1,
                           joinFields(",", id, bodyCount, fields[4].toInt(), name) + kNoOtherNames,
                           concatenate("CID:", id, ", body数：", bodyCount, ", ", name));
        lines.back().extraValue = INT_MIN;
    }
    return lines;
}

CorrectedScene applyCharaCorrections(const Project& project, TextView stagingText, TextView corrections) {
    std::vector<CharaCorrection> entries;
    std::ranges::transform(entriesOf(corrections), std::back_inserter(entries), CharaCorrection::parse);

    CorrectedScene result;
    for (const std::string_view stored : sjis::splitLines(stagingText)) {
        // A new line each round, so that text which isn't parsed meets the default type and is
        // copied as it is.
        Line line;
        if (stored.starts_with("CMD_"))
            line.parse(stored);
        if (line.type != CMD_DEFCHARACTER) {
            result.text.append(stored).append("\n");
            // Nothing after the terminator reaches the corrected scene.
            if (line.type == CMD_TERMINATE)
                break;
            continue;
        }
        DefineCharacter body = DefineCharacter::read(line);
        const bool corrected = applyCharaCorrection(body, entries);
        if (corrected) {
            const UxQuilletCharacterData* known = project.definitions().characters.findCharacterById(body.characterId);
            // An unknown character gets an empty summary here, whereas addCharacterLines writes
            // one that only lacks the name.
            writeDefinition(line, body, known ? summaryOf(body, known->viewName) : FCString());
        }
        result.log +=
            logLine(body.characterId, body.bodyId, corrected ? "補正されました" : "補正リスト中に存在しません");
        line.toText(result.text);
    }
    for (const CharaCorrection& entry : entries) {
        if (!entry.used)
            result.log += logLine(entry.characterId, entry.bodyId, "対象データ中に存在しません");
    }
    return result;
}

FCString correctCharacterScene(Project& project, TextView corrections) {
    // The backup has to come first, as the corrected text is saved over the file that it was read
    // from.
    backupStagingFile(project, kCharacterSceneName, "DERARE: 立ちキャラ補正を行う直前");
    const FCString scenePath = project.paths().getScenarioFilePath(ScenarioFile::Staging, kCharacterSceneName);
    FCString scene;
    scene.loadFile(scenePath);
    const CorrectedScene result = applyCharaCorrections(project, scene, corrections);
    result.text.saveFile(scenePath);
    const FCString logPath = project.paths().getProjectPath(ProjectFolder::Data) + "defCharaCorrectLog.txt";
    result.log.saveFile(logPath);
    return logPath;
}
