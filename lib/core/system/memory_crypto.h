// The scrambler of scenario data. It obscures; it does not protect.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class UxMemoryCrypto {
public:
    /// The engine unscrambles no more than this.
    static constexpr std::size_t kMaxBytes = 65472;

    UxMemoryCrypto() { setKey(0); }

    void setKey(int key);
    /// Scrambles or unscrambles the whole 32-bit words among the first kMaxBytes bytes. Only mode 0 with a key other
    /// than 0 changes anything.
    void apply(int mode, void* buffer, std::size_t byteLength, int key);

private:
    int key_ = 1;
    std::array<std::uint32_t, 256> keystream_{};
};
