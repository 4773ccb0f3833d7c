// The player's configuration file, and the entries of it that the engine asks for.
#pragma once

#include "lib/core/text/key_value_table.h"
#include "lib/protocol/app_requests.h"

/// With an empty path there is no file: nothing is found and nothing is saved. The destructor does not save.
class UxQuilletIni {
public:
    explicit UxQuilletIni(TextView path);

    bool getText(const FCString& key, FCString& out) const;
    FCString readText(const FCString& key, TextView fallback = {}) const;
    /// An empty value also gives the fallback.
    int readInt(const FCString& key, int fallback) const;
    bool readBool(const FCString& key, bool fallback) const { return readInt(key, fallback) != 0; }

    void setText(const FCString& key, TextView value) { entries_.set(key, value); }
    void setInt(const FCString& key, int value) { setText(key, FCString().appendInt(value)); }
    void removeKey(const FCString& key) { entries_.remove(key); }
    void save() const;

private:
    FCString path_;
    KeyValueTable entries_;
};

app_requests::FontOverrides readFontOverrides(const UxQuilletIni& config);
void writeFontOverrides(UxQuilletIni& config, const app_requests::FontOverrides& overrides);

/// The ratio that the player wants in place of the game's own; 0 to 0 for none.
struct ScreenAspectRatio {
    static ScreenAspectRatio read(const UxQuilletIni& config);
    /// Takes an `app_requests::ScreenAspect`, and has the next start forget the window's size.
    static void write(UxQuilletIni& config, int aspect);
    /// Forgets the window's size, in the file too, if the ratio has been written since the last call.
    static void settleChange(UxQuilletIni& config);

    bool operator==(const ScreenAspectRatio&) const = default;

    int across = 0;
    int down = 0;
};
