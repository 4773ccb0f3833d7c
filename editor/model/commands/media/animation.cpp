/*
 * Reads the animation commands from the script lines that store them and writes them back. Each
 * read takes the comma-separated fields of line.text in exactly the order its write puts them, so
 * the two must change together. What does not fit the text goes beside it: the command type, the
 * e-line in the line's flags, and the version. Each write also builds a Japanese summary for
 * display, which the reads do not use. PlayAnimation has versioned fields, and the queue and play
 * commands choose their layout by the command type.
 */
#include "editor/model/commands/media/animation.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/nullable_field.h"
#include "lib/core/files/path_name.h"

FCString dltFileName(int id) {
    // Pads to four digits, so 7 gives "0007.dlt"; a longer number keeps all its digits.
    return FCString::format("%04d.dlt", id);
}

int dltIdOfFile(TextView path) {
    FCString name = FCPathName(FCString(path)).getFileName();
    // The extension stays on: for AN0400.dlt the number is taken from the leading digits of
    // "0400.dlt".
    name.replace("AN", "");
    return name.toInt();
}

PlayAnimation PlayAnimation::read(const UxQuilletEditData& line) {
    PlayAnimation self;
    // This has to be settled first, because the type decides both what the flags mean and whether
    // an erase time is among the fields.
    self.waits = line.type == CMD_VIEWANIMATION;
    if (!self.waits)
        self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    in(self.objectId, self.byFileName, self.source, self.target, self.opacity, self.fadeInTime, self.area,
       self.transparentColour, self.frameTime);
    // The erase time sits in the middle of the waiting form. Reading it for the other form would
    // shift every field after it.
    if (self.waits)
        in(self.eraseTime);
    // Each line version appended one field, so an older line ends early and the members it lacks
    // keep their defaults. A version 2 line, for example, has options and proxy but leaves links
    // at "0".
    if (line.version() >= 1)
        in(self.options);
    if (line.version() >= 2)
        in(field::nullable(self.proxy));
    if (line.version() >= 3)
        in(field::nullable(self.regionFile));
    // The links take the whole remainder, commas included, so no field can follow them.
    if (line.version() >= 4)
        in(field::rest(self.links));
    return self;
}

namespace {

const char* proxyLabel(const FCString& proxy) {
    if (proxy.empty())
        return "";
    if (proxy == PlayAnimation::kNamesake)
        return ",自動";
    if (proxy == PlayAnimation::kZeros)
        return ",00埋";
    // A text that is none of the three reserved forms is a file chosen by hand.
    return proxy == PlayAnimation::kOnes ? ",FF埋" : ",手動";
}

}  // namespace

void PlayAnimation::write(UxQuilletEditData& line) const {
    constexpr StoredArea kOwnSize{0, 0, -1, -1};

    // Only the position is stored from the area. The size goes out as -1 whatever was read, which
    // leaves it to the animation.
    const StoredArea stored{area.x, area.y, kOwnSize.width, kOwnSize.height};
    FieldWriter out;
    // A frame time of 0 is stored as -1, the animation's own, and so reads back as -1.
    out(objectId, byFileName, source, target, opacity, fadeInTime, stored, transparentColour,
        frameTime == 0 ? -1 : frameTime);
    if (waits)
        out(eraseTime);
    out(options, field::nullable(proxy), field::nullable(regionFile), field::rest(links));

    FCString summary = concatenate("OID:", objectId);
    // The clipper flag is tested first and wins when both flags are set. The target number is
    // shown for a clipper or a layer, since the extension area needs none.
    if (options & kToClipper)
        summary += concatenate(",clipperID:", target);
    else if (options & kToExtensionArea)
        summary += ",拡張領域";
    else
        summary += concatenate(",LID:", target);
    if (options & kToAlpha)
        summary += ":α";
    if (playsOnLayer())
        summary += concatenate(",nFade:", opacity);
    summary += proxyLabel(proxy);
    // Without byFileName the source is a DLT number kept as text, so "400" is shown as "0400.dlt".
    summary += concatenate(",TARGET:", byFileName ? source : dltFileName(source.toInt()));
    // The current version is written with all its fields, so an older line takes the newest layout
    // once it is saved. The flags hold the e-line for the entering form and 0 for the waiting one.
    line.set(waits ? CMD_VIEWANIMATION : CMD_ENTERANIMATION, -1, out.text(), summary,
             waits ? 0 : static_cast<unsigned>(eLine), kVersion);
}

InitAnimation InitAnimation::read(const UxQuilletEditData& line) {
    InitAnimation self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    in(self.objectId, self.dltId, self.layer, self.area, self.transparentColour, self.frameTime);
    return self;
}

