/*
 * Converts between a key line and `DecryptionKey`, and between a key and the text typed for it. A
 * line has its kind, then four values whose meaning depends on the kind, then the key list or "*".
 * `read` and `write` each choose the layout by kind, so their cases must agree. Keys are unsigned
 * in the object but signed in the line, which `parseKey` undoes.
 */
#include "editor/model/commands/sysscreen/decryption_key.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/sysscreen/screen_parts.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kKeyDigits = 8;
constexpr int kHexRadix = 16;

/// Read through `parseKey`.
template <class Key>
struct KeyField {
    Key& key;

    void readFrom(FieldReader& in) const { key = DecryptionKey::parseKey(in.next()); }
};

}  // namespace

FCString DecryptionKey::keyText(std::uint32_t key) {
    return FCString("0x").appendUInt(key, kHexRadix, kKeyDigits, '0');
}

// Negative text takes the signed route and keeps its bits: "-1" gives 0xFFFFFFFF, which is also
// how `write` stores that key.
std::uint32_t DecryptionKey::parseKey(TextView text) {
    const std::string_view digits = sjis::trimLeft(text);
    return digits.starts_with('-') ? static_cast<std::uint32_t>(parseInt(digits)) : parseUInt(digits);
}

bool DecryptionKey::isKeyText(TextView text) {
    std::string_view digits = sjis::trimLeft(text);
    if (digits.empty())
        return true;
    // After a prefix the decision is final: "0x" alone fails, and so does a ninth digit, which
    // would not fit 32 bits.
    for (const std::string_view prefix : {"0x", "0X"}) {
        if (!digits.starts_with(prefix))
            continue;
        digits.remove_prefix(prefix.size());
        const auto isHexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        return !digits.empty() && digits.size() <= kKeyDigits && std::ranges::all_of(digits, isHexDigit);
    }
    // Parsed in 64 bits, so that one check covers both the signed and the unsigned range,
    // -2147483648 to 4294967295. Comparing `end` rejects trailing characters, as in "12a".
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() &&
           value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::uint32_t>::max();
}

DecryptionKey DecryptionKey::read(const UxQuilletEditData& line) {
    DecryptionKey self;
    int kind = 0;
    FieldReader in(line.text);
    in(kind);
    // An unknown number, such as 5, is read as `PictureList`.
    self.kind = kind == 1 ? Kind::MusicList : kind == 10 ? Kind::Picture : kind == 11 ? Kind::Music : Kind::PictureList;
    switch (self.kind) {
        case Kind::PictureList: in(field::fixed("0"), field::fixed("0"), field::fixed("0"), field::fixed("0")); break;
        case Kind::MusicList: in(self.musicMode, self.musicSize, field::fixed("0"), field::fixed("0")); break;
        case Kind::Picture: in(self.id, KeyField{self.key}, field::fixed("0"), field::fixed("0")); break;
        case Kind::Music: in(self.musicMode, self.musicSize, self.id, KeyField{self.key}); break;
    }
    // Only lists read the last field, so the "*" of a single key never ends up as a path in
    // `keyList`.
    if (self.isList())
        in(self.keyList);
    return self;
}

void DecryptionKey::write(UxQuilletEditData& line) const {
    // Keys are written signed, as the engine reads them.
    const int signedKey = static_cast<int>(key);
    FieldWriter out;
    out(kind);
    FCString summary;
    switch (kind) {
        case Kind::PictureList:
            out(0, 0, 0, 0, keyList);
            summary = concatenate("CG用一括, ", lastPathPart(keyList));
            break;
        case Kind::MusicList:
            out(musicMode, musicSize, 0, 0, keyList);
            summary = concatenate("音楽用一括, SIZE:", musicSize, ",", lastPathPart(keyList));
            break;
        case Kind::Picture:
            out(id, signedKey, 0, 0, "*");
            summary = concatenate("CG用個別, CGID:", id, ",KEY:", keyText(key));
            break;
        case Kind::Music:
            out(musicMode, musicSize, id, signedKey, "*");
            summary = concatenate("音楽用個別, MusicID:", id, ",KEY:", keyText(key));
            break;
    }
    line.set(kType, -1, out.text(), summary, 0, 0);
}
