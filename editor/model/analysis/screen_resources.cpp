// The files of the commands that define the game's screens and controls.
#include <set>

#include "editor/model/analysis/resource_rules.h"
#include "editor/model/commands/sysscreen/backlog_screen.h"
#include "editor/model/commands/sysscreen/config_pages.h"
#include "editor/model/commands/sysscreen/config_screen.h"
#include "editor/model/commands/sysscreen/help_screen.h"
#include "editor/model/commands/sysscreen/notify_window.h"
#include "editor/model/commands/sysscreen/save_screen.h"

namespace {

/// A count in one field, and in the next that many entries between "$", each with its file in second place.
void addCountedFiles(ResourceFinder& out, const Fields& f, int countField, const char* separator) {
    // The entries stand in the field right behind the count.
    const Fields entries(f[countField + 1], "$");
    // The smaller number wins, so entries beyond the count are ignored and a count that is too
    // high does not run past the list. With a count of 2 and "a;x.zup$b;y.zup$c;z.zup", x.zup and
    // y.zup are added.
    for (int i = 0; i < std::min(f.toInt(countField), entries.count()); ++i)
        out.addGameFile(Fields(entries[i], separator).view(1));
}

void addFilesIfGiven(ResourceFinder& out, const Fields& f, ResourceFinder::FieldNumbers numbers) {
    for (const int number : numbers) {
        // An empty field means no file here, unlike in the fields given to addFileUnlessUnset.
        if (!f.view(number).empty())
            out.addGameFile(f.view(number));
    }
}

void addPlacedFiles(ResourceFinder& out, std::span<const PlacedFile> files) {
    for (const PlacedFile& file : files)
        out.addFileIfNamed(file.file);
}

void addSliderPictures(ResourceFinder& out, std::span<const SliderSetting> sliders) {
    for (const SliderSetting& slider : sliders) {
        // One slider can have several pictures, and those without a name are left out.
        for (const TextView picture : sliderPictures(slider))
            out.addFileIfNamed(picture);
    }
}

void addEffectsPage(ResourceFinder& out, const EffectsPage& page) {
    out.addFileIfNamed(page.foreground.file);
    addPlacedFiles(out, page.panels);
    for (const EffectsPage::UserItem& item : page.userItems)
        out.addFileIfNamed(item.item.file);
    addSliderPictures(out, page.sliders);
    out.addFileIfNamed(page.fullscreen.file);
}

void addMessagePage(ResourceFinder& out, const MessagePage& page) {
    out.addFileIfNamed(page.foreground.file);
    addPlacedFiles(out, page.panels);
    // The temporary array lives until the call returns, which is long enough for the span that
    // refers to it.
    addSliderPictures(out, std::array{page.shortestWait, page.waitPerCharacter});
    // The extension is a count, and as many windows between "$", each with its file in second place.
    addCountedFiles(out, Fields(page.extension), 0, "#");
}

/// The pictures of every group, then the sounds that the page tests them with.
void addSoundPage(ResourceFinder& out, const SoundPage& page) {
    out.addFileIfNamed(page.foreground.file);
    for (const SoundGroupSetting& group : page.groups) {
        addPlacedFiles(out, std::array{group.testButton, group.muteButton});
        // Views the single slider as a span of length one, without copying it.
        addSliderPictures(out, std::span(&group.volume, 1));
        out.addFileIfNamed(group.facePanel.file);
    }
    out.addMusicResource(page.groups[SoundPage::Music].testId);
    out.addEffect(page.groups[SoundPage::Effects].testId);
    // The groups before FirstVoice are not voices; music and effects are added by name above. A
    // voice group without a character, marked by a negative number, has no test voice to add.
    for (int voice = SoundPage::FirstVoice; voice < std::ssize(page.groups); ++voice) {
        if (page.groups[voice].character >= 0)
            out.addVoice(page.groups[voice].testId);
    }
}

void addVideoPage(ResourceFinder& out, const VideoPage& page) {
    addPlacedFiles(out, std::array{page.foreground, page.soundDevice});
    addSliderPictures(out, std::array{page.quality, page.volume});
}

void configScreen(ResourceFinder& out, ResourceLine line) {
    // The screen keeps its pages as texts, and each page is parsed only when its files are
    // collected.
    const ConfigScreen screen = ConfigScreen::read(line);
    addPlacedFiles(out, std::array{screen.menuBackground, screen.menuForeground});
    out.addFileIfNamed(screen.itemFile);
    out.addFileIfNamed(screen.itemFileAgain);
    out.addFileIfNamed(screen.pageBackground.file);
    addEffectsPage(out, EffectsPage::fromText(screen.pages[ConfigScreen::Effects]));
    addMessagePage(out, MessagePage::fromText(screen.pages[ConfigScreen::Messages]));
    addSoundPage(out, SoundPage::fromText(screen.pages[ConfigScreen::Sounds]));
    // Not every screen stores a video page, so its text is parsed only after this check.
    if (screen.storesVideoPage())
        addVideoPage(out, VideoPage::fromText(screen.pages[ConfigScreen::Video]));
}

// Serves both the save and the load command, which share one rule function in kRules.
void saveScreen(ResourceFinder& out, ResourceLine line) {
    const SaveScreen screen = SaveScreen::read(line);
    for (const FCString* file :
         {&screen.background.file, &screen.pageMenu.file, &screen.memoButtonLayer.file, &screen.currentMark.file,
          &screen.entries.file, &screen.pageButtons.file, &screen.memoButtons.file, &screen.closeButton.file})
        out.addFileIfNamed(*file);  // the dialog leaves a picture that is not used empty
}

void logScreen(ResourceFinder& out, ResourceLine line) {
    const BacklogScreen screen = BacklogScreen::read(line);
    // A window of -1 also drops the picture of the select item.
    if (parseInt(screen.window) != -1) {
        out.addFileUnlessUnset(screen.window);
        out.addFileUnlessUnset(screen.selectItem);
    }
}

// The line's parameter says which part of the controls it defines, and the field numbers below
// hold for that part only.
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
        // Only version 1 has the additional button in field 33.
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

// The index is the version of the command. In the row for version 2, the first action stands in
// field 12 with its four numbers in 13 to 16, so the second begins at 17. The last row also has a
// text, in field 17 for the first action.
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
    // SliderTrim and SliderBar count within the body's own list, not within the line. They match
    // the positions of the trim and the bar picture of a slider item in screen_layer.cpp.
    enum { Background = 3, Body = 6, Mode = 9, SliderTrim = 16, SliderBar = 20, NoLayer = -2 };
    const bool isSlider = f.toInt(Mode) == kSliderControl;
    // For a slider the body field holds a whole list separated by ";" and not a file name, so it
    // must not be added as a file further down.
    if (isSlider) {
        const Fields slider(f[Body], ";", Fields::kUnlimited, " \t");
        out.addGameFile(slider.view(SliderTrim));
        out.addGameFile(slider.view(SliderBar));
    }
    out.addFileUnlessUnset(f.view(Background));
    if (!isSlider)
        out.addFileUnlessUnset(f.view(Body));
    // Versions without an overlay pass kAbsent as the field number and rely on the fallback,
    // NoLayer, to skip the file.
    if (f.toInt(layout.overlayLayer, NoLayer) != NoLayer)
        out.addFileUnlessUnset(f.view(layout.overlayFile));
    const int first = layout.firstOfThreeFiles;
    // The three files are three fields apart: 15, 18 and 21 in the first layout.
    out.addFilesUnlessUnset(f, {first, first + 3, first + 6});
}