void InitAnimation::write(UxQuilletEditData& line) const {
    // As with PlayAnimation, the position is kept and the size is written as -1.
    const StoredArea stored{area.x, area.y, -1, -1};
    line.set(kType, -1, FieldWriter()(objectId, dltId, layer, stored, transparentColour, frameTime).text(),
             concatenate("OID：", objectId, ", LID：", layer, ", TARGET：", dltFileName(dltId)),
             static_cast<unsigned>(eLine), 0);
}

AnimationQueue AnimationQueue::read(const UxQuilletEditData& line) {
    // The type is kept from the line because both queue commands share this record, and write
    // needs it to choose the layout again.
    AnimationQueue self{line.type};
    FieldReader in(line.text);
    in(self.objectId);
    // Only an append has this flag, and it stands before the entries; taken from a prepare line,
    // it would swallow the first DLT id.
    if (self.type == CMD_APPENDANIMATIONS)
        in(self.skipsSameBlock);
    in(self.entries);
    return self;
}

void AnimationQueue::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(objectId);
    if (type == CMD_APPENDANIMATIONS)
        out(skipsSameBlock);
    // All rows are written, the unused ones with their -1, so a row keeps its place when read
    // back.
    out(entries);
    const auto entryText = [](const Entry& entry) { return concatenate(entry.dltId, "[", entry.frameTime, "]"); };
    // The first row is shown even when unused, then as "-1[-1]" by default; later rows appear only
    // with an id of 0 or more.
    FCString summary = concatenate("OID：", objectId, ", DLT-ID[time]：", entryText(entries[0]));
    for (std::size_t row = 1; row < entries.size(); ++row) {
        if (entries[row].dltId >= 0)
            summary += concatenate(", ", entryText(entries[row]));
    }
    if (type == CMD_APPENDANIMATIONS && skipsSameBlock)
        summary += ", 同じブロックは登録しない";
    line.set(type, -1, out.text(), summary, 0, 0);
}

ExecAnimation ExecAnimation::read(const UxQuilletEditData& line) {
    ExecAnimation self;
    FieldReader(line.text)(self.objectId, self.opacity, self.fadeInTime, self.startPage);
    return self;
}

void ExecAnimation::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, opacity, fadeInTime, startPage).text(),
             concatenate("OID：", objectId, ", PAGE：", startPage, ", 不透明度：", opacity, ", F/I時間：", fadeInTime),
             0, 0);
}

NextAnimation NextAnimation::read(const UxQuilletEditData& line) {
    NextAnimation self;
    // The awaited DLT is stored before the one that is left, although the summary names them the
    // other way round.
    FieldReader(line.text)(self.objectId, self.awaited, self.left);
    return self;
}

void NextAnimation::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("OID：", objectId, ",", left, "から抜けて、");
    summary += awaited >= 0 ? concatenate(awaited, "の実行開始を待つ") : FCString("シーケンスを次へ進める");
    line.set(kType, -1, FieldWriter()(objectId, awaited, left).text(), summary, 0, 0);
}

PauseAnimation PauseAnimation::read(const UxQuilletEditData& line) {
    PauseAnimation self;
    FieldReader(line.text)(self.objectId, self.stopPage);
    return self;
}

void PauseAnimation::write(UxQuilletEditData& line) const {
    // Any negative page is shown as immediate, while the text keeps the number as it is.
    const FCString page = stopPage < 0 ? FCString("即時") : FCString().appendInt(stopPage);
    line.set(kType, -1, FieldWriter()(objectId, stopPage).text(),
             concatenate("OID：", objectId, ", 停止ページ：", page), 0, 0);
}

RestartAnimation RestartAnimation::read(const UxQuilletEditData& line) {
    RestartAnimation self;
    FieldReader(line.text)(self.objectId);
    return self;
}

void RestartAnimation::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId).text(), concatenate("OID：", objectId), 0, 0);
}

SpeedAnimation SpeedAnimation::read(const UxQuilletEditData& line) {
    SpeedAnimation self;
    FieldReader(line.text)(self.objectId, self.frameTime, self.transitionTime);
    return self;
}

void SpeedAnimation::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, frameTime, transitionTime).text(),
             concatenate("OID：", objectId, ", 速度(ms/page)：", frameTime, ", 移行時間：", transitionTime), 0, 0);
}

LeaveAnimation LeaveAnimation::read(const UxQuilletEditData& line) {
    LeaveAnimation self;
    FieldReader in(line.text);
    in(self.objectId, self.fadeTime, self.waits);
    return self;
}

void LeaveAnimation::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, fadeTime, waits).text(),
             concatenate("OID：", objectId, ", F/O時間(ms)：", fadeTime, waits ? "終了を待つ" : "強制終了"), 0, 0);
}
