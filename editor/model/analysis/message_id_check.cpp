/*
 * Goes through the staging files of a project's scenes and compares the message ids and voices
 * they use with the project's message count and voice files. MessageIdCheck marks in one table,
 * indexed by id, how an id is used, and sorts what it finds into the categories of
 * MessageIdFindings. The search for unused voices reads that table, so it has to follow the walk
 * over all scenes. A separate walk, without the table, lists the messages within a range of ids.
 */
#include "editor/model/analysis/message_id_check.h"

#include <algorithm>

#include "editor/model/commands/media/sound.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/fields.h"

namespace {

/// Taken once, since a table without its file asks for it at every lookup.
using Characters = std::vector<UxQuilletCharacterData>;

/// "speaker.message", on one line.
FCString describeMessage(const MessageFields& fields, const Characters& characters) {
    FCString name = fields.displayName();
    const auto character = std::ranges::find(characters, fields.characterId(), &UxQuilletCharacterData::id);
    // The name "*" stands for the character's own view name. If the character is not in the table,
    // the "*" stays.
    if (name == "*" && character != characters.end())
        name = character->viewName;
    FCString text = joinFields(".", name, fields.message());
    // A line break in the message would split the entry over two rows of the tab-separated text.
    text.replace("\n", "\\n");
    return text;
}

// The order of the columns must match the header lines written by the two callers; it differs from
// the order of the members in MessageInfoEntry.
void appendRow(std::string& text, const MessageInfoEntry& entry) {
    text.append(joinFields("\t", entry.line, entry.sceneName, entry.id, entry.description).view()).append("\n");
}

bool playsVoice(const UxQuilletEditData& line) {
    constexpr unsigned kSourceBits = 0xFF;
    // CMD_PLAYSE keeps further bits above the low byte, so these are cut off first: 0x305 is
    // compared as 0x05. For the other command the flags are compared whole.
    const unsigned source = line.type == CMD_PLAYSE ? line.flags & kSourceBits : line.flags;
    return source == static_cast<unsigned>(PlaySoundEffect::Source::Voice);
}

class MessageIdCheck {
public:
    // A negative message count is raised to 0, as it would otherwise become a huge vector size.
    // Project and options are held by reference and must outlive the check.
    MessageIdCheck(const Project& project, const MessageIdCheckOptions& options)
        : project_(project), options_(options), uses_(std::max(project.settings().messageCount, 0)) {}

    void checkScene(const UxChartNode& node) {
        walkStagingFile(
            project_.paths().getScenarioFilePath(ScenarioFile::Staging, node.name).c_str(),
            options_.includesSuppressed ? kWalkSuppressed : kWalkRowsInForce,
            [&](const UxQuilletEditData& line, int row) { checkLine(line, {.line = row, .sceneName = node.name}); });
    }

    void findUnusedVoices(Progress& progress) {
        const int last = lastVoiceIdToScan();
        const ProgressScope stage(progress, {.title = "未使用の音声ファイルの調査",
                                             .text = "引き続き未使用音声ファイルの調査中です",
                                             .steps = last + 1,
                                             .cancellable = true});
        // No id is out of range here, since the last one never exceeds the table. Without a voice
        // folder it is -1 and the loop does not run.
        for (int id = 0; id <= last; ++id) {
            progress.setText(FCString::format("vid:%d", id).c_str());
            // The table is asked before the disk, so files are looked up only for ids that no
            // scene uses.
            if (!uses_[id].asMessage && !uses_[id].asEffect && hasVoice(id))
                findings[kUnusedVoices].push_back({.id = id, .sceneName = "未使用音声ファイル"});
            if (!progress.step()) {
                // A half-finished list would look like a full result, so it is dropped; the
                // findings from the scenes stay.
                findings[kUnusedVoices].clear();
                return;
            }
        }
    }

    MessageIdFindings findings;

private:
    // Two separate marks, so that a voice used once by a message and once as an effect is not
    // reported as a duplicate.
    struct Use {
        bool asMessage = false;
        bool asEffect = false;
    };

    bool isMessageIdInRange(int id) const { return id >= 0 && id < std::ssize(uses_); }
    bool hasVoice(int id) const { return isFile(project_.paths().getVoicePath(id)); }

    // The entry comes by value with line and scene filled in; the branches add the rest to this
    // copy.
    void checkLine(const UxQuilletEditData& line, MessageInfoEntry entry) {
        constexpr int kFirstIndirectVersion = 2;
        if (line.type == CMD_MESSAGE) {
            checkMessage(MessageFields(line), entry);
        } else if ((line.type == CMD_PLAYSE || line.type == CMD_PLAYSYNCSE) && playsVoice(line)) {
            // An expression reads as 0.
            const int id = PlaySoundEffect::read(line).sound.toInt();
            if (id == 0 && line.version() >= kFirstIndirectVersion)
                entry.description = "音声IDは間接参照されています";
            else
                entry.id = id;
            checkEffect(entry);
        } else if (line.type == CMD_PLAYSOUND) {
            if (const PlayChannelSound sound = PlayChannelSound::read(line);
                sound.source == PlayChannelSound::Source::Voice) {
                entry.id = sound.id;
                checkEffect(entry);
            }
        }
    }