// Goes through seven entries of seven fields each. With the first at 24 the others start at 31, 38
// and so on up to 66. The actions are only gathered here; control() collects their resources.
void addControlEntries(ResourceFinder& out, const Fields& f, int first, std::set<ActionRef>& actions) {
    enum { Id, File, Action = 4, Kind, Text, EntrySize };
    constexpr int kEntryCount = 7;
    for (int entry = 0, at = first; entry < kEntryCount; ++entry, at += EntrySize) {
        // A negative id marks an unused entry. Its fields are still there, so the position moves
        // on all the same.
        if (f.toInt(at + Id) < 0)
            continue;
        out.addFileUnlessUnset(f.view(at + File));
        // "*" stands for an empty text.
        FCString text = f.view(at + Text) == "*" ? FCString() : f[at + Text];
        // The text of a slider starts with a picture file. It is cleared afterwards so that the
        // action below does not take it for its own values.
        if (f.toInt(at + Kind) == kSliderControl) {
            out.addFileUnlessUnset(Fields(text, ";").view(0));
            text.clear();
        }
        if (ActionRef action; f.toInt(at + Action) >= 0) {
            // Only the part in front of the first "@" belongs to the action.
            action.parse(f.toInt(at + Action), Fields(text, "@").view(0), ";");
            actions.insert(action);
        }
    }
}

