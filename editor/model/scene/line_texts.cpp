/*
 * Turns one scene line into the strings that a line list shows. summaryText() builds the short
 * column and displayText() the indented wide one, each by a switch on the command type, and
 * describe() joins the two. The helpers between them cut the stored text into fields and put
 * labels or names in place of codes. optionBits() supplies the flags that messageSummary() spells
 * out. No function changes the line or keeps anything between calls.
 */
#include "editor/model/scene/line_texts.h"

#include <algorithm>
#include <span>

#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/registers.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/position_code.h"
#include "editor/model/scene/system_lines.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

// displayText() writes this once for each level of depth and describe() takes it out again, so
// both must share the one constant.
constexpr char kIndent[] = "    ";

// These bits of a block's `flags` tell blockDescription() which settings to mention. The number of
// the message setting lies in the same word, in bits 16 to 23.
enum BlockFlag : unsigned {
    kHasMessageSetting = 0x10,
    kHasControlSetting = 0x20,
};
// These two values of the setting byte are shown by name, all others as a plain number.
constexpr int kInheritedMessageSetting = 254;
constexpr int kStandardMessageSetting = 255;

struct Name {
    int value;
    const char* text;
};

// A value that is not in the table gives "" and not null, so callers can concatenate the result
// directly or test its first character for a miss.
const char* nameOf(std::span<const Name> names, int value) {
    const auto found = std::ranges::find(names, value, &Name::value);
    return found == names.end() ? "" : found->text;
}

/// The fields of a text in which a run of separators counts as one. Those that it lacks are empty.
class Words {
public:
    // The words are views, so the text passed in must outlive this object. Indexes count only
    // filled fields: with "," as separator, "7,,3" has 3 at index 1.
    Words(const FCString& text, std::string_view separators) : words_(sjis::split(text, separators)) {
        std::erase(words_, std::string_view());
    }

    bool has(std::size_t index) const { return index < words_.size(); }
    std::string_view operator[](std::size_t index) const { return has(index) ? words_[index] : std::string_view(); }
    int toInt(std::size_t index) const { return parseInt((*this)[index]); }

private:
    std::vector<std::string_view> words_;
};

// Summaries

FCString labelPlusNumber(const Line& line, const char* infix, int number) {
    const char* label = commandLabel(line.type);
    // The test is on `param` even where another number is shown: a question's count comes from
    // `flags`, yet a negative `param` still leaves the bare label.
    return line.param >= 0 ? concatenate(label, infix, number) : label;
}

FCString labelPlusParam(const Line& line, const char* infix) {
    return labelPlusNumber(line, infix, line.param);
}

FCString messageSummary(const Line& line) {
    using enum MessageLine::DisplayFlag;
    constexpr int kSocketShift = 20;
    constexpr unsigned kHighestSocket = 15;

    const unsigned options = optionBits(line);
    const auto mark = [options](unsigned bit, const char* text) { return options & bit ? text : ""; };
    FCString summary = concatenate("　", Words(line.text2, ".")[1], mark(kBalloonControlled, " F"));
    // Socket 0 adds nothing, so the number appears only when one is set. The shift has to match
    // the position of kSocketBits: with 3 in that field the summary gets " 3", with 15 the special
    // text.
    if (const unsigned socket = (options & kSocketBits) >> kSocketShift)
        summary += socket == kHighestSocket ? " 15上" : concatenate(" ", socket);
    // A line that both starts a new line and continues shows only the first of the two marks.
    return concatenate(summary, options & kStartsNewLine ? " 継改" : mark(kContinues, " 継続"), mark(kNoWait, " 進"),
                       mark(kKeepsVoice, " 保"), mark(kBackChannel, " 裏"), mark(kNoLipMovement, " 口無"),
                       mark(kInvertsCameraLink, " Rev"));
}

FCString systemSummary(const Line& line) {
    constexpr Name kKinds[] = {{kEntryLine, " ENTRY"}, {kIncomingLink, " IN"}, {kOutgoingLink, " OUT"}};
    // A `param` outside the table gives an empty summary, not even the label.
    const char* kind = nameOf(kKinds, line.param);
    return *kind ? concatenate(commandLabel(line.type), kind) : FCString();
}

// Blocks and choices

FCString blockDescription(const Line& line) {
    FCString text;
    if (line.flags & kHasMessageSetting) {
        constexpr Name kSettings[] = {{kInheritedMessageSetting, "↑"}, {kStandardMessageSetting, "標準"}};
        // With flags of 0x00FE0010, bit 0x10 is set and the byte is 0xFE, or 254, which gives "
        // MES↑". With 0x00030010 the byte is 3 and the text is " MES3".
        const int setting = (line.flags >> 16) & 0xFF;
        const char* name = nameOf(kSettings, setting);
        text = *name ? concatenate(" MES", name) : concatenate(" MES", setting);
    }
    if (line.flags & kHasControlSetting)
        text += " CTL ";

    constexpr int kElseField = 2;
    constexpr int kConditionField = 3;
    const Fields fields(line.text);
    FCString conditions = fields[kConditionField];
    conditions.replace(";", " | ");
    text += concatenate("[ ", conditions, " ] ", line.text2);
    const FCString target = fields[kElseField];
    // The digit is checked before the number is parsed, so an empty field or a word adds no else
    // part. A field of "12" adds " else -> 12".
    if (target.startsWithDigit() && target.toInt() >= 0)
        text += concatenate(" else -> ", target.toInt());
    return text;
}

