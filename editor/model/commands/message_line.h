// CMD_MESSAGE.
#pragma once

#include <vector>

#include "editor/model/scene/edit_data.h"

/// Where a speech balloon stands.
struct BalloonPlacement {
    /// The low four nibbles of `flags` are reference positions: from the highest, the parent's for X and Y, then the
    /// balloon's own.
    static constexpr unsigned kReferenceBits = 0xFFFF;
    static constexpr unsigned kUncontrolled = 0x40000000;
    static constexpr int kEventRelative = -1;

    unsigned flags = kUncontrolled;
    int parentLayerX = kEventRelative;
    int parentLayerY = kEventRelative;
    int x = 0;
    int y = 0;

    bool operator==(const BalloonPlacement&) const = default;
    bool isControlled() const { return !(flags & kUncontrolled); }

    /// The line keeps no box for the event-relative placement: a negative parent layer X is one.
    static bool isEventRelative(int parentLayerX) { return parentLayerX < 0; }
    bool isEventRelative() const { return isEventRelative(parentLayerX); }
    /// How a dialog's box disagrees with a parent layer X, which the line would read back the other way.
    enum class BoxDisagreement { None, TickedForAParent, UntickedForEventRelative };
    static BoxDisagreement boxDisagreement(int parentLayerX, bool boxTicked) {
        const bool eventRelative = isEventRelative(parentLayerX);
        if (boxTicked == eventRelative)
            return BoxDisagreement::None;
        return eventRelative ? BoxDisagreement::UntickedForEventRelative : BoxDisagreement::TickedForAParent;
    }
    static void fields(auto& io, auto& self) { io(self.flags, self.parentLayerX, self.parentLayerY, self.x, self.y); }
};

/// What is done to a message's voice. The numbers of an effect that is off do not count.
struct VoiceEffects {
    enum Effect : unsigned { Reverb = 0x100, LowPass = 0x200, HighPass = 0x400 };

    unsigned effects = 0;
    int reverbStrength = 0;
    int reverbDelay = 0;  ///< in samples
    int reverbDepth = 0;
    int lowPassHz = 0;
    int highPassHz = 0;

    bool operator==(const VoiceEffects&) const = default;
    /// The text in which dialogs pass the effects; a line packs them into its flag word.
    static void fields(auto& io, auto& self) {
        io(self.effects, self.reverbStrength, self.reverbDelay, self.reverbDepth, self.lowPassHz, self.highPassHz);
    }
};

/// Shows one line of dialogue or narration.
struct MessageLine {
    static constexpr CommandType kType = CMD_MESSAGE;
    static constexpr int kVersion = 4;
    static constexpr int kUnnumbered = -1;
    static constexpr int kKeepBalloon = -1;

    /// The line's `flags`, which concern the printed script.
    enum ScriptFlag : unsigned {
        kPrintWhenSuppressed = 0x1,
        kIsUnnumbered = 0x2,
        kNeedsNoRecording = 0x4,
        kPrintSpecialName = 0x8,
    };
    /// The stored display flags.
    enum DisplayFlag : unsigned {
        kClearsArea = 0x1,
        kStartsNewLine = 0x2,
        kContinues = 0x4,
        kNoWait = 0x8,
        kNoLipMovement = 0x10,
        kBalloonControlled = 0x40,
        kInvertsCameraLink = 0x80,
        kReverbStrengthBits = 0xFF00,
        kReverbDepthBits = 0xF0000,
        kSocketBits = 0xF00000,
        kReverbOn = 0x1000000,
        kLowPassOn = 0x2000000,
        kHighPassOn = 0x4000000,
        kKeepsVoice = 0x8000000,
        kBackChannel = 0x10000000,
        // The export adds these, so that the engine need not search the text.
        kPlainText = 0x20000000,
        kHasMarkup = 0x40000000,
        kHasNameMacro = 0x80000000,
    };

    int characterId = 0;
    FCString speakerName;  ///< as the character is defined
    FCString specialName;  ///< shown in its place, unless empty
    FCString message;      ///< lines end in a line feed; `write` also takes CR LF
    int messageId = kUnnumbered;

    bool waitsForInput = true;
    bool continues = false;
    bool startsNewLine = false;
    bool noLipMovement = false;
    bool invertsCameraLink = false;
    bool keepsVoice = false;
    bool usesBackChannel = false;
    VoiceEffects voice;

    BalloonPlacement balloon;
    int socket = 0;
    int discardTime = kKeepBalloon;  ///< ms in which the previous balloon fades

    bool printWhenSuppressed = false;
    bool needsNoRecording = false;
    bool printSpecialName = false;

    bool operator==(const MessageLine&) const = default;

    static MessageLine read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    const FCString& displayName() const { return specialName.empty() ? speakerName : specialName; }
    /// The speaker, or the special name with the speaker in brackets.
    FCString displayForm() const;
};

/// The fields of a message line as they are stored, for passes that look at one or change one and must leave the
/// line's layout and everything else alone.
class MessageFields {
public:
    explicit MessageFields(const UxQuilletEditData& line);

    int characterId() const;
    int messageId() const;
    unsigned displayFlags() const;
    /// "*" once the export has found it to be the character's own name.
    FCString displayName() const { return FCString(fields_[numberCount()]); }
    FCString message() const { return FCString(fields_.back()); }

    void setCharacterId(int id);
    void setMessageId(int id);
    void setDisplayFlags(unsigned flags);
    /// Throws FieldSeparatorException for a name with a comma.
    void setDisplayName(TextView name);
    void setMessage(TextView message);

    /// Brings the fields into the layout of MessageLine::kVersion.
    void upgrade();

    /// How many numbers precede the display name and the message.
    int numberCount() const { return static_cast<int>(fields_.size()) - 2; }
    /// For `UxQuilletEditData::setText`.
    FCString text() const;

private:
    std::vector<std::string> fields_;
};

/// The two numbers with which every layout begins, for passes over a whole project that need no more.
struct MessageHead {
    int characterId = 0;
    int messageId = 0;

    static MessageHead read(const UxQuilletEditData& line);
};

/// Changes nothing but the id and the flag that says there is none, also in a line that lacks fields.
void numberMessageLine(UxQuilletEditData& line, int messageId);

/// "outer（inner）"; without brackets the whole text is `inner`.
struct Parenthesized {
    FCString inner;
    FCString outer;
};
Parenthesized splitParenthesized(TextView text);
FCString joinParenthesized(TextView inner, TextView outer);
