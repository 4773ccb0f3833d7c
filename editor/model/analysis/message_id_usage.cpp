/*
 * Scans a project's scenes for messages and tallies the ids they use, by character. scanMessageIds
 * sizes one UxMessageIdUsage by the message count in the settings, walks the staging files and
 * hands message lines with an acceptable character id to count. The text functions then read the
 * finished totals without changing them. A cancelled or failed scan yields no object, so callers
 * do not see partial totals.
 */
#include "editor/model/analysis/message_id_usage.h"

#include <algorithm>
#include <climits>

#include "editor/model/commands/message_line.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/text/fields.h"

namespace {

using Tally = UxMessageIdUsage::Tally;

// Zero-padding to six digits keeps the rows aligned: 12 with an id and 3 without give "000012 :
// 000003   [ name ]".
FCString tallyText(const Tally& tally, TextView name) {
    constexpr int kDigits = 6;
    FCString text;
    text.appendInt(tally.withId, 10, kDigits, '0').append(" : ").appendInt(tally.withoutId, 10, kDigits, '0');
    return concatenate(text, "   [ ", name, " ]");
}

// Without kReportSpeakers, the silent flag alone decides and picks tallies of zero messages. With
// it, the silent flag is ignored and one of the two id flags must match: 0x11 lists a tally of 4
// with and 0 without, but not the reverse.
bool isListed(const Tally& tally, unsigned flags) {
    if (!(flags & kReportSpeakers))
        return (flags & kReportSilent) && tally.withId + tally.withoutId == 0;
    return ((flags & kReportDefinedIds) && tally.withId > 0) || ((flags & kReportUndefinedIds) && tally.withoutId > 0);
}

}  // namespace

// The bit set gets at least one bit even for a count of 0, while size keeps the count as given for
// the range test in count.
UxMessageIdUsage::UxMessageIdUsage(int idCount) : size(idCount), used(std::max(idCount, 1)) {}

// A registered character's id indexes byCharacter unchecked, so it must have passed
// acceptsCharacterId first.
void UxMessageIdUsage::count(int characterId, int messageId, bool isRegistered) {
    Tally& tally = isRegistered ? byCharacter[characterId] : unregistered;
    ++messageCount;
    if (messageId < 0) {
        ++tally.withoutId;
        return;
    }
    ++tally.withId;
    // An id past the range sets no bit but still raises maxId and nextId, which is how overflows
    // learns of it.
    if (messageId < size)
        used.set(messageId);
    maxId = std::max(maxId, messageId);
    // The cap keeps the addition from overflowing: INT_MAX gives INT_MAX again.
    nextId = std::max(nextId, std::min(messageId, INT_MAX - 1) + 1);
}

FCString UxMessageIdUsage::overflowText() const {
    FCString text = "登録されているメッセージの範囲よりも大きなIDを持ったメッセージが検出されました。";
    if (nextId > ProjectPaths::kLastVoiceId) {
        text +=
            "\nまた、10万以上のメッセージIDが検出されています。"
            "【0xC00000】10万ワードを超えないゲームは、IDを10万未満に抑制して下さい【-1】。";
    }
    return concatenate(text, "\n\n既読管理される最大メッセージID：【0xC00000】", size - 1,
                       "【-1】\n利用されている最大メッセージID：【0xC00000】", nextId - 1, "【-1】\n",
                       "\n検出されたメッセージIDを既読管理の対象にする場合は、今すぐ、",
                       "【0xC00000】プロジェクト設定の「メッセージ数」を「利用されている最大メッセージID」"
                       "よりも大きな値に変更【-1】して下さい。",
                       "変更後は必ず、derareを再起動するか、メッセージID情報を表示して再調査をおこなって下さい。");
}

FCString UxMessageIdUsage::summary() const {
    return concatenate("利用されているメッセージ数：", messageCount, "\n次に利用されるメッセージID：", nextId,
                       "\n利用可能な最大メッセージID：", size - 1);
}

FCString UxMessageIdUsage::writeCharacterReport(CharacterTable& characters, unsigned flags) const {
    FCString text;
    if ((flags & kReportSpeakers) && isListed(unregistered, flags))
        text += tallyText(unregistered, "【0xFF0000】未定義のキャラ【-1】") + '\n';

    // Summed ahead of the filter, so TOTAL also covers characters that the flags keep out of the
    // rows. Messages of unregistered characters are not in it.
    Tally total;
    for (const UxQuilletCharacterData& character : characters.all()) {
        if (character.id < 0 || character.id >= kCharacterIdLimit)
            continue;
        const Tally& tally = byCharacter[character.id];
        total.withId += tally.withId;
        total.withoutId += tally.withoutId;
        if (!isListed(tally, flags))
            continue;
        const FCString line = tallyText(tally, character.viewName);
        text += (character.id < kFirstUserCharacter ? "【0xA0A0A0】" + line + "【-1】" : line) + '\n';
    }
    return text + "-----------------------------------------------------\n" + tallyText(total, "TOTAL") + '\n';
}

CharacterIdSet registeredCharacterIds(const Project& project) {
    CharacterIdSet registered;
    for (const int id : project.definitions().collectCharacterIds(false)) {
        if (id < kCharacterIdLimit)
            registered.set(id);
    }
    return registered;
}

bool acceptsCharacterId(int characterId) {
    if (characterId >= 0 && characterId < kCharacterIdLimit)
        return true;
    MessageBeep(MB_ICONWARNING);
    OutputDebugStringA("cidが0～255の範囲にありません\n");
    return false;
}

std::optional<UxMessageIdUsage> scanMessageIds(const Project& project, Progress& progress, const char* title,
                                               const char* text) {
    UxMessageIdUsage usage(project.settings().messageCount);
    const CharacterIdSet registered = registeredCharacterIds(project);
    const auto countLine = [&](const UxQuilletEditData& line, int) {
        if (line.type != CMD_MESSAGE)
            return;
        if (const MessageHead head = MessageHead::read(line); acceptsCharacterId(head.characterId))
            usage.count(head.characterId, head.messageId, registered[head.characterId]);
    };
    // Declared outside the lambda so that the handler below can name the file being read.
    FCString path;
    const auto countScene = [&](const UxChartNode& node) {
        path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
        walkStagingFile(path.c_str(), kWalkAll, countLine);
    };
    try {
        const NodeList scenes = collectNodes(project, NodeFilter::Files);
        // A cancel falls through to the empty result without a notice; a read failure shows one
        // first.
        if (forEachNode(project.chart(), scenes, progress, title, countScene, text) == JobResult::Done)
            return usage;
    } catch (const Diagnostic&) {
        showNotice(highlighted(path) + "\nを読み込めないため、メッセージIDの調査を中止しました。",
                   kMessageIdErrorTitle);
    }
    return std::nullopt;
}
