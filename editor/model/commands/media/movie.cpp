/*
 * Reads and writes the lines of the movie and precache commands, and builds the summaries shown
 * for them. The reads follow the line's version, since later versions added fields at the front,
 * in the middle and at the end, while the writes store the newest layout. ControlMovie is the most
 * involved: its fields may have blanks around them, and its connect points form a list of their
 * own, separated by ';' inside the last field. Its summary turns the stored times into readable
 * ones through formatMovieTimeText.
 */
#include "editor/model/commands/media/movie.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/nullable_field.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/shift_jis.h"

PlayVideo PlayVideo::read(const UxQuilletEditData& line) {
    PlayVideo self;
    FieldReader in(line.text);
    in(self.movieId, self.endImage, self.skipGuard, self.volume, self.area);
    // Older lines go straight on to the file here, so the end layer is set to the event screen
    // explicitly.
    if (line.version() >= 1)
        in(self.endLayer);
    else
        self.endLayer = kOnEventScreen;
    in(field::rest(self.file));
    return self;
}

void PlayVideo::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(movieId, endImage, skipGuard, volume, area, endLayer, field::rest(file));
    // A negative id means that the file is named directly; otherwise the number gives it, 12
    // becoming "0012.mpg".
    const FCString target = movieId < 0 ? file : FCString::format("%04d.mpg", movieId);
    line.set(kType, -1, out.text(), "対象:" + target, 0, kVersion);
}

EnterMovie EnterMovie::read(const UxQuilletEditData& line) {
    EnterMovie self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    // The object id was added in front of the other fields, so taking it from a version 0 line
    // would shift all of them.
    if (line.version() >= 1)
        in(self.objectId);
    in(self.movieId, self.soundEffect, self.layer, self.options, self.area);
    if (line.version() >= 2) {
        in(field::nullable(self.file), field::nullable(self.extensionImage));
    } else {
        // Before version 2 this field only said whether the movie loops. Any value but 0 becomes
        // kLoops, so that an old number is not taken for option bits.
        self.options = self.options != 0 ? unsigned{kLoops} : 0;
        in(self.file);
    }
    return self;
}

void EnterMovie::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("OID:", objectId);
    summary += movieId < 0 ? concatenate(" ", FCPathName(file).getFileName()) : concatenate(" movieID:", movieId);
    // A layer of 0 or more wins over the extension area flag; with neither, the event screen is
    // shown.
    summary += layer >= 0                   ? concatenate(", LID:", layer)
               : options & kOnExtensionArea ? FCString(", 拡張領域")
                                            : FCString(", イベント画面");
    summary += soundEffect >= 0 ? concatenate(", 効果音:", soundEffect) : FCString(", 効果音はありません");
    FieldWriter out;
    out(objectId, movieId, soundEffect, layer, options, area, field::nullable(file), field::nullable(extensionImage));
    line.set(kType, movieId, out.text(), summary, static_cast<unsigned>(eLine), kVersion);
}

LeaveMovie LeaveMovie::read(const UxQuilletEditData& line) {
    LeaveMovie self;
    FieldReader in(line.text);
    if (line.version() >= 1)
        in(self.objectId);
    in(self.waits, self.soundFade);
    return self;
}

void LeaveMovie::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, waits, soundFade).text(),
             concatenate("OID:", objectId, waits ? " ムービーの終了を待つ" : " 強制停止する"), 0, kVersion);
}

namespace {

/// A field between blanks, which lines may have around their fields.
struct TrimmedText {
    // The reference lets a temporary wrapper fill the caller's string even from a const readFrom.
    // The string must outlive the read.
    FCString& text;
    bool takesRest = false;

    void readFrom(FieldReader& in) const { text = sjis::trim(takesRest ? in.takeRest() : in.next()); }
};

struct TrimmedNumber {
    int& value;

    // The blanks are removed before parsing, so " 12 " reads as 12.
    void readFrom(FieldReader& in) const { value = parseInt(sjis::trim(in.next())); }
};

}  // namespace

