// The pictures of the fixtures folder, and comparing surfaces with them.
#pragma once

#include <gmock/gmock.h>
#include <zlib.h>

#include "lib/core/files/file.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"
#include "tests/lib/media/surface/pictures.h"
#include "tests/support/locations.h"

inline std::string pictureFixture(const std::string& name) {
    return sourcePath("tests/lib/media/image/fixtures/" + name);
}

/// The largest difference in any channel from what ImageMagick reads from that fixture.
inline int differenceFrom(const std::string& name, const FCVSurface24& surface, bool comparesAlpha = true) {
    const Bytes expected = readWholeFile(pictureFixture(name + ".rgba"));
    if (surface.bounds() != FCRect(0, 0, 13, 9))
        return INT_MAX;
    ByteReader reader(expected);
    int largest = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const std::uint8_t* pixel = surface.pixelAddress(x, y);
            for (const int channel : {pixel[2], pixel[1], pixel[0]})
                largest = std::max(largest, std::abs(channel - reader.u8()));
            const int alpha = surface.alphaActive() ? *surface.alphaPlane()->pixelAddress(x, y) : 255;
            largest = std::max(largest, comparesAlpha * std::abs(alpha - reader.u8()));
        }
    }
    return largest;
}

/// A BMP file of 8 colours whose bits are a run-length stream.
inline std::string runLengthFile(int width, int height, int bitCount, const std::string& stream, std::uint32_t size) {
    const std::uint32_t compression = bitCount == 8 ? 1 : 2;
    const std::uint32_t bitsOffset = 14 + 40 + 8 * 4;
    const std::uint32_t info[] = {40,
                                  static_cast<std::uint32_t>(width),
                                  static_cast<std::uint32_t>(height),
                                  1u | static_cast<std::uint32_t>(bitCount) << 16,
                                  compression,
                                  size,
                                  0,
                                  0,
                                  8,
                                  0};
    std::string file = "BM" + std::string(8, '\0') + std::string(reinterpret_cast<const char*>(&bitsOffset), 4);
    file.append(reinterpret_cast<const char*>(info), sizeof info);
    for (std::uint32_t colour = 0; colour < 8; ++colour)
        file.append(reinterpret_cast<const char*>(&colour), 4);
    return file + stream;
}

/// A whole PNG of black grey pixels of one bit. Deflate packs its rows, a filter byte and zeros each, a thousandfold,
/// so that a picture far too large to draw is a small file.
inline std::string blackBilevelPng(std::uint32_t width, std::uint32_t height) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const char* type, const std::string& data) {
        const std::string typed = type + data;
        const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
        return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
               bigEndian(crc32(0, bytes, static_cast<uInt>(typed.size())));
    };
    constexpr char kGreyOfOneBit[] = {1, 0, 0, 0, 0};
    const std::string header = bigEndian(width) + bigEndian(height) + std::string(kGreyOfOneBit, 5);

    std::string row((width + 7) / 8 + 1, '\0');
    std::string packed;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    char out[1 << 16];
    for (std::uint32_t y = 0; y <= height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = y < height ? static_cast<uInt>(row.size()) : 0;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, y < height ? Z_NO_FLUSH : Z_FINISH);
            packed.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

/// Small files of pictures far larger than a full-colour surface may be, each of them whole.
struct TooLargeFile {
    const char* name;
    std::string bytes;
    const char* size;  // as the reason gives it
};

inline std::vector<TooLargeFile> tooLargeFiles() {
    const std::string end("\0\1", 2);
    return {
        {"bilevel.png", blackBilevelPng(20'000, 20'000), "20000×20000"},
        {"run_length.bmp", runLengthFile(20'000, 20'000, 8, end, 0), "20000×20000"},
        {"run_length4.bmp", runLengthFile(33'554'445, 9, 4, end, 0), "33554445×9"},
    };
}

/// A PNG of noise, which deflate cannot pack: cut short, it lacks rows.
inline std::string noisePng() {
    constexpr int kSide = 64;
    FCVSurface24 noise(kSide, kSide);
    fillWithNoise(noise, 0xFFFFFF, 3);
    return std::string(asText(encodePng(reinterpret_cast<const std::uint8_t*>(noise.bits()), kSide, kSide)));
}
