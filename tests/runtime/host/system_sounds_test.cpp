/*
 * Works the system sound dialog by script and compares the text of the settings object before,
 * during and after the choices. A second test opens the same dialog just to check its layout.
 */
#include <gmock/gmock.h>

#include "runtime/app/dialogs/system_sound_dialog.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"

TEST(SystemSounds, ThePlayersChoicesReachTheStoredText) {
    FCNList<FCIdString> candidates;
    candidates.add({11, "チャイム"});
    candidates.add({12, "ベル"});
    UxSystemSE sounds;
    // The text read back is put in order: slot 3 comes before 40 and gets 0 for its missing third
    // number, and 120 is left out.
    sounds.fromText("40,0,11;120,1,1;3,1");
    sounds.slots[40].level = 2;
    sounds.slots[40].candidates = &candidates;

    driveDialog([&] { SystemSoundDialog(sounds).doModal(nullptr); },
                [&](DrivenDialog& d) {
                    EXPECT_EQ(sounds.toText(), "3,1,0;40,0,11");
                    d.choose(1100, 1);
                    d.click(1120, [](DrivenDialog& choice) {
                        choice.choose(1100, 1);
                        choice.ok();
                    });
                    d.click(1118);
                    EXPECT_EQ(sounds.toText(), "3,1,0;40,1,12");
                    ListView_SetCheckState(d.item(1100), 0, TRUE);
                });
    // The script leaves the dialog open, so the driver cancels it. The tick of row 0 is kept all
    // the same and has turned slot 3 from 1 to 0.
    EXPECT_EQ(sounds.toText(), "3,0,0;40,1,12");
}

TEST(SystemSounds, ColumnsShowTheirHeadingsWholeBesideNumbersOfOneDigit) {
    UxSystemSE sounds;
    sounds.fromText("3,1,2");
    driveDialog([&] { SystemSoundDialog(sounds).doModal(nullptr); },
                [](DrivenDialog& d) { EXPECT_THAT(layoutFaults(d.hwnd), testing::IsEmpty()); });
}
