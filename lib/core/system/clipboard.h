// Texts on the clipboard, as plain text or under a private format.
#pragma once

#include "lib/core/files/byte_reader.h"
#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"

class FCClipboard {
public:
    explicit FCClipboard(HWND owner = nullptr) : owner_(owner) {}
    FCClipboard(const FCClipboard&) = delete;
    FCClipboard& operator=(const FCClipboard&) = delete;
    ~FCClipboard() { close(); }

    bool open();
    void empty();
    void close();

    /// Each opens and closes the clipboard. Without `emptyFirst` the data goes beside the formats already there.
    bool setData(UINT format, ByteView data, bool emptyFirst);
    /// Empty when the format is not there.
    Bytes getData(UINT format);

private:
    HWND owner_;
    bool isOpen_ = false;
};

class FCClipboardText {
public:
    explicit FCClipboardText(HWND owner = nullptr) : FCClipboardText(owner, CF_TEXT) {}

    bool setText(TextView text, bool emptyFirst = true);
    /// Empty when the format is not there.
    FCString getText();
    /// Empties the whole clipboard.
    void clear();
    UINT format() const { return format_; }

protected:
    FCClipboardText(HWND owner, UINT format) : clipboard_(owner), format_(format) {}

private:
    FCClipboard clipboard_;
    UINT format_;
};

/// A text under a format that programs agree on by name.
class FCClipboardLocalText : public FCClipboardText {
public:
    FCClipboardLocalText(HWND owner, const char* formatName)
        : FCClipboardText(owner, RegisterClipboardFormatA(formatName)) {}
};
