/*
 * Moves the resize settings between memory and the "config" section of an ini file, and turns
 * colour text into a COLORREF. load and save share openConfig and must use the same key names, or
 * a stored value would not come back.
 */
#include "tools/sizemate/settings.h"

#include "lib/core/files/ini_file.h"

namespace {

FCIniFile openConfig(TextView path) {
    FCIniFile ini;
    ini.open(path, true);
    ini.setSection("config");
    return ini;
}

}  // namespace

ResizeSettings ResizeSettings::load(TextView iniPath) {
    const FCIniFile ini = openConfig(iniPath);
    // Starts from the member defaults, which serve as fallbacks for a missing size or background
    // colour.
    ResizeSettings settings;
    settings.source = ini.getString("sfolder");
    settings.destination = ini.getString("dfolder");
    settings.size = {ini.getInt("width", settings.size.cx), ini.getInt("height", settings.size.cy)};
    settings.backgroundColor = ini.getString("bgcolor", settings.backgroundColor.c_str());
    // save writes the flags as 0 or 1; a missing key counts as on, and a value other than 1 as
    // off.
    settings.keepsAspect = ini.getInt("flgAspect", 1) == 1;
    settings.centersVertically = ini.getInt("flgVCenter", 1) == 1;
    settings.centersHorizontally = ini.getInt("flgHCenter", 1) == 1;
    return settings;
}

void ResizeSettings::save(TextView iniPath) const {
    FCIniFile ini = openConfig(iniPath);
    ini.writeString("sfolder", source.c_str());
    ini.writeString("dfolder", destination.c_str());
    ini.writeInt("width", size.cx);
    ini.writeInt("height", size.cy);
    ini.writeString("bgcolor", backgroundColor.c_str());
    ini.writeInt("flgAspect", keepsAspect);
    ini.writeInt("flgVCenter", centersVertically);
    ini.writeInt("flgHCenter", centersHorizontally);
}

// The prefix makes the digits read as hexadecimal. RGB keeps the low byte of each argument, so
// "FF8000" gives red 255, green 128 and blue 0.
COLORREF parseColorText(TextView text) {
    const unsigned value = (FCString("0x") + text).toUInt();
    return RGB(value >> 16, value >> 8, value);
}