    void checkMessage(const MessageFields& fields, MessageInfoEntry& entry) {
        entry.description = describeMessage(fields, characters_);
        // Has to come before the table is touched, since the id is its index. Such an entry is
        // listed with kNoId.
        if (!isMessageIdInRange(fields.messageId())) {
            findings[kUndefinedIds].push_back(entry);
            return;
        }
        entry.id = fields.messageId();
        // exchange sets the mark and returns the old one, so the first use goes unreported: an id
        // used three times gives two entries.
        if (std::exchange(uses_[entry.id].asMessage, true))
            findings[kDuplicateIds].push_back(entry);
        if (!voiceless_.isVoicelessCharacter(fields.characterId()))
            expectVoice(entry);
    }

    void checkEffect(const MessageInfoEntry& entry) {
        // Listed whatever its id is; the range matters only for the mark and the search for the
        // file.
        findings[kVoicesAsEffects].push_back(entry);
        if (isMessageIdInRange(entry.id)) {
            uses_[entry.id].asEffect = true;
            expectVoice(entry);
        }
    }

    void expectVoice(const MessageInfoEntry& entry) {
        // The option is tested first, which spares a disk access per line when missing voices are
        // not wanted.
        if (options_.findsMissingVoices && !hasVoice(entry.id))
            findings[kMissingVoices].push_back(entry);
    }

    /// The last id of the last voice folder that exists; -1 without one.
    int lastVoiceIdToScan() const {
        constexpr int kStep = 100;
        const int highest = std::ssize(uses_) - 1;
        // Starts at the end of the hundred that holds the highest id and goes down by folders.
        // With 250 messages it tries 299, 199 and 99; if the first folder exists the result is
        // 249, as ids beyond the table are cut off. With no messages, highest is -1 and so is the
        // result, whether or not a folder exists.
        for (int id = highest / kStep * kStep + kStep - 1; id >= 0; id -= kStep) {
            if (isFolder(project_.paths().getVoiceFolder(id)))
                return std::min(id, highest);
        }
        return -1;
    }

    // Has to stay above characters_ and voiceless_: members are initialised in the order of
    // declaration, and both read the project through it.
    const Project& project_;
    const MessageIdCheckOptions& options_;
    const Characters characters_ = project_.definitions().characters.all();
    const VoicelessCharacters voiceless_{project_.definitions().bodies};
    std::vector<Use> uses_;
};

}  // namespace

std::optional<MessageIdFindings> checkMessageIds(const Project& project, const MessageIdCheckOptions& options,
                                                 Progress& progress) {
    MessageIdCheck check(project, options);
    const auto checkScene = [&check](const UxChartNode& node) { check.checkScene(node); };
    if (forEachNode(project.chart(), collectNodes(project, NodeFilter::Files), progress, "メッセージIDの調査",
                    checkScene, "メッセージIDの調査中です") == JobResult::Cancelled)
        return std::nullopt;
    if (options.findsUnusedVoices)
        check.findUnusedVoices(progress);
    // The move is written out because findings is a member of a local object, which a return
    // statement would copy.
    return std::move(check.findings);
}

FCString writeMessageInfoText(std::span<const MessageInfoEntry> entries) {
    std::string text = "行数\tシーン名\t音声ID\t説明\n";
    for (const MessageInfoEntry& entry : entries)
        appendRow(text, entry);
    return text;
}

std::optional<MessageList> listMessages(const Project& project, int firstId, int lastId, Progress& progress) {
    std::string text = "行数\tシーン名\t音声ID\tメッセージ\n";
    FCString missingFiles;
    const Characters characters = project.definitions().characters.all();
    const auto listScene = [&](const UxChartNode& node) {
        const auto listLine = [&](const UxQuilletEditData& line, int row) {
            if (line.type != CMD_MESSAGE)
                return;
            const MessageFields fields(line);
            // Both ends of the range belong to it; if firstId is above lastId, nothing but the
            // header is written.
            if (const int id = fields.messageId(); id >= firstId && id <= lastId)
                appendRow(text, {id, row, node.name, describeMessage(fields, characters)});
        };
        const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
        // A scene without its file is noted and the walk goes on, so one gap does not cost the
        // user the whole list.
        if (!walkStagingFile(path.c_str(), kWalkRowsInForce, listLine))
            missingFiles += "PLNがありません：" + node.name + '\n';
    };
    if (forEachNode(project.chart(), collectNodes(project, NodeFilter::Files), progress, "メッセージIDの出力",
                    listScene, "メッセージIDの出力中です") == JobResult::Cancelled)
        return std::nullopt;
    return MessageList{text, missingFiles};
}