FCString oldQuestionDescription(const Line& line) {
    constexpr int kFirstChoiceField = 12;
    // Serves questions below version 1, which pack the register and the choices into tab-separated
    // `text`. From version 1 on, description() shows `text2` instead.
    const Words fields(line.text, "\t");
    return concatenate("結果用レジスタ番号：", fields[0], " [1].", fields[kFirstChoiceField]);
}

// Characters

constexpr char kCharacterSeparators[] = ", \t";
// Indexes into the words of an entrance's `text`. The numbering jumps from 6 to 9, so the
// corrections are words 9 and 10. optionBits() uses Position as well.
enum EntranceField { Character, Body, Face, Position, Method, Search, Translucency, CorrectionX = 9, CorrectionY };
// Compared with the whole of `flags`, not tested as a bit. With any other value the correction
// fields are not shown.
constexpr unsigned kEntranceWithCorrection = 11;

FCString entrancePositionText(std::string_view stored) {
    // The order of the cases matters: first the code for no position, then codes that are not old,
    // which have an anchor text. An old code is shown by its off-screen name or, lacking one, just
    // as it was stored.
    const PositionCode position{parseInt(stored)};
    if (position.code == kNotGiven)
        return "自動";
    if (!position.isOld())
        return position.anchorText();
    const FCString name = PositionCode::offScreenText(position.code);
    return name.empty() ? FCString(stored) : name;
}

// Two missing values say nothing, while an explicit 0 resets the correction. So x = 0 with y not
// given yields " 補正解除", and x = 12 with y = 0 yields " 補正(12,0)".
FCString correctionText(int x, int y) {
    if (x == kNotGiven && y == kNotGiven)
        return {};
    const auto isNeutral = [](int value) { return value == 0 || value == kNotGiven; };
    return isNeutral(x) && isNeutral(y) ? " 補正解除" : concatenate(" 補正(", x, ",", y, ")");
}

FCString entranceDescription(const Line& line) {
    constexpr Name kMethods[] = {
        {1, "カットイン"},      {9, "フェードイン"},    {31, "左からスライド"},  {33, "下からスライド"},
        {35, "右からスライド"}, {37, "上からスライド"}, {252, "移動＋フェード"}, {253, "不透明度０で配置"},
        {255, "更新しない"},    {528, "FadeIn-半透明"},
    };
    const Words fields(line.text, kCharacterSeparators);
    FCString text;
    // Drops the label together with a missing field, so a short entry leaves no bare labels. The
    // value is worked out before this test, which means that the helpers also run on empty fields.
    const auto add = [&](EntranceField index, const char* label, TextView value) {
        if (fields.has(index))
            text.append(label).append(value);
    };
    add(Character, "CID:", fields[Character]);
    add(Body, " 体:", fields[Body]);
    add(Face, " 顔:", fields[Face]);
    add(Position, " 位置:", entrancePositionText(fields[Position]));
    // The low 16 bits alone choose the name: 0x10009 is looked up as 9. A method that is not in
    // the table leaves the label without a name.
    add(Method, " 手法：", nameOf(kMethods, fields.toInt(Method) & 0xFFFF));
    add(Search, " 検索：", fields[Search]);
    if (fields[Position] == "DRAW_TRANSLUCENT")
        add(Translucency, " 透明：", fields[Translucency]);
    if (line.flags == kEntranceWithCorrection)
        text += correctionText(fields.toInt(CorrectionX), fields.toInt(CorrectionY));
    return text;
}

