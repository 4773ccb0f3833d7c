// A viewer of fixed clocks for the posts under test, and the readings of a post written out for comparison.
#pragma once

#include <string>
#include <vector>

#include "mod006/viewer/data/post.h"

UxTimeCore timeOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

/// "Now" is 2011-04-20 12:00 in Japan; the local clock shows the same.
class FixedViewer : public PostContext {
public:
    FixedViewer();

    UxTimeCore localNow() const override { return local; }
    UxTimeCore utc9Now() const override { return japan; }
    std::uint32_t ticks() const override { return tick; }
    MData* findPost(int index) override;
    void redrawPost(const MData& post) override { redrawn.push_back(post.index); }
    bool isEnglish() const override { return english; }

    /// Adds a post of that index.
    MData& post(int index, int unitKind = 0);

    UxTimeCore local;
    UxTimeCore japan;
    std::uint32_t tick = 0;
    bool english = false;
    PostMap posts;
    std::vector<int> redrawn;
};

/// "2011-04-01 10:00=0.04" for each reading, in time order; seconds appear only when they are not 0.
std::vector<std::string> written(const MData& post);
std::string written(const UxTimeCore& time, double value);
