#include "runtime/app/settings/config_file.h"

#include "lib/core/files/safe_file.h"
#include "lib/core/text/fields.h"

namespace {

/// The number of pairs, then each font's name and its replacement, all between commas.
constexpr char kFontOverrideKey[] = "fontOverride";
constexpr char kAspectKey[] = "SAR";
constexpr char kAspectChangedKey[] = "NEW_SAR";

}  // namespace

UxQuilletIni::UxQuilletIni(TextView path) {
    if (path.empty())
        return;
    path_ = FCPathName(path).path();
    if (isFile(path_))
        entries_.parse(asText(readWholeFile(path_)));
}

bool UxQuilletIni::getText(const FCString& key, FCString& out) const {
    const FCString* value = entries_.find(key);
    if (value)
        out = *value;
    return value != nullptr;
}

FCString UxQuilletIni::readText(const FCString& key, TextView fallback) const {
    FCString value = fallback;
    getText(key, value);
    return value;
}

int UxQuilletIni::readInt(const FCString& key, int fallback) const {
    const FCString value = readText(key);
    return value.empty() ? fallback : value.toInt();
}

void UxQuilletIni::save() const {
    if (!path_.empty())
        writeWholeFile(path_, entries_.toText().view());
}

app_requests::FontOverrides readFontOverrides(const UxQuilletIni& config) {
    const Fields fields(config.readText(kFontOverrideKey));
    app_requests::FontOverrides overrides;
    for (int pair = 0; pair < fields.toInt(0) && fields.has(2 * pair + 2); ++pair)
        overrides.emplace(fields[2 * pair + 1], fields[2 * pair + 2]);
    return overrides;
}

void writeFontOverrides(UxQuilletIni& config, const app_requests::FontOverrides& overrides) {
    FCString text;
    text += overrides.size();
    for (const auto& [font, replacement] : overrides)
        text = joinFields(",", text, font, replacement);
    config.setText(kFontOverrideKey, text);
}

ScreenAspectRatio ScreenAspectRatio::read(const UxQuilletIni& config) {
    const Fields fields(config.readText(kAspectKey), ":");
    return {fields.toInt(0), fields.toInt(1)};
}

void ScreenAspectRatio::write(UxQuilletIni& config, int aspect) {
    switch (aspect) {
        case app_requests::OwnAspect: config.removeKey(kAspectKey); break;
        case app_requests::Aspect4To3: config.setText(kAspectKey, "4:3"); break;
        case app_requests::Aspect5To4: config.setText(kAspectKey, "5:4"); break;
        default: config.setText(kAspectKey, "");
    }
    config.setInt(kAspectChangedKey, 1);
}

void ScreenAspectRatio::settleChange(UxQuilletIni& config) {
    if (config.readInt(kAspectChangedKey, 0) != 1)
        return;
    for (const char* key : {kAspectChangedKey, "sw", "sh"})
        config.removeKey(key);
    config.save();
}
