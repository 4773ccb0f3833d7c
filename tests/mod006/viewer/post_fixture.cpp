/*
 * Supplies fixed times, posts and readable forms of readings to the tests. The viewer's map owns
 * the posts, and callers get plain pointers or references into it.
 */
#include "tests/mod006/viewer/post_fixture.h"

#include <cstdio>

UxTimeCore timeOf(int year, int month, int day, int hour, int minute, int second) {
    UxTimeCore time{std::uint64_t{0}};
    time.set(year, month, day, hour, minute, second);
    return time;
}

FixedViewer::FixedViewer() : local(timeOf(2011, 4, 20, 12)), japan(timeOf(2011, 4, 20, 12)) {}

MData* FixedViewer::findPost(int index) {
    // Uses find because operator[] would add an empty entry for an unknown index.
    const auto found = posts.find(index);
    return found == posts.end() ? nullptr : found->second.get();
}

MData& FixedViewer::post(int index, int unitKind) {
    auto& post = posts[index];
    // Asking again for an index replaces its post, so references from the earlier call no longer
    // hold.
    post = std::make_unique<MData>();
    post->index = index;
    post->unitKind = unitKind;
    return *post;
}

std::string written(const UxTimeCore& time, double value) {
    const CalendarFields f = time.fields();
    char text[64];
    // A time of 07:00:02 is written as "07:00:02.000", one of exactly 07:00 as "07:00".
    if (f.second == 0 && f.milliseconds == 0)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d=%.10g", f.year, f.month, f.day, f.hour, f.minute,
                      value);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d=%.10g", f.year, f.month, f.day, f.hour,
                      f.minute, f.second, f.milliseconds, value);
    return text;
}

std::vector<std::string> written(const MData& post) {
    std::vector<std::string> out;
    for (const auto& [time, reading] : post.readings)
        out.push_back(written(time, reading.value));
    return out;
}
