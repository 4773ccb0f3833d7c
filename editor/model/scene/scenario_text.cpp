/*
 * Turns plain scenario text into scene lines, and builds single comment and stage direction lines.
 * convertScenarioText feeds the text lines in order to a Converter, which chooses a form by how a
 * line starts or by what stands before its first bracket or dot, and a small function then builds
 * the scene line. From line to line the converter carries the brace level, a run of comments not
 * yet written out and the number of children that the last command still expects. finish writes
 * out the last comments and moves the result out, so it comes last.
 */
#include "editor/model/scene/scenario_text.h"

#include "editor/model/commands/flow/condition.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;
using Character = UxQuilletCharacterData;

constexpr int kNarratorId = 1;
constexpr char kNarratorObject[] = "stageDirection";
constexpr char kNarratorName[] = "記述";

// Callers fill this by position, so the order of the fields matters. spokenLine derives
// displayName from displayForm.
struct Message {
    static constexpr int kVersion = 2;

    int id = MessageLine::kUnnumbered;
    FCString displayName;
    FCString displayForm;
    FCString text;
    unsigned displayFlags = MessageLine::kClearsArea;
};

// Builds the comma-separated layout that goes with kVersion. kNoVoiceEffects fills three places
// and the default balloon five, in front of the display name and the text.
Line messageLine(const Character& speaker, Message message) {
    constexpr char kNoVoiceEffects[] = "0,0,0";
    const BalloonPlacement balloon;
    // Only the message, being last, can hold a comma.
    message.displayName.replace(",", "，");
    const FCString text =
        joinFields(",", speaker.id, message.id, 1, message.displayFlags, kNoVoiceEffects, balloon.flags,
                   balloon.parentLayerX, balloon.parentLayerY, balloon.x, balloon.y, message.displayName, message.text);
    Line line;
    line.setMessage(speaker.id, speaker.objectName, message.displayForm, text,
                    message.id == MessageLine::kUnnumbered ? unsigned{MessageLine::kIsUnnumbered} : 0,
                    Message::kVersion);
    return line;
}

Line directLine(std::string_view text) {
    return Line(CMD_DIRECT, -1, text);
}

/// The text in front of the first separator, and the text behind it.
std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    // Without the separator, the first part is the whole text and the second is empty. A separator
    // at the very end leaves the second empty too, so take compares the first part with the source
    // to learn whether there was a bracket.
    const std::size_t at = sjis::findChar(text, separator);
    return {text.substr(0, at), at == sjis::npos ? std::string_view() : text.substr(at + 1)};
}

/// The text between the first two double quotes, and the text behind them.
std::pair<std::string_view, std::string_view> cutQuoted(std::string_view text) {
    return cutAt(cutAt(text, '"').second, '"');
}

int leadingNumber(std::string_view text) {
    return parseInt(sjis::trimLeft(text, "( \t,"));
}

/// From `3, "text")`.
Line numberedStageDirection(std::string_view arguments) {
    // Just the first comma is cut, so commas in the text survive. The opening quote is optional.
    std::string_view text = sjis::trimLeft(cutAt(arguments, ',').second, " ,");
    text.remove_prefix(text.starts_with('"') ? 1 : 0);
    return messageLine({kNarratorId, kNarratorObject, kNarratorName},
                       {leadingNumber(arguments), kNarratorName, kNarratorName, cutAt(text, '"').first});
}

std::optional<Line> systemCall(std::string_view call) {
    const auto [name, arguments] = cutAt(call, '(');
    const std::string_view picture = sjis::trim(cutAt(cutAt(arguments, ',').first, ')').first);
    if (name != "draw" || picture.empty())
        return std::nullopt;
    const int cg = parseInt(picture);
    return Line(CMD_DRAW, cg, joinFields(",", cg, "9,0,500,0,0,0,0,0,0,0,-1,-1,0,0"));
}

Line sceneChange(std::string_view arguments) {
    constexpr unsigned kLayoutWithCondition = 1;
    const Fields fields(arguments);
    FCString condition = orStar(fields[0]);
    normalizeCondition(condition);
    return Line(CMD_CHANGESCENARIO, -1, joinFields(",", fields[1], condition), fields[1] + " [ " + condition + " ]",
                kLayoutWithCondition);
}

