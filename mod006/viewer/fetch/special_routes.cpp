// The routes of the posts whose readings are not one page away: the 10-minute series files, the plant's status page,
// the camera picture and the wind map.
#include <windows.h>

#include <cmath>

#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/shift_jis.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"
#include "mod006/viewer/data/post.h"
#include "mod006/viewer/fetch/fetch_context.h"

namespace {

constexpr int kIncBlock = 16 * 1024;
constexpr int kPageBlock = 32 * 1024;
constexpr int kIncStepMinutes = 10;
constexpr int kFirstIncDays = 7;
constexpr int kFirstIncStepMinutes = 60;  ///< a post without readings catches up hourly
constexpr int kIncLeadMinutes = 20;

/// The stations of a series file whose lines feed a post.
struct IncStation {
    int station, post;
};
// The nine stations cover posts 215 to 223, the same range that `kRoutes` sends to
// `fetchIncSeries`. Lines of other stations are dropped.
constexpr IncStation kIncStations[] = {{1, 218},  {4, 219},  {6, 215},  {9, 220}, {16, 217},
                                       {21, 216}, {22, 223}, {24, 221}, {26, 222}};

int postOfStation(int station) {
    for (const IncStation& entry : kIncStations)
        if (entry.station == station)
            return entry.post;
    return -1;
}

constexpr const char* kPlantTitle = "福島第一原子力発電所の現状について";
constexpr const char* kPlantAddition = "次の追加分";
constexpr const char* kPlantIndexPart = "/nu/fukushima-np/f1/index-j.html";
constexpr const char* kTranscoderPath = "/gwt/x?u=";

constexpr const char* kCameraPicture = "/cgi-local/f1np/f1np1/newimage.cgi";
constexpr const char* kCameraDate = "/image/newDateTime.gif";
constexpr int kThumbnailWidth = 134, kThumbnailHeight = 100;
constexpr int kDateStripWidth = 100;  ///< a narrower date picture is a stand-in for one that could not be decoded
constexpr int kDateStripTop = 82, kDateStripHeight = 14;
constexpr int kDateStripLevel = 8;

struct WindRegion {
    const char* page;
    const char* image;
    double scaleX, scaleY;
    int left, top;
};
// `left` and `top` place the corner of the scaled picture on the map. They can be negative, as in
// the first and last rows, so `copyRectTo` is given a target that starts outside the map.
constexpr WindRegion kWindRegions[] = {
    {"/weather/amedas/hokkaido.html?c=0&m=wind", "0.jpg", 1.813, 2.491, 1751, -109},
    {"/weather/amedas/tohoku.html?c=0&m=wind", "1.jpg", 1.785, 2.304, 1458, 799},
    {"/weather/amedas/kanto.html?c=0&m=wind", "2.jpg", 1.363, 1.705, 1355, 1409},
    {"/weather/amedas/kinki.html?c=0&m=wind", "3.jpg", 1.652, 2.036, 900, 1541},
    {"/weather/amedas/tyugoku.html?c=0&m=wind", "4.jpg", 1.353, 1.651, 391, 1837},
    {"/weather/amedas/kyusyu.html?c=0&m=wind", "5.jpg", 1.562, 1.687, -26, 2254},
};
constexpr int kWindPageKind = 3;
constexpr unsigned kWindImagePause = 1000;
constexpr int kWindMapSize = 3000;
// A COLORREF holds blue in its high byte: this is red 80, green 128, blue 194.
constexpr COLORREF kSeaColour = 0xC28050;
constexpr int kWindBorder = 2;

void appendTwoDigits(FCString& text, int value) {
    text.appendInt(value, 10, 2, '0');
}

// 5 March 2012 becomes "20120305"; the padding keeps the length fixed, as the series addresses and
// archive names need.
void appendDate(FCString& text, const CalendarFields& time) {
    text.appendInt(time.year, 10, 4, '0');
    appendTwoDigits(text, time.month);
    appendTwoDigits(text, time.day);
}

// The last blank is the two-byte full-width one, so lines are trimmed with the Shift-JIS helper
// and not byte by byte.
constexpr TextView kIncBlanks = " \t　";

/// Appends "post,date,value" for a line of a series file that belongs to one of the stations.
void appendIncLine(FCString& text, TextView line, TextView date) {
    // A line x[5]="4,a,0.08,b" passes, because its index is at least 2. The text after the quote
    // is split at the commas: field 0 is station 4, which feeds post 219, and field 2 is the
    // value. With the date "2012,3,5,14,30" this appends "219,2012,3,5,14,30,0.08".
    const auto bracket = line.find('[');
    if (bracket == TextView::npos || FCString(line.substr(bracket + 1)).toInt() < 2)
        return;
    auto quotes = line.find('"', bracket);
    if (quotes == TextView::npos)
        return;
    // Skips a whole run of quotes, so doubled quotes before the station number do no harm.
    quotes = line.find_first_not_of('"', quotes);
    FCString rest(quotes == TextView::npos ? TextView{} : line.substr(quotes));
    FCString fields[4];
    rest.split(fields, 4, ",", true, true);
    const int post = postOfStation(fields[0].toInt());
    if (post < 0)
        return;
    text.appendInt(post).append(",").append(date).append(",").append(fields[2]).append("\n");
}

// The name is appended as it is, so `folderPath` has to end its result with a separator.
FCString inFolder(const MData& post, TextView name) {
    FCString path;
    post.folderPath(path);
    return path.append(name);
}

/// A picture file, or nothing when it is missing or does not decode.
bool loadPicture(FCVSurface24& picture, const FCString& path) {
    return isFile(path) && loadJpegFile(picture, path.c_str());
}

/// The name of the hour's picture in the camera post's archive: YYYYMMDDHH.jpg.
FCString archiveName(const UxTimeCore& now) {
    const CalendarFields hour = now.fields();
    FCString name;
    appendDate(name, hour);
    appendTwoDigits(name, hour.hour);
    return name.append(".jpg");
}

/// The whole picture stretched small, with the camera's date strip over its foot when that decoded.
void saveThumbnail(const FCVSurface24& picture, const FCVSurface& date, const FCString& path) {
    FCVSurface24 small(kThumbnailWidth, kThumbnailHeight);
    picture.copyTo24(small, 0, 0, kThumbnailWidth, kThumbnailHeight);
    // The strip covers rows 82 to 95 of the 100. A date picture that was never loaded is not wide
    // enough and leaves the thumbnail plain.
    if (date.width() > kDateStripWidth)
        date.blendRectTo24(small, {0, kDateStripTop, 0, 0, kThumbnailWidth, kDateStripHeight}, kDateStripLevel);
    small.save(path.c_str());
}

// Scales the picture, then cuts 2 pixels off each side. With the first region's factors a 100 by
// 100 picture becomes 181 by 249, of which 177 by 245 pixels go to (1753, -107). A picture with
// nothing left after the cut is skipped.
void placeRegion(FCVSurface24& map, const FCVSurface24& image, const WindRegion& region) {
    const int width = static_cast<int>(image.width() * region.scaleX);
    const int height = static_cast<int>(image.height() * region.scaleY);
    if (width <= 2 * kWindBorder || height <= 2 * kWindBorder)
        return;
    FCVSurface24 scaled(width, height);
    image.copyTo24(scaled, 0, 0, width, height);
    scaled.copyRectTo(map, {region.left + kWindBorder, region.top + kWindBorder, kWindBorder, kWindBorder,
                            width - 2 * kWindBorder, height - 2 * kWindBorder});
}

}  // namespace