void control(ResourceFinder& out, ResourceLine line) {
    enum { FirstSound = 10, SecondSound, ActionText = 5 };
    // Versions newer than the table use its last row, so a new layout needs a row of its own at
    // the end.
    const ControlLayout& layout = kControlLayouts[std::min<int>(line.version(), std::size(kControlLayouts) - 1)];
    const Fields f(line.text);
    if (out.wants(kPictureResources))
        addControlPictures(out, f, layout);
    // The set keeps a sound that stands in both fields from being added twice.
    for (const int sound : std::set{f.toInt(FirstSound), f.toInt(SecondSound)})
        out.addEffect(sound);

    // Gathers the actions of the control and of its entries first, so that equal ones are followed
    // only once.
    std::set<ActionRef> actions;
    for (const int at : layout.actions) {
        // Gives an empty text for values that this version does not store; otherwise the fields of
        // the next action would be read as values of this one. With four values, for instance, the
        // text in place 5 is empty.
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
    // The extra pictures in fields 4 to 11 exist in versions 1 and 2 only. There "-1" means that a
    // picture is not used.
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
    // The two sounds are passed on as a pair as soon as one of them qualifies. The ids -1 and 3
    // hand over both, -1 and 0 neither.
    if (f.toInt(FirstSound) >= 0 || f.toInt(SecondSound) >= 1) {
        out.addEffect(f.toInt(FirstSound));
        out.addEffect(f.toInt(SecondSound));
    }
}

void helpScreen(ResourceFinder& out, ResourceLine line) {
    const HelpScreen screen = HelpScreen::read(line);
    if (out.wants(kPictureResources)) {
        out.addFileIfNamed(screen.window);
        out.addFileIfNamed(screen.pageMenu);
        // The close item and the pages are optional, so both go through the same check for a
        // value.
        const auto addItem = [&out](const std::optional<HelpScreen::Item>& item) {
            if (item)
                out.addFileIfNamed(item->file);
        };
        addItem(screen.closeItem);
        std::ranges::for_each(screen.pages, addItem);
    }
    // Stands outside the check for pictures, because the rule also runs when only effects are
    // wanted.
    out.addEffect(screen.pageSound);
}

void ambientSound(ResourceFinder& out, ResourceLine line) {
    const Fields f(line.text);
    // The line describes four sounds, five fields apart.
    for (const int sound : {1, 6, 11, 16})
        out.addEffect(f.toInt(sound));
}

void messageArea(ResourceFinder& out, ResourceLine line) {
    enum { Kind = 1, Frame = 4, FrameCount = 35, Marks = 37 };
    enum : unsigned { KindBits = 0xFF, PictureFrame = 1, HasMarks = 0x1 };
    const Fields f(line.text);
    // Only the low byte tells the kind, so 0x301 counts as a picture frame too.
    if ((f.toUInt(Kind) & KindBits) == PictureFrame) {
        out.addFileIfNamed(f.view(Frame));
        addFilesIfGiven(out, f, {5, 6});
    }
    // Versions from 5 on have a frame count in field 35 and the frames themselves in field 36.
    if (line.version() >= 5)
        addCountedFiles(out, f, FrameCount, ";");
    // Field 37 is used in two ways: as a number, whose lowest bit says whether there are marks,
    // and as a list separated by ";", in which places 5 to 7 name the files.
    if (line.version() >= 6 && (f.toUInt(Marks) & HasMarks))
        addFilesIfGiven(out, Fields(f[Marks], ";"), {5, 6, 7});
}

void notifyWindow(ResourceFinder& out, ResourceLine line) {
    out.addGameFile(NotifyWindow::read(line).file);
}

void oldSystemSound(ResourceFinder& out, ResourceLine line) {
    enum { Slot, Sound, AllSlots = -1 };
    const Fields f(line.text);
    // For all slots at once, the sound field is a list separated by "." instead of a single
    // number.
    if (f.toInt(Slot) == AllSlots)
        out.addEffects(f.view(Sound), ".");
    else
        out.addEffect(f.toInt(Sound));
}

void systemSound(ResourceFinder& out, ResourceLine line) {
    enum { Sound = 1, Options, Alternatives = 5 };
    constexpr unsigned kHasAlternatives = 0x1;
    // The limit of six fields makes the alternatives the last one.
    const Fields f(line.text, ",", Alternatives + 1);
    out.addEffect(f.toInt(Sound));
    // The alternatives count only if their bit is set in the options, even if the field has a
    // text.
    if (f.toUInt(Options) & kHasAlternatives)
        out.addEffects(f.view(Alternatives), ";");
}

// Each row ties a command to the kinds of resources for which its function is called. CMD_DEFCTRL2
// runs for every kind, since the actions of its items can lead to resources other than pictures
// and effects.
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

// The span refers to a constant table with static lifetime, so callers may keep it.
std::span<const ResourceRule> screenResourceRules() {
    return kRules;
}
