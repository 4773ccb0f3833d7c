// The string's record, and the operations that change its text.
#include "lib/core/text/string.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kMinBlockSize = 16;

int capacityFor(std::uint64_t length, int blockSize) {
    const std::uint64_t capacity = ((length + 1) / blockSize + 1) * blockSize;
    if (capacity > INT_MAX)
        throw std::bad_alloc();
    return static_cast<int>(capacity);
}

/// The text may lie in the record itself.
void writeAt(FCStringRep& rep, int position, std::string_view text) {
    if (!text.empty())
        std::memmove(rep.buffer() + position, text.data(), text.size());
    rep.length = position + static_cast<int>(text.size());
    rep.buffer()[rep.length] = '\0';
}

}  // namespace

FCString::FCString(const FCString& other) noexcept : rep_(other.rep_), cursor_(other.cursor_) {
    if (rep_)
        rep_->refCount.fetch_add(1, std::memory_order_relaxed);
}

FCString& FCString::operator=(const FCString& other) noexcept {
    if (rep_ != other.rep_)
        *this = FCString(other);
    return *this;
}

FCString& FCString::operator=(FCString&& other) noexcept {
    if (this != &other) {
        release();
        rep_ = std::exchange(other.rep_, nullptr);
        cursor_ = std::exchange(other.cursor_, 0);
    }
    return *this;
}

int FCString::release() noexcept {
    cursor_ = 0;
    FCStringRep* rep = std::exchange(rep_, nullptr);
    if (!rep)
        return 0;
    const int remaining = rep->refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (remaining == 0)
        ::operator delete(rep);
    return remaining;
}

void FCString::rebuild(int blockSize, std::string_view head, std::string_view tail) {
    const int capacity = capacityFor(std::uint64_t{head.size()} + tail.size(), blockSize);
    auto* rep = new (::operator new(sizeof(FCStringRep) + capacity)) FCStringRep{{1}, 0, capacity, blockSize};
    writeAt(*rep, 0, head);
    writeAt(*rep, rep->length, tail);
    release();
    rep_ = rep;
}

char* FCString::writableBuffer() {
    if (!ownsRecord())
        rebuild(blockSize(), view(), {});
    return rep_->buffer();
}

void FCString::create(int blockSize, TextView text) {
    blockSize = std::max(blockSize, kMinBlockSize);
    if (ownsRecord() && rep_->blockSize == blockSize && rep_->capacity == capacityFor(text.size(), blockSize)) {
        // Parsers fill one string over and over; its record is as good as a new one.
        writeAt(*rep_, 0, text);
        cursor_ = 0;
    } else if (text.empty() && blockSize == kDefaultBlockSize) {
        release();
    } else {
        rebuild(blockSize, text, {});
    }
}

void FCString::create(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    *this = formatList(format, arguments);
    va_end(arguments);
}

FCString FCString::format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    FCString result = formatList(format, arguments);
    va_end(arguments);
    return result;
}

FCString FCString::formatList(const char* format, std::va_list arguments) {
    if (!format)
        return {};
    char shortText[kDefaultBlockSize];
    std::va_list firstPass;
    va_copy(firstPass, arguments);
    const int length = std::vsnprintf(shortText, sizeof shortText, format, firstPass);
    va_end(firstPass);
    if (length < kDefaultBlockSize)
        return std::string_view(shortText, std::max(length, 0));

    std::string longText(length, '\0');
    std::vsnprintf(longText.data(), longText.size() + 1, format, arguments);
    return longText;
}

bool FCString::contains(TextView wanted) const {
    return sjis::contains(view(), wanted);
}

bool FCString::endsWith(TextView suffix) const {
    return sjis::endsWith(view(), suffix);
}

FCString& FCString::append(TextView text) {
    if (ownsRecord() && text.size() < static_cast<std::size_t>(rep_->capacity - rep_->length))
        writeAt(*rep_, rep_->length, text);
    else if (rep_ || !text.empty())
        rebuild(blockSize(), view(), text);
    return *this;
}

FCString& FCString::append(const char* text, int count) {
    if (!text || count <= 0)
        return *this;
    std::string_view part(text, strnlen(text, count));
    const std::size_t last = sjis::previous(part, part.size());
    if (last + 1 == static_cast<std::size_t>(count) && last < part.size() && sjis::isLeadByte(part[last]))
        part.remove_suffix(1);
    return append(part);
}

FCString& FCString::appendChar(int code) {
    const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code), '\0'};
    return append(code > UCHAR_MAX ? bytes : bytes + 1);
}

FCString& FCString::prepend(TextView text) {
    rebuild(blockSize(), text, view());
    return *this;
}

void FCString::clear() {
    if (ownsRecord())
        writeAt(*rep_, 0, {});
    else
        create(blockSize(), {});
    cursor_ = 0;
}

const char* FCString::toLower() {
    const std::string lower = sjis::toLower(view());
    lower.copy(writableBuffer(), lower.size());
    return c_str();
}

const char* FCString::toUpper() {
    const std::string upper = sjis::toUpper(view());
    upper.copy(writableBuffer(), upper.size());
    return c_str();
}

int FCString::replace(TextView find, TextView with) {
    if (find.empty())
        return 0;
    const std::string_view text = view();
    std::string result;
    std::size_t done = 0;
    int count = 0;
    for (std::size_t hit; (hit = sjis::find(text, find, done)) != sjis::npos; ++count) {
        result.append(text.substr(done, hit - done)).append(with);
        done = hit + find.size();
    }
    if (count > 0)
        create(blockSize(), result.append(text.substr(done)));
    cursor_ = 0;
    return count;
}

char lastAsciiLetter(const FCString& text) {
    const std::string_view bytes = text;
    const auto letter = std::find_if(bytes.rbegin(), bytes.rend(), [](char byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    });
    return letter == bytes.rend() ? '\0' : *letter;
}