// Fetches the series file of one 10-minute slot and appends its lines to `text`. For 14:37 on 5
// March 2012 the minute drops to 30, and "20120305/l20120305_1430.inc" is added to `url`. The
// readings are stamped with the rounded time, not the one passed in.
int MData::fetchIncStep(FCString& text, const UxTimeCore& time, FetchContext& context) {
    CalendarFields at = time.fields();
    at.minute -= at.minute % kIncStepMinutes;
    FCString address = url;
    appendDate(address, at);
    address.append("/l");
    appendDate(address, at);
    address.append("_");
    appendTwoDigits(address, at.hour);
    appendTwoDigits(address, at.minute);
    address.append(".inc");

    FCString file(kIncBlock);
    if (fetchUrl(context, nullptr, address, file, kRequestText, imagePath, false) != kFetched)
        return kNoText;
    FCString date;
    date.appendInt(at.year).append(",").appendInt(at.month).append(",").appendInt(at.day).append(",");
    date.appendInt(at.hour).append(",").appendInt(at.minute);
    TextView rest = file.view();
    while (!rest.empty()) {
        const auto end = rest.find_first_of("\r\n");
        const TextView line = sjis::trimLeft(rest.substr(0, end), kIncBlanks);
        // Cuts behind one line-end character only; the empty line that this leaves between "\r"
        // and "\n" is skipped below.
        rest = end == TextView::npos ? TextView{} : rest.substr(end + 1);
        if (!line.empty())
            appendIncLine(text, line, date);
    }
    return kFetched;
}

