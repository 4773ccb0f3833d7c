// Strings in files: the counted form, whole texts, and scrambled lines.
#include <array>
#include <bit>

#include "lib/core/files/safe_file.h"
#include "lib/core/system/random.h"
#include "lib/core/text/string.h"

namespace {

enum class Rotation { Left, Right };

/// Only NUL rotates into NUL, so a scrambled text keeps its length.
void rotateBytes(char* bytes, int count, std::uint32_t key, Rotation direction) {
    auto random = UxStaticRandom::seededWith(key);
    std::array<int, 256> amounts;
    for (int& amount : amounts)
        amount = direction == Rotation::Left ? random.nextInt(8) : -random.nextInt(8);
    for (int index = 0; index < count; ++index)
        bytes[index] = std::rotl(static_cast<std::uint8_t>(bytes[index]), amounts[index % amounts.size()]);
}

/// Where the scrambled part begins; the end when the text has no more than the plain lines.
int endOfLines(std::string_view text, int lines) {
    std::size_t position = 0;
    for (; lines > 0 && position < text.size(); --lines)
        position = std::min(text.find('\n', position), text.size() - 1) + 1;
    return static_cast<int>(position);
}

std::string_view textBeforeNul(const Bytes& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.substr(0, text.find('\0'));
}

}  // namespace

bool FCString::save(FCFile& file) const {
    if (!file.isOpen())
        return false;
    const std::uint32_t count = length() + 1;
    file.writeValue(count);
    return file.write(c_str(), count) == count;
}

bool FCString::load(FCFile& file) {
    if (!file.isOpen())
        return false;
    std::uint32_t count = 0;
    const bool whole = file.readValue(count) && count <= file.remaining();
    create(kDefaultBlockSize, textBeforeNul(whole ? file.readBytes(count) : Bytes()));
    return whole;
}

int FCString::peekSavedLength(FCFile& file) {
    if (!file.isOpen())
        return 0;
    const DWORD start = file.position();
    std::uint32_t count = 0;
    const bool found = file.readValue(count);
    file.seek(FILE_BEGIN, start);
    return found && count > 0 ? static_cast<int>(count - 1) : 0;
}

int FCString::saveText(FCFile& file, std::uint32_t key, int plainLines) const {
    if (!file.isOpen())
        return -1;
    FCString stored = *this;
    if (key != 0)
        stored.scramble(key, endOfLines(view(), plainLines), length());
    return static_cast<int>(file.write(stored.c_str(), stored.length()));
}

const char* FCString::loadText(FCFile& file, std::uint32_t byteCount, std::uint32_t key, int plainLines) {
    if (!file.isOpen())
        return cursor();
    create(kDefaultBlockSize, textBeforeNul(byteCount == 0 ? file.readBytes() : file.readBytes(byteCount)));
    if (key != 0)
        unscramble(key, endOfLines(view(), plainLines), length());
    return c_str();
}

void FCString::saveFile(TextView path, std::uint32_t key, int plainLines) const {
    SafeFile file(path);
    saveText(file, key, plainLines);
    file.commit();
}

const char* FCString::loadFileWithKey(TextView path, std::uint32_t byteCount, std::uint32_t key, int plainLines) {
    FCFile file;
    file.openRead(path);
    return loadText(file, byteCount, key, plainLines);
}

void FCString::scramble(std::uint32_t key, int start, int byteCount) {
    if (start >= 0 && start < length() && byteCount > 0)
        rotateBytes(writableBuffer() + start, std::min(byteCount, length() - start), key, Rotation::Left);
}

void FCString::unscramble(std::uint32_t key, int start, int byteCount) {
    if (start >= 0 && start < length() && byteCount > 0)
        rotateBytes(writableBuffer() + start, std::min(byteCount, length() - start), key, Rotation::Right);
}
