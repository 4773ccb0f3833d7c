// What the posts and their parsers need of the viewer that holds them: the clocks, the other posts, a redraw.
#pragma once

#include <cstdint>

#include "lib/core/system/time.h"

class MData;

/// The viewer implements this and hands it to every operation that reads the clock or reaches other posts, so that
/// tests give a fixed "now" (readings are dated by the pages, and old ones are pruned against it).
class PostContext {
public:
    virtual ~PostContext() = default;

    /// The local wall-clock time now.
    virtual UxTimeCore localNow() const = 0;
    /// The time now in Japan (UTC + 9), which the pages print.
    virtual UxTimeCore utc9Now() const = 0;
    /// Milliseconds of the system's tick count; wraps after 49 days.
    virtual std::uint32_t ticks() const = 0;

    /// Null when the viewer has no post of that index.
    virtual MData* findPost(int index) = 0;
    /// Redraws the graph slot that shows the post, if one does.
    virtual void redrawPost(const MData& post) = 0;
    /// Whether the interface speaks English rather than Japanese.
    virtual bool isEnglish() const = 0;
};

/// The clocks of the system; the viewer derives from it.
class SystemPostContext : public PostContext {
public:
    UxTimeCore localNow() const override;
    UxTimeCore utc9Now() const override;
    std::uint32_t ticks() const override;
};
