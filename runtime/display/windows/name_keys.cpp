/*
 * Maps the number of a key on the name keyboard to its action, its label and the characters it
 * offers. Wide keys are looked up before kana keys. NameCandidates lays the characters out row by
 * row as Shift-JIS codes in a grid of kColumns, and at turns a cell back into text. For a reading,
 * the kanji are left out and the symbols shrink to two signs.
 */
#include "runtime/display/windows/name_keys.h"

#include "lib/core/text/shift_jis.h"

namespace {

/// The kana of one sound, and the level-1 kanji that are read with it, which Shift-JIS keeps together.
struct KanaKey {
    // The first character is also the key's label.
    std::string_view kana{};
    int firstKanji = 0;
    // Inclusive. The defaults form an empty range, so を and ん offer kana without kanji.
    int lastKanji = -1;
};

// A key's number is its position here, so the two empty entries must stay: they hold 38 and 39 and
// keep ら at 40.
constexpr KanaKey kKanaKeys[] = {
    {"あぁアァ", 0x889F, 0x88C7},
    {"いぃイィゐヰ", 0x88C8, 0x8944},
    {"うぅウゥヴ", 0x8945, 0x895F},
    {"えぇエェゑヱ", 0x8960, 0x8996},
    {"おぉオォ", 0x8997, 0x89B9},
    {"かカがガヵ", 0x89BA, 0x8AE8},
    {"きキぎギ", 0x8AE9, 0x8BE2},
    {"くクぐグ", 0x8BE3, 0x8C53},
    {"けケげゲヶ", 0x8C54, 0x8CC0},
    {"こコごゴ", 0x8CC1, 0x8DB0},
    {"さサざザ", 0x8DB1, 0x8E63},
    {"しシじジ", 0x8E64, 0x9078},
    {"すスずズ", 0x9079, 0x90A1},
    {"せセぜゼ", 0x90A2, 0x9157},
    {"そソぞゾ", 0x9158, 0x91BB},
    {"たタだダ", 0x91BC, 0x926B},
    {"ちチぢヂ", 0x926C, 0x92C2},
    {"つツづヅっ", 0x92C3, 0x92DF},
    {"てテでデ", 0x92E0, 0x9364},
    {"とトどド", 0x9365, 0x93DD},
    {"なナ", 0x93DE, 0x93F0},
    {"にニ", 0x93F1, 0x9446},
    {"ぬヌ", 0x9447, 0x9447},
    {"ねネ", 0x9448, 0x9453},
    {"のノ", 0x9454, 0x9461},
    {"はハばバぱパ", 0x9462, 0x94D8},
    {"ひヒびビぴピ", 0x94D9, 0x9572},
    {"ふフぶブぷプ", 0x9573, 0x95B7},
    {"へヘべベぺペ", 0x95B8, 0x95DA},
    {"ほホぼボぽポ", 0x95DB, 0x967E},
    {"まマ", 0x9680, 0x96A0},
    {"みミ", 0x96A1, 0x96B0},
    {"むム", 0x96B1, 0x96BA},
    {"めメ", 0x96BB, 0x96CB},
    {"もモ", 0x96CC, 0x96E6},
    {"やヤゃャ", 0x96E7, 0x96F8},
    {"ゆユゅュ", 0x96F9, 0x975B},
    {"よヨょョ", 0x975C, 0x9784},
    {},
    {},
    {"らラ", 0x9785, 0x9797},
    {"りリ", 0x9798, 0x97D9},
    {"るル", 0x97DA, 0x97DE},
    {"れレ", 0x97DF, 0x9842},
    {"ろロ", 0x9843, 0x985F},
    {"わワゎヮ", 0x9860, 0x9872},
    {"をヲ"},
    {"んン"},
};

struct SymbolRange {
    int first;
    int last;
    // Pads the row after this range; otherwise the next range goes on in the same row.
    bool endsRow;
};

/// Latin letters, digits, signs, Greek letters, Roman numerals and Cyrillic letters.
constexpr SymbolRange kSymbols[] = {
    {0x8260, 0x8279, false}, {0x8281, 0x829A, true},  {0x824F, 0x8258, true}, {0x8141, 0x81AC, true},
    {0x839F, 0x83B6, false}, {0x83BF, 0x83D6, true},  {0x8754, 0x875D, true}, {0x8440, 0x8460, false},
    {0x8470, 0x847E, false}, {0x8480, 0x8491, false},
};
constexpr std::string_view kReadingSymbols = "ー～";

/// Neighbouring keys that do the same, with a character of the label on each.
struct WideKey {
    int first;
    std::string_view label;
    NameKeyAction action;
};

// The length of a label sets how many keys it covers: 英数記号 takes 50 to 53, 空白 55 and 56, 削除 58 and
// 59. Keys 54 and 57 do nothing.
constexpr WideKey kWideKeys[] = {
    {50, "英数記号", NameKeyAction::Candidates},
    {55, "空白", NameKeyAction::Space},
    {58, "削除", NameKeyAction::Delete},
};

// Holds while the literals are compiled as Shift-JIS. In UTF-8 these characters take three bytes,
// which would upset the labels, the key widths and the codes.
constexpr int kCharacterBytes = 2;
constexpr std::uint16_t kEmptyCell = 0;

const KanaKey* findKanaKey(int key) {
    return key >= 0 && key < std::ssize(kKanaKeys) && !kKanaKeys[key].kana.empty() ? &kKanaKeys[key] : nullptr;
}

const WideKey* findWideKey(int key) {
    for (const WideKey& wide : kWideKeys)
        if (key >= wide.first && key < wide.first + std::ssize(wide.label) / kCharacterBytes)
            return &wide;
    return nullptr;
}

bool isCharacter(int code) {
    // The cast keeps the low byte, which is enough to drop the gaps inside a range: after 0x88FC
    // the next character is 0x8940.
    return sjis::canBeTrailByte(static_cast<char>(code));
}

}  // namespace

