/*
 * Reads a tab-separated story script line by line and builds a project's characters, chart nodes
 * and scene files from it. Characters and nodes go into the project at once, while the commands of
 * each scene collect in memory until `save`. What depends on later lines waits until then too:
 * links between scenes and the config screen. The script's order matters: a group comes before its
 * scenes, a scene before its commands, and a character before the lines that name it.
 */
#include "samples/story.h"

#include <stdexcept>

#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/character/definition.h"
#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/notes.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/commands/sysscreen/message_area.h"
#include "editor/model/commands/sysscreen/release_resource.h"
#include "editor/model/commands/sysscreen/save_screen.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/row_states.h"
#include "editor/model/scene/scene_files.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "samples/config_screen.h"
#include "samples/voices.h"

namespace {

constexpr int kPictureFadeTime = 500;
constexpr int kMusicFadeTime = 3000;

// Keeps a current group and a current scene, the last of `scenes_`, and each command is appended
// to that scene. Call `read` for the whole script, then `save` once.
class StoryWriter {
public:
    explicit StoryWriter(Project& project) : project_(project) {}

    void read(const FCString& line) {
        using Directive = void (StoryWriter::*)(const Fields&);
        // Field 0 is the directive itself, so the handlers count their arguments from field 1. An
        // unknown directive makes `at` throw.
        static const std::map<std::string_view, Directive> kDirectives = {
            {"@character", &StoryWriter::character},
            {"@group", &StoryWriter::group},
            {"@scene", &StoryWriter::scene},
            {"@note", &StoryWriter::note},
            {"@file", &StoryWriter::file},
            {"@block", &StoryWriter::block},
            {"@picture", &StoryWriter::picture},
            {"@music", &StoryWriter::music},
            {"@silence", &StoryWriter::silence},
            {"@choice", &StoryWriter::choice},
            {"@go", &StoryWriter::go},
            {"@body", &StoryWriter::body},
            {"@enter", &StoryWriter::enter},
            {"@leave", &StoryWriter::leave},
            {"@window", &StoryWriter::window},
            {"@screens", &StoryWriter::screens},
            {"@config", &StoryWriter::config},
            {"@configButton", &StoryWriter::configButton},
        };
        const Fields fields(line, "\t");
        if (line.startsWith("@"))
            (this->*kDirectives.at(fields.view(0)))(fields);
        else if (!line.empty() && !line.startsWith(";"))
            message(fields);
    }

    /// The links come first, since a scene's opening lines show them. The config screen is written once every voice
    /// has its number. Each scene is saved as the line editor would save it, row states and all, so that saving it
    /// there unchanged writes the same file.
    std::vector<SampleVoice> save() {
        // Fills the row that `config` left empty. This has to wait for the last line of the
        // script, because `voiceGroups` looks up the first voice of each character.
        if (config_)
            sampleConfigScreen(voiceGroups()).write(scenes_[config_->scene].lines[config_->row]);
        // Targets are looked up by name only now, so a scene may go to one that the script defines
        // further down.
        for (const auto& [source, target] : links_)
            source->linkTo(sceneNamed(target));
        for (const auto& [node, lines] : scenes_) {
            SceneDocument document(lines);
            rebuildRowStates(document.linesToAnnotate());
            document.rebuildSystemLines(sceneLinks(node));
            // The exception ends the loop at the first scene that fails; those before it are
            // already written.
            if (!saveScene(document, project_, *node))
                throw std::runtime_error("A scene could not be saved");
        }
        return voices_;
    }

private:
    struct Scene {
        UxChartNode* node;
        LineList lines;
    };

    // Throws instead of returning null, so a link to a misspelt scene stops the run.
    UxChartNode& sceneNamed(const FCString& name) const {
        UxChartNode* node = project_.chart().findNodeByName(name);
        if (!node)
            throw std::runtime_error(("There is no scene " + name).c_str());
        return *node;
    }

    // Needs an earlier @scene, since `back` requires a non-empty vector.
    LineList& lines() { return scenes_.back().lines; }
    // Appends an empty line and lets the command write itself into it. The vector may reallocate
    // here, so don't hold a reference to a line across calls.
    void add(const auto& command) { command.write(lines().emplace_back()); }

    // id, object name, name, pitch of the voice
    void character(const Fields& f) {
        if (!project_.definitions().characters.addCharacter({f.toInt(1), f[2], f[3]}))
            throw std::runtime_error("The characters could not be saved");
        // The pitch is kept by character id for `message`, which gives it to each voice.
        pitches_[f.toInt(1)] = f.toInt(4);
    }