ControlMovie ControlMovie::read(const UxQuilletEditData& line) {
    ControlMovie self;
    // The options are read through an int because TrimmedNumber binds to one, while the member is
    // unsigned.
    int options = 0;
    FieldReader in(line.text);
    in(TrimmedNumber{self.objectId}, TrimmedNumber{options}, TrimmedText{self.start}, TrimmedText{self.end},
       TrimmedText{self.loopStart}, TrimmedText{self.loopEnd}, TrimmedNumber{self.loopCount});
    self.options = static_cast<unsigned>(options);
    // In the older form the proxy is the last field and keeps its commas. Since version 1 it ends
    // at the next comma, because the connect points follow it.
    if (line.version() < 1) {
        in(TrimmedText{self.proxy, true});
        return self;
    }
    FCString points;
    in(TrimmedText{self.proxy}, TrimmedText{points, true});
    // The count says how many follow, but no more are taken than the field holds.
    FieldReader listed(points, ';');
    const int count = parseInt(sjis::trim(listed.next()));
    for (int index = 0; index < count && !listed.atEnd(); ++index)
        self.connectPoints.insert(FCString(sjis::trim(listed.next())));
    return self;
}

void ControlMovie::write(UxQuilletEditData& line) const {
    // Waiting for the pause replaces waiting for the loop end, so that bit is dropped from both
    // the stored options and the summary.
    const unsigned stored = options & kAfterPause ? (options & ~unsigned{kAfterLoopEnd}) : options;
    const bool loops = loopCount != 0;
    FCString summary = concatenate("OID:", objectId);
    if (loops) {
        // Only a positive count is shown, so 3 gives "LP3(" and a negative count, which loops too,
        // gives "LP(".
        const FCString passes = loopCount > 0 ? FCString().appendInt(loopCount) : FCString();
        const FCString loop =
            concatenate(passes, "(", formatMovieTimeText(loopStart), "→", formatMovieTimeText(loopEnd), ")");
        // The lead-in before the loop is shown only if the two stored texts differ; the times
        // themselves are not compared.
        summary +=
            start != loopStart ? concatenate(" ", formatMovieTimeText(start), "→LP", loop) : concatenate(" LP", loop);
    } else {
        summary += concatenate(" ", formatMovieTimeText(start));
        // Without a loop, equal start and end texts mean that the movie halts on its first
        // picture.
        summary += start != end ? concatenate("→", formatMovieTimeText(end)) : FCString(" StartPause");
    }
    if (stored & kEndPauses)
        summary += " EndPause";
    if (stored & kAfterPause) {
        summary += " 再生終待→開始";
    } else if (stored & (kAfterLoopEnd | kAfterConnectPoint)) {
        summary += stored & kAfterLoopEnd ? " ループ終待" : "";
        summary += stored & kAfterConnectPoint ? " 接続点待" : "";
        summary += "→開始";
    } else {
        summary += " すぐ開始";
    }
    if (!connectPoints.empty())
        summary += concatenate(" 接続点:", static_cast<int>(connectPoints.size()));

    // The list gets its own separator so that it fits into one field of the comma-separated line,
    // where read takes it as the rest.
    FieldWriter points(';');
    points(static_cast<int>(connectPoints.size()));
    for (const FCString& point : connectPoints)
        points(point);
    FieldWriter out;
    out(objectId, stored, start, end, loopStart, loopEnd, loopCount, proxy);
    out.addRest(points.text());
    line.set(kType, -1, out.text(), summary, 0, kVersion);
}

FCString formatMovieTimeText(TextView time) {
    int parts[4] = {};
    FieldReader(time, '.')(parts);
    const auto [minutes, seconds, milliseconds, microseconds] = parts;
    FCString shown = minutes > 0 ? concatenate(minutes, "分") : FCString();
    shown += FCString::format("%d秒%03d", seconds, milliseconds);
    if (microseconds > 0)
        shown += concatenate(".", microseconds);
    return shown;
}

Precache Precache::read(const UxQuilletEditData& line) {
    Precache self;
    FieldReader(line.text)(self.megabytes, field::rest(self.file));
    return self;
}

void Precache::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(megabytes, field::rest(file));
    line.set(
        kType, -1, out.text(),
        concatenate("対象：", file, megabytes > 0 ? concatenate(" (先頭 ", megabytes, "MB)") : FCString(" (全体)")), 0,
        0);
}
