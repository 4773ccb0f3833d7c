/*
 * Builds the default pages of the configuration screen and converts each page to and from its
 * text. In every page fromText() and toText() list the members in the same order, which is the
 * stored format, so a change to one needs the same change in the other. Two small wrappers handle
 * controls that may be absent, whose places in the text must still be filled.
 */
#include "editor/model/commands/sysscreen/config_pages.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr char kPanel[] = "res\\g\\sy\\04\\04_004.zup";
constexpr char kMessagePanel[] = "res\\g\\sy\\04\\04_007.zup";
constexpr char kOtherPanel[] = "res\\g\\sy\\04\\04_008.zup";

/// Unused, it is written so whatever its controls hold, and known by its value.
template <class Item>
struct UserItemForm {
    Item& item;

    void readFrom(FieldReader& in) const {
        in(item.item, item.value);
        // The value alone tells whether the item is used; its file and position are read either
        // way.
        item.used = item.value != EffectsPage::kUnused;
    }
    void writeTo(FieldWriter& out) const {
        if (item.used)
            out(item.item, item.value);
        else
            out(EffectsPage::kUnused, 0, 0, EffectsPage::kUnused);
    }
};

template <class Used, class Item>
struct FullscreenForm {
    Used& used;
    Item& item;

    void readFrom(FieldReader& in) const {
        in(item);
        // Here the file field carries the mark, as there is no value. It is cleared afterwards so
        // that the mark isn't taken for a file name.
        used = parseInt(item.file) != EffectsPage::kUnused;
        if (!used)
            item.file.clear();
    }
    void writeTo(FieldWriter& out) const { out(used ? TextView(item.file) : TextView("-1"), item.at); }
};

}  // namespace

EffectsPage EffectsPage::initial() {
    // Three groups of three panels, 20 apart within a group and 100 from one group to the next.
    // The sliders stand in pairs, each pair 80 below the one before.
    constexpr int kPanelRows[kPanelCount] = {94, 114, 134, 194, 214, 234, 294, 314, 334};
    constexpr int kSliderRows[kSliderCount] = {64, 84, 144, 164, 224, 244};
    EffectsPage page;
    for (int i = 0; i < kPanelCount; ++i)
        page.panels[i] = {kPanel, {38, kPanelRows[i]}};
    page.userItems[0] = {true, {kOtherPanel, {38, 394}}, 0};
    page.userItems[1] = {true, {kOtherPanel, {38, 414}}, 2};
    for (int i = 0; i < kSliderCount; ++i)
        page.sliders[i] = defaultSlider(402, kSliderRows[i], 0, 400, 50);
    return page;
}

EffectsPage EffectsPage::fromText(TextView text) {
    EffectsPage page;
    FieldReader in(text);
    in(page.foreground, page.panels);
    // Read one by one, since each item needs its own wrapper; the panels and sliders can go in as
    // whole arrays.
    for (UserItem& item : page.userItems)
        in(UserItemForm{item});
    in(page.sliders, FullscreenForm{page.hasFullscreen, page.fullscreen});
    return page;
}

FCString EffectsPage::toText() const {
    FieldWriter out;
    out(foreground, panels);
    for (const UserItem& item : userItems)
        out(UserItemForm{item});
    out(sliders, FullscreenForm{hasFullscreen, fullscreen});
    return out.text();
}

MessagePage MessagePage::initial() {
    MessagePage page;
    for (int i = 0; i < std::ssize(page.panels); ++i)
        page.panels[i] = {kMessagePanel, {38, 215 + 20 * i}};
    page.shortestWait = defaultSlider(187, 44, 500, 2900, 100);
    page.waitPerCharacter = defaultSlider(187, 64, 0, 60, 10);
    return page;
}

MessagePage MessagePage::fromText(TextView text) {
    MessagePage page;
    // Whatever follows the known fields is kept in `extension` and written back by toText(), so it
    // isn't lost when a page is saved. It takes the rest of the text and must stay last.
    FieldReader{text}(page.foreground, page.panels, page.shortestWait, page.waitPerCharacter,
                      field::rest(page.extension));
    return page;
}

FCString MessagePage::toText() const {
    return FieldWriter()(foreground, panels, shortestWait, waitPerCharacter, field::rest(extension)).text();
}

SoundPage SoundPage::initial() {
    // The test buttons stand one above another; the mute buttons and sliders are placed relative to them.
    const auto group = [](int y, int muteY, int testId) {
        SoundGroupSetting group{{"res\\g\\sy\\04\\04_006.zup", {18, y}},
                                {"res\\g\\sy\\04\\04_005.zup", {121, muteY}},
                                sliderFromText("200,12,res\\g\\sy\\04\\04_023.zup,112,55,res\\g\\sy\\04\\04_022.zup,0,"
                                               "0,200,0,4,-1,0,256,16")};
        // A file of "-1" stands for no face panel, and the group is tied to no particular position
        // for it.
        group.facePanel = {"-1", {-1, -1}};
        group.testId = testId;
        group.character = 0;
        group.submenuAt = {0, 0};
        return group;
    };
    SoundPage page;
    // Each mute button is 47 below its test button's y, and the groups are 30 apart: 53 and 100,
    // 83 and 130, 113 and 160.
    page.groups[Music] = group(53, 100, 1);
    page.groups[Ambient] = group(83, 130, 3);
    page.groups[Effects] = group(113, 160, 21);
    // Every group from FirstVoice to the end of the array starts unused, so the loop follows the
    // array's size.
    for (int voice = FirstVoice; voice < std::ssize(page.groups); ++voice)
        page.groups[voice] = SoundGroupSetting::unused();
    return page;
}

SoundPage SoundPage::fromText(TextView text) {
    SoundPage page;
    FieldReader{text}(page.foreground, page.groups);
    return page;
}

FCString SoundPage::toText() const {
    return FieldWriter()(foreground, groups).text();
}

VideoPage VideoPage::initial() {
    VideoPage page;
    page.soundDevice = {kOtherPanel, {8, 83}};
    // Quality runs from 0 to 7 and volume from 0 to 256, the latter matching the range in the
    // sound page's slider text.
    page.quality = defaultSlider(166, 134, 0, 7, 2);
    page.volume = defaultSlider(166, 154, 0, 256, 16);
    return page;
}

VideoPage VideoPage::fromText(TextView text) {
    VideoPage page;
    FieldReader{text}(page.foreground, page.soundDevice, page.quality, page.volume);
    return page;
}

FCString VideoPage::toText() const {
    return FieldWriter()(foreground, soundDevice, quality, volume).text();
}
