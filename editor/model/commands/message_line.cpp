/*
 * Converts a message between `MessageLine` and its stored line, in which the options and voice
 * effects are packed into three numbers. `fields` sets the stored order for reading and writing,
 * while `fieldCount` states the resulting totals for `MessageFields`, so a change of layout has to
 * touch both. `MessageLine` decodes everything and writes the newest layout; `MessageFields` keeps
 * the raw strings, so that one field can change while the others stay as stored. The bracket
 * helpers at the end join and split the speaker and special names.
 */
#include "editor/model/commands/message_line.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

using field::bit;

constexpr int kMaxReverbStrength = 255;
constexpr int kMaxReverbDelay = 8192;
constexpr int kMaxReverbDepth = 4;
constexpr int kMaxFilterHz = 22050;
constexpr int kMaxSocketInFlags = 15;
// Both cutoff frequencies share one number, the low-pass in the lower half and the high-pass in
// the upper. The maximum of 22050 fits into 16 bits.
constexpr unsigned kLowPassBits = 0x0000FFFF;
constexpr unsigned kHighPassBits = 0xFFFF0000;

constexpr std::string_view kOpenBracket = "（";
constexpr std::string_view kCloseBracket = "）";

// These positions hold in every version, because later layouts insert their numbers only behind
// the first seven.
enum FieldIndex { CharacterIdField = 0, MessageIdField = 1, WaitField = 2, DisplayFlagsField = 3 };

/// The three numbers into which a line packs its options and voice effects.
struct PackedOptions {
    unsigned display = 0;
    int reverbDelay = 0;
    unsigned filters = 0;
};

// The packed numbers and the display name are passed separately because `MessageLine` does not
// hold them in stored form. Newer numbers go between the fixed seven and the name, and the message
// stays last, where it can take the rest of the line, commas included.
void fields(auto& io, auto& self, auto& packed, auto& displayName, int version) {
    io(self.characterId, self.messageId, self.waitsForInput, packed.display, packed.reverbDelay, packed.filters,
       field::fixed("0"));
    if (version >= 1)
        io(self.balloon);
    if (version >= 3)
        io(self.socket);
    if (version >= 4)
        io(self.discardTime);
    io(displayName, field::rest(self.message));
}

int fieldCount(int version) {
    // Seven numbers, the name and the message make 9. The balloon adds five from version 1, the
    // socket one from version 3 and the discard time one from version 4. A higher version counts
    // as the newest.
    constexpr int kCounts[MessageLine::kVersion + 1] = {9, 14, 14, 15, 16};
    return kCounts[std::min(version, MessageLine::kVersion)];
}

// One list serves both directions: `read` unpacks into a mutable command and `packOptions` packs
// from a const one. Flags that follow from other members, such as `kClearsArea` and `kNoWait`, are
// left to `packOptions`.
auto displayOptions(auto& self) {
    using enum MessageLine::DisplayFlag;
    return field::flags(bit(kContinues, self.continues), bit(kStartsNewLine, self.startsNewLine),
                        bit(kNoLipMovement, self.noLipMovement), bit(kInvertsCameraLink, self.invertsCameraLink),
                        bit(kKeepsVoice, self.keepsVoice), bit(kBackChannel, self.usesBackChannel));
}

auto scriptOptions(auto& self) {
    using enum MessageLine::ScriptFlag;
    return field::flags(bit(kPrintWhenSuppressed, self.printWhenSuppressed),
                        bit(kNeedsNoRecording, self.needsNoRecording), bit(kPrintSpecialName, self.printSpecialName));
}

unsigned packNumber(unsigned mask, int value, int maximum) {
    // The limit is applied before the value moves to its place under the mask. A reverb depth of 9
    // becomes 4 and is packed as 0x40000; a negative value becomes 0.
    const int clamped = std::clamp(value, 0, maximum);
    return bit(mask, clamped).packed();
}

void packVoiceEffects(const VoiceEffects& voice, PackedOptions& packed) {
    using enum MessageLine::DisplayFlag;
    if (voice.effects & VoiceEffects::Reverb) {
        packed.display |= packNumber(kReverbStrengthBits, voice.reverbStrength, kMaxReverbStrength) |
                          packNumber(kReverbDepthBits, voice.reverbDepth, kMaxReverbDepth);
        // Strength 0 leaves the reverb off even when the effect is chosen, and
        // `unpackVoiceEffects` then returns no reverb.
        if (voice.reverbStrength > 0)
            packed.display |= kReverbOn;
        packed.reverbDelay = std::clamp(voice.reverbDelay, 0, kMaxReverbDelay);
    }
    if (voice.effects & VoiceEffects::LowPass) {
        packed.display |= kLowPassOn;
        packed.filters |= packNumber(kLowPassBits, voice.lowPassHz, kMaxFilterHz);
    }
    if (voice.effects & VoiceEffects::HighPass) {
        packed.display |= kHighPassOn;
        packed.filters |= packNumber(kHighPassBits, voice.highPassHz, kMaxFilterHz);
    }
}