/// From "register,options,count,items". The options are the time limit, and in bit 16 whether the player may cancel.
std::optional<Line> choice(std::string_view arguments, std::string_view source) {
    // The limit of four keeps the items together in the last field, which is split again below.
    // Options of 65566, for example, are 65536 + 30: bit 16 lets the player cancel, and the low 16
    // bits give a time limit of 30.
    const Fields fields(arguments, ",", 4);
    const int resultRegister = fields.toInt(0), options = fields.toInt(1), count = fields.toInt(2);
    if (count <= 0 || resultRegister < 0)
        return std::nullopt;
    if (count > Question::kChoiceCount)
        return directLine(source);

    const Fields items(fields[3]);
    FCString values, texts;
    // Fills each place, used or not: two items get the values 1 and 2, and an unused place gets -1
    // and the text "*". Tabs separate the places, so a tab inside an item would shift those behind
    // it.
    for (int i = 0; i < Question::kChoiceCount; ++i) {
        FCString item = i < count ? items[i] : FCString("*");
        item.replace("\t", " ");
        values.append("\t").appendInt(i < count ? i + 1 : -1);
        texts.append("\t").append(item);
    }
    const FCString head = joinFields("\t", resultRegister, options >> 16 & 1, options & 0xFFFF);
    return Line(CMD_QUESTION, resultRegister, head + values + texts + "\t*", {}, count);
}

/// From `voice, "message", "display name")`. A comma between the quotes belongs to the text.
Line speech(const Character& speaker, std::string_view arguments) {
    const auto [voice, texts] = cutAt(arguments, ',');
    const auto [text, tail] = cutQuoted(texts);
    Message message{leadingNumber(voice), {}, {}, text};
    // A comma behind the message means that a display name follows. For a speaker whose viewName
    // is Knight, say(3, "Hi, you", "Boy") gives the display name Boy and the form Boy（Knight）.
    // Without the third argument both are the viewName.
    if (sjis::containsChar(tail, ',')) {
        message.displayName = cutQuoted(tail).first;
        message.displayForm = message.displayName + "（" + speaker.viewName + "）";
    } else if (!texts.empty()) {
        message.displayName = message.displayForm = speaker.viewName;
    }
    return messageLine(speaker, message);
}

Line characterCall(const Character& character, std::string_view call, std::string_view source) {
    const auto [method, arguments] = cutAt(call, '(');
    const FCString names = joinFields(".", character.objectName, character.viewName);
    if (method == "enter") {
        const int body = leadingNumber(arguments), face = leadingNumber(cutAt(arguments, ',').second);
        return Line(CMD_C_ENTER, character.id, joinFields(",", character.id, body, face, kNotGiven, "9,-1,0"), names);
    }
    if (method == "leave")
        return Line(CMD_C_LEAVE, character.id, joinFields(",", character.id, 9), names);
    return method == "say" || method == "think" ? speech(character, arguments) : directLine(source);
}

class Converter {
public:
    Converter(const Project& project, Indentation indentation)
        : project_(project), followsBraces_(indentation == Indentation::FollowBraces) {}

    void take(std::string_view source) {
        if (takeChild(source))
            return;
        if (source.starts_with('/'))
            return comments_.push_back(indented(commentLine(source)));
        // Comes before the new line is added and before a brace changes the level, so that the
        // comments keep their place and depth.
        flushComments();

        const auto [call, arguments] = cutAt(source, '(');
        const auto [token, rest] = cutAt(source, '.');
        // The order of these tests matters: commands and stage directions may hold dots in their
        // text, so they are recognized before the dot decides. An entry line goes to the front
        // wherever it stands in the text.
        if (source.starts_with("CMD_"))
            takeCommand(source);
        else if (call != source && (call == "StageDirection" || call == "Onomatopoeia"))
            add(numberedStageDirection(arguments));
        else if (rest.empty())
            takeScript(source);
        else if (token == "@ENTRY" || token == "ENTRY")
            lines_.insert(lines_.begin(), indented(Line(CMD_SYSTEM, kEntryLine, rest)));
        else if (std::optional<Line> line = dottedLine(token, rest, source))
            add(std::move(*line));
    }

    LineList finish() {
        flushComments();
        return std::move(lines_);
    }

private:
    Line indented(Line line) const {
        // Replaces the depth that a parsed command brought along. level_ itself is not capped, so
        // braces nested deeper than kMaxDepth still count back in step.
        if (followsBraces_)
            line.setDepth(std::min(level_, Line::kMaxDepth));
        return line;
    }

    void add(Line line) { lines_.push_back(indented(std::move(line))); }

    void flushComments() {
        if (comments_.size() == 1) {
            add(comments_.front());
        } else if (!comments_.empty()) {
            Line group(CMD_COMMENTGROUP);
            group.children = comments_;
            add(std::move(group));
        }
        comments_.clear();
    }

    void takeCommand(std::string_view source) {
        Line line;
        const int childCount = line.parse(source);
        // As a row, the closing line would cut the scene short when it is next loaded.
        if (line.type == CMD_TERMINATE)
            return;
        add(std::move(line));
        // Set after add, so that lines_.back() in takeChild is the parent of these children.
        missingChildren_ = childCount;
    }