// Collects the files from the newest reading up to 20 minutes past the clock. With a newest
// reading of 14:30 and a clock at 14:37 it asks for 14:30, 14:40 and 14:50. Without readings it
// goes back 7 days in hourly steps, which makes 169 requests.
int MData::fetchIncSeries(FCString& text, FetchContext& context) {
    const UxTimeCore now = context.posts.localNow();
    UxTimeCore start = now;
    int step = kIncStepMinutes;
    if (Reading newest; latestReading(newest)) {
        // Readings are kept for two weeks; catching up from further back would only fetch what is dropped again.
        UxTimeCore earliest = now;
        earliest.addDays(-kRetentionDays);
        start = std::max(newest.time, earliest);
    } else {
        start.addDays(-kFirstIncDays);
        step = kFirstIncStepMinutes;
    }
    UxTimeCore end = now;
    end.addMinutes(kIncLeadMinutes);
    // A slot without a file is passed over; only a run that gathers no line at all fails.
    for (; start <= end; start.addMinutes(step))
        fetchIncStep(text, start, context);
    return text.empty() ? kNoText : kFetched;
}

int MData::fetchPlantStatus(FCString& text, FetchContext& context) {
    FCString index(kPageBlock);
    if (fetchUrl(context, nullptr, url, index, requestKind, {}, false) != kFetched)
        return kNothingFetched;
    const TextView page = index.view();
    std::size_t from = 0;
    // When the page has the heading for additions, the first title behind it is passed over and
    // the search goes on from the next tag, so that the second title is taken. Otherwise the first
    // title on the page counts.
    if (const auto addition = sjis::find(page, kPlantAddition); addition != TextView::npos) {
        const auto title = sjis::find(page, kPlantTitle, addition);
        // A plain search will do for "<" and the double quote: second bytes of Shift-JIS
        // characters start at 0x40, above both. The titles go through `sjis::find`, since a byte
        // search could match across character borders.
        from = title == TextView::npos ? TextView::npos : page.find('<', title);
        if (from == TextView::npos)
            return kNothingFetched;
    }
    const auto title = sjis::find(page, kPlantTitle, from);
    if (title == TextView::npos)
        return kNothingFetched;
    // Steps back from the title to the tag before it, whose first quoted value is the link. A tag
    // at or before `from` belongs to the part already passed over.
    const auto tag = page.substr(0, title).rfind('<');
    if (tag == TextView::npos || tag <= from)
        return kNothingFetched;
    auto open = page.find('"', tag);
    if (open == TextView::npos || (open = page.find_first_not_of('"', open)) == TextView::npos)
        return kNothingFetched;
    const auto close = page.find('"', open);
    const TextView link = page.substr(open, close == TextView::npos ? TextView::npos : close - open);
    // Only a path on the index page's own site: the page must not choose the site that the service fetches.
    if (!link.starts_with("/"))
        return kNothingFetched;
    FCString address = url;
    // Swaps only the path, so the host of the post's own address stays.
    address.replace(kPlantIndexPart, link);
    FCString final = context.settings.transcoder;
    final.append(kTranscoderPath).append(address);
    // Sent as a GET because a POST would cut the address at "?u=" and move the rest into the form
    // text. The answer is converted from UTF-8 whatever the post's own request kind is.
    return fetchUrl(context, nullptr, final, text, kRequestUtf8, imagePath, false);
}