VoiceEffects unpackVoiceEffects(const PackedOptions& packed) {
    using enum MessageLine::DisplayFlag;
    VoiceEffects voice;
    // Reverb is recognised by a strength above zero, not by `kReverbOn`. The filters go by their
    // own bits, so one set to 0 Hz is still read back as on.
    if (packed.display & kReverbStrengthBits) {
        voice.effects |= VoiceEffects::Reverb;
        bit(kReverbStrengthBits, voice.reverbStrength).unpack(packed.display);
        bit(kReverbDepthBits, voice.reverbDepth).unpack(packed.display);
        voice.reverbDelay = packed.reverbDelay;
    }
    if (packed.display & kLowPassOn) {
        voice.effects |= VoiceEffects::LowPass;
        bit(kLowPassBits, voice.lowPassHz).unpack(packed.filters);
    }
    if (packed.display & kHighPassOn) {
        voice.effects |= VoiceEffects::HighPass;
        bit(kHighPassBits, voice.highPassHz).unpack(packed.filters);
    }
    return voice;
}

PackedOptions packOptions(const MessageLine& command) {
    using enum MessageLine::DisplayFlag;
    PackedOptions packed{.display = displayOptions(command).packed()};
    // Clearing is what remains when the message neither continues nor starts a new line; it has no
    // member of its own.
    if (!command.continues && !command.startsNewLine)
        packed.display |= kClearsArea;
    if (!command.waitsForInput)
        packed.display |= kNoWait;
    // The flags carry the socket only for a controlled balloon and only up to 15. Socket 20 is
    // packed as 15 here, while its separate field keeps 20.
    if (command.balloon.isControlled())
        packed.display |= kBalloonControlled | packNumber(kSocketBits, command.socket, kMaxSocketInFlags);
    packVoiceEffects(command.voice, packed);
    return packed;
}

/// A carriage return would end the line in the staging file.
FCString withLineFeeds(FCString text) {
    // The pair has to be replaced first, or each CR LF would turn into two line feeds.
    text.replace("\r\n", "\n");
    text.replace("\r", "\n");
    return text;
}

/// The summary is "name.name" or "name.special（name）", where either name may hold points and brackets of its own.
Parenthesized namesInSummary(const FCString& summary) {
    const std::string_view text = summary;
    // A name may contain points, so each point is tried until the text behind it agrees with the
    // name before it. In "A.B.A.B" the first point fails and the second gives the name "A.B";
    // "Boy.Guest（Boy）" gives the speaker "Boy" and the special name "Guest".
    for (std::size_t point = text.find('.'); point != text.npos; point = text.find('.', point + 1)) {
        const std::string_view name = text.substr(0, point);
        const FCString form = text.substr(point + 1);
        const FCString bracketed = concatenate(kOpenBracket, name, kCloseBracket);
        if (form == name)
            return {name, {}};
        if (form.endsWith(bracketed))
            return {name, form.view().substr(0, form.size() - bracketed.size())};
    }
    // When no point fits, the text behind the first one is split at its brackets.
    return splitParenthesized(Fields(summary, ".", 2).view(1));
}

}  // namespace

MessageLine MessageLine::read(const UxQuilletEditData& line) {
    MessageLine command;
    PackedOptions packed;
    FCString storedName;
    FieldReader in(line.text);
    fields(in, command, packed, storedName, line.version());

    displayOptions(command).unpack(packed.display);
    // The clearing bit wins over the other two, which keeps the three states exclusive if a stored
    // word sets several.
    if (packed.display & kClearsArea)
        command.continues = command.startsNewLine = false;
    command.voice = unpackVoiceEffects(packed);
    // Leftover coordinates of an uncontrolled balloon are dropped, so that they cannot make two
    // equal messages compare as different.
    if (!command.balloon.isControlled())
        command.balloon = {};
    scriptOptions(command).unpack(line.flags);

    // The stored name may have become "*", so both names come from the summary.
    Parenthesized names = namesInSummary(line.text2);
    command.speakerName = std::move(names.inner);
    command.specialName = std::move(names.outer);
    return command;
}

void MessageLine::write(UxQuilletEditData& line) const {
    MessageLine stored = *this;
    stored.message = withLineFeeds(message);
    // An uncontrolled balloon is stored with default numbers and socket 0, whatever the members
    // hold.
    if (!balloon.isControlled()) {
        stored.balloon = {};
        stored.socket = 0;
    }
    const PackedOptions packed = packOptions(stored);
    FieldWriter out;
    fields(out, stored, packed, displayName(), kVersion);

    // The unnumbered flag is derived from the id at each write. `scriptOptions` leaves it out
    // because `read` gets the id itself from the text.
    const unsigned flags = scriptOptions(*this).packed() | (messageId == kUnnumbered ? kIsUnnumbered : 0u);
    line.setMessage(characterId, speakerName, displayForm(), out.text(), flags, kVersion);
}

