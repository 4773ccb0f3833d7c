#include "standins/sc00/player.h"

#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/jump.h"
#include "editor/model/commands/flow/progress.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/commands/message_markup.h"
#include "editor/model/project/definitions.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "runtime/host/client_requests.h"
#include "standins/sc00/condition.h"
#include "standins/sc00/scene_data.h"

namespace {

constexpr int kMusicChannel = 0;
constexpr int kWhiteCg = 255;

void report(const FCScenario& scenario, client_request::Subject subject, LPARAM value) {
    SendMessageA(scenario.manager->gameWindow.handle, client_request::Report, subject, value);
}

}  // namespace

Player::Player(FCScenario& scenario) : scenario_(scenario), stage_(scenario) {
    // In test play the game's folder lies in its project's.
    project_.settings().projectFolder = folderPath("..");
    // Otherwise the table would ask where its file is.
    knowsCharacters_ = isFile(project_.paths().getProjectPath(ProjectFolder::Config) + "def.characters.txt");
}

void Player::play(const FCString& scene, int line) {
    try {
        open(scene, line);
        while (next_ < std::ssize(lines_)) {
            // The editor takes this as a count of records, the running one included.
            report(scenario_, client_request::SceneLine, next_ + 1);
            perform(UxQuilletEditData(lines_[next_++]));
        }
        stage_.showMessage({}, "― シーンの終わりです。クリックで終了します。 ―");
    } catch (const UnplayableScene& failure) {
        stage_.showMessage("Stagora", failure.message());
    }
    stage_.waitForClick();
}

FCString Player::gamePath(const FCString& projectPath) const {
    return project_.paths().toGameRelativePath(projectPath);
}

void Player::open(const FCString& scene, int line) {
    if (!isUsableFileName(scene))
        throw UnplayableScene("再生するシーンが指定されていません。\nエディタでシーンを開き、デバッグ実行して下さい。");
    const FCString path = gamePath(project_.paths().getScenarioFilePath(ScenarioFile::Data, scene));
    lines_ = readScene(path);
    next_ = std::max(line, 0);
    report(scenario_, client_request::SceneFile, reinterpret_cast<LPARAM>(path.c_str()));
    // Scenes that only lead to each other must still let the game be closed.
    stage_.wait(0, false);
}

void Player::perform(const UxQuilletEditData& line) {
    switch (line.type) {
        case CMD_MESSAGE: return showMessage(line);
        case CMD_DRAW: return draw(line);
        case CMD_WAIT: return stage_.wait(Wait::read(line).time, !Wait::read(line).ignoresKeys);
        case CMD_PLAYMUSIC: return playMusic(line);
        case CMD_STOPMUSIC: return stopMusic(StopMusic::read(line).fadeTime);
        case CMD_BLOCK: return enterBlock(line);
        case CMD_JUMP:
            if (const Jump jump = Jump::read(line); conditionHolds(jump.condition, scenario_))
                goToBlock(jump.target);
            return;
        case CMD_QUESTION: return ask(line);
        case CMD_CHANGESCENARIO: return changeScenario(line);
        default: return;
    }
}

FCString Player::speakerOf(const MessageFields& message) {
    if (message.displayName() != "*")
        return message.displayName();
    if (message.characterId() < kFirstUserCharacter || !knowsCharacters_)
        return {};
    const UxQuilletCharacterData* character =
        project_.definitions().characters.findCharacterById(message.characterId());
    return character ? character->viewName : FCString();
}

void Player::showMessage(const UxQuilletEditData& line) {
    const MessageLine message = MessageLine::read(line);
    FCString text = message.continues || message.startsNewLine ? stage_.message() : FCString();
    if (message.startsNewLine && !text.empty())
        text += '\n';
    stage_.showMessage(speakerOf(MessageFields(line)), text + stripMessageMarkup(message.message));
    if (message.waitsForInput)
        stage_.waitForClick();
}

