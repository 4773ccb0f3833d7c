/*
 * Turns typed register names into stored kinds and numbers, and packs the debug output setup into
 * a line. The standard output and the layer choose from one set of content bits, and both choices
 * share a flag word with the version. The register list is the last part of the setup's text, so
 * DebugSetup carries it unparsed and needs DebugRegisters only to write an empty one.
 */
#include "editor/model/commands/flow/debug.h"

#include <optional>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/registers.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr unsigned kVersionBits = 0xF0000000;

FCString contentWords(unsigned contents, const char* registerWord) {
    using enum DebugSetup::Content;
    const std::pair<unsigned, const char*> words[] = {
        {kSceneName, "Name "},   {kCommands, "Cmd "},        {kMemory, "Mem/NT "},
        {kResources, "Res/9x "}, {kAsynchronous, "Async "},  {kLayers, "Lid "},
        {kCharacters, "Chara "}, {kRegisters, registerWord}, {kCamera, "Cam "},
    };
    FCString text;
    for (const auto& [bit, word] : words)
        text += contents & bit ? word : "";
    return text;
}

}  // namespace

FCString DebugRegisters::Entry::name() const {
    const char* letter = registerLetter(static_cast<RegisterKind>(kind));
    // A kind without a letter gives an empty name, which callers take as the sign to skip the
    // entry.
    return *letter ? concatenate(letter, number) : FCString();
}

void DebugRegisters::fields(auto& io, auto& self) {
    for (auto& entry : self.entries)
        io(field::optional(entry));
}

DebugRegisters DebugRegisters::fromText(TextView stored) {
    return readFields<DebugRegisters>(stored);
}

void DebugRegisters::write(UxQuilletEditData& line) const {
    FCString summary;
    for (int index = 0; index < kCount; ++index) {
        if (const FCString name = entries[index].name(); !name.empty())
            summary.append(index > 0 ? ", " : "").append(name);
    }
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}

FCString DebugRegisters::names() const {
    FieldWriter writer;
    for (const Entry& entry : entries) {
        if (const FCString name = entry.name(); !name.empty())
            writer(name);
    }
    return writer.text();
}

namespace {

/// The set of the registers named, passing over what names none and those past the set's last. Where `strict`,
/// nothing if there is such a name.
std::optional<DebugRegisters> setOfNames(const FCString& typed, bool strict) {
    constexpr std::string_view kLetters = "RST";
    DebugRegisters set;
    int count = 0;
    for (const std::string_view name : Fields(sjis::toUpper(typed), " ,")) {
        if (name.empty())
            continue;
        // The position in kLetters is stored as the kind, so its order must match RegisterKind, to
        // which name() casts it back: "S3" becomes {1, 3}.
        const std::size_t kind = kLetters.find(name[0]);
        const bool names = kind != kLetters.npos && (!strict || isWholeInt(name.substr(1)));
        if (names && count < DebugRegisters::kCount)
            set.entries[count++] = {static_cast<int>(kind), parseInt(name.substr(1))};
        else if (strict)
            return std::nullopt;
    }
    return set;
}

}  // namespace

FCString DebugRegisters::storedForm(const FCString& typed) {
    // The result can be dereferenced unchecked because only a strict search returns nothing.
    return typed.startsWithDigit() ? typed : writeFields(*setOfNames(typed, false));
}

bool DebugRegisters::namesOnlyRegisters(const FCString& typed) {
    return typed.startsWithDigit() || setOfNames(typed, true).has_value();
}

void DebugSetup::fields(auto& io, auto& self, int version) {
    // The first mask leaves out 0x100, so kCamera is not stored for the standard output. The
    // layer's bits lie sixteen places higher, below the version: kMemory, 0x4, is stored there as
    // 0x00040000.
    io(field::flags(field::bit(0x000002FF, self.standardOutput), field::bit(0x03FF0000, self.layerOutput),
                    field::bit(kVersionBits, version)),
       self.layer, self.area, field::rest(self.registers));
}

DebugSetup DebugSetup::read(const UxQuilletEditData& line) {
    const unsigned first = line.text.toUInt();
    int version = line.version();
    // A line version of 0 does not settle the layout, since the first number may carry the version
    // in its top four bits: 0x20000003 means version 2.
    if (version == 0)
        field::bit(kVersionBits, version).unpack(first);
    // With no version in either place, the first number is a plain switch. Any nonzero value turns
    // on the standard output with commands; the layer output stays off.
    if (version == 0)
        return {first != 0 ? kEnabled | kCommands : 0u, 0, -1, {}, {}};

    auto setup = readFields<DebugSetup>(line.text, version);
    if (version == 1) {
        // Version 1 lines keep none of these three bits, so 0x2FF is read as 0x07F, and their
        // register text is discarded.
        constexpr unsigned kAddedLater = kRegisters | kCamera | kSceneName;
        setup.standardOutput &= ~kAddedLater;
        setup.layerOutput &= ~kAddedLater;
        setup.registers.clear();
    }
    return setup;
}

void DebugSetup::write(UxQuilletEditData& line) const {
    DebugSetup stored = *this;
    // Contents chosen for a disabled output are not kept: 0x6 lacks kEnabled and is stored as 0.
    if (!(standardOutput & kEnabled))
        stored.standardOutput = 0;
    // A disabled layer output also loses its layer and area, but the registers stay, as they serve
    // the standard output too.
    if (!(layerOutput & kEnabled))
        stored = {stored.standardOutput, 0, -1, {}, registers};
    // An empty list is written as a full set of unused entries, so it comes back as that text, not
    // as an empty one.
    if (registers.empty())
        stored.registers = writeFields(DebugRegisters());
    const bool anyOutput = stored.standardOutput != 0 || stored.layerOutput != 0;
    line.set(kType, anyOutput, writeFields(stored, kVersion), summary(), 0, kVersion);
}

FCString DebugSetup::summary() const {
    FCString text;
    if (standardOutput & kEnabled)
        text += concatenate("標準出力←", contentWords(standardOutput, "Rreg "));
    if (layerOutput & kEnabled)
        text += concatenate("・LID:", layer, "←", contentWords(layerOutput, "Reg "));
    return text.empty() ? "リリース版です。デバッグ出力は無効になり、Stagoraはstartから実行されます" : text;
}
