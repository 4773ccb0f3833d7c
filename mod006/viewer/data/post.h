// A monitoring post with its series of readings, a link record, and the store of a post's series on disk.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "lib/core/system/time.h"
#include "lib/core/text/string.h"
#include "mod006/viewer/data/post_context.h"

/// One reading of a post: the wall-clock time printed with it (Japan time) and its value.
struct Reading {
    UxTimeCore time{std::uint64_t{0}};
    double value = 0;
};

/// Unit codes of a post's values, as the ranking and the warning levels scale them; the other codes do not rank.
enum UnitKind : int {
    kUnitAirDoseRate = 1,
    kUnitDrinkingWater = 4,  ///< judged by a year of 1.5 litres a day
    kUnitSeawater = 6,
    kUnitThousands = 7,  ///< ranked at 1000 times the value
};

/// What a post's definition asks of its fetch.
enum RequestKind : int { kRequestText = 0, kRequestUtf8 = 1, kRequestPicture = 10 };

class MData;
struct FetchContext;
/// A page parser reads readings out of a post's fetched page; the context is the viewer's.
using PageParser = void (MData::*)(FCString& page, PostContext& context);

/// A monitoring post: where its readings come from, how they are judged, and the readings collected so far.
class MData {
public:
    static constexpr int kPostCount = 300;
    static constexpr double kNotDetected = 1e-8;  ///< a positive marker that keeps a day with nothing detected

    enum Flag : std::uint32_t {
        refreshHidden = 0x00000001,
        fetchByGet = 0x00000080,
        pruned = 0x08000000,
        closed = 0x10000000,
        fetchFailed = 0x20000000,
        stopped = 0x40000000,
        fetchedThisPass = 0x80000000,
    };

    MData();
    virtual ~MData() = default;

    void setup(int index, int unitKind, int mapX, const UxTimeCore& startTime, int mapY, int requestKind, TextView name,
               TextView url, const char* pageUrl, TextView nameEn);

    /// Adds the reading, or replaces the value at the same time. A value that is not finite is dropped.
    void addReading(const UxTimeCore& time, double value);
    bool lastReadingTime(UxTimeCore& out) const;
    bool latestReading(Reading& out) const;
    /// The largest value; among equal values the newest.
    bool peakReading(Reading& out) const;
    /// The newest value scaled for the ranking; false for units that do not rank.
    bool latestValue(double& out) const;
    bool latestChange(double& out) const;
    /// The warning level 0..3 of a value, from its annual dose.
    int levelOf(double value) const;

    /// The text of "data.dat".
    void writeText(FCString& out) const;
    /// Replaces the series with the one of the text, keeping what the retention rule allows.
    void readText(const FCString& text, const PostContext& context);
    void save() const;
    /// Reads "data.dat" when the post has a folder.
    void load(const PostContext& context);
    /// Drops readings off the 10-minute marks, zeros and future ones; with `full` also those older than 14 days.
    void prune(bool full, const PostContext& context);
    /// One entry of the status list: the seconds of `statusTime` code the state.
    void applyStatus(TextView message, const UxTimeCore& statusTime, PostContext& context);

    void folderPath(FCString& out) const;
    void dataFilePath(FCString& out) const;
    void dataFilePathExt(FCString& out, TextView ext) const;
    bool hasFolder() const;

    /// Fetches the page into an empty `text` by the post's route, then parses `text`; a failed fetch marks the post.
    /// Posts of one group pass one text, which the first fetches and the others only parse.
    void update(FCString& text, FetchContext& context);
    void updateAlone(FetchContext& context);
    /// 0, or -1 when nothing came or a link was missing, -2 when a text request failed.
    int fetch(FCString& text, FetchContext& context);
    /// Appends the lines of one 10-minute series file that belong to the series posts.
    int fetchIncStep(FCString& text, const UxTimeCore& time, FetchContext& context);
    int fetchIncSeries(FCString& text, FetchContext& context);
    int fetchPlantStatus(FCString& text, FetchContext& context);
    int fetchPhoto(FCString& text, FetchContext& context);
    int fetchWindMap(FCString& text, FetchContext& context);

    /// Runs the post's page parser on a fetched page, unless the post is stopped or closed.
    void parsePage(FCString& page, PostContext& context);

    bool hasFlag(Flag flag) const { return (flags & flag) != 0; }
    void setFlag(Flag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }

