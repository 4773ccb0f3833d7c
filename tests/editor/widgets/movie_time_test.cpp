// Moving a movie to the time that the author types into the four items of the position tool.
#include <gtest/gtest.h>

#include "editor/widgets/playback_items.h"
#include "lib/core/system/com.h"
#include "lib/core/ui/dialog.h"
#include "lib/media/movie/render_movie.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"

namespace {

using Items = MovieFrameItems;
constexpr int kApply = 1001;

// Hosts the four time items, the trackbar and an apply button. The movie is held as a plain
// pointer that the dialog neither owns nor checks, so null will do only while nothing clicks
// kApply.
class MovieTimeDialog : public LayoutDialog {
public:
    explicit MovieTimeDialog(UxRenderMovieOnStaticControl* movie) : LayoutDialog("時間"), movie_(movie) {}

private:
    Layout layout() override {
        return column(row(number(Items::Minutes), number(Items::Seconds), number(Items::Milliseconds),
                          number(Items::Microseconds)),
                      slider(Items::Trackbar, 0, Items::kTrackbarRange),
                      button(kApply, "移動").on([this] { applyTypedMovieTime(*this, *movie_); }), okCancel());
    }

    UxRenderMovieOnStaticControl* movie_;
};

// The fields go in the order minutes, seconds, milliseconds, microseconds. An empty string empties
// its item.
void typeTime(DrivenDialog& dialog, std::array<const char*, 4> fields) {
    const int items[] = {Items::Minutes, Items::Seconds, Items::Milliseconds, Items::Microseconds};
    for (std::size_t i = 0; i < fields.size(); ++i)
        dialog.type(items[i], fields[i]);
}

TEST(MovieTime, ReadsTheFourItemsAsOneTime) {
    // No movie is needed here, because the items are read straight from the driven dialog and
    // kApply is never clicked.
    driveDialog([] { MovieTimeDialog(nullptr).doModal(nullptr); },
                [](DrivenDialog& d) {
                    typeTime(d, {"1", "2", "3", "4"});
                    // Times count in units of 100 ns: 62 s give 620,000,000, 3 ms give 30,000 and
                    // 4 µs give 40.
                    EXPECT_EQ(typedMovieTime(d), 620'030'040);
                    typeTime(d, {"", "0x10", "", "7"});
                    // Empty items count as zero and the hexadecimal 0x10 as 16 seconds, so the sum
                    // is 160,000,000 + 70.
                    EXPECT_EQ(typedMovieTime(d), 160'000'070);
                    d.cancel();
                });
}

TEST(MovieTime, SeeksToTheTypedTimeAndShowsWhereTheMovieIs) {
    // Declared before the movie, so that COM is left only after the movie has been destroyed.
    const ComScope com;
    UxRenderMovieOnStaticControl movie;
    const std::string path = sourcePath("tests/lib/media/movie/fixtures/colours.avi");
    ASSERT_EQ(movie.open(std::wstring(path.begin(), path.end()).c_str()), 0);
    const MediaTime end = movie.whole().stop;
    driveDialog([&] { MovieTimeDialog(&movie).doModal(nullptr); },
                [&](DrivenDialog& d) {
                    typeTime(d, {"0", "1", "500", "0"});
                    d.click(kApply);
                    // 1 s and 500 ms are 10,000,000 + 5,000,000 units.
                    EXPECT_EQ(movie.storedPosition(), 15'000'000);
                    EXPECT_EQ(d.textInt(Items::Milliseconds), 500);
                    const int mark = d.sliderPos(Items::Trackbar);
                    EXPECT_EQ(mark, scaleMoviePosition(movie.whole(), 15'000'000, Items::kTrackbarRange));

                    // The same time again only brings the trackbar into line.
                    d.slide(Items::Trackbar, 0);
                    d.click(kApply);
                    EXPECT_EQ(movie.storedPosition(), 15'000'000);
                    EXPECT_EQ(d.sliderPos(Items::Trackbar), mark);

                    // Beyond the end the items show where the movie stopped.
                    typeTime(d, {"99", "0", "0", "0"});
                    // 99 minutes lie far beyond the clip, so the seek ends at the stop time read
                    // above.
                    d.click(kApply);
                    EXPECT_EQ(movie.storedPosition(), end);
                    const MediaTimeFields reached = splitReferenceTime(end);
                    EXPECT_EQ(d.textInt(Items::Minutes), reached.minutes);
                    EXPECT_EQ(d.textInt(Items::Seconds), reached.seconds);
                    d.cancel();
                });
    // Released only once the dialog that points to the movie has closed, and while COM is still
    // up.
    movie.release();
}

TEST(MovieTime, KeepsATimeTypedNearTheEndOfAMovie) {
    // The graph estimates this movie's length at 8.78 s, from its detailed first picture.
    const ComScope com;
    UxRenderMovieOnStaticControl movie;
    const std::string path = sourcePath("tests/lib/media/movie/fixtures/ten_seconds_b_frames.mpg");
    ASSERT_EQ(movie.open(std::wstring(path.begin(), path.end()).c_str()), 0);
    driveDialog([&] { MovieTimeDialog(&movie).doModal(nullptr); },
                [&](DrivenDialog& d) {
                    typeTime(d, {"0", "9", "900", "0"});
                    d.click(kApply);
                    // 9.9 s is past the estimate of 8.78 s, so a seek limited to the estimated
                    // length would stop at about 87,800,000.
                    EXPECT_EQ(movie.storedPosition(), 99'000'000);
                    EXPECT_EQ(d.textInt(Items::Seconds), 9);
                    EXPECT_EQ(d.textInt(Items::Milliseconds), 900);
                    // A fixed mark, not one computed with scaleMoviePosition, so that a wrong
                    // movie length can't shift both sides of the comparison alike.
                    EXPECT_EQ(d.sliderPos(Items::Trackbar), 1013);
                    d.cancel();
                });
    movie.release();
}

}  // namespace
