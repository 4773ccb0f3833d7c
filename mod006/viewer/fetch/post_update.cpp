// One update of a post: its route by post number, the request or requests, and its page parser.
#include "lib/core/text/string.h"
#include "mod006/viewer/data/post.h"
#include "mod006/viewer/fetch/fetch_context.h"

namespace {

constexpr int kPageBlock = 64 * 1024;
constexpr int kLinkPageBlock = 32 * 1024;
constexpr const char* kApplicationName = "Kestrum";

enum class Route { Plain, Referred, LinkFollow, PlantStatus, Photo, WindMap, None, TimeLine, IncSeries };

/// A page whose address changes: the index page links the current one, whose link replaces a part of the template.
struct LinkFollow {
    const char* firstSearch;  ///< null: search from the start of the index page
    // The start of the wanted link; whatever stands before it inside the quotes is dropped.
    const char* marker;
    // The part of the post's own address that the link takes the place of.
    const char* templatePart;
};

constexpr LinkFollow kDrinkingWater{nullptr, "/ja/monitoring_by_prefecture_drinking_water",
                                    "/ja/monitoring_by_prefecture_drinking_water/"};
constexpr LinkFollow kTapWater{nullptr, "suidousui", "keitai_insyokubutu.htm"};
constexpr LinkFollow kAirDose{"<A", "soudan", "keitai_senryouritu.htm"};
// The first search text holds the marker 11 characters in, so a link "/fd-keibou/houshasen_5.html"
// yields "houshasen_5.html", which then replaces "houshasen-1.html".
constexpr LinkFollow kPrefecture{"/fd-keibou/houshasen_", "houshasen_", "houshasen-1.html"};

struct RouteRange {
    int first, last;
    Route route;
    const LinkFollow* link = nullptr;
};

// Both ends of a range belong to it. The ranges do not overlap, so their order does not matter. A
// LinkFollow row must name its link, because `fetch` dereferences it.
constexpr RouteRange kRoutes[] = {
    {25, 32, Route::LinkFollow, &kDrinkingWater},
    {35, 35, Route::LinkFollow, &kDrinkingWater},
    {33, 34, Route::LinkFollow, &kTapWater},
    {36, 41, Route::LinkFollow, &kAirDose},
    {231, 234, Route::LinkFollow, &kAirDose},
    {183, 183, Route::LinkFollow, &kPrefecture},
    {80, 83, Route::PlantStatus},
    {163, 168, Route::PlantStatus},
    {84, 84, Route::Photo},
    {87, 87, Route::Referred},
    {92, 92, Route::WindMap},
    {169, 180, Route::None},
    {201, 210, Route::TimeLine},
    {224, 228, Route::TimeLine},
    {215, 223, Route::IncSeries},
};

// Null for a post in none of the ranges, which `fetch` treats as Route::Plain.
const RouteRange* routeOf(int index) {
    for (const RouteRange& range : kRoutes)
        if (index >= range.first && index <= range.last)
            return &range;
    return nullptr;
}

/// The link of a link-follow page: from the marker up to the next double quote; empty when either is missing.
FCString findLink(TextView page, const LinkFollow& link) {
    std::size_t from = 0;
    if (link.firstSearch && (from = page.find(link.firstSearch)) == TextView::npos)
        return {};
    const auto start = page.find(link.marker, from);
    if (start == TextView::npos)
        return {};
    const auto end = page.find('"', start);
    if (end == TextView::npos)
        return {};
    return FCString(page.substr(start, end - start));
}

/// Fetches into `text` by the post's own request.
int fetchOwnRequest(MData& post, FetchContext& context, const char* referrer, TextView url, FCString& text,
                    bool postFlag) {
    return fetchKeepingPictures(context, referrer, url, text, post.requestKind, post.imagePath, postFlag);
}

}  // namespace

// Text that the caller passes in is only parsed; with empty text the post fetches first and leaves
// the page in `text` for the caller. A stopped or closed post does neither, but its fetch tick
// still moves on and its failure flag is cleared.
void MData::update(FCString& text, FetchContext& context) {
    setFlag(fetchFailed, false);
    if (!hasFlag(stopped) && !hasFlag(closed)) {
        if (text.empty()) {
            const int result = fetch(text, context);
            // A picture request leaves its result in a file, so empty text counts as a failure
            // only for the other kinds.
            if (result < 0 || (text.empty() && requestKind != kRequestPicture)) {
                setFlag(fetchFailed, true);
                lastFetchTick = context.posts.ticks();
                return;
            }
        }
        // The cast turns a negative index into a huge number, so one comparison checks both
        // bounds.
        if (static_cast<unsigned>(index) < kPostCount)
            parsePage(text, context.posts);
    }
    lastFetchTick = context.posts.ticks();
}

// Starts with empty text, so that `update` has to fetch unless the post is stopped or closed, and
// drops the page after parsing.
void MData::updateAlone(FetchContext& context) {
    FCString text(kPageBlock);
    update(text, context);
}

int MData::fetch(FCString& text, FetchContext& context) {
    // Settled before the routes run, since they hand `imagePath` on as the target of their
    // requests.
    if (requestKind == kRequestPicture)
        dataFilePathExt(imagePath, "jpg");
    else if (!imagePath.empty())
        imagePath.clear();
    const bool postFlag = !hasFlag(fetchByGet);

    const RouteRange* range = routeOf(index);
    switch (range ? range->route : Route::Plain) {
        case Route::Plain: return fetchOwnRequest(*this, context, nullptr, url, text, postFlag);
        case Route::Referred:
            return fetchOwnRequest(*this, context, context.settings.referrerPage.c_str(), url, text, postFlag);
        case Route::LinkFollow: {
            FCString page(kLinkPageBlock);
            // The result needs no check: a failed text request leaves `page` empty, and then no
            // link is found. As a GET, the request keeps a query part in its address.
            fetchUrl(context, nullptr, url, page, requestKind, {}, false);
            const FCString link = findLink(page, *range->link);
            if (link.empty())
                return kNothingFetched;
            // Works on a copy, so that `url` is still the template at the next update.
            FCString address = url;
            address.replace(range->link->templatePart, link);
            return fetchOwnRequest(*this, context, nullptr, address, text, postFlag);
        }
        case Route::PlantStatus: return fetchPlantStatus(text, context);
        case Route::Photo: return fetchPhoto(text, context);
        case Route::WindMap: return fetchWindMap(text, context);
        // These posts have no request of their own: `update` parses something for them only when
        // it is handed text.
        case Route::None: return kNothingFetched;
        case Route::TimeLine:
            // Without the viewer's credentials the service would only refuse the request.
            if (!context.timeLine || context.settings.consumerKey.empty() || context.settings.consumerSecret.empty())
                return kNothingFetched;
            // For these posts `url` holds the account name, not an address.
            return context.timeLine->getTimeLine(text, url.c_str(), context.settings.consumerKey.c_str(),
                                                 context.settings.consumerSecret.c_str(), kApplicationName);
        case Route::IncSeries: return fetchIncSeries(text, context);
    }
    return kNothingFetched;
}
