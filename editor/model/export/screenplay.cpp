#include "editor/model/export/screenplay.h"

#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/notes.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/commands/message_markup.h"
#include "editor/model/export/screenplay_form.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/fields.h"

namespace {

FCString colourText(unsigned colour) {
    constexpr unsigned kColourBits = 0xFFFFFF;
    return FCString::format("0x%06x", colour & kColourBits);
}

FCString withoutQuotes(const FCString& text) {
    constexpr std::string_view kOpen = "「";
    constexpr std::string_view kClose = "」";
    if (!text.startsWith(kOpen))
        return text;
    const FCString inner = text.view().substr(kOpen.size());
    return inner.endsWith(kClose) ? FCString(inner.view().substr(0, inner.size() - kClose.size())) : inner;
}

bool isPrinted(const UxQuilletEditData& line) {
    return !line.suppressed() || (line.type == CMD_MESSAGE && (line.flags & MessageLine::kPrintWhenSuppressed) &&
                                  !line.has(UxQuilletEditData::kPlainComment));
}

/// Turns the lines of a scene into the parts of a screenplay.
class ScreenplayReader {
public:
    ScreenplayReader(CharacterTable& characters, const ScreenplayOptions& options, ScreenplayForm& form)
        : characters_(characters), options_(options), form_(form) {}

    void read(const UxQuilletEditData& line) {
        switch (line.type) {
            case CMD_COMMENT: comment(Comment::read(line)); break;
            case CMD_BLOCK: block(line); break;
            case CMD_CHANGESCENARIO: sceneChange(ChangeScenario::read(line)); break;
            case CMD_JUMP: form_.branch(line.text2); break;
            case CMD_QUESTION: form_.question(Question::read(line)); break;
            case CMD_MESSAGE: message(MessageLine::read(line)); break;
            case CMD_C_ENTER: entrance(EnterCharacter::read(line)); break;
            case CMD_C_LEAVE: exit(LeaveCharacter::read(line).characterId); break;
            case CMD_DRAW: draw(DrawPicture::read(line).cg); break;
            case CMD_DRAWZOOM:
                if (const int cg = DrawZoom::read(line).cg; cg >= 0)
                    form_.picture(cg);
                break;
            case CMD_FADEOUTEVENT:
                form_.direction(colourText(FadeOutScene::read(line).maskColour) + "色にフェードアウト");
                break;
            default: break;
        }
    }

    /// Whether there was anything to read out; labels and directions alone make no screenplay.
    bool hasText() const { return hasText_; }

private:
    void comment(const Comment& comment) {
        if (comment.printed) {
            form_.comment(comment.body);
            hasText_ = true;
        }
    }

    void block(const UxQuilletEditData& line) {
        const Block block = Block::read(line);
        lastBlock_ = block.id == Block::kNextId ? lastBlock_ + 1 : block.id;
        const bool fallsThrough = block.otherwise == Block::kNextId;
        if (block.id >= 0 || labelsNextBlock_) {
            form_.label(
                {joinFields(":", lastBlock_, block.description), block.condition,
                 fallsThrough ? concatenate("次のブロック：", lastBlock_ + 1) : FCString().appendInt(block.otherwise)});
        }
        labelsNextBlock_ = !block.condition.empty() && fallsThrough;
    }

    void sceneChange(const ChangeScenario& change) {
        form_.sceneChange(change.mode == ChangeScenario::Mode::StringRegister
                              ? concatenate("文字列レジスタによる分岐 index:", change.target.toInt())
                              : change.target);
    }

    void message(const MessageLine& line) {
        ScreenplayMessage message{.characterId = line.characterId,
                                  .messageId = line.messageId,
                                  .speaker = line.speakerName,
                                  .text = options_.keepsMarkup ? line.message : spellOutMessageMarkup(line.message),
                                  .needsNoRecording = line.needsNoRecording};
        if (line.printSpecialName)
            message.specialName = line.specialName;
        else if (!line.specialName.empty())
            message.speaker = joinParenthesized(line.specialName, line.speakerName);
        if (options_.stripsQuotes)
            message.text = withoutQuotes(message.text);
        form_.message(message);
        hasText_ = true;
    }

    const UxQuilletCharacterData* directedCharacter(int id) const {
        return options_.writesEntrances && id >= 0 ? characters_.findCharacterById(id) : nullptr;
    }

    void entrance(const EnterCharacter& command) {
        exit(command.replacedCharacter);
        const CharacterPose& pose = command.pose;
        if (const UxQuilletCharacterData* character = directedCharacter(pose.characterId))
            form_.direction(concatenate("キャラ表示：", character->viewName, " bid：", pose.body, " fid：", pose.face));
    }

    void exit(int characterId) {
        if (const UxQuilletCharacterData* character = directedCharacter(characterId))
            form_.direction("キャラ退場：" + character->viewName);
    }

    void draw(int cg) {
        if (cg < 0)
            form_.direction("色表示(0xRRGGBB)：" + colourText(cg));
        else
            form_.picture(cg);
    }

    CharacterTable& characters_;
    const ScreenplayOptions& options_;
    ScreenplayForm& form_;
    std::int64_t lastBlock_ = 0;
    bool labelsNextBlock_ = false;  ///< the block before goes there when its condition fails
    bool hasText_ = false;
};

void writeScreenplay(const Project& project, const FCString& sceneName, const ScreenplayOptions& options,
                     int characterId) {
    CharacterTable& characters = project.definitions().characters;
    const bool isText = options.format == ScreenplayOptions::Format::Text;
    if (isText && options.keepsExisting && isFile(textScreenplayPath(project.paths(), sceneName)))
        return;

    const std::unique_ptr<ScreenplayForm> form = isText ? makeTextScreenplay(project, sceneName, options)
                                                        : makeHtmlScreenplay(project, sceneName, options, characterId);
    ScreenplayReader reader(characters, options, *form);
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, sceneName);
    walkStagingFile(path.c_str(), kWalkAll, [&reader](const UxQuilletEditData& line, int) {
        if (isPrinted(line))
            reader.read(line);
    });
    if (reader.hasText())
        form->save();
}

}  // namespace

void ScreenplayForm::picture(int cgId) {
    direction("ＣＧ表示：" + zeroPadded(cgId, kPictureIdDigits));
}

FCString zeroPadded(int number, int digits) {
    const FCString plain = FCString().appendInt(number);
    return plain.length() >= digits ? plain : FCString().appendInt(number, 10, digits, '0');
}

JobResult writeScreenplays(const Project& project, const ScreenplayOptions& options, Progress& progress) {
    if (project.definitions().characters.all().empty())
        return JobResult::Done;
    std::vector<FCString> names;
    for (const UxChartNode* node : project.chart().find(collectNodes(project, NodeFilter::Files)))
        names.push_back(node->name);
    const std::vector<int> copies = options.format == ScreenplayOptions::Format::Html
                                        ? options.characters
                                        : std::vector{ScreenplayOptions::kEverybody};

    const ProgressScope stage(progress, {.title = "台本ファイルの出力",
                                         .text = "台本ファイルを出力しています。",
                                         .steps = static_cast<int>(names.size() * copies.size()),
                                         .cancellable = true});
    for (const int characterId : copies) {
        for (const FCString& name : names) {
            progress.setText((name + "の台本を出力しています").c_str());
            writeScreenplay(project, name, options, characterId);
            if (!progress.step())
                return JobResult::Cancelled;
        }
    }
    return JobResult::Done;
}
