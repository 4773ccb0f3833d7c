#include "lib/core/system/clipboard.h"

#include <algorithm>

#include "lib/core/system/services.h"

namespace {

// Clipboard viewers open the clipboard for a moment after every change.
constexpr int kOpenAttempts = 5;
constexpr DWORD kOpenPause = 10;

/// The bytes of a global block, while it is locked.
class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL block) : data_(static_cast<std::uint8_t*>(block ? GlobalLock(block) : nullptr)) {
        if (data_)
            lock_.reset(block);
    }

    std::span<std::uint8_t> bytes() const { return {data_, data_ ? GlobalSize(lock_.get()) : 0}; }

private:
    std::uint8_t* data_;
    UniqueHandle<HGLOBAL, GlobalUnlock> lock_;
};

}  // namespace

bool FCClipboard::open() {
    for (int attempt = 0; attempt < kOpenAttempts && !isOpen_; ++attempt) {
        if (attempt > 0)
            ClockService::current().sleep(kOpenPause);
        isOpen_ = OpenClipboard(owner_);
    }
    return isOpen_;
}

void FCClipboard::empty() {
    if (isOpen_)
        EmptyClipboard();
}

void FCClipboard::close() {
    if (std::exchange(isOpen_, false))
        CloseClipboard();
}

bool FCClipboard::setData(UINT format, ByteView data, bool emptyFirst) {
    UniqueGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, data.size()));
    if (!block || !open())
        return false;
    std::ranges::copy(data, LockedBlock(block.get()).bytes().begin());
    if (emptyFirst)
        empty();
    const bool taken = SetClipboardData(format, block.get()) != nullptr;
    if (taken)
        block.release();
    close();
    return taken;
}

Bytes FCClipboard::getData(UINT format) {
    Bytes data;
    if (!IsClipboardFormatAvailable(format) || !open())
        return data;
    if (const LockedBlock block(GetClipboardData(format)); !block.bytes().empty())
        data.assign(block.bytes().begin(), block.bytes().end());
    close();
    return data;
}

bool FCClipboardText::setText(TextView text, bool emptyFirst) {
    // Two terminators, so that a text ending in a lone lead byte is still terminated.
    std::string data(text);
    data.append(2, '\0');
    return clipboard_.setData(format_, asBytes(data), emptyFirst);
}

FCString FCClipboardText::getText() {
    return textUpToZero(clipboard_.getData(format_));
}

void FCClipboardText::clear() {
    clipboard_.open();
    clipboard_.empty();
    clipboard_.close();
}
