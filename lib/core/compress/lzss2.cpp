/*
 * Codes and decodes an LZSS stream with matches of up to 256 bytes from up to 8192 back. The block
 * opens with its size in four big-endian bytes and the first byte as it is; tokens and an end
 * marker follow. `MatchFinder` proposes a match for each token, `TokenWriter` picks the form, and
 * `TokenReader` undoes it for `decode`. Flag bytes are opened when a flag is needed and lie
 * between the data bytes, so reader and writer must handle flags and bytes in exactly the same
 * order.
 */
#include "lib/core/compress/lzss2.h"

#include <algorithm>
#include <array>
#include <memory>

#include "lib/core/compress/copy_match.h"

namespace {

constexpr int kMinMatch = 2;
constexpr int kMaxMatch = 256;
constexpr int kMaxDistance = 8192;
constexpr int kShortMaxMatch = 5;
constexpr int kShortMaxDistance = 256;
constexpr int kTwoByteMaxMatch = 9;
constexpr int kLengthBits = 3;
constexpr int kLengthMask = (1 << kLengthBits) - 1;

struct Match {
    int distance = 0;
    int length = 0;
};

/// Finds matches along hash chains over the first two bytes of each position. Positions count from the source's start.
class MatchFinder {
public:
    explicit MatchFinder(ByteView source) : source_(source) { newest_.fill(kNoPosition); }

    /// Every position is inserted, in order.
    void insertPosition(int position) {
        loadUpTo(position + kMaxMatch);
        const std::uint8_t* bytes = at(position);
        // The run is counted anew once the carried one is used up; until then the next position's
        // run is one shorter. In "aaab" the first three positions get 2, 1 and 0.
        if (carriedRun_ <= 0) {
            carriedRun_ = 0;
            while (carriedRun_ < kMaxMatch - 1 && bytes[carriedRun_ + 1] == bytes[0])
                ++carriedRun_;
        }
        runs_[position & kRingMask] = static_cast<std::uint8_t>(carriedRun_--);
        // The index stays below 8192. Different pairs can share it, as (0, 32) and (1, 0) do, so
        // `findMatch` compares from the first byte.
        int& newest = newest_[bytes[0] << 5 ^ bytes[1]];
        older_[position & kRingMask] = newest;
        newest = position;
    }

    /// The longest match of the position inserted last; of equal ones, the nearest. It may reach past the source's end.
    Match findMatch(int position) const {
        const std::uint8_t* wanted = at(position);
        Match best;
        // The ring is twice the largest distance, so the links of candidates within reach have not
        // been overwritten yet.
        for (int candidate = older_[position & kRingMask];
             candidate != kNoPosition && position - candidate <= kMaxDistance && best.length < kMaxMatch;
             candidate = older_[candidate & kRingMask]) {
            const std::uint8_t* bytes = at(candidate);
            // A candidate that differs here cannot be longer than the best so far.
            if (bytes[best.length] != wanted[best.length])
                continue;
            // Two runs that agree in their last byte agree throughout.
            int length = std::min(runs_[candidate & kRingMask], runs_[position & kRingMask]);
            // With runs of 5 and 3, byte 3 is compared first; if it agrees, so do the bytes before
            // it, and counting goes on from there.
            if (bytes[length] != wanted[length])
                continue;
            while (length < kMaxMatch && bytes[length] == wanted[length])
                ++length;
            if (length > best.length)
                best = {position - candidate, length};
        }
        return best;
    }

private:
    static constexpr int kRingSize = 16384;
    static constexpr int kRingMask = kRingSize - 1;
    static constexpr int kHashValues = 8192;
    static constexpr int kNoPosition = -1;

    const std::uint8_t* at(int position) const { return &ring_[position & kRingMask]; }

    void loadUpTo(int end) {
        for (end = std::min(end, static_cast<int>(source_.size())); loaded_ < end; ++loaded_) {
            const int slot = loaded_ & kRingMask;
            ring_[slot] = source_[loaded_];
            if (slot < kMaxMatch)
                ring_[kRingSize + slot] = source_[loaded_];
        }
    }

    ByteView source_;
    int loaded_ = 0;
    int carriedRun_ = 0;
    // The start of the ring is mirrored behind its end, so that comparisons need not wrap.
    std::array<std::uint8_t, kRingSize + kMaxMatch> ring_{};
    // At least this many bytes after a position equal its own.
    std::array<std::uint8_t, kRingSize> runs_{};
    std::array<int, kRingSize> older_{};
    std::array<int, kHashValues> newest_;
};

class TokenWriter {
public:
    explicit TokenWriter(std::span<std::uint8_t> destination) : destination_(destination) {}

    void put(std::uint32_t byte) {
        if (size_ < destination_.size())
            destination_[size_] = static_cast<std::uint8_t>(byte);
        ++size_;
    }

    /// Writes the match, or the literal where the match does not pay. Returns how many bytes that covers.
    int emitToken(Match match, std::uint8_t literal) {
        // The length less 2 fits in two bits, so the four flags begin with 00. A match of 2 from
        // farther than 256 has no form of its own and becomes a literal.
        if (match.length >= kMinMatch && match.length <= kShortMaxMatch && match.distance <= kShortMaxDistance) {
            flags(match.length - kMinMatch, 4);
            put(kShortMaxDistance - match.distance);
        } else if (match.length > kMinMatch) {
            longMatch(match);
        } else {
            flags(0b1, 1);
            put(literal);
            return 1;
        }
        return match.length;
    }

    /// The end marker reads as the farthest match, in the three-byte form, of length 1.
    void finish() {
        flags(0b01, 2);
        for (int i = 0; i < 3; ++i)
            put(0);
    }

