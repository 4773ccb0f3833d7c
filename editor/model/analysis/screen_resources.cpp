// The files of the commands that define the game's screens and controls.
#include <set>

#include "editor/model/analysis/resource_rules.h"
#include "editor/model/commands/sysscreen/backlog_screen.h"
#include "editor/model/commands/sysscreen/notify_window.h"
#include "editor/model/commands/sysscreen/save_screen.h"

namespace {

/// A count in one field, and in the next that many entries between "$", each with its file in second place.
void addCountedFiles(ResourceFinder& out, const Fields& f, int countField, const char* separator) {
    const Fields entries(f[countField + 1], "$");
    for (int i = 0; i < std::min(f.toInt(countField), entries.count()); ++i)
        out.addGameFile(Fields(entries[i], separator).view(1));
}

void addFilesIfGiven(ResourceFinder& out, const Fields& f, ResourceFinder::FieldNumbers numbers) {
    for (const int number : numbers) {
        if (!f.view(number).empty())
            out.addGameFile(f.view(number));
    }
}

/// Behind its frame the page has fourteen rows of one layout, some with a sample sound.
void addConfigSoundPage(ResourceFinder& out, const Fields& f) {
    enum { Music = 27, FirstRow = 32, RowSize = 29, RowCount = 14, Effect = 85, FirstVoice = 114, VoiceCount = 12 };
    out.addFilesIfNamed(f, {0, 3, 6, 11, 14, 24});
    for (int row = 0, at = FirstRow; row < RowCount; ++row, at += RowSize)
        out.addFilesIfNamed(f, {at, at + 3, at + 8, at + 11, at + 21});
    out.addMusicResource(f.toInt(Music));
    out.addEffect(f.toInt(Effect));
    for (int voice = 0, at = FirstVoice; voice < VoiceCount; ++voice, at += RowSize) {
        if (f.toInt(at + 1) >= 0)
            out.addVoice(f.toInt(at));
    }
}

void configScreen(ResourceFinder& out, ResourceLine line) {
    enum { Frame, FirstPage, SecondPage, SoundPage, ExtraPage };
    constexpr int kAddedPicture = 144;
    constexpr int kWindowCount = 42;
    const Fields sections(line.text, ";");
    out.addFilesIfNamed(Fields(sections[Frame]), {5, 8, 11, 16, 19});

    const Fields first(sections[FirstPage]);
    out.addFilesIfNamed(first, {0,  3,  6,  9,  12, 15, 18, 21, 24,  27,  30,  34,  38,  42,
                                46, 50, 56, 59, 71, 74, 86, 89, 101, 104, 116, 119, 131, 134});
    if (line.version() >= 1)
        out.addFileIfNamed(first.view(kAddedPicture));

    const Fields second(sections[SecondPage]);
    out.addFilesIfNamed(second, {0, 3, 6, 9, 14, 17, 29, 32});
    if (line.version() >= 2)
        addCountedFiles(out, second, kWindowCount, "#");

    addConfigSoundPage(out, Fields(sections[SoundPage]));
    if (sections.toInt(ExtraPage) != -1)
        out.addFilesIfNamed(Fields(sections[ExtraPage]), {0, 3, 8, 11, 23, 26});
}

void saveScreen(ResourceFinder& out, ResourceLine line) {
    const SaveScreen screen = SaveScreen::read(line);
    for (const FCString* file :
         {&screen.background.file, &screen.pageMenu.file, &screen.memoButtonLayer.file, &screen.currentMark.file,
          &screen.entries.file, &screen.pageButtons.file, &screen.memoButtons.file, &screen.closeButton.file})
        out.addFileUnlessUnset(*file);
}

void logScreen(ResourceFinder& out, ResourceLine line) {
    const BacklogScreen screen = BacklogScreen::read(line);
    if (parseInt(screen.window) != -1) {
        out.addFileUnlessUnset(screen.window);
        out.addFileUnlessUnset(screen.selectItem);
    }
}

void oldControls(ResourceFinder& out, ResourceLine line) {
    enum Param { Buttons = 0, Sounds = 2, Menu = 3 };
    enum { FirstSound = 2, LastSound = 8, AddedButton = 33 };
    const Fields f(line.text);
    if (line.param == Sounds) {
        for (int sound = FirstSound; sound <= LastSound; ++sound)
            out.addEffect(f.toInt(sound));
    } else if (line.param == Menu && out.wants(kPictureResources)) {
        out.addFilesUnlessUnset(f, {1, 4, 7, 10, 13, 16, 19, 22});
    } else if (line.param == Buttons && out.wants(kPictureResources)) {
        out.addFilesUnlessUnset(f, {2, 5, 8, 11, 12, 15, 18, 21, 24, 27, 30});
        if (line.version() == 1)
            out.addFileUnlessUnset(f.view(AddedButton));
    }
}

/// Where a version of CMD_DEFCTRL2 keeps what.
struct ControlLayout {
    static constexpr int kAbsent = -1;

