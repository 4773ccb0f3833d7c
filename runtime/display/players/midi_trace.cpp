/*
 * Turns events, messages and device errors into lines of text, each with a line break at its end.
 * A meta event is looked up in kMetaTypes by its type, which gives a label and the way to show its
 * data. The functions keep no state; the sequencer passes their strings to the sink.
 */
#include "runtime/display/players/midi_trace.h"

#include <algorithm>

namespace {

constexpr size_t kLongMessageBytesShown = 20;

enum class Shown { Nothing, Text, Bytes, Tempo };

struct MetaType {
    uint8_t type;
    const char* label;
    Shown shown;
};

constexpr MetaType kMetaTypes[] = {
    {0x01, "任意テキスト: ", Shown::Text},
    {0x02, "著作権表示テキスト: ", Shown::Text},
    {0x03, "トラック名テキスト: ", Shown::Text},
    {0x04, "楽器名テキスト: ", Shown::Text},
    {0x05, "歌詞テキスト: ", Shown::Text},
    {0x06, "マーカーテキスト: ", Shown::Text},
    {0x07, "キューポイント: ", Shown::Text},
    {0x20, "チャンネルプリフィクス: ", Shown::Bytes},
    {MidiEvent::kEndOfTrack, "トラック終端", Shown::Nothing},
    {MidiEvent::kTempo, "テンポ設定: ", Shown::Tempo},
    {0x54, "SMTPE offset: ", Shown::Bytes},
    {0x58, "拍子イベント: ", Shown::Bytes},
    {0x59, "調イベント: ", Shown::Bytes},
    {0x7F, "シーケンサ固有イベント: ", Shown::Bytes},
};
constexpr MetaType kUnknownMetaType = {0, "謎: ", Shown::Bytes};

/// The last `width` digits.
std::string hex(uint32_t value, size_t width) {
    // In two digits, 0x1234 gives 34 and 10 gives 0a.
    std::string digits(width, '0');
    for (size_t i = width; i-- > 0; value /= 16)
        digits[i] = "0123456789abcdef"[value % 16];
    return digits;
}

std::string twoPlaces(size_t value) {
    // 5 gets a leading space, 42 stays as it is and 123 becomes 23.
    const std::string padded = " " + std::to_string(value);
    return padded.substr(padded.size() - 2);
}

std::string describeData(const MidiEvent& event, Shown shown) {
    // In beats per minute, or 0 if the data is too short or holds zero.
    if (shown == Shown::Tempo)
        return ": " + std::to_string(event.tempo());
    if (shown == Shown::Nothing || event.data.empty())
        return {};
    // The text stops at the first zero byte, or at the end of the data if there is none.
    if (shown == Shown::Text)
        return ": " + std::string(event.data.begin(), std::ranges::find(event.data, 0));

    std::string text = ": ";
    for (const uint8_t byte : event.data)
        text += "0x" + hex(byte, 2) + " ";
    return text;
}

}  // namespace

std::string describeMetaEvent(const MidiEvent& event) {
    const auto* found = std::ranges::find(kMetaTypes, event.message.first, &MetaType::type);
    // A type that is not in the table gets the unknown label and its bytes in hex.
    const MetaType& meta = found == std::end(kMetaTypes) ? kUnknownMetaType : *found;
    return "meta event: code = 0x" + hex(event.message.first, 2) + ": " + meta.label + twoPlaces(event.data.size()) +
           describeData(event, meta.shown) + "\n";
}

std::string describeLongMessage(std::span<const uint8_t> bytes) {
    std::string line = "len: " + std::to_string(bytes.size()) + " code: ";
    // first must not be asked for more bytes than there are, hence the smaller of the two.
    for (const uint8_t byte : bytes.first(std::min(bytes.size(), kLongMessageBytesShown)))
        line += hex(byte, 2) + ", ";
    return line + "\n";
}

std::string describeLongMessageError(unsigned error) {
    return "long message error: error = 0x" + hex(error, 4) + "\n";
}

std::string describeShortMessageError(unsigned error, MidiMessage message) {
    // The status is the lowest byte: 90 3C 40 packs to 0x403C90, of which four digits show 3c90.
    return "short message error: error = 0x" + hex(error, 4) + "code: 0x" + hex(message.packed(), 4) + "\n";
}

std::string describeScanError(MidiMessage message) {
    return "scan error!: code = 0x" + hex(message.packed(), 4) + "\n";
}