    // Code that exactly fills the destination still counts as fitting.
    bool overflowed() const { return size_ > destination_.size(); }
    std::size_t size() const { return size_; }

private:
    void longMatch(Match match) {
        const bool hasLengthByte = match.length > kTwoByteMaxMatch;
        // Distance 300 and length 5 give 7892 × 8 + 3 = 0xF6A3. Low bits of 0 announce a length
        // byte; lengths 3 to 9 use 1 to 7 there.
        const int code =
            (kMaxDistance - match.distance) << kLengthBits | (hasLengthByte ? 0 : match.length - kMinMatch);
        flags(0b01, 2);
        put(code >> 8);
        put(code);
        if (hasLengthByte)
            put(match.length - 1);
    }

    void flags(int bits, int count) {
        while (count-- > 0) {
            // Flags fill a byte from its highest bit down. The byte is reserved at the current
            // end, before the data of the token whose flag opens it.
            if (freeFlags_ == 0) {
                flagsAt_ = size_;
                freeFlags_ = 8;
                put(0);
            }
            --freeFlags_;
            if (flagsAt_ < destination_.size())
                destination_[flagsAt_] |= (bits >> count & 1) << freeFlags_;
        }
    }

    std::span<std::uint8_t> destination_;
    std::size_t size_ = 0;
    std::size_t flagsAt_ = 0;
    int freeFlags_ = 0;
};

/// Past the end of the body it gives zeros, and says so.
class TokenReader {
public:
    explicit TokenReader(ByteView body) : in_(body.data()), end_(in_ + body.size()) {}

    unsigned byte() {
        if (in_ != end_) [[likely]]
            return *in_++;
        exhausted_ = true;
        return 0;
    }

    unsigned flag() {
        // A single 1 below the flags marks how many are left.
        if (flags_ == kTopBit)
            flags_ = byte() << 24 | 1u << 23;
        // The marker moves up with the flags; after the eighth it stands alone in the top bit,
        // which calls for a new byte.
        const unsigned bit = flags_ >> 31;
        flags_ <<= 1;
        return bit;
    }

    /// What follows a first flag of 0. The end marker has length 0.
    Match match() {
        if (!flag()) {
            // Read in a statement of its own, because the operands of `|` have no fixed order of
            // evaluation.
            const unsigned high = flag();
            const int length = static_cast<int>(high << 1 | flag()) + kMinMatch;
            return {kShortMaxDistance - static_cast<int>(byte()), length};
        }
        const unsigned high = byte();
        const int code = static_cast<int>(high << 8 | byte());
        const int distance = kMaxDistance - (code >> kLengthBits);
        if (code & kLengthMask)
            return {distance, (code & kLengthMask) + kMinMatch};
        const int extra = static_cast<int>(byte());
        return {distance, extra ? extra + 1 : 0};
    }

    bool exhausted() const { return exhausted_; }

private:
    static constexpr std::uint32_t kTopBit = 1u << 31;

    const std::uint8_t* in_;
    const std::uint8_t* end_;
    std::uint32_t flags_ = kTopBit;
    bool exhausted_ = false;
};

}  // namespace

std::size_t UxCompressLzss2::encodeMemory(std::span<std::uint8_t> destination, ByteView source) {
    if (source.empty())
        return 0;
    const int size = static_cast<int>(source.size());
    TokenWriter out(destination);
    // `put` keeps the low byte of each shift: a size of 300 is written as 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.put(size >> shift);
    out.put(source[0]);

    // The finder's tables take about 128 KB, which the heap holds here instead of the stack.
    const auto finder = std::make_unique<MatchFinder>(source);
    finder->insertPosition(0);
    for (int position = 1; position < size && !out.overflowed();) {
        // The position goes in before the search, which starts from its link to the previous one
        // with the same hash.
        finder->insertPosition(position);
        Match match = finder->findMatch(position);
        // The finder may count bytes behind the source's end. A length cut down to 1 comes out as
        // a literal.
        match.length = std::min(match.length, size - position);
        const int end = position + out.emitToken(match, source[position]);
        // Positions inside a match are inserted too, so that later matches can start there and the
        // carried run stays in step.
        while (++position < end)
            finder->insertPosition(position);
    }
    out.finish();
    return out.overflowed() ? 0 : out.size();
}

std::size_t UxCompressLzss2::decodeMemory(std::span<std::uint8_t> destination, ByteView source) {
    ByteReader in(source);
    const std::size_t statedSize = in.u32BigEndian();
    // The smaller of the stated size and the room given bounds the output.
    return decode(destination.first(std::min(statedSize, destination.size())), in.rest());
}

std::size_t UxCompressLzss2::decode(std::span<std::uint8_t> destination, ByteView body) {
    if (destination.empty() || body.empty())
        return 0;
    std::uint8_t* const start = destination.data();
    std::uint8_t* const end = start + destination.size();
    std::uint8_t* out = start;
    TokenReader in(body);
    *out++ = static_cast<std::uint8_t>(in.byte());
    while (out != end) {
        if (in.flag()) {
            const unsigned literal = in.byte();
            if (in.exhausted())
                break;
            *out++ = static_cast<std::uint8_t>(literal);
            continue;
        }
        const Match match = in.match();
        // Tested after the whole token is read, so a cut-off one is dropped. Nothing lies before
        // the first byte here, so a distance beyond the output ends decoding.
        if (in.exhausted() || match.length == 0 || match.distance > out - start)
            break;
        // The last match may be longer than the room left. A full destination ends the loop
        // without reading the end marker.
        const std::size_t length = std::min<std::size_t>(match.length, end - out);
        copyMatch(out, match.distance, length);
        out += length;
    }
    return out - start;
}