    bool takeChild(std::string_view source) {
        // A line that is no child ends the wait, even if fewer children came than announced.
        if (missingChildren_ <= 0 || !source.starts_with("@CMD_")) {
            missingChildren_ = 0;
            return false;
        }
        --missingChildren_;
        Line child;
        child.parse(source.substr(1));
        if (child.type != CMD_TERMINATE)
            lines_.back().children.push_back(std::move(child));
        return true;
    }

    void takeScript(std::string_view source) {
        // A closing brace lowers the level before the line is added, an opening one raises it
        // afterwards. At level 1, "} else {" is thus placed at 0 and the lines behind it at 1
        // again. An unmatched closing brace leaves the level at 0.
        if (source.starts_with('}') && level_ > 0)
            --level_;
        add(directLine(source));
        // In Shift_JIS the byte of "{" can also be the second half of a double-byte character, so
        // a plain byte comparison will not do.
        if (sjis::endsWith(sjis::trimRight(source), "{"))
            ++level_;
    }

    std::optional<Line> dottedLine(std::string_view token, std::string_view rest, std::string_view source) const {
        if (token == "system")
            return systemCall(rest);
        if (token == "@CHANGE")
            return sceneChange(rest);
        if (token == "@SELECT")
            return choice(rest, source);
        if (token == "@MES") {
            const Fields fields(rest, ".", 3);
            return spokenLine({fields.toInt(0), {}, fields[1], fields[2]}, source);
        }
        if (const Character* character = project_.definitions().characters.findCharacterByKey(token))
            return characterCall(*character, rest, source);
        // What is left is read as "name.text". If no character has that name, spokenLine keeps the
        // source as script, which covers script lines that merely contain a dot.
        const bool isNovel = project_.settings().has(ProjectSettings::NovelStyle);
        return spokenLine({MessageLine::kUnnumbered,
                           {},
                           token,
                           rest,
                           isNovel ? MessageLine::kStartsNewLine : MessageLine::kClearsArea},
                          source);
    }

    /// The speaker is the one that the message's display form names.
    Line spokenLine(Message message, std::string_view source) const {
        const Parenthesized names = splitParenthesized(message.displayForm);
        const Character* speaker = project_.definitions().characters.findCharacterByName(names.inner);
        if (!speaker)
            return directLine(source);
        // The inner name finds the character, the outer one is displayed: with Boy outside and
        // Knight inside, Knight speaks as Boy.
        message.displayName = names.outer.empty() ? names.inner : names.outer;
        message.text.replace("\\n", "\n");
        return messageLine(*speaker, message);
    }

    const Project& project_;
    const bool followsBraces_;
    LineList lines_;
    LineList comments_;
    int level_ = 0;
    int missingChildren_ = 0;  // of the last line
};

// Builds a shorter layout than messageLine, without the balloon places, and passes version 0 for
// it.
Line shortStageDirection(unsigned displayFlags, TextView text) {
    Line line;
    line.setMessage(
        kNarratorId, kNarratorObject, kNarratorName,
        joinFields(",", kNarratorId, MessageLine::kUnnumbered, 1, displayFlags, "0,0,0", kNarratorName, text), 0, 0);
    return line;
}

}  // namespace

LineList convertScenarioText(const Project& project, TextView text, Indentation indentation) {
    Converter converter(project, indentation);
    for (const std::string_view line : sjis::splitLines(text)) {
        // An empty line is skipped here, so it ends neither a run of comments nor the wait for
        // children. A line of blanks does reach take and ends both.
        if (!line.empty())
            converter.take(sjis::trimLeft(line, " \t　"));
    }
    return converter.finish();
}

void insertText(SceneDocument& document, const Project& project, int row, TextView text, Indentation indentation) {
    // The temporary edit lives to the end of this statement, which makes the insertion one history
    // step. Text that gives no lines records none.
    SceneEdit(document, "コマンドテキスト追加").insertLines(row, convertScenarioText(project, text, indentation));
}

void insertScenarioFile(SceneDocument& document, const Project& project, int row, TextView path) {
    FCString text;
    text.loadFile(path);
    insertText(document, project, row, text, Indentation::FollowBraces);
}

UxQuilletEditData commentLine(TextView text) {
    Line line(CMD_COMMENT, -1, text);
    line.setBits(Line::kPlainComment, line.text[2] != ';');
    return line;
}

UxQuilletEditData stageDirectionLine(TextView text) {
    return shortStageDirection(MessageLine::kClearsArea, text);
}

UxQuilletEditData emptyStageDirectionLine() {
    return shortStageDirection(0, {});
}
