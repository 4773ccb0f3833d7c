/*
 * Codes and decodes the classic LZSS stream. `encodeClassic` moves an 18-byte lookahead through
 * the ring of `Dictionary`, whose search trees yield an earlier match for the current byte, and
 * `GroupWriter` packs literals and matches under flag bytes. `decodePlain` keeps no ring: it turns
 * ring positions into distances back in its own output, and hands the middle of a long block to
 * `decodeGroups`, which does without the tests for each item. The skipping methods decode aside
 * and then merge. Both directions must agree on `ringPosition`, or matches would point at other
 * bytes.
 */
#include "lib/core/compress/lzss.h"

#include <algorithm>
#include <array>

#include "lib/core/compress/copy_match.h"
#include "lib/core/compress/lzss2.h"

namespace {

constexpr int kRingSize = 4096;
constexpr int kRingMask = kRingSize - 1;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 18;
constexpr int kRingStart = kRingSize - kMaxMatch;
constexpr int kItemsPerGroup = 8;

struct Match {
    int position = 0;
    int length = 0;
};

/// The ring, with a binary search tree of its positions for each first byte.
class Dictionary {
public:
    Dictionary() {
        parent_.fill(kNoNode);
        right_.fill(kNoNode);
    }

    std::uint8_t byteAt(int position) const { return ring_[position]; }

    void store(int position, std::uint8_t byte) {
        ring_[position] = byte;
        // The first 17 bytes are stored twice, since a comparison that starts at position 4095
        // reads up to index 4112.
        if (position < kMaxMatch - 1)
            ring_[kRingSize + position] = byte;
    }

    /// Returns the longest match met on the way down; of equal ones, the first.
    Match insertNode(int position) {
        const std::uint8_t* key = &ring_[position];
        // The position must have left the trees before, because its links are reset here without
        // regard to old children.
        left_[position] = right_[position] = kNoNode;
        Match best;
        int node = kFirstRoot + key[0];
        for (int order = 1;;) {
            Link& child = order >= 0 ? right_[node] : left_[node];
            if (child == kNoNode) {
                adopt(node, child, position);
                return best;
            }
            node = child;
            // The nodes of one tree share their first byte, so the comparison begins with the
            // second.
            int length = 1;
            while (length < kMaxMatch && (order = key[length] - ring_[node + length]) == 0)
                ++length;
            if (length > best.length)
                best = {node, length};
            if (length == kMaxMatch) {
                // All 18 bytes agree, so the new position takes over the old one's children and
                // place, as it will stay in the ring longer. The old node is left without a
                // parent, and its later deletion does nothing.
                adopt(position, left_[position], left_[node]);
                adopt(position, right_[position], right_[node]);
                replace(node, position);
                return best;
            }
        }
    }

    void deleteNode(int node) {
        if (parent_[node] == kNoNode)
            return;
        if (right_[node] == kNoNode)
            replace(node, left_[node]);
        else if (left_[node] == kNoNode)
            replace(node, right_[node]);
        else
            replace(node, liftPredecessor(node));
    }

private:
    using Link = std::uint16_t;
    static constexpr Link kNoNode = kRingSize;
    // Index 4096 belongs to `kNoNode`, so the root for first byte 0 is 4097.
    static constexpr int kFirstRoot = kRingSize + 1;

    void adopt(int node, Link& slot, int child) {
        slot = static_cast<Link>(child);
        // For `kNoNode` this writes to the spare last entry, so callers can hang an empty subtree
        // without a test.
        parent_[child] = static_cast<Link>(node);
    }

    /// Hangs `heir` where `node` hung.
    void replace(int node, int heir) {
        const int parent = parent_[node];
        // Under a root the right link is `node`, so `left_`, which has no entries for roots, is
        // not indexed with one.
        adopt(parent, right_[parent] == node ? right_[parent] : left_[parent], heir);
        // Having no parent marks a node as outside the trees; `deleteNode` relies on it.
        parent_[node] = kNoNode;
    }

    /// Takes the rightmost node of the left subtree, and gives it the children of `node`.
    int liftPredecessor(int node) {
        int heir = left_[node];
        if (right_[heir] != kNoNode) {
            while (right_[heir] != kNoNode)
                heir = right_[heir];
            // The heir first leaves its own place to its left subtree, because the next step
            // overwrites its left link.
            replace(heir, left_[heir]);
            adopt(heir, left_[heir], left_[node]);
        }
        adopt(heir, right_[heir], right_[node]);
        return heir;
    }

    // The start of the ring is mirrored behind its end, so that comparisons need not wrap.
    std::array<std::uint8_t, kRingSize + kMaxMatch - 1> ring_{};
    std::array<Link, kRingSize + 1> parent_;
    std::array<Link, kRingSize + 1> left_{};
    // The roots follow the nodes; a tree hangs on the right of its root.
    std::array<Link, kFirstRoot + 256> right_;
};

class GroupWriter {
public:
    explicit GroupWriter(std::span<std::uint8_t> destination) : destination_(destination) {}