    std::array<int, 2> actions;
    int actionValues;  ///< how many of an action's four numbers and its text follow it
    int overlayLayer;
    int overlayFile;
    int firstOfThreeFiles;
    int firstEntry;
};

constexpr ControlLayout kControlLayouts[] = {
    {{12, 13}, 0, ControlLayout::kAbsent, ControlLayout::kAbsent, 15, 24},
    {{12, 13}, 0, ControlLayout::kAbsent, ControlLayout::kAbsent, 15, 25},
    {{12, 17}, 4, ControlLayout::kAbsent, ControlLayout::kAbsent, 23, 33},
    {{12, 17}, 4, 22, 25, 27, 37},
    {{12, 17}, 4, 22, 25, 28, 38},
    {{12, 19}, 5, 26, 29, 32, 42},
};

constexpr int kSliderControl = 2;

void addControlPictures(ResourceFinder& out, const Fields& f, const ControlLayout& layout) {
    enum { Background = 3, Body = 6, Mode = 9, SliderTrim = 16, SliderBar = 20, NoLayer = -2 };
    const bool isSlider = f.toInt(Mode) == kSliderControl;
    if (isSlider) {
        const Fields slider(f[Body], ";", Fields::kUnlimited, " \t");
        out.addGameFile(slider.view(SliderTrim));
        out.addGameFile(slider.view(SliderBar));
    }
    out.addFileUnlessUnset(f.view(Background));
    if (!isSlider)
        out.addFileUnlessUnset(f.view(Body));
    if (f.toInt(layout.overlayLayer, NoLayer) != NoLayer)
        out.addFileUnlessUnset(f.view(layout.overlayFile));
    const int first = layout.firstOfThreeFiles;
    out.addFilesUnlessUnset(f, {first, first + 3, first + 6});
}

void addControlEntries(ResourceFinder& out, const Fields& f, int first, std::set<ActionRef>& actions) {
    enum { Id, File, Action = 4, Kind, Text, EntrySize };
    constexpr int kEntryCount = 7;
    for (int entry = 0, at = first; entry < kEntryCount; ++entry, at += EntrySize) {
        if (f.toInt(at + Id) < 0)
            continue;
        out.addFileUnlessUnset(f.view(at + File));
        FCString text = f.view(at + Text) == "*" ? FCString() : f[at + Text];
        if (f.toInt(at + Kind) == kSliderControl) {
            out.addFileUnlessUnset(Fields(text, ";").view(0));
            text.clear();
        }
        if (ActionRef action; f.toInt(at + Action) >= 0) {
            action.parse(f.toInt(at + Action), Fields(text, "@").view(0), ";");
            actions.insert(action);
        }
    }
}

void control(ResourceFinder& out, ResourceLine line) {
    enum { FirstSound = 10, SecondSound, ActionText = 5 };
    const ControlLayout& layout = kControlLayouts[std::min<int>(line.version(), std::size(kControlLayouts) - 1)];
    const Fields f(line.text);
    if (out.wants(kPictureResources))
        addControlPictures(out, f, layout);
    for (const int sound : std::set{f.toInt(FirstSound), f.toInt(SecondSound)})
        out.addEffect(sound);

    std::set<ActionRef> actions;
    for (const int at : layout.actions) {
        const auto value = [&](int n) { return n <= layout.actionValues ? f[at + n] : FCString(); };
        if (ActionRef action; f.toInt(at) >= 0) {
            action.set(f.toInt(at), value(1).toInt(), value(2).toInt(), value(3).toInt(), value(4).toInt(),
                       value(ActionText));
            actions.insert(action);
        }
    }
    addControlEntries(out, f, layout.firstEntry, actions);
    for (const ActionRef& action : actions)
        out.layouts.collectItemResources(action);
}

void selectWindow(ResourceFinder& out, ResourceLine line) {
    enum { Frame = 0, Bar = 3, FirstExtra, LastExtra = 11 };
    const Fields f(line.text);
    out.addGameFile(f.view(Frame));
    out.addGameFile(f.view(Bar));
    if (line.version() != 1 && line.version() != 2)
        return;
    for (int extra = FirstExtra; extra <= LastExtra; ++extra) {
        if (f.view(extra) != "-1")
            out.addGameFile(f.view(extra));
    }
}

void dialogWindow(ResourceFinder& out, ResourceLine line) {
    enum { FirstSound = 2, SecondSound };
    const Fields f(line.text);
    if (out.wants(kPictureResources))
        out.addFilesUnlessUnset(f, {7, 13, 17, 21, 25});
    if (f.toInt(FirstSound) >= 0 || f.toInt(SecondSound) >= 1) {
        out.addEffect(f.toInt(FirstSound));
        out.addEffect(f.toInt(SecondSound));
    }
}

void helpScreen(ResourceFinder& out, ResourceLine line) {
    constexpr int kPageSound = 9;
    const Fields f(line.text);
    if (out.wants(kPictureResources))
        out.addFilesIfNamed(f, {0, 3, 10, 13, 16, 19, 22, 25, 28, 31, 34});
    if (!f.view(kPageSound).empty())
        out.addEffect(f.toInt(kPageSound));
}

void ambientSound(ResourceFinder& out, ResourceLine line) {
    const Fields f(line.text);
    for (const int sound : {1, 6, 11, 16})
        out.addEffect(f.toInt(sound));
}

void messageArea(ResourceFinder& out, ResourceLine line) {
    enum { Kind = 1, Frame = 4, FrameCount = 35, Marks = 37 };
    enum : unsigned { KindBits = 0xFF, PictureFrame = 1, HasMarks = 0x1 };
    const Fields f(line.text);
    if ((f.toUInt(Kind) & KindBits) == PictureFrame) {
        out.addFileIfNamed(f.view(Frame));
        addFilesIfGiven(out, f, {5, 6});
    }
    if (line.version() >= 5)
        addCountedFiles(out, f, FrameCount, ";");
    if (line.version() >= 6 && (f.toUInt(Marks) & HasMarks))
        addFilesIfGiven(out, Fields(f[Marks], ";"), {5, 6, 7});
}

void notifyWindow(ResourceFinder& out, ResourceLine line) {
    out.addGameFile(NotifyWindow::read(line).file);
}

void oldSystemSound(ResourceFinder& out, ResourceLine line) {
    enum { Slot, Sound, AllSlots = -1 };
    const Fields f(line.text);
    if (f.toInt(Slot) == AllSlots)
        out.addEffects(f.view(Sound), ".");
    else
        out.addEffect(f.toInt(Sound));
}

void systemSound(ResourceFinder& out, ResourceLine line) {
    enum { Sound = 1, Options, Alternatives = 5 };
    constexpr unsigned kHasAlternatives = 0x1;
    const Fields f(line.text, ",", Alternatives + 1);
    out.addEffect(f.toInt(Sound));
    if (f.toUInt(Options) & kHasAlternatives)
        out.addEffects(f.view(Alternatives), ";");
}

constexpr ResourceRule kRules[] = {
    {CMD_DEFCONFIG, kPictureResources, configScreen},
    {CMD_DEFSAVE, kPictureResources, saveScreen},
    {CMD_DEFLOAD, kPictureResources, saveScreen},
    {CMD_DEFLOG, kPictureResources, logScreen},
    {CMD_DEFCTRL, kPictureResources | kEffectResources, oldControls},
    {CMD_DEFCTRL2, ResourceRule::kAlways, control},
    {CMD_DEFSELECT, kPictureResources, selectWindow},
    {CMD_DEFDIALOG, kPictureResources | kEffectResources, dialogWindow},
    {CMD_DEFHELP, kPictureResources | kEffectResources, helpScreen},
    {CMD_DEFENV, kEffectResources, ambientSound},
    {CMD_DEFMESSAGEAREA, kPictureResources, messageArea},
    {CMD_DEFNOTIFY, kPictureResources, notifyWindow},
    {CMD_SETSYSTEMSOUND, kEffectResources, oldSystemSound},
    {CMD_SETSYSTEMSOUND1, kEffectResources, systemSound},
};

}  // namespace

std::span<const ResourceRule> screenResourceRules() {
    return kRules;
}
