/*
 * Derives the target path and dialog texts for a numbered sound, and copies a chosen file to such
 * a target.
 */
#include "editor/model/assets/sound_registration.h"

#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"

// Any library other than `Music` gets the effects' answer. The question pads the number to two
// digits for music and three for effects: 7 gives m07.ogg or 007.wav.
SoundPlacement soundPlacement(const ProjectPaths& paths, SoundLibrary library, int id) {
    if (library == SoundLibrary::Music) {
        return {
            library,
            paths.getMusicPath(id),
            "ogg",
            "現行バージョンでは、oggへのコンバートはサポートされていません。お手数ですが他のツールでコンバートして、"
            "res/s/m/m??.ogg として配置して下さい。",
            FCString::format("m%02d.ogg は存在しています。\n上書きしてもよろしいですか？", id),
            "音楽データベースファイルを修正しますか？",
            "def.music.txt"};
    }
    return {library,
            paths.getSoundEffectPath(id),
            "wav",
            "現行バージョンでは、wavへのコンバートはサポートされていません。お手数ですが他のツールでコンバートして、"
            "res/s/e/???.wav として配置して下さい。",
            FCString::format("%03d.wav は存在しています。\n上書きしてもよろしいですか？", id),
            "効果音データベースファイルを修正しますか？",
            "def.se.txt"};
}

// Replaces an existing target without asking, so the overwrite question has to be put before this
// call.
bool placeSoundFile(const FCString& source, const FCString& target) {
    return FCFileUty::copy(target, source, FCFileUty::kOverwrite) && isFile(target);
}
