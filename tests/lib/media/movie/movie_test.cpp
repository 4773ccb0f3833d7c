/*
 * Tests movie playback from the arithmetic of times up to the pixels on a window. The first half
 * needs no movie file: it checks time texts, ranges and the schedule, then feeds hand-built MPEG
 * bytes to the parsers, mostly cut in two at each possible place, because a real reader's buffers
 * may end inside a header. The second half opens fixtures and tells from the drawn pixels which
 * frame is shown, by its colour or by a number painted as white columns. Frames may arrive while a
 * test looks on, so playing is checked by polling up to a deadline, and what the frames' callback
 * records is kept under a lock.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "lib/core/files/replacement.h"
#include "lib/core/system/com.h"
#include "lib/core/system/handle.h"
#include "lib/core/ui/window.h"
#include "lib/media/movie/render_movie.h"
#include "lib/media/movie/system_stream.h"
#include "lib/media/movie/video_stream.h"
#include "lib/media/surface/surface24.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"

namespace {

using Action = MovieSchedule::Action;
using State = UxRenderMovie::State;

// Makes one wide character of each char, which is right for ASCII alone: a letter of several UTF-8
// bytes would become several wrong characters. The paths given here must therefore be ASCII.
std::wstring widen(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// The times are texts of minutes, seconds, milliseconds and microseconds, of which the later ones
// may be left out: "0.1" is one second. In the tests below a repeat of 2 means three passes, and
// -1 repeats without end.
UxMovieRange range(const char* start, const char* stop, int repeat = 0, std::uint32_t flags = 0) {
    UxMovieRange result;
    result.setTimes(start, stop);
    result.setRepeat(repeat);
    result.flags = flags;
    return result;
}

TEST(MediaTime, ReadsAndWritesFourFields) {
    // Times count in units of 100 ns. 1 min 2 s is 620'000'000, 3 ms add 30'000 and 4 µs add 40.
    // In the next line "08" is eight, not a faulty octal number. When written, fields carry over:
    // 90 min 61 s become 91 min 1 s.
    EXPECT_EQ(parseReferenceTime("1.2.3.4"), 620'030'040);
    EXPECT_EQ(parseReferenceTime("0.08"), 80'000'000);
    EXPECT_EQ(formatReferenceTime(parseReferenceTime("90.61.3")).view(), "91.1.3.0");
    EXPECT_EQ(scaleMoviePosition(range("1", "3"), parseReferenceTime("2"), 1024), 512);
    // A range without length has no fraction to give; the result is 0 rather than a division by
    // zero.
    EXPECT_EQ(scaleMoviePosition(range("1", "1"), 5, 1024), 0);
}

TEST(UxMovieRange, SeesMarksAcrossAJumpBack) {
    // The steps form one history, as each check starts from the position that the one before left.
    // From 49 back to 12 the movie ran through the end, so it passed the mark at 50. From 60 back
    // to 12 it passed none, as 50 lay behind and 15 was still ahead. From 70 to 16 it passed 15
    // after the jump. Reordering the steps changes the answers.
    UxMovieRange marked{.start = 10, .stop = 100, .marks = {15, 50}, .lastPosition = 10};
    const std::pair<MediaTime, bool> steps[] = {{14, false}, {20, true},  {49, false}, {12, true}, {60, true},
                                                {12, false}, {13, false}, {70, true},  {16, true}};
    for (const auto& [position, passesMark] : steps)
        EXPECT_EQ(marked.checkPosition(position).passedMark, passesMark) << position;
}

TEST(MovieSchedule, DecidesWhatFollows) {
    constexpr MediaTime kMiddle = 1, kMark = 5, kEnd = kMediaSecond;
    // The third column is optional: {} means that no other range is requested, while 0 is a
    // request without flags. Such a request waits for the last pass, so with a repeat of -1 the
    // range goes on repeating. kAtEndOfPass lets it in after the current pass, unless kNoCutIn is
    // set too.
    const struct {
        int repeat;
        std::uint32_t flags;
        std::optional<std::uint32_t> request;
        bool immediate;
        MediaTime position;
        Action action;
    } cases[] = {
        {0, 0, {}, false, kEnd, Action::Stop},
        {0, UxMovieRange::kPauseAtEnd, {}, false, kEnd, Action::Pause},
        {0, 0, 0, false, kEnd, Action::Switch},
        {-1, 0, 0, false, kEnd, Action::Repeat},
        {-1, 0, UxMovieRange::kAtEndOfPass, false, kEnd, Action::Switch},
        {-1, 0, UxMovieRange::kAtEndOfPass | UxMovieRange::kNoCutIn, false, kEnd, Action::Repeat},
        {0, 0, 0, false, kMark, Action::None},
        {0, 0, UxMovieRange::kAtMark, false, kMark, Action::Switch},
        {0, 0, UxMovieRange::kAtMark, false, kMiddle, Action::None},
        {0, 0, 0, true, kMiddle, Action::Switch},
    };
    for (const auto& c : cases) {
        // The range ends at one second, which is kEnd; kMiddle lies before the mark and kMark
        // right on it.
        UxMovieRange current = range("0", "0.1", c.repeat, c.flags);
        current.marks = {kMark};
        MovieSchedule schedule;
        schedule.begin(current);
        if (c.request)
            schedule.request(range("1", "2", 0, *c.request), c.immediate);
        // A new schedule gets one position, and takeStep then tells what that position led to. No
        // case sees the state of another.
        schedule.checkPosition(c.position);
        EXPECT_EQ(schedule.takeStep().action, c.action) << &c - cases;
    }
}

/// A packet of the stream with a header of the given bytes.
Bytes packet(std::uint8_t stream, Bytes header, std::string_view payload) {
    // The length field counts what follows it, not the six bytes up to its end. It has 16 bits,
    // high byte first, so header and payload together must stay below 65'536 bytes.
    const std::size_t length = header.size() + payload.size();
    Bytes bytes{0, 0, 1, stream, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

TEST(SystemStream, GathersThePicturesOfTheFirstVideoStream) {
    // After the start code, the top bits of 0x21 mark an MPEG-1 pack; those of 0x44 further down
    // mark an MPEG-2 one.
    const Bytes pack{0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1};
    const Bytes presentation{0x21, 0, 1, 0, 1};
    // Two stamps of five bytes each, the presentation time and the decoding time. The gatherer has
    // to skip ten bytes here, but five for the presentation time alone.
    const Bytes both{0x31, 0, 1, 0, 1, 0x11, 0, 1, 0, 1};
    // Two stuffing bytes, two bytes of buffer size and 0x0F, which says that no time stamp
    // follows.
    const Bytes sizeAndStuffing{0xFF, 0xFF, 0x40, 0x20, 0x0F};
    Bytes stream = pack;
    // Between the wanted packets lie sound, a second video stream, two stray bytes, padding and a
    // packet whose header is not valid in MPEG-1. None of their bytes may reach the pictures. The
    // code 0xB9 ends the stream, so the packet behind it is left out too.
    for (const Bytes& unit : {packet(0xE0, presentation, "表"),
                              packet(0xC0, {0x0F}, "sound"),
                              packet(0xE0, both, "ab"),
                              packet(0xE1, {0x0F}, "other"),
                              {0xDE, 0xAD},
                              packet(0xE0, sizeAndStuffing, "c"),
                              packet(0xBE, {}, "pad"),
                              packet(0xE0, {0x80}, "damaged"),
                              packet(0xE0, {0x0F}, "]"),
                              Bytes{0, 0, 1, 0xB9},
                              packet(0xE0, {0x0F}, "after the end")})
        stream.insert(stream.end(), unit.begin(), unit.end());
    EXPECT_EQ(system_stream::kindOf(stream), system_stream::Kind::Mpeg1);

    // Whole, and cut anywhere: the piece that a unit did not fit in is given again with the rest.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        system_stream::PictureGatherer gatherer;
        Bytes pictures;
        const ByteView bytes(stream);
        // Returns how many bytes were used up, which may be fewer than were given. The next call
        // must start at that point and not at the cut, or the beginning of a divided packet would
        // be lost. The flag says whether more bytes will follow.
        const std::size_t taken = gatherer.take(bytes.first(cut), cut == stream.size(), pictures);
        gatherer.take(bytes.subspan(taken), true, pictures);
        EXPECT_EQ(asText(pictures), "表abc]") << cut;
        EXPECT_TRUE(gatherer.isComplete());
    }

    // An MPEG-2 pack is longer and may be stuffed; its packets' headers give their own length.
    Bytes mpeg2{0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xC3, 0xF9, 0xFF};
    // The third header byte is the count of further header bytes: 5 for the time stamp, then 0.
    // The last packet claims 9 but ends before them, so its payload is dropped, although its bytes
    // still count as taken. In the pack, the low three bits of 0xF9 announce one stuffing byte.
    for (const Bytes& unit : {packet(0xE0, {0x81, 0x80, 5, 0x21, 0, 1, 0, 1}, "表"), packet(0xE0, {0x80, 0, 0}, "x"),
                              packet(0xE0, {0x80, 0, 9}, "cut")})
        mpeg2.insert(mpeg2.end(), unit.begin(), unit.end());
    EXPECT_EQ(system_stream::kindOf(mpeg2), system_stream::Kind::Mpeg2);
    system_stream::PictureGatherer gatherer;
    Bytes pictures;
    EXPECT_EQ(gatherer.take(mpeg2, true, pictures), mpeg2.size());
    EXPECT_EQ(asText(pictures), "表x");

    // Four bytes are the pack's start code without the byte that tells the version, so the kind
    // stays open. A sequence header is no pack, even with 0x21 behind it.
    EXPECT_EQ(system_stream::kindOf(Bytes(pack.begin(), pack.begin() + 4)), std::nullopt);
    EXPECT_EQ(system_stream::kindOf(Bytes{0, 0, 1, 0xB3, 0x21}), std::nullopt);
}

namespace headers {

// Width and height take 12 bits each: 0x040 and 0x030 share the bytes 04 00 30. The next byte has
// the pixels' shape in its upper half and the rate code in its lower one, so the code must be
// below 16.
Bytes sequence(std::uint8_t rateCode) {
    // 64 × 48, square pixels.
    return {0, 0, 1, 0xB3, 0x04, 0x00, 0x30, static_cast<std::uint8_t>(0x10 | rateCode), 0xFF, 0xFF, 0xE0, 0x18};
}

// Multiplies the rate of the sequence header by (rateTimes + 1) / (rateBy + 1): 1 and 0 make 50
// frames a second out of 25, while 0 and 0 leave the rate as it is. The fields have two and five
// bits, so larger values than 3 and 31 would spill over.
Bytes sequenceExtension(bool isProgressive, std::uint8_t rateTimes, std::uint8_t rateBy) {
    return {0,    0,
            1,    0xB5,
            0x14, static_cast<std::uint8_t>(0x82 | isProgressive << 3),
            0x00, 0x01,
            0x00, static_cast<std::uint8_t>(rateTimes << 5 | rateBy)};
}

// The values are those of the picture header's type field and go into it unchanged.
enum CodingType : std::uint8_t { Intra = 1, Predicted = 2, Bidirectional = 3 };

/// With a slice after it.
Bytes picture(int temporalReference = 0, CodingType type = Intra) {
    // The temporal reference has ten bits, eight in the fifth byte and two at the top of the
    // sixth, followed by the type. For reference 5 of a P-picture these bytes are 0x01 and 0x57.
    // The header ends after eight bytes, and six bytes of slice follow. All types give the same
    // length.
    return {0,
            0,
            1,
            0x00,
            static_cast<std::uint8_t>(temporalReference >> 2),
            static_cast<std::uint8_t>((temporalReference & 3) << 6 | type << 3 | 0x07),
            0xFF,
            0xF8,
            0,
            0,
            1,
            0x01,
            0x12,
            0x34};
}

// A time code of zero, in which 0x08 is the marker bit. The group is not flagged as closed, so its
// first B-pictures may refer to the group before.
Bytes groupOfPictures() {
    return {0, 0, 1, 0xB8, 0x00, 0x08, 0x00, 0x00};
}

// The values of the extension's structure field; a frame has the bits of both fields.
enum Structure : std::uint8_t { TopField = 1, BottomField = 2, Frame = 3 };

// Repeating the first field lengthens a picture. In a progressive sequence the whole frame is
// repeated instead, once, or twice if the top field is first as well.
Bytes codingExtension(Structure structure, bool isTopFirst = false, bool repeatsFirst = false) {
    return {0,
            0,
            1,
            0xB5,
            0x8F,
            0xFF,
            static_cast<std::uint8_t>(0xF0 | structure),
            static_cast<std::uint8_t>(isTopFirst << 7 | repeatsFirst << 1),
            0x80};
}

/// A picture with its coding extension.
Bytes mpeg2Picture(Structure structure, bool isTopFirst, bool repeatsFirst, int temporalReference = 0) {
    Bytes bytes = picture(temporalReference);
    const Bytes extension = codingExtension(structure, isTopFirst, repeatsFirst);
    // The extension must stand between the picture's header and its slice, so it is inserted where
    // the eight header bytes end.
    constexpr std::ptrdiff_t kPictureHeader = 8;
    bytes.insert(bytes.begin() + kPictureHeader, extension.begin(), extension.end());
    return bytes;
}

Bytes joined(const std::vector<Bytes>& units) {
    Bytes stream;
    for (const Bytes& unit : units)
        stream.insert(stream.end(), unit.begin(), unit.end());
    return stream;
}

}  // namespace headers

TEST(PictureCounter, CountsTheFieldsThatEachPictureIsShownFor) {
    using namespace headers;
    constexpr std::uint8_t k25 = 3, kNtsc = 4, k60 = 8;
    const auto mpeg2Frame = [](bool isTopFirst, bool repeatsFirst) {
        return mpeg2Picture(Frame, isTopFirst, repeatsFirst);
    };
    // At 25 frames a second a frame lasts 400'000 units and a field 200'000, so three fields make
    // 600'000. A picture before the first sequence header has no rate and does not count. With the
    // new rate, 2 × 400'000 and three sixtieths of a second make exactly 1'300'000; rounding each
    // sixtieth first would give 2 units too few or 1 too many. Without pictures the length is
    // absent, not 0.
    const struct {
        const char* what;
        std::vector<Bytes> units;
        std::optional<MediaTime> length;
    } cases[] = {
        {"MPEG-1 at 25", {sequence(k25), picture(), picture(), picture()}, 1'200'000},
        {"a picture before the first sequence header", {picture(), sequence(k25), picture()}, 400'000},
        {"at 30000/1001", {sequence(kNtsc), picture(), picture()}, 667'333},
        {"a new rate",
         {sequence(k25), picture(), picture(), sequence(k60), picture(), picture(), picture()},
         1'300'000},
        {"a rate twice the code's", {sequence(k25), sequenceExtension(false, 1, 0), mpeg2Frame(false, false)}, 200'000},
        {"two fields",
         {sequence(k25), sequenceExtension(false, 0, 0), picture(), codingExtension(TopField), picture(),
          codingExtension(BottomField)},
         400'000},
        {"a repeated field", {sequence(k25), sequenceExtension(false, 0, 0), mpeg2Frame(true, true)}, 600'000},
        {"a progressive frame shown twice",
         {sequence(k25), sequenceExtension(true, 0, 0), mpeg2Frame(false, true)},
         800'000},
        {"a progressive frame shown three times",
         {sequence(k25), sequenceExtension(true, 0, 0), mpeg2Frame(true, true)},
         1'200'000},
        {"no picture", {sequence(k25), sequenceExtension(false, 0, 0)}, std::nullopt},
    };
    for (const auto& c : cases) {
        const Bytes stream = joined(c.units);
        // Whole, and cut anywhere.
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            // Two calls share one counter, so whatever it knows of a start code or header that the
            // cut divides must last from one call to the next.
            video_stream::PictureCounter counter;
            counter.take(ByteView(stream).first(cut));
            counter.take(ByteView(stream).subspan(cut));
            counter.finish();
            EXPECT_EQ(counter.length(), c.length) << c.what << ", cut at " << cut;
        }
    }
}

TEST(PictureCounter, GivesEachPictureItsStartInTheOrderShown) {
    // At 25 frames a second a field lasts 20 ms. A group shows its pictures in the order of their temporal references,
    // and the two fields of a frame share one.
    using namespace headers;
    constexpr std::uint8_t k25 = 3;
    const Bytes head = joined({sequence(k25), sequenceExtension(false, 0, 0), groupOfPictures()});
    // The starts are listed in the order shown, not in that of the stream. In the first case the
    // picture with reference 0 comes second but is shown first, for 400'000 units; the one of
    // three fields follows for 600'000, so the next group begins at 1'000'000. Two field pictures
    // with the same reference give one start.
    const struct {
        const char* what;
        std::vector<Bytes> units;
        std::vector<MediaTime> starts;
    } cases[] = {
        {"a frame of three fields shown after one of two",
         {head, mpeg2Picture(Frame, true, true, 1), mpeg2Picture(Frame, false, false, 0), groupOfPictures(),
          mpeg2Picture(Frame, false, false, 0)},
         {0, 400'000, 1'000'000}},
        {"a frame of two field pictures",
         {head, mpeg2Picture(TopField, false, false, 0), mpeg2Picture(BottomField, false, false, 0),
          mpeg2Picture(Frame, false, false, 1)},
         {0, 400'000}},
        {"MPEG-1 with B-frames",
         {sequence(k25), groupOfPictures(), picture(2), picture(0), picture(1)},
         {0, 400'000, 800'000}},
    };
    for (const auto& c : cases) {
        video_stream::PictureCounter counter;
        counter.take(joined(c.units));
        counter.finish();
        EXPECT_EQ(counter.pictureStarts(), c.starts) << c.what;
    }
}

/// A group of pictures shown as B0 B1 I2 B3 B4 P5, of which B0 and B1 refer to the group before.
std::vector<Bytes> openGroup() {
    using namespace headers;
    // Pictures are in the order of decoding: I2 stands before B0 and B1, which are shown earlier
    // but need it. P5 likewise precedes B3 and B4.
    return {groupOfPictures(),         picture(2),
            picture(0, Bidirectional), picture(1, Bidirectional),
            picture(5, Predicted),     picture(3, Bidirectional),
            picture(4, Bidirectional)};
}

// Takes the first list by value and returns it, so that several can be joined in one expression.
// Both operands are std types, so only ordinary lookup finds this operator; another operator+ in a
// nearer scope would hide it.
std::vector<Bytes> operator+(std::vector<Bytes> first, const std::vector<Bytes>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(PictureCounter, FindsTheKeyPictureOfEachGroup) {
    using namespace headers;
    constexpr std::uint8_t k25 = 3;
    const Bytes header = sequence(k25);
    const Bytes group = joined(openGroup());
    // The second sequence header is followed by a group that begins with a P-picture, which has no key picture.
    const Bytes stream = joined({header, group, header, groupOfPictures(), picture(0, Predicted), header, group});
    // The byte offsets of the second and third sequence headers. The P-picture's size can be taken
    // from picture(), since the type does not change the length.
    const std::uint64_t second = header.size() + group.size();
    const std::uint64_t third = second + header.size() + groupOfPictures().size() + picture().size();
    // The picture is counted in the order shown, over the whole stream. The first key picture has
    // two B-pictures before it and is number 2. Six pictures of the first group and one of the
    // second precede the last group, so its key picture is 7 + 2 = 9. The middle group has no
    // entry.
    const std::vector<video_stream::KeyPicture> keys = {
        {.headerStart = 0, .headerEnd = header.size(), .groupStart = header.size(), .picture = 2},
        {.headerStart = third, .headerEnd = third + header.size(), .groupStart = third + header.size(), .picture = 9},
    };
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        video_stream::PictureCounter counter;
        counter.take(ByteView(stream).first(cut));
        counter.take(ByteView(stream).subspan(cut));
        counter.finish();
        EXPECT_EQ(counter.keyPictures(), keys) << "cut at " << cut;
    }
}

TEST(GroupTail, LeavesOutThePicturesShownBeforeTheKeyPicture) {
    using namespace headers;
    constexpr std::uint8_t k25 = 3;
    const Bytes header = sequence(k25);
    // Just the first group loses pictures, those with a lower reference than its key picture; the
    // second open group keeps its B0 and B1, since the pictures they refer to are there. Where the
    // key picture consists of two fields, the second is a P-picture with the same reference and
    // must stay with the first. Kept pictures hold their bytes and order.
    const struct {
        const char* what;
        std::vector<Bytes> stream;
        std::vector<Bytes> kept;
    } cases[] = {
        {"two open groups", std::vector<Bytes>{header} + openGroup() + openGroup(),
         std::vector<Bytes>{header, groupOfPictures(), picture(2), picture(5, Predicted), picture(3, Bidirectional),
                            picture(4, Bidirectional)} +
             openGroup()},
        {"a key picture of two fields",
         {header, groupOfPictures(), picture(1), picture(1, Predicted), picture(0, Bidirectional),
          picture(4, Predicted), picture(2, Bidirectional)},
         {header, groupOfPictures(), picture(1), picture(1, Predicted), picture(4, Predicted),
          picture(2, Bidirectional)}},
    };
    for (const auto& c : cases) {
        const Bytes stream = joined(c.stream);
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            video_stream::GroupTail tail;
            Bytes kept;
            tail.take(ByteView(stream).first(cut), kept);
            tail.take(ByteView(stream).subspan(cut), kept);
            // Takes the output as well, because it may still have bytes to add. The comparison is
            // therefore made after it.
            tail.finish(kept);
            EXPECT_EQ(kept, joined(c.kept)) << c.what << ", cut at " << cut;
        }
    }
}

/// The fixtures are red, green and blue for a second each, over a white bottom quarter, at 25 frames a second.
constexpr double kFrameSeconds = 0.04;

/// The colour of the fixtures' pictures at a time; nothing within a frame and a little of a change of colour.
std::optional<char> colorOfTime(double seconds) {
    // One frame and 10 ms, so times less than 0.05 s from a change have no expected colour: 0.97
    // gives none, 1.06 gives G.
    constexpr double kMargin = kFrameSeconds + 0.01;
    for (const double change : {1.0, 2.0}) {
        if (std::abs(seconds - change) < kMargin)
            return std::nullopt;
    }
    // Clamped, so that a time at or after the end of the third second still means blue.
    return "RGB"[std::clamp(static_cast<int>(seconds), 0, 2)];
}

std::string describe(double seconds, char color) {
    return std::to_string(seconds) + " s " + color;
}

/// Writes down the colour of each stretch of frames that it gets, and each frame whose time does not fit its colour.
class WatchedMovie : public UxRenderMovie {
public:
    // Releases the movie here and not in the base alone: after this destructor the lock and lists
    // that copyFrame uses are gone, and virtual calls no longer reach this class.
    ~WatchedMovie() override { release(); }

    // Empties the lists before the base opens the movie, so that frames arriving during the
    // opening are recorded. The inner block lets go of the lock first, because copyFrame takes it
    // too.
    int open(const std::string& path) {
        {
            FCAutoLock guard(colorsLock_);
            colors_.clear();
            misplaced_.clear();
        }
        return UxRenderMovie::open(widen(path).c_str());
    }

    // Draws the current picture into a surface of the fixtures' size and looks at the middle
    // column. Row 10 lies in the coloured part and row 44 in the white bottom quarter. Compression
    // shifts colours, so each channel may be off by 24: a red of 231 still counts, 230 gives '?'.
    char colorAt(int y) const {
        constexpr int kTolerance = 24;
        FCVSurface24 frame(64, 48);
        drawTo(SurfaceDC(frame).handle(), 0, 0, frame.width(), frame.height());
        // A pixel has red in its lowest byte, then green and blue, hence the shifts of 0, 8 and 16
        // below.
        const auto isNear = [pixel = frame.getPixel(32, y)](int shift, int value) {
            return std::abs(static_cast<int>(pixel >> shift & 0xFF) - value * 255) <= kTolerance;
        };
        for (const auto& [name, r, g, b] : {std::tuple{'R', 1, 0, 0}, {'G', 0, 1, 0}, {'B', 0, 0, 1}, {'W', 1, 1, 1}}) {
            if (isNear(0, r) && isNear(8, g) && isNear(16, b))
                return name;
        }
        return '?';
    }

    // Returns a copy made under the lock, which the caller can examine while further frames
    // arrive.
    std::string colors() const {
        FCAutoLock guard(colorsLock_);
        return colors_;
    }
    std::vector<std::string> misplacedFrames() const {
        FCAutoLock guard(colorsLock_);
        return misplaced_;
    }

private:
    void copyFrame(int index, double seconds, std::span<const std::uint8_t> frame) override {
        // The base must take the frame first, since colorAt below draws what the base holds;
        // otherwise the colour of the frame before would be compared with this one's time.
        UxRenderMovie::copyFrame(index, seconds, frame);
        checkPosition(seconds);
        FCAutoLock guard(colorsLock_);
        const char color = colorAt(10);
        // A colour is added when it differs from the last one, so a second of red followed by one
        // of green is "RG", however many frames there were.
        if (!colors_.ends_with(color))
            colors_ += color;
        if (const auto expected = colorOfTime(seconds); expected && *expected != color)
            misplaced_.push_back(describe(seconds, color));
    }

    // Guards both lists. colorAt does not take it, so copyFrame can call that while holding it.
    FCCriticalSection colorsLock_;
    std::string colors_;
    std::vector<std::string> misplaced_;
};

class UxRenderMovieTest : public testing::Test {
protected:
    static constexpr int kPatience = 300'000;
    static constexpr DWORD kWaitMs = 10;

    int openFixture(const std::string& name) {
        return movie.open(sourcePath("tests/lib/media/movie/fixtures/" + name));
    }

    // Declared before the movie and so destroyed after it: the movie can release its interfaces
    // while COM is still in use.
    ComScope com;
    WatchedMovie movie;
};

TEST_F(UxRenderMovieTest, ShowsTheFrameAtAPosition) {
    for (const char* name : {"colours.avi", "colours.mpg", "mpeg1.mpg", "mpeg2.mpg", "mjpeg.avi", "colours.wmv"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(openFixture(name), 0);
        // The times go back and then forward, so that both directions of seeking are met. At 2.2
        // s, 0.5 s and 1.5 s the colour is well away from a change.
        for (const auto& [time, color] : {std::pair{"0.2.200", 'B'}, {"0.0.500", 'R'}, {"0.1.500", 'G'}}) {
            movie.showFrameAt(parseReferenceTime(time));
            EXPECT_EQ(movie.colorAt(10), color) << time;
            // White at the bottom shows that the picture is not upside down.
            EXPECT_EQ(movie.colorAt(44), 'W') << time;
            EXPECT_EQ(movie.state(), State::Stopped);
        }
    }
}

/// The number of the frame shown, from a movie whose pictures tell it: a white column for each set bit, across the
/// whole width, the lowest leftmost.
int frameNumberShown(const UxRenderMovie& movie, int bits = 8) {
    FCVSurface24 frame(64, 48);
    movie.drawTo(SurfaceDC(frame).handle(), 0, 0, frame.width(), frame.height());
    int number = 0;
    for (int bit = 0; bit < bits; ++bit) {
        // Reads the middle of each column, where blurred edges do not reach: with 8 bits at x = 4,
        // 12, 20 and so on. Black and white differ in each channel, so red is enough. White in
        // columns 0, 1, 2, 4 and 6 is 1 + 2 + 4 + 16 + 64 = 87. Eight bits reach frame 255; longer
        // movies need more.
        if ((frame.getPixel((2 * bit + 1) * frame.width() / (2 * bits), frame.height() / 2) & 0xFF) > 0x80)
            number |= 1 << bit;
    }
    return number;
}

/// 100 frames at 25 a second. A program stream's first picture is stamped later than 0, here by 0.54 s or 1.2 s.
constexpr const char* kNumberedMovies[] = {"numbered.avi", "numbered.mpg", "numbered_late.mpg", "numbered_mpeg2.mpg"};

// The expected number is the time divided by 0.04 s and rounded down: 3.485 s gives 87.1 and so
// frame 87, and 3.965 s gives 99, the last one.
TEST_F(UxRenderMovieTest, ShowsEveryFrameAsAStill) {
    // Forwards and back, up to the last frame. Each time lies 5 ms into its frame, where no seek can take the next.
    const std::pair<const char*, int> stills[] = {{"0.3.485", 87}, {"0.0", 0},      {"0.3.885", 97},
                                                  {"0.0.485", 12}, {"0.2.5", 50},   {"0.3.405", 85},
                                                  {"0.3.605", 90}, {"0.3.805", 95}, {"0.3.965", 99}};
    for (const char* name : kNumberedMovies) {
        SCOPED_TRACE(name);
        ASSERT_EQ(openFixture(name), 0);
        for (const auto& [time, frame] : stills) {
            movie.showFrameAt(parseReferenceTime(time));
            EXPECT_EQ(frameNumberShown(movie), frame) << time;
        }
    }
}

/// 250 frames at 25 a second, as the encoder writes them by default, with B-frames, and as MPEG-2. Their first
/// picture has more detail than the rest, so that a length estimated from it falls short.
constexpr const char* kTenSecondMovies[] = {"ten_seconds.mpg", "ten_seconds_b_frames.mpg", "ten_seconds_mpeg2.mpg"};
constexpr int kTenSecondFrames = 250;
// 400'000 units, without a remainder, so frame * kFrameTime is exactly the first unit of a frame.
constexpr MediaTime kFrameTime = kMediaSecond / 25;

TEST_F(UxRenderMovieTest, ShowsAndPlaysALongMovieToItsLastFrame) {
    constexpr MediaTime kPlayFrom = 95 * kMediaSecond / 10;
    constexpr DWORD kPlayLimitMs = 3000;
    constexpr int kLastFrame = kTenSecondFrames - 1;
    // Every frame of the last second, and before it a step that meets each place in a group of pictures.
    constexpr int kLastSecond = kTenSecondFrames - 25;
    constexpr int kStep = 7;
    std::vector<int> frames;
    for (int frame = 0; frame < kTenSecondFrames; frame += frame < kLastSecond ? kStep : 1)
        frames.push_back(frame);
    for (const char* name : kTenSecondMovies) {
        SCOPED_TRACE(name);
        ASSERT_EQ(openFixture(name), 0);
        EXPECT_EQ(movie.whole().stop, kTenSecondFrames * kFrameTime);
        // Collects the wrong stills, so that one failure lists them together and shows a pattern,
        // such as each being one frame late.
        std::vector<std::string> wrong;
        for (const int frame : frames) {
            movie.showFrameAt(frame * kFrameTime);
            if (const int shown = frameNumberShown(movie); shown != frame)
                wrong.push_back(std::to_string(frame) + " showed " + std::to_string(shown));
        }
        EXPECT_THAT(wrong, testing::IsEmpty());

        movie.showFrameAt(kPlayFrom);
        movie.start(false);
        // Half a second of movie is left, and the limit allows 3 s. If the last frame does not
        // come, the loop ends and the check after it fails, instead of the test hanging.
        const DWORD deadline = GetTickCount() + kPlayLimitMs;
        while (frameNumberShown(movie) != kLastFrame && GetTickCount() < deadline)
            Sleep(kWaitMs);
        // Also requires that the last frame stays on view when the movie has run out.
        EXPECT_EQ(frameNumberShown(movie), kLastFrame) << "played from " << kPlayFrom;
        movie.stop();
    }
}

TEST_F(UxRenderMovieTest, ShowsTheLastFrameForAStillAtTheEndOrPastIt) {
    // The position tool takes a time typed there as the end. The frame shown before is not to stay; at 29.97 frames a
    // second, the last one ends a few units of time before the end.
    const std::pair<const char*, int> lastFrames[] = {{"ten_seconds.mpg", kTenSecondFrames - 1},
                                                      {"numbered_ntsc.mpg", 179}};
    for (const auto& [name, last] : lastFrames) {
        ASSERT_EQ(openFixture(name), 0) << name;
        for (const MediaTime past : {MediaTime{0}, kMediaSecond}) {
            // Puts frame 0 on view first, so that a request past the end which did nothing would
            // be noticed.
            movie.showFrameAt(0);
            movie.showFrameAt(movie.whole().stop + past);
            EXPECT_EQ(frameNumberShown(movie), last) << name << ", " << past << " past the end";
        }
    }
}

TEST_F(UxRenderMovieTest, ShowsAndPlaysTheLastFramesOfAWideMovie) {
    // 160 × 112, the number in ten columns. Past 20 s, a seek in the copied pictures lands a group of pictures away
    // from the position; the MPEG-2 movie's rate is 25 frames a second times 3/5, and another MPEG-2 movie has no
    // group headers, so that it is decoded from the start. Each still is at its frame's first unit.
    constexpr int kBits = 10;
    constexpr int kPlayedFrames = 12;
    constexpr DWORD kPlayLimitMs = 3000;
    const struct {
        const char* name;
        int rate;
        int frames;
        std::vector<int> stills;
    } movies[] = {
        {"thirty_seconds_b_frames.mpg", 25, 750, {497, 504, 505, 600, 713, 719, 725, 738, 744, 748, 749}},
        {"fifteen_a_second_mpeg2.mpg", 15, 60, {1, 7, 14, 29, 30, 31, 45, 58, 59}},
        {"no_group_headers_mpeg2.mpg", 25, 50, {1, 7, 12, 13, 25, 37, 48, 49}},
    };
    for (const auto& [name, rate, frames, stills] : movies) {
        SCOPED_TRACE(name);
        // The first unit of a frame, rounded up. At 15 frames a second frame 1 begins at
        // 666'666.67, so this gives 666'667; rounded down, the time would still belong to frame 0.
        const auto startOf = [rate](int frame) { return (frame * kMediaSecond + rate - 1) / rate; };
        ASSERT_EQ(openFixture(name), 0);
        EXPECT_EQ(movie.whole().stop, startOf(frames));
        std::vector<std::string> wrong;
        for (const int frame : stills) {
            movie.showFrameAt(startOf(frame));
            if (const int shown = frameNumberShown(movie, kBits); shown != frame)
                wrong.push_back(std::to_string(frame) + " showed " + std::to_string(shown));
        }
        EXPECT_THAT(wrong, testing::IsEmpty());

        // At the movie's own pace: not in less than half the time of the frames that follow the first.
        movie.showFrameAt(startOf(frames - kPlayedFrames));
        const DWORD started = GetTickCount();
        movie.start(false);
        // The difference of two tick counts is right even if the counter wraps around between
        // them.
        while (frameNumberShown(movie, kBits) != frames - 1 && GetTickCount() - started < kPlayLimitMs)
            Sleep(kWaitMs);
        const DWORD played = GetTickCount() - started;
        EXPECT_EQ(frameNumberShown(movie, kBits), frames - 1) << "played from frame " << frames - kPlayedFrames;
        // The last frame comes 11 frames after the first, which takes 440 ms at 25 a second. Half
        // of that, 220 ms, is the least accepted, so a movie that rushes to its end fails while a
        // late start does no harm.
        EXPECT_GE(played, (kPlayedFrames - 1) * 1000 / rate / 2) << "ms to the last frame";
        movie.stop();
    }
}

/// Points the system's temporary folder at one that does not exist, so that no copy of pictures can be written.
class UnwritableTemporaryFolder {
public:
    // The folder exists before the body runs, as members are initialised first, so the change of
    // variables does not affect its making. The new value names a subfolder of it that is not
    // created. The change is seen by the whole process until the destructor undoes it.
    UnwritableTemporaryFolder() {
        for (auto& [name, value] : variables_) {
            char text[MAX_PATH];
            const DWORD length = GetEnvironmentVariableA(name, text, MAX_PATH);
            // The length is 0 for a variable that is not set, and the buffer then holds nothing to
            // read. nullopt records this, and the destructor passes a null pointer, which removes
            // the variable again.
            value = length > 0 && length < MAX_PATH ? std::optional<std::string>(text) : std::nullopt;
            SetEnvironmentVariableA(name, folder_.path("missing\\"));
        }
    }
    ~UnwritableTemporaryFolder() {
        for (const auto& [name, value] : variables_)
            SetEnvironmentVariableA(name, value ? value->c_str() : nullptr);
    }

private:
    const TempFolder folder_;
    std::pair<const char*, std::optional<std::string>> variables_[2] = {{"TMP", {}}, {"TEMP", {}}};
};

TEST_F(UxRenderMovieTest, CountsTheLengthOfItsPictures) {
    // Also where the pictures play from the file itself: without a copy of them, or as they lie in it.
    const std::pair<const char*, MediaTime> lengths[] = {{"ten_seconds.mpg", kTenSecondFrames * kFrameTime},
                                                         {"ten_seconds_b_frames.mpg", kTenSecondFrames * kFrameTime},
                                                         {"ten_seconds_mpeg2.mpg", kTenSecondFrames * kFrameTime},
                                                         {"numbered_elementary.mpg", 100 * kFrameTime}};
    for (const bool canCopy : {true, false}) {
        // Filled in the second pass alone and destroyed at that pass's end, so the environment is
        // back to normal before the next test.
        std::optional<UnwritableTemporaryFolder> unwritable;
        if (!canCopy)
            unwritable.emplace();
        for (const auto& [name, length] : lengths) {
            ASSERT_EQ(openFixture(name), 0) << name;
            EXPECT_EQ(movie.whole().stop, length) << name << (canCopy ? "" : " without a copy");
        }
        // Closes the movie within the pass, while the temporary folder is still the one it was
        // opened with.
        movie.release();
    }
}

TEST_F(UxRenderMovieTest, RefusesAMovieWhoseFrameRateIsNoneOfTheStandards) {
    // Its length would be taken as 0. Also where its pictures play from the file itself.
    for (const bool canCopy : {true, false}) {
        std::optional<UnwritableTemporaryFolder> unwritable;
        if (!canCopy)
            unwritable.emplace();
        EXPECT_EQ(openFixture("fifteen_a_second_mpeg1.mpg"), UxRenderMovie::kUnknownFrameRate);
        EXPECT_EQ(movie.state(), State::Closed);
        // After a refused opening, asking for a still must be harmless and must not bring up a
        // picture.
        movie.showFrameAt(0);
        EXPECT_EQ(movie.frameSize(), std::nullopt);
    }
}

/// The copies of pictures that movies have left in the system's temporary folder.
std::vector<std::string> pictureCopies() {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const UniqueFindHandle search(FindFirstFileA((std::string(folder) + "qmv*").c_str(), &found));
    // If nothing matches, the search handle is not valid and the loop does not run, so the list is
    // empty and found is not read.
    for (bool more = bool(search); more; more = FindNextFileA(search.get(), &found))
        names.emplace_back(found.cFileName);
    return names;
}

TEST_F(UxRenderMovieTest, PlaysOnFromAStillInTheLastGroupsWithoutCopyingItsPicturesAgain) {
    // 750 frames in groups of 12: the pictures of a still in either of the last two groups reach the end.
    for (const int frame : {738, 749}) {
        ASSERT_EQ(openFixture("thirty_seconds_b_frames.mpg"), 0);
        movie.showFrameAt(frame * kMediaSecond / 25);
        // The names are compared and not their number, so that a copy replaced by one of another
        // name would be noticed. They are taken after the still, which may make a copy of its own.
        const std::vector<std::string> copies = pictureCopies();
        movie.start(false);
        EXPECT_EQ(pictureCopies(), copies) << "played from frame " << frame;
        movie.stop();
    }
}

TEST_F(UxRenderMovieTest, LeavesNoCopyOfItsPicturesBehind) {
    const std::vector<std::string> before = pictureCopies();
    ASSERT_EQ(openFixture("numbered.mpg"), 0);
    EXPECT_EQ(pictureCopies().size(), before.size() + 1);
    // Opening another movie must remove the first one's copy: the count stays one above the start,
    // not two.
    ASSERT_EQ(openFixture("numbered_late.mpg"), 0);
    EXPECT_EQ(pictureCopies().size(), before.size() + 1);
    movie.release();
    EXPECT_EQ(pictureCopies(), before);
}

TEST_F(UxRenderMovieTest, RemovesTheCopiesThatAnEndedProgramLeft) {
    // The system gives an ended program's id to the next, so a copy is judged by its maker's start as well.
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const unsigned long long started = processStartTime();
    // The three names carry this process's id. With another start time the maker must be an
    // earlier process that had the same id, so the file goes. With the same start time it belongs
    // to the running program and has to stay.
    const struct {
        unsigned long long started;
        const char* extension;
        bool isKept;
    } cases[] = {
        {started + 1, ".m1v", false},
        {started - 1, ".m2v", false},
        {started, ".m1v", true},
    };
    std::vector<std::string> paths;
    for (const auto& c : cases) {
        paths.push_back(std::string(folder) +
                        FCString::format("qmv-%lx-%llx-ffff%s", GetCurrentProcessId(), c.started, c.extension).c_str());
        // The handle closes at the end of this statement. Left open without sharing, it would keep
        // the movie from deleting the file.
        ASSERT_TRUE(
            UniqueFileHandle(CreateFileA(paths.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)));
    }
    ASSERT_EQ(openFixture("numbered.mpg"), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(fileExists(paths[i].c_str()), cases[i].isKept) << paths[i];
        // Removes the copy that was rightly kept. For the others, which are already gone, the call
        // merely fails.
        DeleteFileA(paths[i].c_str());
    }
}

TEST_F(UxRenderMovieTest, OpensWhatAnMpegFileHoldsOfItsPictures) {
    const std::string whole = sourceBytes("tests/lib/media/movie/fixtures/numbered.mpg");
    std::string damaged = whole;
    // Overwrites 100 bytes with as many others, so the rest of the file keeps its place. The
    // stills asked for below, frames 0 and 12 of 100, lie well before this damage and before the
    // cut at half the file.
    damaged.replace(damaged.size() / 3, 100, 100, '\xFF');
    const TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        int opened;
    } cases[] = {
        {"cut.mpg", whole.substr(0, whole.size() / 2), 0},
        {"damaged.mpg", damaged, 0},
        {"elementary.mpg", sourceBytes("tests/lib/media/movie/fixtures/numbered_elementary.mpg"), 0},
        {"sound.mpg", sourceBytes("tests/lib/media/movie/fixtures/sound_only.mpg"), -1},
    };
    const std::vector<std::string> before = pictureCopies();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(movie.open(folder.write(c.name, c.bytes)), c.opened);
        if (c.opened == 0) {
            for (const auto& [time, frame] : {std::pair{"0.0", 0}, std::pair{"0.0.485", 12}}) {
                movie.showFrameAt(parseReferenceTime(time));
                EXPECT_EQ(frameNumberShown(movie), frame) << time;
            }
        }
        // Comes before the comparison, because an open movie may have a copy of its pictures.
        movie.release();
        EXPECT_EQ(pictureCopies(), before);
    }
}

TEST_F(UxRenderMovieTest, MovesFromItsStart) {
    // A program stream's first picture is not to stand for as long as its stamp is late.
    constexpr DWORD kLookAfterMs = 500;
    // About 12 frames pass in 500 ms. Three are enough, which leaves time for a slow start but not
    // for a first picture held for 0.54 s or longer.
    constexpr int kLeastFrames = 3;
    for (const char* name : kNumberedMovies) {
        SCOPED_TRACE(name);
        ASSERT_EQ(openFixture(name), 0);
        movie.showFrameAt(0);
        ASSERT_EQ(frameNumberShown(movie), 0);
        movie.start(false);
        Sleep(kLookAfterMs);
        const int shown = frameNumberShown(movie);
        movie.stop();
        EXPECT_GE(shown, kLeastFrames) << "after " << kLookAfterMs << " ms";
    }
}

TEST_F(UxRenderMovieTest, ShowsThePictureOfThePositionWhilePlaying) {
    constexpr DWORD kSampleMs = 10;
    constexpr DWORD kPlayLimitMs = 4000;
    const auto seconds = [](MediaTime time) { return static_cast<double>(time) / kMediaSecond; };
    // Over the first change of colour, and over the second after a seek. A program stream's seek may land past the
    // position by more than half of it, here past the first change.
    using testing::AnyOf, testing::Eq;
    const struct {
        MediaTime from, until;
        testing::Matcher<const std::string&> colors;
    } plays[] = {
        {0, 13'000'000, Eq("RG")}, {15'000'000, 23'000'000, Eq("GB")}, {9'000'000, 13'000'000, AnyOf("RG", "G")}};
    for (const char* name : {"colours.avi", "colours.mpg", "mpeg2.mpg", "colours.wmv", "colours.m1v"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(openFixture(name), 0);
        for (const auto& [from, until, colors] : plays) {
            movie.showFrameAt(from);
            movie.start(false);
            std::string seen;
            std::vector<std::string> misplaced;
            const DWORD deadline = GetTickCount() + kPlayLimitMs;
            // The pause is in the loop's last clause, so it also happens after a continue. The
            // deadline ends the loop if the position stops moving.
            for (MediaTime position = from; position < until && GetTickCount() < deadline; Sleep(kSampleMs)) {
                // A frame that arrives between the two looks is not compared.
                const char before = movie.colorAt(10);
                position = movie.getPosition();
                const char shown = movie.colorAt(10);
                const auto expected = colorOfTime(seconds(position));
                // Two equal looks around the reading of the position mean that the picture very
                // likely belongs to it. Close to a change of colour nothing is expected, and the
                // sample is left out.
                if (shown != before || !expected)
                    continue;
                if (!seen.ends_with(shown))
                    seen += shown;
                if (shown != *expected)
                    misplaced.push_back(describe(seconds(position), shown));
            }
            movie.pause();
            const MediaTime paused = movie.getPosition();
            // After pausing, picture and position stand still and must agree as well.
            if (const auto expected = colorOfTime(seconds(paused))) {
                EXPECT_EQ(movie.colorAt(10), *expected) << "paused at " << seconds(paused);
            }
            movie.stop();
            EXPECT_THAT(seen, colors) << from;
            EXPECT_THAT(misplaced, testing::IsEmpty()) << "the picture at the position, from " << from;
        }
        // This list has gathered since the opening, over the three plays, and judges frames by the
        // times they came with instead of by the movie's position.
        EXPECT_THAT(movie.misplacedFrames(), testing::IsEmpty()) << "the frames' own times";
    }
}

TEST_F(UxRenderMovieTest, RepeatsARangeThenPausesAndRunsIntoTheEndOfTheFile) {
    // A program stream's time stamps do not start at 0.
    for (const char* name : {"colours.avi", "colours.mpg"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(openFixture(name), 0);
        movie.startThread();
        // From 1.6 s to 2.3 s the range goes from green to blue. Two repeats make three passes,
        // hence GB three times; a red picture may come first, from the start of the movie.
        // Immediate, so it does not wait for another range to end.
        movie.request(range("0.1.600", "0.2.300", 2, UxMovieRange::kPauseAtEnd), true);
        movie.play();
        ASSERT_TRUE(movie.waitState(State::Paused, kPatience, false));
        EXPECT_THAT(movie.colors(), testing::AnyOf("GBGBGB", "RGBGBGB"));

        // The fixture lasts three seconds, so the stop at nine seconds is not reached: the end of
        // the file has to stop the movie. The request is also what gets the paused movie going
        // again.
        movie.request(range("0.2.600", "0.9"), false);
        EXPECT_TRUE(movie.waitState(State::Stopped, kPatience, false));
    }
}

TEST_F(UxRenderMovieTest, DrawsOverTheWholeOfAControl) {
    FCWindow window;
    window.create();
    UxRenderMovieOnStaticControl shown;
    ASSERT_EQ(shown.open(widen(sourcePath("tests/lib/media/movie/fixtures/colours.avi")).c_str()), 0);
    shown.setTargetWindow(window.handle);
    shown.storePosition(parseReferenceTime("0.1.500"));
    shown.seekStored();
    const FCDeviceContext dc(window.handle, FCDeviceContext::Kind::Window);
    // Two pixels from the right edge, so the picture must be stretched over the window's width.
    // Half the height is above the white quarter.
    const COLORREF pixel = GetPixel(dc.handle(), window.rectWidth() - 2, window.rectHeight() / 2);
    // White would have a high green value too; the low red rules it out.
    EXPECT_TRUE(GetGValue(pixel) > 200 && GetRValue(pixel) < 50) << std::hex << pixel;
}

TEST_F(UxRenderMovieTest, StaysInertWithoutVideo) {
    const TempFolder folder;
    EXPECT_EQ(movie.open(folder.path("missing.mpg")), -1);
    EXPECT_EQ(movie.open(folder.write("text.mpg", "no movie at all")), -1);
    movie.startThread();
    // Without an open movie these calls must change nothing, even with the thread started.
    movie.play();
    movie.showFrameAt(0);
    EXPECT_EQ(movie.state(), State::Closed);
}

}  // namespace
