// Reading the stored series of 300 posts of 2,000 readings each, and cleaning the tags out of a 1 MB page, against a
// plain pass over the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/ratios.h"
#include "mod006/viewer/data/page_scanners.h"
#include "mod006/viewer/data/post.h"

namespace {

constexpr int kPosts = 300;
constexpr int kReadingsPerPost = 2000;  // 10-minute readings of almost the 14 days kept
constexpr std::size_t kPageBytes = 1 << 20;

// The context that readText needs, reduced to constants: both clocks give the same fixed moment,
// no other post is found and redrawing does nothing. The timing thus covers the reading itself and
// does not vary with the date.
class BenchViewer : public PostContext {
public:
    BenchViewer() { now_.set(2011, 4, 20, 12, 7); }
    UxTimeCore localNow() const override { return now_; }
    UxTimeCore utc9Now() const override { return now_; }
    std::uint32_t ticks() const override { return 0; }
    MData* findPost(int) override { return nullptr; }
    void redrawPost(const MData&) override {}
    bool isEnglish() const override { return false; }

private:
    UxTimeCore now_{std::uint64_t{0}};
};

std::vector<FCString> storedSeries(const BenchViewer& viewer) {
    std::vector<FCString> texts;
    for (int index = 0; index < kPosts; ++index) {
        MData post;
        UxTimeCore time = viewer.utc9Now();
        // 1,999 steps of ten minutes lead from here to 20 April 10:10, shortly before the viewer's
        // fixed clock of 12:07.
        time.set(2011, 4, 6, 13, 0);
        for (int reading = 0; reading < kReadingsPerPost; ++reading, time.addMinutes(10))
            post.addReading(time, 0.04 + (reading * 7 + index) % 100 * 0.0013);
        FCString text(32 * 1024);
        post.writeText(text);
        texts.push_back(text);
    }
    return texts;
}

/// Rows of a table page, as the sites publish them.
FCString tablePage() {
    const std::string_view row =
        "<tr><td class=\"time\">4月19日&nbsp;10:00</td><td align=\"right\"><b>0.052</b></td><td>μSv/h</td></tr>\n";
    std::string page = "<html><body><table border=\"1\">\n";
    // Stops before a row would bring the page to kPageBytes; the closing tags are added on top.
    while (page.size() + row.size() < kPageBytes)
        page += row;
    return FCString(page + "</table></body></html>");
}

}  // namespace

int main(int argc, char** argv) {
    const BenchViewer viewer;
    const std::vector<FCString> series = storedSeries(viewer);
    measure("reading bytes of the store", [&] {
        std::size_t lines = 0;
        for (const FCString& text : series)
            lines += static_cast<std::size_t>(std::count(text.view().begin(), text.view().end(), '\n'));
        // Marks the count as used, so that the compiler cannot drop the loop whose time is the
        // baseline.
        benchmark::DoNotOptimize(lines);
    });
    measure("loading the store", [&] {
        for (const FCString& text : series) {
            // A new post for each text, so that no readings are left over from the one before.
            MData post;
            post.readText(text, viewer);
            benchmark::DoNotOptimize(post.readings);
        }
    });
    expectRatio("loading the store", "reading bytes of the store", 100);

    const FCString page = tablePage();
    measure("reading bytes of a page", [&] {
        const auto tags = std::count(page.view().begin(), page.view().end(), '<');
        benchmark::DoNotOptimize(tags);
    });
    measure("cleaning a page", [&] {
        // Each call cleans its own copy, so page keeps its tags for the next call and for the
        // baseline. The copy is made inside the timing.
        FCString text = page;
        cleanPageText(text, 0);
        benchmark::DoNotOptimize(text);
    });
    expectRatio("cleaning a page", "reading bytes of a page", 10);
    return runBenchmarks(argc, argv);
}
