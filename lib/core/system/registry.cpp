/*
 * Wraps the ANSI registry calls around one owned key handle. Integers and strings are written
 * through setValue(), and strings are read through queryValue(), while getInt() leaves the type
 * check to Windows. Both ways of opening replace the key held before.
 */
#include "lib/core/system/registry.h"

bool FCRegistry::create(HKEY root, TextView subKey, DWORD options, TextView keyClass) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExA(root, FCString(subKey).c_str(), 0, std::string(keyClass).data(), options,
                                           KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // A failure stores null, so the earlier key is closed in either case.
    key_.reset(status == ERROR_SUCCESS ? key : nullptr);
    return isOpen();
}

bool FCRegistry::open(HKEY root, TextView subKey, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExA(root, FCString(subKey).c_str(), 0, access, &key);
    key_.reset(status == ERROR_SUCCESS ? key : nullptr);
    return isOpen();
}

// Asks for the size first and then reads. A value without data gives empty bytes, which differs
// from the nothing of a missing value.
std::optional<Bytes> FCRegistry::queryValue(const char* name) const {
    DWORD size = 0;
    if (!key_ || RegQueryValueExA(key_.get(), name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    Bytes data(size);
    if (size > 0 && RegQueryValueExA(key_.get(), name, nullptr, nullptr, data.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The second call reports what it really wrote, which is less if the value shrank in between.
    // If it grew, that call fails and the result is nothing.
    data.resize(size);
    return data;
}

FCString FCRegistry::getString(const char* name) const {
    return textUpToZero(queryValue(name).value_or(Bytes()));
}

int FCRegistry::getInt(const char* name, int fallback) const {
    int value = 0;
    DWORD size = sizeof value;
    // RRF_RT_REG_DWORD makes the call fail for a value of another type, so text never reaches the
    // integer.
    const bool found =
        key_ && RegGetValueA(key_.get(), nullptr, name, RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS;
    return found && size == sizeof value ? value : fallback;
}

bool FCRegistry::setInt(const char* name, int value) {
    return setValue(name, REG_DWORD, {reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

bool FCRegistry::setValue(const char* name, DWORD type, ByteView data) {
    return key_ && RegSetValueExA(key_.get(), name, 0, type, data.data(), data.size()) == ERROR_SUCCESS;
}

bool FCRegistry::setString(const char* name, const FCString& value) {
    // REG_SZ data counts its terminating zero: "abc" is stored as 4 bytes.
    return setValue(name, REG_SZ, asBytes({value.c_str(), value.size() + 1}));
}
