// CMD_DEFCRYPTKEY.
#pragma once

#include <cstdint>

#include "editor/model/scene/edit_data.h"

/// Hands the engine the keys of scrambled pictures and encrypted music: all at once from the key list that the tools
/// wrote when they scrambled the files, or one id at a time. The keys are the author's and stand in the clear.
struct DecryptionKey {
    static constexpr CommandType kType = CMD_DEFCRYPTKEY;

    enum class Kind { PictureList = 0, MusicList = 1, Picture = 10, Music = 11 };

    Kind kind = Kind::PictureList;
    int id = 0;
    std::uint32_t key = 0;
    int musicSize = 0;  ///< the 32-bit words encrypted from the start of each file
    int musicMode = 0;
    FCString keyList;  ///< a full path

    bool isList() const { return kind == Kind::PictureList || kind == Kind::MusicList; }
    bool isMusic() const { return kind == Kind::MusicList || kind == Kind::Music; }

    /// Decimal, or hexadecimal after "0x". A minus sign gives the bits of the negative number.
    static std::uint32_t parseKey(TextView text);
    /// Whether `parseKey` reads the text as written: a decimal number of 32 bits, signed or not, or 0x and eight
    /// hexadecimal digits at most; or nothing, which is 0.
    static bool isKeyText(TextView text);
    /// "0x" and eight hexadecimal digits.
    static FCString keyText(std::uint32_t key);

    static DecryptionKey read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
