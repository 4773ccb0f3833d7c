// What fetching a post's readings needs of the viewer: the network, the outside addresses, the engine's time line,
// the clocks and a pause.
#pragma once

#include <cstdint>
#include <functional>

#include "lib/core/text/string.h"
#include "mod006/lib/net/fetcher.h"
#include "mod006/viewer/data/post_context.h"

class UxLyt;

/// The outside addresses and the time-line service's credentials. None has a built-in value: they are read from the
/// viewer's settings file, and the secret goes nowhere but into the request that needs it.
struct FetchSettings {
    FCString referrerPage;  ///< sent as the referrer of the camera-page post
    FCString cameraSite;    ///< "http://host": its newest picture and the date strip beside it
    FCString weatherSite;   ///< "http://host": the wind pages of the six regions
    FCString windImages;    ///< the address of the folder that the wind pages take their pictures from
    FCString transcoder;    ///< "http://host": the service that passes the plant's status page on in plain text
    FCString consumerKey;
    FCString consumerSecret;

    /// Takes the values that the file has; the others stay empty.
    void read(const UxLyt& file);
};

/// The engine's reader of a service's time line.
class TimeLineSource {
public:
    virtual ~TimeLineSource() = default;
    virtual int getTimeLine(FCString& out, const char* account, const char* consumerKey, const char* consumerSecret,
                            const char* application) = 0;
};

struct FetchContext {
    Fetcher& fetcher;
    const FetchSettings& settings;
    PostContext& posts;
    TimeLineSource* timeLine = nullptr;  ///< null: the time-line posts fetch nothing
    /// Waits between two requests to one site.
    std::function<void(unsigned milliseconds)> pause;
};

/// The results of the fetch operations.
enum FetchResult : int { kFetched = 0, kNothingFetched = -1, kNoText = -2 };

/// One request. With `post`, a query part of `url` goes out as the form text of a POST. A picture (`requestKind`
/// 10) is written to `targetPath`, whose folder is made when missing; a text replaces `out` only when it came whole and
/// is text at all.
int fetchUrl(FetchContext& context, const char* referrer, TextView url, FCString& out, int requestKind,
             TextView targetPath, bool post);

/// Fetches a picture to "temp.jpg" beside `targetPath` and puts it in place only when it decodes as JPEG, so that a
/// broken answer leaves the stored picture.
int fetchCheckedPicture(FetchContext& context, const char* referrer, TextView url, TextView targetPath, bool post);

/// `fetchUrl`, with a picture going through `fetchCheckedPicture`: what a request of `requestKind` stores at
/// `targetPath` is never a picture that did not come whole.
int fetchKeepingPictures(FetchContext& context, const char* referrer, TextView url, FCString& out, int requestKind,
                         TextView targetPath, bool post);
