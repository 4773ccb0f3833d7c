/*
 * Turns one address into either a picture file on disk or a text in memory, and reads the settings
 * that the addresses come from. A request is first split into address and form text, then sent
 * through the context's fetcher; the request kind decides whether the answer is saved or handed
 * back. Pictures can take a longer way, through a temporary file that must decode before it
 * replaces the stored one. Callers tell success from failure by the result code, where a negative
 * value means that nothing usable came.
 */
#include <windows.h>

#include "lib/core/files/path_name.h"
#include "lib/core/text/lyt.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "mod006/viewer/data/page_scanners.h"
#include "mod006/viewer/data/post.h"
#include "mod006/viewer/fetch/fetch_context.h"

namespace {

constexpr TextView kBlanks = " \t";
constexpr const char* kTemporaryPicture = "temp.jpg";

TextView trimmed(TextView text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == TextView::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

FetchRequest requestFor(const char* referrer, TextView url, bool post) {
    FetchRequest request;
    request.post = post;
    const auto query = url.find('?');
    // Only the first question mark splits: "page.cgi?a=1&b=2" goes out as the address "page.cgi"
    // with the form text "a=1&b=2". A GET keeps its address untouched, blanks included.
    if (post && query != TextView::npos) {
        request.url = trimmed(url.substr(0, query));
        request.formText = trimmed(url.substr(query + 1));
    } else {
        request.url = post ? trimmed(url) : url;
    }
    if (referrer)
        request.referrer = referrer;
    return request;
}

// Keeps the closing backslash, so that a file name can be appended directly; a path without one
// gives an empty folder.
FCString folderOf(TextView path) {
    const auto separator = path.find_last_of('\\');
    return FCString(separator == TextView::npos ? TextView{} : path.substr(0, separator + 1));
}

}  // namespace

void FetchSettings::read(const UxLyt& file) {
    file.getText(referrerPage, "referrerPage");
    file.getText(cameraSite, "cameraSite");
    file.getText(weatherSite, "weatherSite");
    file.getText(windImages, "windImages");
    file.getText(transcoder, "transcoder");
    file.getText(consumerKey, "consumerKey");
    file.getText(consumerSecret, "consumerSecret");
}

int fetchUrl(FetchContext& context, const char* referrer, TextView url, FCString& out, int requestKind,
             TextView targetPath, bool post) {
    const FetchRequest request = requestFor(referrer, url, post);
    if (requestKind == kRequestPicture) {
        const auto stream = context.fetcher.fetchBytes(request);
        if (!stream)
            return kNothingFetched;
        const FCString folder = folderOf(targetPath);
        if (!folder.empty() && !isFolder(folder))
            createDirectories(folder);
        stream->saveTo(targetPath);
        return kFetched;
    }
    FCString text(out.blockSize());
    // Binary data where a page was asked for is as good as no answer: nothing in it can be read.
    if (!context.fetcher.fetchText(request, text) || !isPageText(text.view()))
        return kNoText;
    if (requestKind == kRequestUtf8)
        out.fromUtf8(text);
    else
        out = std::move(text);
    return kFetched;
}

int fetchCheckedPicture(FetchContext& context, const char* referrer, TextView url, TextView targetPath, bool post) {
    FCString temporary = folderOf(targetPath);
    temporary.append(kTemporaryPicture);
    // With the old temporary file gone, the decoding below can only succeed on what this request
    // wrote. Two calls for the same folder share this file and must not overlap.
    DeleteFileA(temporary.c_str());
    FCString unused;
    const int result = fetchUrl(context, referrer, url, unused, kRequestPicture, temporary, post);
    if (result != kFetched)
        return result;
    FCVSurface24 picture(NoPicture{});
    if (!loadJpegFile(picture, temporary.c_str()))
        return kNothingFetched;
    // FALSE lets the copy overwrite an existing picture.
    return CopyFileA(temporary.c_str(), FCString(targetPath).c_str(), FALSE) ? kFetched : kNothingFetched;
}

int fetchKeepingPictures(FetchContext& context, const char* referrer, TextView url, FCString& out, int requestKind,
                         TextView targetPath, bool post) {
    // For a picture `out` is not touched; the result is the file alone.
    if (requestKind == kRequestPicture)
        return fetchCheckedPicture(context, referrer, url, targetPath, post);
    return fetchUrl(context, referrer, url, out, requestKind, targetPath, post);
}