FCString MessageLine::displayForm() const {
    return joinParenthesized(speakerName, specialName);
}

// The version fixes the number of fields before reading starts. The last one takes the whole rest,
// so commas in the message do not split it, and `numberCount` can find the name by counting from
// the end.
MessageFields::MessageFields(const UxQuilletEditData& line) : fields_(fieldCount(line.version())) {
    FieldReader in(line.text);
    for (std::string& stored : fields_)
        stored = &stored == &fields_.back() ? in.takeRest() : in.next();
}

int MessageFields::characterId() const {
    return parseInt(fields_[CharacterIdField]);
}

int MessageFields::messageId() const {
    return parseInt(fields_[MessageIdField]);
}

unsigned MessageFields::displayFlags() const {
    return parseUInt(fields_[DisplayFlagsField]);
}

void MessageFields::setCharacterId(int id) {
    fields_[CharacterIdField] = std::to_string(id);
}

void MessageFields::setMessageId(int id) {
    fields_[MessageIdField] = std::to_string(id);
}

void MessageFields::setDisplayFlags(unsigned flags) {
    // The flags are stored as a signed number, so a word with `kHasNameMacro` set, the top bit,
    // appears as negative.
    fields_[DisplayFlagsField] = std::to_string(static_cast<int>(flags));
}

void MessageFields::setDisplayName(TextView name) {
    // The detour through `FieldWriter` checks the name for a comma before the assignment, so the
    // old name survives an exception.
    fields_[numberCount()] = FieldWriter()(name).text().view();
}

void MessageFields::setMessage(TextView message) {
    fields_.back() = withLineFeeds(message).view();
}

void MessageFields::upgrade() {
    // Any non-zero number becomes "1", and an empty field stays empty.
    if (std::string& waits = fields_[WaitField]; !waits.empty())
        waits = parseInt(waits) ? "1" : "0";
    if (std::string& display = fields_[DisplayFlagsField]; !display.empty())
        display = std::to_string(displayFlags());

    UxQuilletEditData blank;
    // A default message, written in the newest layout, supplies the numbers that the old layout
    // lacks. A version 0 line has 7 of 14, so defaults 7 to 13 are inserted before its display
    // name; for a line already in the newest layout the range is empty. The caller still has to
    // store the new version with the text.
    MessageLine().write(blank);
    const MessageFields defaults(blank);
    fields_.insert(fields_.begin() + numberCount(), defaults.fields_.begin() + numberCount(),
                   defaults.fields_.begin() + defaults.numberCount());
}

FCString MessageFields::text() const {
    FieldWriter out;
    for (const std::string& stored : fields_)
        out.addRest(stored);
    return out.text();
}

MessageHead MessageHead::read(const UxQuilletEditData& line) {
    MessageHead head;
    FieldReader in(line.text);
    in(head.characterId, head.messageId);
    return head;
}

void numberMessageLine(UxQuilletEditData& line, int messageId) {
    constexpr int kRest = MessageIdField + 1;
    // Splitting into at most three parts keeps all behind the id in one piece: "5,-1,1,0" with id
    // 7 becomes "5,7,1,0".
    const Fields stored(line.text, ",", kRest + 1);
    line.text = joinFields(",", stored.view(CharacterIdField), messageId, stored.view(kRest));
    // In version 0 lines `flags` is left untouched.
    if (line.version() >= 1)
        line.flags &= ~MessageLine::kIsUnnumbered;
}

Parenthesized splitParenthesized(TextView text) {
    // The search goes by Shift JIS characters, since a plain byte search could match across the
    // halves of two neighbouring ones. "Guest（Boy）" gives inner "Boy" and outer "Guest"; text
    // after the closing bracket is dropped.
    const std::size_t open = sjis::find(text, kOpenBracket);
    const std::size_t close = open == sjis::npos ? open : sjis::find(text, kCloseBracket, open);
    if (close == sjis::npos)
        return {text, {}};
    const std::size_t inner = open + kOpenBracket.size();
    return {text.substr(inner, close - inner), text.substr(0, open)};
}

// An inner name with brackets of its own does not survive `splitParenthesized`, which is why
// `namesInSummary` first compares with the known name.
FCString joinParenthesized(TextView inner, TextView outer) {
    return outer.empty() ? FCString(inner) : concatenate(outer, kOpenBracket, inner, kCloseBracket);
}