FCString exitDescription(const Line& line) {
    enum ExitField { ExitMethod = 1, Options = 2, TransitionImage = 6 };
    enum Option : unsigned { FadesOffScreen = 0x1, FadesWhileMoving = 0x2, RemovesLink = 0x100 };
    constexpr int kTransition = 254;
    constexpr Name kMethods[] = {{1, "カットアウト"},
                                 {9, "フェードアウト"},
                                 {kTransition, "トランジション:"},
                                 {255, "更新しない"},
                                 {521, "ＣＧと合成する"}};
    // Must hold the same keys as kSlides. The method is looked up there first, and a hit is taken
    // to mean that this table has a name too.
    constexpr Name kFadingSlides[] = {
        {31, "←移動＋フェード"}, {33, "↓移動＋フェード"}, {35, "→移動＋フェード"}, {37, "↑移動＋フェード"}};
    constexpr Name kSlides[] = {{31, "←画面外移動"}, {33, "↓画面外移動"}, {35, "→画面外移動"}, {37, "↑画面外移動"}};

    const Words fields(line.text, kCharacterSeparators);
    if (!fields.has(ExitMethod))
        return {};
    const int method = fields.toInt(ExitMethod);
    const unsigned options = parseUInt(fields[Options]);
    const FCString text = concatenate(options & RemovesLink ? "LINK消去 / " : "", "手法：");
    // A miss here sends the method to kMethods, where a transition also gets the name of its
    // image.
    const char* slide = nameOf(kSlides, method);
    if (!*slide)
        return concatenate(text, nameOf(kMethods, method), method == kTransition ? fields[TransitionImage] : "");
    // Fading while moving wins over fading off screen. For method 31, options of 0x3 give
    // "←移動＋フェード" and options of 0x1 give "←画面外移動 F/O付".
    if (options & FadesWhileMoving)
        return text + nameOf(kFadingSlides, method);
    return concatenate(text, slide, options & FadesOffScreen ? " F/O付" : "");
}

FCString description(const Line& line) {
    constexpr Name kLinkArrows[] = {{kIncomingLink, "← "}, {kOutgoingLink, "→ "}};
    switch (line.type) {
        case CMD_DIRECT: return line.version() >= 1 ? line.text2 : line.text;
        case CMD_COMMENT:
        case CMD_COMMENTGROUP:
        case CMD_DEBUGMESSAGE: return line.text;
        case CMD_BLOCK: return blockDescription(line);
        case CMD_QUESTION: return line.version() >= 1 ? line.text2 : oldQuestionDescription(line);
        case CMD_SYSTEM: return concatenate(nameOf(kLinkArrows, line.param), line.text);
        case CMD_MESSAGE: return MessageFields(line).message();
        // A `text3` that is filled replaces the whole description built from the fields.
        case CMD_C_ENTER: return line.text3.empty() ? entranceDescription(line) : line.text3;
        case CMD_C_LEAVE: return exitDescription(line);
        case CMD_PREPARECLIP: return "現在のイベント画面をワークに保存します";
        case CMD_RELEASECLIP: return "ワークを破棄します。以降の拡大縮小処理は無効になります。";
        default: return line.text2;
    }
}

}  // namespace

unsigned optionBits(const UxQuilletEditData& line) {
    constexpr int kOptionField = 3;
    // A message keeps its flags in the fourth comma-separated word of `text`. An entrance has the
    // automatic position when the word at the same index parses to kNotGiven; other commands have
    // no options.
    if (line.type == CMD_MESSAGE)
        return parseUInt(Words(line.text, ",")[kOptionField]);
    return line.type == CMD_C_ENTER && Words(line.text, ",").toInt(Position) == kNotGiven ? kAutoPositionOption : 0;
}

FCString summaryText(const UxQuilletEditData& line) {
    const char* label = commandLabel(line.type);
    switch (line.type) {
        case CMD_COMMENTGROUP: return concatenate(label, " ", line.children.size(), "行");
        case CMD_BLOCK:
            return concatenate(labelPlusParam(line, ""), line.flags & Block::kTemporary ? " TP" : "",
                               line.flags & Block::kMosaic ? " モ" : "");
        case CMD_SETSREG:
            // Local registers are numbered from their own start, so kFirstLocalRegister + 3 is
            // shown as "LC-3". Lower numbers fall through to the form shared with the other
            // register commands.
            if (line.param >= kFirstLocalRegister)
                return concatenate(label, " 対象：LC-", line.param - kFirstLocalRegister);
            [[fallthrough]];
        case CMD_SETREG:
        case CMD_SETTREG: return labelPlusParam(line, " 対象：");
        case CMD_CTRLVIEW: return concatenate(label, line.param != 0 ? "ON" : "OFF");
        case CMD_JUMP: return labelPlusParam(line, " →");
        case CMD_QUESTION: return labelPlusNumber(line, " 選択数：", static_cast<int>(line.flags));
        case CMD_SYSTEM: return systemSummary(line);
        case CMD_MESSAGE: return messageSummary(line);
        case CMD_C_ENTER:
        case CMD_C_LEAVE: return concatenate(label, "：", Words(line.text2, ".")[1]);
        case CMD_FUNC: return concatenate("SUBID：", line.param);
        case CMD_DRAW: return labelPlusParam(line, " ID：");
        case CMD_EXITFACEUP: return line.param == 0 ? "シーン作成" : label;
        default: return label;
    }
}

FCString displayText(const UxQuilletEditData& line, bool raw) {
    if (raw)
        return line.text;
    FCString text;
    for (int level = 0; level < line.depth(); ++level)
        text += kIndent;
    return text + description(line);
}

FCString describe(const UxQuilletEditData& line) {
    FCString text = displayText(line);
    // Without the indents, equal lines at different depths get equal texts. buildReuseIndex()
    // relies on that to find duplicates.
    text.replace(kIndent, "");
    return joinFields(":", summaryText(line), text);
}