    void literal(std::uint8_t byte) {
        flag(1);
        put(byte);
    }
    void match(Match match) {
        flag(0);
        // Position 0xABC with length 5 gives the bytes 0xBC and 0xA2: the low byte, then the high
        // nibble 0xA above 5 - 3 = 2.
        put(match.position & 0xFF);
        put((match.position >> 4 & 0xF0) | (match.length - kMinMatch));
    }
    /// Code that fills its destination counts as too long.
    bool isFull() const { return size_ >= destination_.size(); }
    std::size_t size() const { return size_; }

private:
    void flag(int bit) {
        // True for the first item too, as `items_` starts at 8. The flag byte is reserved as zero,
        // and its bits are added as the items arrive.
        if (items_ == kItemsPerGroup) {
            flagsAt_ = size_;
            items_ = 0;
            put(0);
        }
        if (flagsAt_ < destination_.size())
            destination_[flagsAt_] |= bit << items_;
        ++items_;
    }
    void put(int byte) {
        if (!isFull())
            destination_[size_] = static_cast<std::uint8_t>(byte);
        // Bytes that did not fit are counted as well, so a full writer stays full.
        ++size_;
    }

    std::span<std::uint8_t> destination_;
    std::size_t size_ = 0;
    std::size_t flagsAt_ = 0;
    int items_ = kItemsPerGroup;
};

// Offset 0 lies at 4078, and offset 18 wraps to 0.
int ringPosition(std::size_t offset) {
    return static_cast<int>((kRingStart + offset) & kRingMask);
}

std::size_t encodeClassic(std::span<std::uint8_t> destination, ByteView source) {
    Dictionary dictionary;
    for (std::size_t i = 0; i < std::min<std::size_t>(kMaxMatch, source.size()); ++i)
        dictionary.store(ringPosition(i), source[i]);
    // These 18 positions hold zeros, but their keys run on into the source, so the lookahead must
    // be loaded before them. They let a source that begins with zeros start with a match.
    for (int back = 1; back <= kMaxMatch; ++back)
        dictionary.insertNode(kRingStart - back);
    Match match = dictionary.insertNode(kRingStart);

    GroupWriter out(destination);
    for (std::size_t offset = 0; offset < source.size() && !out.isFull();) {
        // Near the end the ring holds older bytes behind the source's last one, and a match may
        // run on into them.
        match.length = static_cast<int>(std::min<std::size_t>(match.length, source.size() - offset));
        const bool isLiteral = match.length < kMinMatch;
        if (isLiteral)
            out.literal(dictionary.byteAt(ringPosition(offset)));
        else
            out.match(match);
        // `match` is replaced within the loop, so the count is taken once at the start. Each byte
        // covered moves the window by one, and the last insertion gives the match for the next
        // item.
        for (int count = isLiteral ? 1 : match.length; count > 0; --count) {
            const std::size_t incoming = offset++ + kMaxMatch;
            // This slot is about to be reused, so its node must leave the tree first. Matches
            // therefore reach back 4078 bytes at most.
            dictionary.deleteNode(ringPosition(incoming));
            if (incoming < source.size())
                dictionary.store(ringPosition(incoming), source[incoming]);
            if (offset < source.size())
                match = dictionary.insertNode(ringPosition(offset));
        }
    }
    return out.isFull() ? 0 : out.size();
}

std::size_t matchDistance(const std::uint8_t* match, std::size_t produced) {
    const int position = match[0] | (match[1] & 0xF0) << 4;
    // Gives 1 to 4096. With 10 bytes produced the ring stands at 4088, so position 4078 is 10
    // back; position 4088 itself means 4096 back, not 0.
    return ((ringPosition(produced) - position - 1) & kRingMask) + 1;
}

constexpr std::size_t kWord = sizeof(std::uint64_t);
// Three steps must cover 18 bytes. The tightest case is a period of 5, whose words start at 0, 5
// and 10 and so end at 18.
constexpr int kWordsPerMatch = 3;

/// Fills a word with copies of its first few bytes.
struct Repetition {
    std::uint64_t mask = 0;
    std::uint64_t multiplier = 0;
    std::size_t step = 0;  ///< the bytes of the whole copies in a word
};

constexpr auto kRepetitions = [] {
    std::array<Repetition, kWord> table;
    for (std::size_t period = 1; period < kWord; ++period) {
        // For period 3 the mask keeps 3 bytes, the multiplier has a one in bytes 0, 3 and 6, and
        // the step is 8 - 8 % 3 = 6, so that the next word begins with a whole copy.
        table[period] = {.mask = (std::uint64_t{1} << 8 * period) - 1, .step = kWord - kWord % period};
        for (std::size_t offset = 0; offset < kWord; offset += period)
            table[period].multiplier |= std::uint64_t{1} << 8 * offset;
    }
    return table;
}();

/// Covers the longest match there is, whatever the real length: the items that follow overwrite the excess.
inline void copyLongestMatch(std::uint8_t* out, std::size_t distance) {
    if (distance >= kWord) {
#pragma GCC unroll 3
        // Each word lies at least 8 bytes behind its target, so it is complete when it is read,
        // even if the step before wrote it.
        for (int i = 0; i < kWordsPerMatch; ++i, out += kWord)
            std::memcpy(out, out - distance, kWord);
        return;
    }
    // A run of one colour.
    const Repetition& repetition = kRepetitions[distance];
    std::uint64_t word;
    // This also reads bytes that are not produced yet; the mask removes them. It counts on a
    // little-endian word, whose low bits hold the first bytes.
    std::memcpy(&word, out - distance, kWord);
    word = (word & repetition.mask) * repetition.multiplier;
#pragma GCC unroll 3
    for (int i = 0; i < kWordsPerMatch; ++i, out += repetition.step)
        std::memcpy(out, &word, kWord);
}

/// Decodes whole groups without a test for each item, as long as both blocks are far from their ends. The ring must
/// have been filled once. Returns the new count of bytes produced.
std::size_t decodeGroups(std::span<std::uint8_t> destination, std::size_t produced, const std::uint8_t*& next,
                         const std::uint8_t* inEnd) {
    // Eight matches give at most 144 bytes. The last of them may start at 126 and writes 24, up to
    // 150, which is within the margin of 162. A group takes at most 17 bytes of input.
    constexpr int kMargin = (kItemsPerGroup + 1) * kMaxMatch;
    std::uint8_t* const out = destination.data();
    const std::uint8_t* in = next;
    while (inEnd - in >= kMargin && destination.size() - produced >= kMargin) {
        const unsigned flags = *in++;
#pragma GCC unroll 8
        for (int item = 0; item < kItemsPerGroup; ++item) {
            if (flags >> item & 1) {
                out[produced++] = *in++;
                continue;
            }
            const std::size_t length = (in[1] & 0x0F) + kMinMatch;
            copyLongestMatch(out + produced, matchDistance(in, produced));
            produced += length;
            in += 2;
        }
    }
    next = in;
    return produced;
}

/// The output itself serves as the ring; what lies before its start is the ring's first filling of zeros.
std::size_t decodePlain(std::span<std::uint8_t> destination, ByteView source) {
    constexpr unsigned kGroupEnd = 1u << kItemsPerGroup;
    std::uint8_t* const out = destination.data();
    const std::uint8_t* in = source.data();
    const std::uint8_t* const inEnd = in + source.size();
    std::size_t produced = 0;
    for (unsigned flags = 1; produced < destination.size(); flags >>= 1) {
        // Entered between groups, and once 4096 bytes exist, so that the largest distance cannot
        // reach before the output.
        if (flags == 1 && produced >= kRingSize)
            produced = decodeGroups(destination, produced, in, inEnd);
        // The added bit marks the group's end: after eight shifts `flags` is 1 again. When the
        // input is used up it stays 1, reads as a literal, and the test there ends the loop.
        if (flags == 1 && in != inEnd)
            flags = *in++ | kGroupEnd;
        if (flags & 1) {
            if (in == inEnd)
                break;
            out[produced++] = *in++;
            continue;
        }
        if (inEnd - in < 2)
            break;
        const std::size_t distance = matchDistance(in, produced);
        std::size_t length = std::min<std::size_t>((in[1] & 0x0F) + kMinMatch, destination.size() - produced);
        in += 2;
        // The part of a match that lies before the output is zeros. With 2 bytes produced,
        // distance 5 and length 6, three zeros are written and the other 3 bytes are copied from
        // the output's start.
        for (; distance > produced && length > 0; --length)
            out[produced++] = 0;
        if (length > 0)
            copyMatch(out + produced, distance, length);
        produced += length;
    }
    return produced;
}

std::size_t decodeSkipping(std::span<std::uint8_t> destination, ByteView source, std::uint8_t transparent) {
    // Decoded aside, because matches must repeat decoded bytes and not the old ones that show
    // through in the destination.
    Bytes decoded(destination.size());
    const std::size_t produced = decodePlain(decoded, source);
    std::transform(decoded.begin(), decoded.begin() + produced, destination.begin(), destination.begin(),
                   [=](std::uint8_t byte, std::uint8_t old) { return byte == transparent ? old : byte; });
    return produced;
}

}  // namespace

std::size_t UxCompressLzssOrg::encodeMemory(std::span<std::uint8_t> destination, ByteView source,
                                            CompressMethod method) const {
    switch (method) {
        case CompressMethod::Classic:
        case CompressMethod::ClassicSkipZero:
        case CompressMethod::ClassicSkipFE: return encodeClassic(destination, source);
        case CompressMethod::LargeWindow: return UxCompressLzss2::encodeMemory(destination, source);
    }
    return 0;
}

std::size_t UxCompressLzssOrg::decodeMemory(std::span<std::uint8_t> destination, ByteView source,
                                            CompressMethod method) const {
    switch (method) {
        case CompressMethod::Classic: return decodePlain(destination, source);
        case CompressMethod::ClassicSkipZero: return decodeSkipping(destination, source, 0x00);
        case CompressMethod::ClassicSkipFE: return decodeSkipping(destination, source, 0xFE);
        case CompressMethod::LargeWindow: return UxCompressLzss2::decodeMemory(destination, source);
    }
    return 0;
}
