// One key of the registry.
#pragma once

#include <optional>

#include "lib/core/files/byte_reader.h"
#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"

/// While no key is open, every operation fails quietly.
class FCRegistry {
public:
    /// Opens the key with full access, and makes it when it is missing.
    bool create(HKEY root, TextView subKey, DWORD options = REG_OPTION_NON_VOLATILE, TextView keyClass = {});
    bool open(HKEY root, TextView subKey, REGSAM access = KEY_READ);
    void close() { key_.reset(); }
    bool isOpen() const { return static_cast<bool>(key_); }

    /// The value's data, whatever its type.
    std::optional<Bytes> queryValue(const char* name) const;
    /// Empty when the value is missing.
    FCString getString(const char* name) const;
    /// The fallback unless the value is a REG_DWORD of four bytes.
    int getInt(const char* name, int fallback) const;

    bool setValue(const char* name, DWORD type, ByteView data);
    bool setString(const char* name, const FCString& value);
    bool setInt(const char* name, int value);

private:
    UniqueRegistryKey key_;
};