// Leaves the text empty, which `update` accepts only from a post whose request kind is a picture.
int MData::fetchPhoto(FCString&, FetchContext& context) {
    const FCString stored = inFolder(*this, "data.jpg");
    const FCString thumbnail = inFolder(*this, "data_s.bmp");
    const FCString downloaded = inFolder(*this, "temp.jpg");
    const FCString datePicture = inFolder(*this, "temp.gif");
    FCString unused;
    FCString address = context.settings.cameraSite;
    // Downloads beside the stored picture and not through `fetchCheckedPicture`, which would
    // replace "data.jpg" before the two could be compared.
    const int result =
        fetchUrl(context, nullptr, address.append(kCameraPicture), unused, kRequestPicture, downloaded, false);
    if (result != kFetched)
        return result;
    FCVSurface24 picture(NoPicture{});
    if (!loadPicture(picture, downloaded))
        return kNothingFetched;
    // An unchanged picture is a success, but ends here, so it is neither archived again nor given
    // a new thumbnail.
    if (FCVSurface24 old(NoPicture{}); loadPicture(old, stored) && old.samePixels(picture))
        return kFetched;

    FCVSurface date(NoPicture{});
    address = context.settings.cameraSite;
    // The date strip is optional: when it fails, `date` stays without a picture and the update
    // goes on.
    if (fetchUrl(context, nullptr, address.append(kCameraDate), unused, kRequestPicture, datePicture, false) ==
            kFetched &&
        isFile(datePicture))
        date.loadFile(datePicture.c_str());

    // The copy has to come before the move, which takes the downloaded file away. The thumbnail is
    // drawn from the picture in memory and needs neither file.
    if (!CopyFileA(downloaded.c_str(), stored.c_str(), FALSE))
        return kNothingFetched;
    moveFile(downloaded, inFolder(*this, archiveName(context.posts.utc9Now())), true);
    saveThumbnail(picture, date, thumbnail);
    return kFetched;
}

int MData::fetchWindMap(FCString&, FetchContext& context) {
    const bool postFlag = !hasFlag(fetchByGet);
    const TextView folder = context.settings.windImages.view();
    // Stays so when no region's page yields a picture address.
    int result = kNothingFetched;
    for (const WindRegion& region : kWindRegions) {
        FCString page(kPageBlock);
        FCString address = context.settings.weatherSite;
        // As a POST, so "c=0&m=wind" travels as form text. A failed request leaves `page` empty,
        // and the region is skipped below.
        fetchUrl(context, nullptr, address.append(region.page), page, kWindPageKind, {}, true);
        // An empty search text would match at the start of any page, so an unset folder counts as
        // not found.
        const auto start = folder.empty() ? TextView::npos : page.view().find(folder);
        if (start == TextView::npos)
            continue;
        const auto end = page.view().find('"', start);
        const TextView image = page.view().substr(start, end == TextView::npos ? TextView::npos : end - start);
        // Waits between a region's page and its picture; when all six regions are found, the
        // pauses add up to 6 seconds.
        if (context.pause)
            context.pause(kWindImagePause);
        FCString unused;
        result =
            fetchKeepingPictures(context, nullptr, image, unused, requestKind, inFolder(*this, region.image), postFlag);
    }

    // The map is drawn anew from the files on disk, whatever was fetched this time: a region that
    // failed shows its earlier picture, and one without a file stays sea colour.
    FCVSurface24 map(kWindMapSize, kWindMapSize);
    map.fill(kSeaColour);
    // Drawn in table order, so a later region covers an earlier one where they overlap. Each
    // picture is released before the next is loaded.
    for (const WindRegion& region : kWindRegions)
        if (FCVSurface24 image(NoPicture{}); loadPicture(image, inFolder(*this, region.image)))
            placeRegion(map, image, region);
    // The folder is made with the first picture; without one it may not exist yet.
    FCString ownFolder;
    folderPath(ownFolder);
    createDirectories(ownFolder);
    saveSurfaceAsZup(map, inFolder(*this, "dataL.zup").c_str());
    return result;
}
