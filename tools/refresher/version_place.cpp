/*
 * Parses where an installation's version number is stored, and later reads or writes it there by
 * switching on the same kind. What the other members mean depends on that kind: a registry place
 * leaves the file empty, a lyt file the section. The store is opened anew at each call, so nothing
 * stays open between reading and recording.
 */
#include "tools/refresher/version_place.h"

#include "lib/core/files/ini_file.h"
#include "lib/core/system/registry.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/lyt.h"
#include "tools/refresher/update_list.h"

namespace {

using Kind = VersionPlace::Kind;

// Any kind but UserRegistry ends up at the machine's root, so this is called for the two registry
// kinds only.
FCRegistry openKey(const VersionPlace& place) {
    FCRegistry key;
    key.open(place.kind == Kind::UserRegistry ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, place.section, KEY_ALL_ACCESS);
    return key;
}

}  // namespace

VersionPlace parseVersionPlace(TextView value, const FCString& installFolder) {
    const Fields fields = listFields(value);
    switch (const auto kind = static_cast<Kind>(fields.toInt(0))) {
        // With the folder "C:\App\", the value "1;app.ini;Main;Ver" gives the file
        // "C:\App\app.ini", section "Main" and key "Ver". No separator is put between folder and
        // file.
        case Kind::IniFile: return {kind, installFolder + fields[1], fields[2], fields[3]};
        case Kind::UserRegistry:
        case Kind::MachineRegistry: return {kind, {}, fields[1], fields[2]};
        case Kind::LytFile: return {kind, installFolder + fields[1], {}, fields[2]};
        // An unknown number becomes Kind::None, which reads as 0 and records nothing.
        default: return {};
    }
}

int VersionPlace::read() const {
    switch (kind) {
        case Kind::IniFile: {
            FCIniFile ini;
            ini.open(file);
            return ini.getInt(key.c_str(), 0, section.c_str());
        }
        case Kind::UserRegistry:
        case Kind::MachineRegistry: return openKey(*this).getString(key.c_str()).toInt();
        case Kind::LytFile: {
            UxLyt settings(file);
            // The object saves itself as it is destroyed; clearing the mark keeps a mere read from
            // writing the file.
            settings.markModified(false);
            return settings.intOr(key, 0);
        }
        default: return 0;
    }
}

void VersionPlace::record(const FCString& version) const {
    switch (kind) {
        case Kind::IniFile: {
            FCIniFile ini;
            ini.open(file);
            ini.writeString(key.c_str(), version.c_str(), section.c_str());
            break;
        }
        case Kind::UserRegistry:
        case Kind::MachineRegistry: openKey(*this).setString(key.c_str(), version); break;
        case Kind::LytFile: UxLyt(file).setInt(key, version.toInt()); break;  // saved as it is destroyed
        default: break;
    }
}