    // name, x, y
    void group(const Fields& f) { group_ = project_.chart().root().addChild(f[1], f.toInt(2), f.toInt(3)); }

    // name, x, y, title
    void scene(const Fields& f) {
        // `group_` is null until the first @group, so one must have come before. The new scene
        // starts without lines and becomes the one that later commands fill.
        scenes_.push_back({group_->addChild(f[1], f.toInt(2), f.toInt(3))});
        scenes_.back().node->memo = f[4];
    }

    void note(const Fields& f) { add(Comment{.body = f[1]}); }
    void file(const Fields& f) { add(ReleaseResource{.kind = ReleaseResource::Kind::Other, .path = f[1]}); }

    // id, description
    void block(const Fields& f) { add(Block{.id = f.toInt(1), .description = f[2]}); }
    void picture(const Fields& f) { add(DrawPicture{.cg = f.toInt(1), .time = kPictureFadeTime}); }
    /// The line is labelled as the list of music shows the piece, once the project defines it.
    void music(const Fields& f) {
        // The search gives null for a piece that the project doesn't define; the label is then the
        // script's own third field.
        const SoundDefinition* defined = project_.definitions().sounds.find(SoundLibrary::Music, f.toInt(1));
        add(PlayMusic{.id = f.toInt(1), .label = defined ? soundLabel(SoundLibrary::Music, *defined) : f[2]});
    }
    void silence(const Fields&) { add(StopMusic{.fadeTime = kMusicFadeTime}); }

    // register, prompt, then the choices, whose values count from 1
    void choice(const Fields& f) {
        constexpr int kPrompt = 2;
        Question question{.resultRegister = f.toInt(1), .prompt = f[kPrompt]};
        // Value 1 is in field 3. With register 5, prompt "Where?" and the choices "Home" and
        // "School", fields 3 and 4 become {1, "Home"} and {2, "School"} at indexes 0 and 1, and
        // the empty field 5 ends the loop. More choices than the array holds make `at` throw.
        for (int value = 1; !f[kPrompt + value].empty(); ++value)
            question.choices.at(value - 1) = {value, f[kPrompt + value]};
        add(question);
    }

    // scene, condition
    void go(const Fields& f) {
        add(ChangeScenario{.target = f[1], .condition = f[2]});
        // The command stores only the target's name; the chart's link is made in `save`, from the
        // scene that is current here.
        links_.emplace_back(scenes_.back().node, f[1]);
    }

    const UxQuilletCharacterData& characterNamed(const FCString& name) const {
        const UxQuilletCharacterData* character = project_.definitions().characters.findCharacterByName(name);
        if (!character)
            throw std::runtime_error(("There is no character " + name).c_str());
        return *character;
    }
    // An object name "ch01" and a view name "Mio" give "ch01.Mio". The enter and leave commands
    // carry this form, while `body` passes the view name alone.
    static FCString summaryName(const UxQuilletCharacterData& character) {
        return character.objectName + "." + character.viewName;
    }

    // character, body, what the tool that cuts the standing pictures wrote: where the standing pictures are defined
    void body(const Fields& f) {
        const UxQuilletCharacterData& character = characterNamed(f[1]);
        add(DefineCharacter{.characterId = character.id,
                            .bodyId = f.toInt(2),
                            .definition = f[3],
                            .characterName = character.viewName});
    }

    // character: fades in where the game places it
    void enter(const Fields& f) {
        const UxQuilletCharacterData& character = characterNamed(f[1]);
        add(EnterCharacter{.pose = {.characterId = character.id}, .characterName = summaryName(character)});
    }
    // character
    void leave(const Fields& f) {
        const UxQuilletCharacterData& character = characterNamed(f[1]);
        add(LeaveCharacter{
            .characterId = character.id, .method = LeaveCharacter::kFadeOut, .characterName = summaryName(character)});
    }

    // id, x, y, width, height: a translucent plane, with the text inside its margin
    void window(const Fields& f) {
        constexpr int kMargin = 24;
        const StoredArea frame{f.toInt(2), f.toInt(3), f.toInt(4), f.toInt(5)};
        // The text area is measured from the frame's own corner, so its position is the margin
        // whatever the frame's x and y. A frame of 800 x 200 gets a text area of 752 x 152 at (24,
        // 24).
        add(DefineMessageArea{.id = f.toInt(1),
                              .frame = frame,
                              .textArea = {kMargin, kMargin, frame.width - 2 * kMargin, frame.height - 2 * kMargin}});
    }

