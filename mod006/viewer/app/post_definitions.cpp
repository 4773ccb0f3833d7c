// Which posts and links exist: the factory file, the user's map links, or the built-in posts.
#include "lib/core/files/path_name.h"
#include "lib/core/text/lyt.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "mod006/viewer/data/page_scanners.h"

namespace {

constexpr const char* kFactoryFile = "res\\c\\mp.lyt";
constexpr const char* kUserLinkFile = "userdata\\link.lyt";
constexpr int kDefaultPostCount = 16;
constexpr int kPostFields = 17;
constexpr int kLinkFields = 8;

/// Cut at commas into exactly `count` fields, the last taking the rest, blanks around each skipped.
void splitEntry(const FCString& entry, FCString* fields, int count) {
    FCString source = entry;
    // Empty fields are kept so that later ones stay at their numbers: "5,,7" gives "5", "" and
    // "7".
    source.splitEx(fields, count, ",", FCString::KeepEmpty | FCString::RestToLast, " \t");
}

std::unique_ptr<LData> readLink(const FCString& entry) {
    FCString fields[kLinkFields];
    splitEntry(entry, fields, kLinkFields);
    auto link = std::make_unique<LData>();
    link->first = static_cast<int>(fields[0].toUInt());
    link->second = fields[1].toInt();
    link->key = fields[2].toInt();
    link->fourth = fields[3].toInt();
    link->fifth = fields[4].toInt();
    link->sixth = fields[5];
    link->address = fields[6];
    link->eighth = fields[7];
    return link;
}

// Reads entries 0 to count - 1 and passes over missing or empty ones, so the numbering may have
// gaps. Of two links with the same key the first stays, because try_emplace does not replace.
void readLinks(const UxLyt& file, const char* countKey, const char* entryKey, int fallbackCount,
               std::map<int, std::unique_ptr<LData>>& links) {
    const int count = file.intOr(countKey, fallbackCount);
    for (int i = 0; i < count; ++i) {
        FCString entry;
        if (!file.getText(entry, entryKey, i) || entry.empty())
            continue;
        auto link = readLink(entry);
        // Copied out first, as the link gives up its ownership in the insertion.
        const int key = link->key;
        links.try_emplace(key, std::move(link));
    }
}

// Fields are taken by position and not in the order of the entry, so a change to the file's layout
// has to be followed here number by number.
std::unique_ptr<MData> readPost(const FCString& entry) {
    FCString fields[kPostFields];
    splitEntry(entry, fields, kPostFields);
    auto post = std::make_unique<MData>();
    // Begins as the new post's own start time, so it holds a value before the field is parsed.
    UxTimeCore start = post->startTime;
    parseDashedTime(start, fields[2]);
    // An empty field 15 is passed as null, the same way createBuiltInPosts marks a post without a
    // page.
    post->setup(static_cast<int>(fields[0].toUInt()), fields[1].toInt(), fields[3].toInt(), start, fields[4].toInt(),
                fields[12].toInt(), fields[13], fields[14], fields[15].empty() ? nullptr : fields[15].c_str(),
                fields[16]);
    post->level1 = fields[6].toDouble();
    post->level2 = fields[7].toDouble();
    post->level3 = fields[8].toDouble();
    post->refreshInterval = fields[5].toUInt();
    post->category = fields[10].toInt();
    post->group = fields[11].toInt();
    post->flags = fields[9].toUInt();
    return post;
}

struct BuiltInPost {
    const char* name;
    int requestKind;
    int group;
};
// A post's place in this table is its index and also picks its address and page, so reordering the
// rows would mix them up. Posts that share a group other than 0 are updated together by fetchPost;
// those with 0 are fetched alone.
constexpr BuiltInPost kBuiltInPosts[] = {
    {"茨城県環境放射線監視センター", kRequestText, 0},
    {"産総研つくばセンター災害対策中央本部", kRequestText, 0},
    {"埼玉県保健医療部保健医療政策課", kRequestUtf8, 0},
    {"ナチュラル研究所(個人)", kRequestPicture, 0},
    {"神奈川安全防災局危機管理対策課・川崎地区", kRequestText, 0},
    {"横浜市環境創造局", kRequestText, 0},
    {"神奈川安全防災局危機管理対策課・横須賀地区", kRequestText, 0},
    {"群馬県環境森林部環境保全課", kRequestUtf8, 0},
    {"茨城県災害対策本部（北茨城）", kRequestText, 8},
    {"茨城県災害対策本部（高萩）", kRequestText, 8},
    {"東京大学環境放射線情報（柏）", kRequestText, 10},
    {"東京大学環境放射線情報（本郷）", kRequestText, 10},
    {"栃木県今市健康福祉センター・日光市瀬川51-8", kRequestUtf8, 12},
    {"栃木県芳賀庁舎・真岡市荒町5197", kRequestUtf8, 12},
    {"栃木県小山庁舎・小山市犬塚3-1-1", kRequestUtf8, 12},
    {"東京都福祉保健局健康安全研究センター", kRequestUtf8, 0},
};
constexpr double kBuiltInLevels[] = {2.4, 200.0, 600.0};
// In ticks, compared by refreshDue with the time since the last fetch.
constexpr std::uint32_t kBuiltInInterval = 600'000;

}  // namespace

