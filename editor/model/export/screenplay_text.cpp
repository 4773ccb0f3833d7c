// The form of a screenplay that the script printer reads.
#include <algorithm>
#include <map>

#include "editor/model/export/screenplay_form.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/sound_paths.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/fields.h"

namespace {

constexpr char kDeepIndent[] = "            ";
constexpr char kIndent[] = "        ";

/// The range of a scene's message ids, and how often each character speaks.
class ScreenplayHeader {
public:
    explicit ScreenplayHeader(CharacterTable& characters) : characters_(characters) {}

    void countMessage(int characterId, int messageId) {
        // Ids above the last entry's are dropped here, while an id within the range but without an
        // entry is counted and later reported by text(). The table needs at least one character,
        // since back() is read for any id that is not negative.
        if (characterId < 0 || characterId > characters_.all().back().id)
            return;
        ++counts_[characterId];
        // A line without a message id still counts for its character but must not touch the range.
        if (messageId < 0)
            return;
        // -1 stands for "no id yet", so a plain min() would keep it for good: min(-1, 12) is -1.
        // The maximum needs no such case. With ids 12 and then 7, the range becomes 7 to 12.
        firstId_ = firstId_ < 0 ? messageId : std::min(firstId_, messageId);
        lastId_ = std::max(lastId_, messageId);
    }

    FCString text(const FCString& sceneName) const {
        FCString speakers;
        int speakerCount = 0;
        int total = 0;
        for (const auto& [id, count] : counts_) {
            // Speakers come in ascending id, the map's order. A count without a registered
            // character is left out of .chara and .total alike, so the total is the sum of the
            // listed counts.
            if (const UxQuilletCharacterData* character = characters_.findCharacterById(id)) {
                speakers += concatenate(".", character->viewName, "\t", count, "\n");
                ++speakerCount;
                total += count;
            } else {
                OutputDebugStringA(FCString::format("CID:%d番のキャラが登録されていません\n", id).c_str());
            }
        }
        return concatenate(".scene\t", sceneName, "\n.start\t", firstId_, "\n.end\t", lastId_, "\n.chara\t",
                           speakerCount, "\n", speakers, ".total\t", total, "\n");
    }

private:
    CharacterTable& characters_;
    std::map<int, int> counts_;
    int firstId_ = -1;
    int lastId_ = -1;
};

// The text grows in body_ call by call, and previous_ decides where empty lines go, so the calls
// must come in the order of the scene. The project is held by reference and must outlive this
// object.
class TextScreenplay : public ScreenplayForm {
public:
    TextScreenplay(const Project& project, const FCString& sceneName, bool writesDirections)
        : project_(project), sceneName_(sceneName), writesDirections_(writesDirections) {}

    void comment(const FCString& text) override {
        begin(CMD_COMMENT);
        put(kDeepIndent, "* ", text, "\n");
    }

    void label(const ScreenplayLabel& label) override {
        put("\n", kDeepIndent, "$【 LABEL：", label.name, " 】\n", kDeepIndent);
        if (label.condition.empty()) {
            put("【 実行条件：必ず実行されます 】\n");
        } else {
            put("【 実行条件：", label.condition, " 】\n");
            put(kDeepIndent, "【 マッチしなかった場合は、", label.otherwise, "へ 】\n");
        }
        previous_ = CMD_BLOCK;
    }

    void sceneChange(const FCString& target) override {
        put(kDeepIndent, "$【 ", target, "へ続く 】\n");
        previous_ = CMD_CHANGESCENARIO;
    }

    void branch(const FCString& description) override {
        // Branches in a row stay together: only the first is set off by an empty line.
        put(previous_ == CMD_JUMP ? "" : "\n", kIndent, "$【 分岐 ", description, " 】\n");
        previous_ = CMD_JUMP;
    }

    void question(const Question& question) override {
        put("\n", kIndent, "$【 選択肢 R", question.resultRegister, " 】\n");
        if (!question.prompt.empty())
            putNote("質問：" + question.prompt);
        for (const Question::Choice& choice : question.choices) {
            if (choice.isUsed())
                putNote(concatenate("答", choice.value, "：", choice.text));
        }
        // begin() adds one more line break after a question, so a message or comment that follows
        // stands two empty lines below the choices.
        put("\n");
        previous_ = CMD_QUESTION;
    }

    void message(const ScreenplayMessage& message) override {
        begin(CMD_MESSAGE);
        put(zeroPadded(message.messageId, kVoiceIdDigits), " ", message.speaker);
        if (message.needsNoRecording)
            put("［ 収録不要 ］");
        if (message.specialName)
            put("［ ", *message.specialName, " ］\\n");
        // Line breaks are written as a backslash and an "n", which keeps the spoken text on a
        // single line of the file.
        FCString text = message.text;
        text.replace("\n", "\\n");
        put("「", text, "」\n");
        header_.countMessage(message.characterId, message.messageId);
    }

    void direction(const FCString& text) override {
        // previous_ is left alone, so a message after a branch and a direction still gets its
        // empty line.
        if (writesDirections_)
            putNote(text);
    }

    void save() override {
        // The header is made only now, because its range and counts are not final before the last
        // message.
        writeWholeFile(textScreenplayPath(project_.paths(), sceneName_), (header_.text(sceneName_) + body_).view());
    }

private:
    void put(const auto&... parts) { body_ += concatenate(parts...).view(); }
    void putNote(const FCString& text) { put(kDeepIndent, "* 【 ", text, " 】\n"); }

    /// An empty line sets the text off from the branches or the question before it.
    void begin(CommandType type) {
        if (previous_ == CMD_JUMP || previous_ == CMD_QUESTION)
            put("\n");
        previous_ = type;
    }

    const Project& project_;
    FCString sceneName_;
    bool writesDirections_;
    // Reads project_, so it must stay declared after it.
    ScreenplayHeader header_{project_.definitions().characters};
    std::string body_;
    CommandType previous_ = CMD_INIT;
};

}  // namespace

FCString textScreenplayPath(const ProjectPaths& paths, const FCString& sceneName) {
    return paths.getProjectPath(ProjectFolder::Screenplay) + sceneName + ".screenplay.txt";
}

std::unique_ptr<ScreenplayForm> makeTextScreenplay(const Project& project, const FCString& sceneName,
                                                   const ScreenplayOptions& options) {
    return std::make_unique<TextScreenplay>(project, sceneName, options.writesDirections);
}