void Player::draw(const UxQuilletEditData& line) {
    const DrawPicture command = DrawPicture::read(line);
    const int cg = command.byRegister ? scenario_.intRegs.item(command.cg) : command.cg;
    if (cg == DrawPicture::kCurrentScreen)
        return;
    if (cg & DrawPicture::kPlainColour)  // 0xRRGGBB
        return stage_.showColour(RGB(GetBValue(cg), GetGValue(cg), GetRValue(cg)), command.time);
    if (cg < kFirstPictureCg)
        return stage_.showColour(cg == kWhiteCg ? RGB(255, 255, 255) : RGB(0, 0, 0), command.time);
    for (const char* extension : {".zup", ".png", ".jpg", ".bmp", ".mcg"}) {
        if (const FCString path = gamePath(project_.paths().getCgPath(cg, extension)); isFile(path))
            return stage_.showPicture(FCVSurface24(path.c_str()), command.time);
    }
    stage_.showMessage("Stagora", FCString::format("CG %d の画像がありません。", cg));
    stage_.waitForClick();
}

void Player::playMusic(const UxQuilletEditData& line) {
    const PlayMusic music = PlayMusic::read(line);
    const auto resolve = [this](int value) {
        return value >= PlayMusic::kFirstRegister ? scenario_.intRegs.item(value - PlayMusic::kFirstRegister) : value;
    };
    const FCString path = gamePath(project_.paths().getMusicPath(resolve(music.id)));
    FCWaveDevice& sound = scenario_.sound;
    sound.release(kMusicChannel);
    if (!isFile(path))
        return;
    sound.load(kMusicChannel, path.c_str(), {.state = music.loops ? WaveLoadOptions::Loop : WaveLoadOptions::Once});
    const int fadeTime = resolve(music.fadeTime);
    sound.setVolume(kMusicChannel, fadeTime > 0 ? 0 : music.volume.left, fadeTime > 0 ? 0 : music.volume.right);
    sound.play(kMusicChannel, true);
    if (fadeTime > 0)
        sound.fade(kMusicChannel, music.volume.left, music.volume.right, fadeTime);
}

void Player::stopMusic(int fadeTime) {
    if (fadeTime > 0)
        scenario_.sound.fade(kMusicChannel, 0, 0, fadeTime);
    else
        scenario_.sound.release(kMusicChannel);
}

void Player::enterBlock(const UxQuilletEditData& line) {
    const Block block = Block::read(line);
    if (conditionHolds(block.condition, scenario_))
        return;
    if (block.otherwise != Block::kNextId)
        return goToBlock(block.otherwise);
    while (next_ < std::ssize(lines_) && lines_[next_].type != CMD_BLOCK)
        ++next_;
}

void Player::goToBlock(int id) {
    // An endless loop must still let the game be closed.
    stage_.wait(0, false);
    std::int64_t current = 0;
    for (next_ = 0; next_ < std::ssize(lines_); ++next_) {
        const UxQuilletEditData& line = lines_[next_];
        if (line.type != CMD_BLOCK)
            continue;
        current = line.param >= 0 ? line.param : current + 1;
        if (current == id)
            return;
    }
    throw UnplayableScene(FCString::format("ブロック %d がありません。", id));
}

void Player::ask(const UxQuilletEditData& line) {
    const Question question = Question::read(line);
    std::vector<FCString> texts;
    std::vector<int> values;
    for (const Question::Choice& choice : question.choices) {
        if (!choice.isUsed())
            continue;
        // The second field of a select item is its comment.
        texts.push_back(question.options & Question::kUsesSelectItems ? Fields(choice.text, ";")[1] : choice.text);
        values.push_back(choice.value);
    }
    if (texts.empty())
        return;
    if (!question.prompt.empty())
        stage_.showMessage({}, question.prompt);
    const int chosen = stage_.ask(texts, question.options & Question::kCancellable, question.timeout);
    scenario_.intRegs.item(question.resultRegister) = chosen == Stage::kNoChoice ? 0 : values[chosen];
}

void Player::changeScenario(const UxQuilletEditData& line) {
    const ChangeScenario change = ChangeScenario::read(line);
    if (!conditionHolds(change.condition, scenario_))
        return;
    if (change.mode != ChangeScenario::Mode::Name)
        throw UnplayableScene("この代替エンジンは、シナリオ名による移動だけを再生できます。");
    open(change.target, 0);
}