    // CG, pages, entries per page: the save and the load screen on the picture
    void screens(const Fields& f) {
        const FCString background = project_.paths().toGameRelativePath(project_.paths().getCgPath(f.toInt(1)));
        // Both screens take the same pages, entries and background, and differ only in the command
        // type.
        for (const CommandType type : {CMD_DEFSAVE, CMD_DEFLOAD}) {
            SaveScreen screen{type, f.toInt(2), f.toInt(3)};
            screen.background.file = background;
            add(screen);
        }
    }

    // the characters whose voices the screen sets, in the order of their faces
    void config(const Fields& f) {
        // Taken before the line is added, so the row is the index of the empty line that follows:
        // with 7 lines so far, row 7. The empty line holds the screen's place among the scene's
        // commands until `save` writes it.
        config_ = {scenes_.size() - 1, lines().size()};
        lines().emplace_back();
        for (int field = 1; !f[field].empty(); ++field)
            voiceGroups_.push_back(f[field]);
    }
    // x, y on the game's screen
    void configButton(const Fields& f) { add(sampleConfigButton({f.toInt(1), f.toInt(2)})); }
    /// Each group tries its character's first line.
    std::vector<sample_config::VoiceGroup> voiceGroups() {
        // Faces are matched to groups by position, not by name, so the order in @config decides
        // who gets which. A third group makes `at` throw until a face is added here.
        static constexpr std::array kFaces{ScreenPicture::HinataFace, ScreenPicture::ShioriFace};
        const std::vector<UxQuilletCharacterData>& listed = project_.definitions().characters.all();
        std::vector<sample_config::VoiceGroup> groups;
        for (int group = 0; group < std::ssize(voiceGroups_); ++group) {
            const UxQuilletCharacterData& character = characterNamed(voiceGroups_[group]);
            // The position in the project's list of characters, which is separate from the
            // character's id; the group needs both.
            const auto index = std::ranges::find(listed, character.id, &UxQuilletCharacterData::id) - listed.begin();
            // `at` throws for a character who never speaks, as there is no line to try.
            groups.push_back({static_cast<int>(index), character.id, firstVoices_.at(character.id), kFaces.at(group)});
        }
        return groups;
    }

    /// What the characters say has been numbered and recorded; the narration has not.
    void message(const Fields& f) {
        // The first field decides: if it names a defined character, the second field is spoken;
        // otherwise the first field is itself the narration.
        const UxQuilletCharacterData* speaker = project_.definitions().characters.findCharacterByName(f[0]);
        if (!speaker) {
            add(MessageLine{.characterId = kNarrator, .speakerName = "記述", .message = f[0]});
            return;
        }
        // The id is the count before the append, so ids run from 0 without gaps and equal the
        // index in the returned vector.
        const SampleVoice& voice = voices_.emplace_back(std::ssize(voices_), pitches_.at(speaker->id), f[1]);
        // `try_emplace` leaves an existing entry alone, which keeps the character's first line
        // rather than the latest.
        firstVoices_.try_emplace(speaker->id, voice.id);
        add(MessageLine{
            .characterId = speaker->id, .speakerName = speaker->viewName, .message = f[1], .messageId = voice.id});
    }

    // The character id that narration is written under; a @character with id 1 would share it.
    static constexpr int kNarrator = 1;

    Project& project_;
    UxChartNode* group_ = nullptr;
    std::vector<Scene> scenes_;
    // The scene a link starts from and the name of its target, in script order.
    std::vector<std::pair<UxChartNode*, FCString>> links_;
    std::map<int, int> pitches_;
    std::vector<SampleVoice> voices_;
    // From character id to the id of that character's first voice.
    std::map<int, int> firstVoices_;
    // Indexes rather than pointers, because both `scenes_` and a scene's lines may move in memory
    // as they grow.
    struct Row {
        size_t scene;
        size_t row;
    };
    std::optional<Row> config_;
    std::vector<FCString> voiceGroups_;
};

}  // namespace

// No scene file is written before every line has been read. A line that throws leaves the
// characters and nodes added so far in the project.
std::vector<SampleVoice> writeStory(Project& project, TextView story) {
    StoryWriter writer(project);
    for (const std::string_view line : sjis::splitLines(story))
        writer.read(line);
    return writer.save();
}