NameKeyAction nameKeyAction(int key) {
    if (const WideKey* wide = findWideKey(key))
        return wide->action;
    return findKanaKey(key) ? NameKeyAction::Candidates : NameKeyAction::None;
}

std::string nameKeyLabel(int key) {
    // Key 52 lies 2 keys after 50, so it takes the 2 bytes at offset 4, which are 記.
    if (const WideKey* wide = findWideKey(key))
        return std::string(wide->label.substr((key - wide->first) * kCharacterBytes, kCharacterBytes));
    const KanaKey* kana = findKanaKey(key);
    return kana ? std::string(kana->kana.substr(0, kCharacterBytes)) : std::string();
}

NameCandidates::NameCandidates(int key, bool forReading) {
    // For other keys codes_ stays empty, and at returns an empty string for its cells.
    if (nameKeyAction(key) != NameKeyAction::Candidates)
        return;
    if (const KanaKey* kana = findKanaKey(key)) {
        add(kana->kana);
        endRow();
        for (int code = kana->firstKanji; !forReading && code <= kana->lastKanji; ++code)
            if (isCharacter(code))
                codes_.push_back(code);
    } else if (forReading) {
        add(kReadingSymbols);
    } else {
        for (const SymbolRange& range : kSymbols) {
            // A code that is no character, such as 0x817F, keeps an empty cell here, while the
            // kanji above close up.
            for (int code = range.first; code <= range.last; ++code)
                codes_.push_back(isCharacter(code) ? code : kEmptyCell);
            if (range.endsRow)
                endRow();
        }
    }
}

void NameCandidates::add(std::string_view characters) {
    for (std::size_t at = 0; at < characters.size(); at = sjis::next(characters, at))
        codes_.push_back(sjis::charCode(characters, at));
}

void NameCandidates::endRow() {
    // Rounds up to whole rows: if kColumns were 10, 13 codes would grow to 20, and 20 would stay
    // 20.
    codes_.resize((codes_.size() + kColumns - 1) / kColumns * kColumns, kEmptyCell);
}

std::string NameCandidates::at(int column, int row) const {
    // column must be below kColumns, or the cell found belongs to a later row.
    const std::size_t cell = row * kColumns + column;
    if (cell >= codes_.size() || codes_[cell] == kEmptyCell)
        return {};
    // Lead byte first: 0x889F becomes 0x88, 0x9F.
    return {static_cast<char>(codes_[cell] >> 8), static_cast<char>(codes_[cell])};
}