    // The page parsers, by the first post that uses each.
    void ignorePage(FCString& page, PostContext& context);
    void parsePage0(FCString& page, PostContext& context);
    void parsePage1(FCString& page, PostContext& context);
    void parsePage2(FCString& page, PostContext& context);
    void parsePage4(FCString& page, PostContext& context);
    void parsePage5(FCString& page, PostContext& context);
    void parsePage6(FCString& page, PostContext& context);
    void parsePage7(FCString& page, PostContext& context);
    void parsePage8(FCString& page, PostContext& context);
    void parsePage10(FCString& page, PostContext& context);
    void parsePage12(FCString& page, PostContext& context);
    void parsePage15(FCString& page, PostContext& context);
    void parsePage18(FCString& page, PostContext& context);
    void parsePage19(FCString& page, PostContext& context);
    void parsePage23(FCString& page, PostContext& context);
    void parsePage24(FCString& page, PostContext& context);
    void parsePage25(FCString& page, PostContext& context);
    void parsePage33(FCString& page, PostContext& context);
    void parsePage36(FCString& page, PostContext& context);
    void parsePage42(FCString& page, PostContext& context);
    void parsePage43(FCString& page, PostContext& context);
    void parsePage48(FCString& page, PostContext& context);
    void parsePage52(FCString& page, PostContext& context);
    void parsePage67(FCString& page, PostContext& context);
    void parsePage72(FCString& page, PostContext& context);
    void parsePage76(FCString& page, PostContext& context);
    void parsePage80(FCString& page, PostContext& context);
    void parsePage88(FCString& page, PostContext& context);
    void parsePage91(FCString& page, PostContext& context);
    void parsePage99(FCString& page, PostContext& context);
    void parsePage100(FCString& page, PostContext& context);
    void parsePage106(FCString& page, PostContext& context);
    void parsePage115(FCString& page, PostContext& context);
    void parsePage116(FCString& page, PostContext& context);
    void parsePage117(FCString& page, PostContext& context);
    void parsePage118(FCString& page, PostContext& context);
    void parsePage119(FCString& page, PostContext& context);
    void parsePage120(FCString& page, PostContext& context);
    void parsePage122(FCString& page, PostContext& context);
    void parsePage128(FCString& page, PostContext& context);
    void parsePage134(FCString& page, PostContext& context);
    void parsePage135(FCString& page, PostContext& context);
    void parsePage141(FCString& page, PostContext& context);
    void parsePage153(FCString& page, PostContext& context);
    void parsePage181(FCString& page, PostContext& context);
    void parsePage182(FCString& page, PostContext& context);
    void parsePage183(FCString& page, PostContext& context);
    void parsePage184(FCString& page, PostContext& context);
    void parsePage185(FCString& page, PostContext& context);
    void parsePage186(FCString& page, PostContext& context);
    void parsePage188(FCString& page, PostContext& context);
    void parsePage201(FCString& page, PostContext& context);
    void parsePage202(FCString& page, PostContext& context);
    void parsePage203(FCString& page, PostContext& context);
    void parsePage208(FCString& page, PostContext& context);
    void parsePage209(FCString& page, PostContext& context);
    void parsePage211(FCString& page, PostContext& context);
    void parsePage212(FCString& page, PostContext& context);
    void parsePage214(FCString& page, PostContext& context);
    void parsePage215(FCString& page, PostContext& context);
    void parsePage225(FCString& page, PostContext& context);
    void parsePage226(FCString& page, PostContext& context);
    void parsePage235(FCString& page, PostContext& context);
    void parsePage241(FCString& page, PostContext& context);

    int index = -1;
    int unitKind = 0;
    int mapX = 0;
    int mapY = 0;
    UxTimeCore startTime;
    FCString name;
    FCString nameEn;
    FCString pageUrl;
    FCString url;
    int requestKind = kRequestText;
    std::map<UxTimeCore, Reading> readings;
    double minValue = 0;
    double maxValue = 0;
    FCString imagePath;
    FCString statusText;
    std::uint32_t refreshInterval = 0;
    int category = -1;
    int group = 0;
    double level1 = 0;
    double level2 = 0;
    double level3 = 0;
    std::uint32_t flags = 0;
    std::uint32_t lastFetchTick = 0;

private:
    void takeIntoBounds(double value);
    void recomputeBounds();
};

/// A link definition: four plain numbers around its key, two label texts and the address it opens.
class LData {
public:
    LData() = default;
    /// Reads one comma-separated definition line of eight fields.
    explicit LData(const FCString& line);
    virtual ~LData() = default;

    int first = 0;
    int second = 0;
    int key = 0;
    int fourth = 0;
    int fifth = 0;
    FCString sixth;
    FCString eighth;
    FCString address;        ///< the seventh field
    void* marker = nullptr;  ///< the map-marker panel that the viewer attaches
};

/// The viewer's posts by index.
using PostMap = std::map<int, std::unique_ptr<MData>>;

/// The store: one folder a post, named by its index.
inline constexpr const char* kPostsFolder = "userdata\\post\\";

/// Readings are kept for 14 days.
inline constexpr int kRetentionDays = 14;

/// Whether the minute is a multiple of 10 and the seconds and milliseconds are 0.
bool isOnTenMinuteMark(const UxTimeCore& time);
