// The files of animations, movies, sounds and music.
#include "editor/model/analysis/resource_rules.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/layer_move.h"
#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/movie.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/commands/move_sequence.h"
#include "lib/core/files/path_name.h"

namespace {

constexpr char kBlanks[] = " \t";

// The template arguments are the positions of the ids: animations<1, 3, 5, 7, 9, 11> hands over
// six odd fields, from left to right. Passing them as template arguments gives each list a plain
// function of the type that the rule table stores.
template <int... numbers>
void animations(ResourceFinder& out, ResourceLine line) {
    const Fields f(line.text);
    (out.addDltResource(f.toInt(numbers)), ...);
}

void initAnimation(ResourceFinder& out, ResourceLine line) {
    out.addDltResource(InitAnimation::read(line).dltId);
}

/// The still picture that stands in for an animation while the player skips.
void addCompanionPicture(ResourceFinder& out, const FCString& animation) {
    FCPathName picture(animation);
    picture.setExtension(".zup");
    out.appendResourceLine(picture);
}

/// A count, then that many animations that follow the first.
void addLinkedAnimations(ResourceFinder& out, const FCString& links) {
    // Positions within one link of six fields. Field 0 of the whole text is the count, so the
    // first link starts at 1 and the second at 7; the second has its animation in field 8 and its
    // proxy in field 12.
    enum { Options, Animation, Proxy = 5, LinkSize };
    constexpr unsigned kPlainProxy = 0xC000;
    const Fields parts(links, ";", Fields::kUnlimited, kBlanks);
    // Ends at the count or where the fields run out, whichever comes first, so too high a count in
    // the text does no more than stop early.
    for (int link = 0, at = 1; link < parts.toInt(0) && parts.has(at); ++link, at += LinkSize) {
        const FCString path = out.paths().getDltPath(parts.toInt(at + Animation));
        out.appendResourceLine(path);
        // The word "NULL" means that no proxy file is named. The companion picture is then needed,
        // unless one of the two kPlainProxy bits is set.
        if (parts.view(at + Proxy) != "NULL")
            out.addGameFile(parts.view(at + Proxy));
        else if (!(parts.toUInt(at + Options) & kPlainProxy))
            addCompanionPicture(out, path);
    }
}

// The proxy is a file name or one of the numbers -3 to -1. Of these, -1 asks for the picture with
// the animation's own name, "a.dlt" leading to "a.zup", while -3 and -2 need no file.
void playAnimation(ResourceFinder& out, ResourceLine line) {
    enum Proxy { Filled = -3, Namesake = -1 };
    const PlayAnimation animation = PlayAnimation::read(line);
    const int proxy = animation.proxy.toInt();
    // A name without a leading number reads as 0, which lies above Namesake, and so counts as a
    // file. The test for an empty text is needed because that is no file either.
    if (!animation.proxy.empty() && (proxy < Filled || proxy > Namesake))
        out.addGameFile(animation.proxy);
    if (!animation.regionFile.empty())
        out.addGameFile(animation.regionFile);
    addLinkedAnimations(out, animation.links);

    const FCString path = animation.byFileName ? out.paths().toGamePath(animation.source)
                                               : out.paths().getDltPath(animation.source.toInt());
    out.appendResourceLine(path);
    if (proxy == Namesake)
        addCompanionPicture(out, path);
}

void playVideo(ResourceFinder& out, ResourceLine line) {
    enum { Movie, Picture, OldFile = 8, File };
    // Newer lines have one more field before the file name. The split ends at the name, so that it
    // keeps any commas of its own.
    const int file = line.version() >= 1 ? File : OldFile;
    const Fields f(line.text, ",", file + 1);
    if (f.toInt(Movie) >= 0)
        out.addMpegResource(f.toInt(Movie));
    else
        out.addGameFile(f.view(file));
    // Stands outside the choice above, since the picture is used both with a numbered movie and
    // with a named one.
    out.addCgResource(f.toInt(Picture));
}

void enterMovie(ResourceFinder& out, ResourceLine line) {
    const EnterMovie movie = EnterMovie::read(line);
    // Ids from kFirstPictureCg up are numbered movies; below that the id is no movie number and
    // the file field names the source.
    if (movie.movieId >= kFirstPictureCg)
        out.addMpegResource(movie.movieId);
    else
        out.addPicture(movie.file);
    if (!movie.extensionImage.empty())
        out.addPicture(movie.extensionImage);
    out.addEffect(movie.soundEffect);
}

void controlMovie(ResourceFinder& out, ResourceLine line) {
    enum { Changes = 1, Picture = 7 };
    constexpr unsigned kChangesPicture = 0xC000;
    // In version 0 the picture is the last field and may contain commas, so the split stops there.
    // Later versions have more fields behind it and are split throughout.
    const Fields f(line.text, ",", line.version() >= 1 ? Fields::kUnlimited : Picture + 1, kBlanks);
    // The field may hold a name that the command does not use; it counts only if one of the change
    // bits is set.
    if (f.toUInt(Changes) & kChangesPicture)
        out.addGameFile(f.view(Picture));
}

// From kFirstRegister up, the number points to a register whose content is known only while the
// game runs. No file can be derived from it, so the user is told instead.
void playMusic(ResourceFinder& out, ResourceLine line) {
    if (const int id = PlayMusic::read(line).id; id >= PlayMusic::kFirstRegister)
        out.warn(concatenate(out.place(), "音楽が間接参照されているため無視します。実際の表記：", id));
    else
        out.addMusicResource(id);
}

void playLoop(ResourceFinder& out, ResourceLine line) {
    const PlayLoopSound loop = PlayLoopSound::read(line);
    out.addSoundResource(loop.id, loop.isVorbis ? SoundFile::OggEffect : SoundFile::WaveEffect);
}

void playEffect(ResourceFinder& out, ResourceLine line) {
    constexpr unsigned kKindBits = 0xFF;
    constexpr const char* kKindLabels[] = {"効果音(wav)：", "音声：", "効果音(ogg)："};  // by SoundFile
    // The low byte is the kind and serves both as the index of the label and as the SoundFile
    // value, so the labels must stay in the order of that enum.
    const unsigned kind = line.flags & kKindBits;
    const int id = PlaySoundEffect::read(line).sound.toInt();
    if (line.version() >= 2 && id == 0)
        out.warn("[ " + out.scene + " ]：間接参照の" + (kind < std::size(kKindLabels) ? kKindLabels[kind] : "") +
                 line.text);
    else
        out.addSoundResource(id, static_cast<SoundFile>(kind));
}

void playSound(ResourceFinder& out, ResourceLine line) {
    using enum PlayChannelSound::Source;
    const PlayChannelSound sound = PlayChannelSound::read(line);
    // The Vorbis mark is heeded for effects and loops alone. A voice is looked up as a voice
    // whatever the mark says, and other sources fall back to the wave form.
    const bool isVorbis = sound.isVorbis && (sound.source == Effect || sound.source == Loop);
    const SoundFile effect = isVorbis ? SoundFile::OggEffect : SoundFile::WaveEffect;
    out.addSoundResource(sound.id, sound.source == Voice ? SoundFile::Voice : effect);
}

void playAmbientVoice(ResourceFinder& out, ResourceLine line) {
    using enum PlayAmbientVoice::Source;
    const PlayAmbientVoice voice = PlayAmbientVoice::read(line);
    const SoundFile effect = voice.source == Vorbis ? SoundFile::OggEffect : SoundFile::WaveEffect;
    out.addSoundResource(voice.id, voice.source == Voice ? SoundFile::Voice : effect);
}

void enterMove(ResourceFinder& out, ResourceLine line) {
    constexpr int kSoundValue = 1;
    for (const LayerMove::SequenceRow& row : LayerMove::read(line).sequences) {
        // The lowest layer that counts depends on the version: 0 in version 0, kWindow afterwards.
        // Rows below it are skipped before their sequence is parsed.
        if (row.layer < (line.version() == 0 ? 0 : LayerMove::kWindow))
            continue;
        const MoveSequence steps = parseMoveSequence(row.sequence);
        // Takes the first sound step of a row; later ones in the same row are not looked at.
        if (const auto sound = std::ranges::find(steps, MoveStep::PlaySound, &MoveStep::kind); sound != steps.end())
            out.addEffect(sound->values[kSoundValue]);
    }
}

constexpr int kFireworkCount = 8;

// Reads eight neighbouring fields. A field that starts with a negative number is an unused
// firework; in "3;x;a.zup" the third part, "a.zup", is the file.
void addFireworkFiles(ResourceFinder& out, const Fields& f, int first) {
    constexpr int kFilePart = 2;
    for (int at = first; at < first + kFireworkCount; ++at) {
        if (f.toInt(at) >= 0)
            out.addFileIfNamed(Fields(f[at], ";").view(kFilePart));
    }
}

void initFireworks(ResourceFinder& out, ResourceLine line) {
    enum { Sounds = 14, FirstFirework };
    const Fields f(line.text);
    const Fields sounds(f[Sounds], ";");
    // Part 0 of the sound list is not a firework's sound, so the ids are parts 1 to 8.
    for (int sound = 1; sound <= kFireworkCount; ++sound)
        out.addEffect(sounds.toInt(sound));
    // The rule is entered for effects as well as for other files, so the wish for other files has
    // to be tested here. controlFireworks is entered for other files alone and needs no test.
    if (out.wants(kOtherResources))
        addFireworkFiles(out, f, FirstFirework);
}

void controlFireworks(ResourceFinder& out, ResourceLine line) {
    addFireworkFiles(out, Fields(line.text), 1);
}

// Ties a command to the kinds of resource for which its line is worth reading, and to its reader.
// Commands with the same fields share a reader, as CMD_PLAYSE and CMD_PLAYSYNCSE do.
constexpr ResourceRule kRules[] = {
    {CMD_INITANIMATION, kPictureResources, initAnimation},
    {CMD_PREPAREANIMATIONS, kPictureResources, animations<1, 3, 5, 7, 9, 11>},
    {CMD_APPENDANIMATIONS, kPictureResources, animations<2, 4, 6, 8, 10, 12>},
    {CMD_VIEWANIMATION, kPictureResources, playAnimation},
    {CMD_ENTERANIMATION, kPictureResources, playAnimation},
    {CMD_PLAYVIDEO, kPictureResources, playVideo},
    {CMD_ENTERMOVIE, kPictureResources | kEffectResources, enterMovie},
    {CMD_CTRLMOVIE, kPictureResources, controlMovie},
    {CMD_PLAYMUSIC, kMusicResources, playMusic},
    {CMD_PLAYLOOP, kEffectResources, playLoop},
    {CMD_PLAYSE, kEffectResources, playEffect},
    {CMD_PLAYSYNCSE, kEffectResources, playEffect},
    {CMD_PLAYSOUND, kEffectResources, playSound},
    {CMD_PLAYENVVOICE, kEffectResources, playAmbientVoice},
    {CMD_ENTERMOVE, kEffectResources, enterMove},
    {CMD_INITFIREWORKS, kEffectResources | kOtherResources, initFireworks},
    {CMD_CTRLFIREWORKS, kOtherResources, controlFireworks},
};

}  // namespace

// The span points to a constant table that lives as long as the program, so callers may keep it.
std::span<const ResourceRule> mediaResourceRules() {
    return kRules;
}
