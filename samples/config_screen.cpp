/*
 * Builds a sample configuration screen with a menu and four pages, and a button for it. Each page
 * starts from its type's initial values, gets its own foreground and is stored as text. The sound
 * page takes one group for each voice passed in, copied from the music group and moved to its own
 * row.
 */
#include "samples/config_screen.h"

#include "editor/model/commands/action_catalogue.h"

using namespace sample_config;

namespace {

/// The page's own foreground, over the common background.
PlacedFile foreground(ScreenPicture picture) {
    return {screenPictureFile(picture), {0, 0}};
}

/// Looks like the music's group, one row of voices lower, with the character's face beside its slider.
SoundGroupSetting voiceGroup(const SoundGroupSetting& music, int row, const VoiceGroup& voice) {
    constexpr StoredPoint kFaceFromTestButton{300, -16};
    SoundGroupSetting look = music;
    // The distance that puts the test button at the voice's row; the mute button moves by the same
    // amount and so keeps its place beside it. With a test button at 100 and a row at 250, both go
    // down by 150.
    const int lower = kFirstVoiceRow + row * kVoiceRowStep - look.testButton.at.y;
    look.testButton.at.y += lower;
    look.muteButton.at.y += lower;
    // Not moved by `lower`, as it counts from the test button.
    look.facePanel = {screenPictureFile(voice.face), kFaceFromTestButton};
    // The look goes in as text, and the voice's own test sound and character are added to it.
    return SoundGroupSetting::set(look.toText(), voice.testVoice, voice.characterIndex,
                                  FCString().appendInt(voice.characterId));
}

SoundPage soundPage(std::span<const VoiceGroup> voices) {
    SoundPage page = SoundPage::initial();
    page.foreground = foreground(ScreenPicture::SoundPage);
    page.groups[SoundPage::Effects].testId = kTestEffect;
    // As the page and the group's dialog write them: no character, and a face that is not there stands at 0, 0.
    for (int group = SoundPage::Music; group < SoundPage::FirstVoice; ++group) {
        page.groups[group].character = SoundGroupSetting::kNone;
        page.groups[group].facePanel.at = {};
    }
    // Comes after the loop above, as each voice starts from the finished music group. There may be
    // no more voices than the page has groups from FirstVoice on.
    for (int row = 0; row < std::ssize(voices); ++row)
        page.groups[SoundPage::FirstVoice + row] = voiceGroup(page.groups[SoundPage::Music], row, voices[row]);
    return page;
}

}  // namespace

ConfigScreen sampleConfigScreen(std::span<const VoiceGroup> voices) {
    ConfigScreen screen;
    screen.menuBackground = {screenPictureFile(ScreenPicture::MenuBackground), {0, 0}};
    screen.menuForeground = {screenPictureFile(ScreenPicture::MenuForeground), {0, 0}};
    screen.itemFile = screenPictureFile(ScreenPicture::MenuItem);
    screen.firstItem = kFirstItem;
    screen.itemStep = kItemStep;
    screen.exitButton = kExitButton;
    screen.pageBackground = {screenPictureFile(ScreenPicture::PageBackground), kPageBackground};

    EffectsPage effects = EffectsPage::initial();
    effects.foreground = foreground(ScreenPicture::EffectsPage);
    MessagePage messages = MessagePage::initial();
    messages.foreground = foreground(ScreenPicture::MessagePage);
    VideoPage video = VideoPage::initial();
    video.foreground = foreground(ScreenPicture::VideoPage);
    screen.pages = {effects.toText(), messages.toText(), soundPage(voices).toText(), video.toText()};
    return screen;
}

DefineControl2 sampleConfigButton(StoredPoint at) {
    // Serves both as the number before the dot and as the key to the label, so the shown text
    // begins with "104.".
    constexpr int kShowConfigScreen = 104;
    constexpr StoredPoint kButtonOnBase{4, 4};
    DefineControl2 button;
    button.base = {screenPictureFile(ScreenPicture::ButtonBase), at};
    button.selectItem = {screenPictureFile(ScreenPicture::ConfigButton), kButtonOnBase};
    // As the action editor names it.
    button.left.shown = concatenate(kShowConfigScreen, ".", findActionLabel(kShowConfigScreen, 0));
    button.options = DefineControl2::DeclaredKind | DefineControl2::kindBit(DefineControl2::Kind::Config);
    return button;
}
