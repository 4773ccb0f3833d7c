#include "lib/core/files/ini_file.h"

#include "lib/core/files/file.h"

bool FCIniFile::open(TextView path, bool create) {
    close();
    path_.emplace(path);
    if (create && !path_->exists())
        FCFile().openReadWrite(*path_);
    return path_->exists();
}

void FCIniFile::close() {
    if (!path_)
        return;
    path_.reset();
    defaultSection_.clear();
}

FCString FCIniFile::exactForm(TextView value, const char* name) {
    if (!lineValueRefusal(value, valueField(name)))
        return value;
    constexpr char kQuote[] = "\"";
    constexpr std::size_t kQuotes = 2;
    requireLineValue(value, {.name = name, .longest = kLongestValue - kQuotes});
    return FCString(kQuote) + value + kQuote;
}

FCString FCIniFile::getString(const char* key, const char* defaultValue, const char* section) const {
    char buffer[kLongestValue + 1] = {};
    if (path_)
        GetPrivateProfileStringA(orDefault(section), key, defaultValue, buffer, sizeof buffer, path_->c_str());
    return buffer;
}

int FCIniFile::getInt(const char* key, int defaultValue, const char* section) const {
    // An empty value reads as 0, so a missing key needs a mark of its own.
    constexpr const char* kMissing = "_dummy_";
    const FCString text = getString(key, kMissing, section);
    return !path_ || text == kMissing ? defaultValue : text.toInt();
}

bool FCIniFile::writeString(const char* key, const char* value, const char* section) {
    return path_ && WritePrivateProfileStringA(orDefault(section), key, value, path_->c_str());
}

bool FCIniFile::writeInt(const char* key, int value, const char* section) {
    return writeString(key, FCString().appendInt(value).c_str(), section);
}