// Builds the posts used when there is no factory file. Rows differ only in name, request kind,
// group and addresses; levels, interval and flags are the same for all.
void KestrumViewer::createBuiltInPosts() {
    for (int index = 0; index < static_cast<int>(std::size(kBuiltInPosts)); ++index) {
        const BuiltInPost& entry = kBuiltInPosts[index];
        auto post = std::make_unique<MData>();
        const FCString& url = builtInUrls[index];
        // Not every post needs a page here; one without an entry gets null.
        const auto page = builtInPages.find(index);
        post->setup(index, kUnitAirDoseRate, 0, post->startTime, 0, entry.requestKind, entry.name, url,
                    page == builtInPages.end() ? nullptr : page->second.c_str(), {});
        post->level1 = kBuiltInLevels[0];
        post->level2 = kBuiltInLevels[1];
        post->level3 = kBuiltInLevels[2];
        post->refreshInterval = kBuiltInInterval;
        // Lets refreshPost fetch these posts even while no slot shows them.
        post->flags = MData::refreshHidden;
        post->category = 0;
        post->group = entry.group;
        posts.try_emplace(index, std::move(post));
    }
}

// The factory file decides which way is taken. Without it only the built-in posts are created and
// no links are read, not even the user's. With it, the posts and command links come from that file
// and the map links from one of two files.
void KestrumViewer::loadPostDefinitions() {
    if (!isFile(kFactoryFile)) {
        createBuiltInPosts();
        return;
    }
    UxLyt factory(kFactoryFile);
    factory.markModified(false);
    // A file without this count is read as having 16 posts, while the link counts fall back to 0.
    const int count = factory.intOr("N_MP", kDefaultPostCount);
    for (int i = 0; i < count; ++i) {
        FCString entry;
        if (!factory.getText(entry, "MP", i) || entry.empty())
            continue;
        auto post = readPost(entry);
        const int index = post->index;
        // A second entry with the same index is dropped, so the earlier one in the file wins.
        posts.try_emplace(index, std::move(post));
    }
    readLinks(factory, "N_LKCMD", "LKCMD", 0, commandLinks);
    // The user's file takes the place of the factory's map links and is not merged with them: if
    // it lists none, there are no map links.
    if (isFile(kUserLinkFile)) {
        UxLyt user(kUserLinkFile);
        user.markModified(false);
        readLinks(user, "N_LK", "LK", 0, mapLinks);
    } else {
        readLinks(factory, "N_LK", "LK", 0, mapLinks);
    }
}
