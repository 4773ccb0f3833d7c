// A viewer with fixed clocks and three posts, for the fuzz targets of the posts' readers.
#pragma once

#include "mod006/viewer/data/post.h"

class FuzzViewer : public PostContext {
public:
    FuzzViewer() {
        now_.set(2011, 4, 20, 12, 7);
        for (const int index : {0, 5, 299})
            posts_[index].index = index;
    }

    UxTimeCore localNow() const override { return now_; }
    UxTimeCore utc9Now() const override { return now_; }
    std::uint32_t ticks() const override { return 0; }
    MData* findPost(int index) override {
        const auto found = posts_.find(index);
        return found == posts_.end() ? nullptr : &found->second;
    }
    void redrawPost(const MData&) override {}
    bool isEnglish() const override { return false; }

private:
    UxTimeCore now_{std::uint64_t{0}};
    std::map<int, MData> posts_;
};
