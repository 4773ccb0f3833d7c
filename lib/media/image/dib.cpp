/*
 * Brings packed DIBs, picture files and resources into one owned bitmap: the header and its table
 * in info_, the pixels in bits_. Decoded pictures arrive as a RawDib and go through
 * create(RawDib), directly or by replaceWith(); zup pictures and plug-ins are given the object
 * itself to fill. The getters derive their answers from the two vectors at the time of the call. A
 * header can stand without bits, so isEmpty() may be true while header() is not null.
 */
#include "lib/media/image/dib.h"

#include <algorithm>
#include <bit>

#include "lib/core/files/file.h"
#include "lib/core/system/services.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/media/image/bmp_format.h"
#include "lib/media/image/jpeg_codec.h"
#include "lib/media/image/mcg.h"
#include "lib/media/image/peek.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/image/viewer_plug_in.h"
#include "lib/media/image/zup.h"

namespace {

constexpr std::size_t kHeaderWords = sizeof(BITMAPINFOHEADER) / sizeof(std::uint32_t);
constexpr int kReservedColors = 10;  // the system's own, at each end of a palette
// 124 + 65536 * 4 = 262268 bytes: the extent given to the reader when a caller passes only a
// pointer.
constexpr std::size_t kLargestInfo = sizeof(BITMAPV5HEADER) + 0x10000 * sizeof(RGBQUAD);

ByteView findResourceBytes(HMODULE module, const char* id, const char* type) {
    const HRSRC resource = FindResourceA(module, id, type);
    if (!resource)
        return {};
    // The view points into the loaded module, so nothing is freed and it holds only while the
    // module stays loaded.
    return {static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource))),
            SizeofResource(module, resource)};
}

void showEmptyPictureBox(const char* failure, const DibHeader& header) {
    const FCString text = FCString::format("%s\ncolor depth:%d\nwidth:%d\nheight:%d", failure, header.depth(),
                                           header.width, header.height);
    messageBox(nullptr, text, "FCString class", kFailureBoxStyle);
}

}  // namespace

FCDib::FCDib() : paletteFlags_{} {
    // Sets entries 10 up to the last ten to 1; the reserved ones at both ends stay 0.
    std::fill(paletteFlags_.begin() + kReservedColors, paletteFlags_.end() - kReservedColors, 1);
}

FCDib::FCDib(RawDib dib) : FCDib() {
    create(std::move(dib));
}

void FCDib::release() {
    // Assigning new vectors gives the memory back, where clear() would keep the capacity. The
    // palette flags stay.
    info_ = std::vector<std::uint32_t>();
    bits_ = Bytes();
}

void FCDib::create(RawDib dib) {
    auto header = std::bit_cast<BITMAPINFOHEADER>(dib.header);
    // Done before the header is copied into info_, so that header() never shows the wrong size.
    correctHeaderImageSize(&header);
    const auto words = std::bit_cast<std::array<std::uint32_t, kHeaderWords>>(header);
    info_.assign(words.begin(), words.end());
    info_.insert(info_.end(), dib.table.begin(), dib.table.end());
    // Makes the table as long as the header says: with 16 entries promised and 4 given, info_
    // grows from 14 to 26 words and the last 12 are zero. A surplus is cut off.
    info_.resize(kHeaderWords + dib.header.tableEntries());
    bits_ = std::move(dib.bits);
}

void FCDib::create(const BITMAPINFO* packed) {
    release();
    if (packed)
        copyFrom(packed, nullptr);
}

void FCDib::create(const BITMAPINFO* info, const void* bits) {
    // Frees the old storage first, so neither pointer may lead into this same object.
    release();
    if (info && bits)
        copyFrom(info, bits);
}

/// Null `bits` lie behind the colour table.
void FCDib::copyFrom(const BITMAPINFO* info, const void* bits) {
    ByteReader reader({reinterpret_cast<const std::uint8_t*>(info), kLargestInfo});
    std::optional<RawDib> dib = readBitmapInfo(reader);
    if (!dib)
        return;
    const std::size_t size = storedImageBytes(dib->header);
    // Only a warning: the code goes on and stores the header with no bits, which leaves isEmpty()
    // true.
    if (size == 0)
        showEmptyPictureBox(bits ? "FCDibの作成に失敗しました(B)" : "FCDibの作成に失敗しました(A)", dib->header);
    // After readBitmapInfo() the reader stands behind the colour table, where the bits of a packed
    // DIB begin.
    const auto* first = bits ? static_cast<const std::uint8_t*>(bits) : reader.rest().data();
    try {
        dib->bits.assign(first, first + size);
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemoryException("FCDib - create");
    }
    create(std::move(*dib));
}

void FCDib::create(ByteView packed) {
    replaceWith(parsePackedDib(packed));
}

// A failed decode empties the DIB, so the previous picture is not mistaken for the new one.
void FCDib::replaceWith(std::optional<RawDib> dib) {
    if (dib)
        create(std::move(*dib));
    else
        release();
}

void FCDib::create(FCFile& file, int key) {
    release();
    if (!file.isOpen())
        return;
    try {
        // Looks at the start of the file, while the tests after it work from the current position.
        // They can do so because isBitmapFile() puts the position back.
        if (isBitmapFile(file))
            createFromBmp(file);
        else if (isZupFile(file))
            createFromZup(file, key);
        else if (probeImageType(file) == ImageType::Mcg)
            createFromMcg(file);
        else
            createFromForeignFile(file);
    } catch (const std::bad_alloc&) {
        release();
        throw NotEnoughMemoryException("FCDib - create");
    }
}

void FCDib::createFromBmp(FCFile& file) {
    file.seek(FILE_BEGIN, 0);
    replaceWith(parseBmpFile(file.readBytes()));
    // Runs after a failed parse too, so the defaults of the constructor do not outlive an attempt
    // to read a BMP.
    paletteFlags_.fill(0);
}

void FCDib::createFromZup(FCFile& file, int key) {
    ZupImage image;
    if (image.read(file, key))
        image.decode(*this, key);
}

void FCDib::createFromMcg(FCFile& file) {
    FCMcg container;
    container.attach(file);
    // Leaves the flags as they were when the MCG header cannot be read.
    container.readPalette(paletteFlags_);
    replaceWith(container.read());
}

/// The plug-ins come first; without one, the two formats that the library can decode itself are still read.
void FCDib::createFromForeignFile(FCFile& file) {
    if (FCSusiePlugIn().loadImage(file, *this))
        return;
    const ImageType type = probeImageType(file);
    if (type == ImageType::Jpeg) {
        replaceWith(decodeJpeg(peekBytes(file)));
    } else if (type == ImageType::Png) {
        if (std::optional<DecodedPicture> picture = decodePng(peekBytes(file)))
            create(std::move(picture->colors));
    }
}

void FCDib::load(const char* path, int key) {
    release();
    FCFile file;
    if (!TextView(path).empty()) {
        file.openRead(path);
        create(file, key);
    } else if (FCFileDialog dialog; dialog.run()) {
        // A cancelled dialog never gets here, and the DIB stays empty from the release() above.
        file.openRead(dialog.fileBuffer);
        create(file);
    }
}

void FCDib::load(const char* nameOrId, HMODULE module, int key) {
    // A MAKEINTRESOURCE id is a number below 65536 in a pointer's place. It must not be read as
    // text, so this test comes before any use as a path.
    if (IS_INTRESOURCE(nameOrId))
        loadResource(nameOrId, module);
    else
        load(nameOrId, key);
}

void FCDib::loadResource(const char* id, HMODULE module) {
    if (const ByteView packed = findResourceBytes(module, id, RT_BITMAP); !packed.empty()) {
        create(packed);
        return;
    }
    ByteReader reader(findResourceBytes(module, id, "PIX"));
    // A "PIX" resource is the tag, a 32-bit length and that many bytes of MCG data. A resource
    // that was not found gives an empty view, which fails the tag test.
    if (reader.accept("PIX "))
        replaceWith(decodeMcg(reader.bytes(reader.u32())));
}

const BITMAPINFO* FCDib::info() const {
    return info_.empty() ? nullptr : reinterpret_cast<const BITMAPINFO*>(info_.data());
}

const BITMAPINFOHEADER* FCDib::header() const {
    return info_.empty() ? nullptr : &info()->bmiHeader;
}

// Gives a default header when there is none, which spares the getters a null check.
DibHeader FCDib::plainHeader() const {
    return header() ? std::bit_cast<DibHeader>(*header()) : DibHeader{};
}

int FCDib::width() const {
    return isEmpty() ? 0 : plainHeader().width;
}

int FCDib::height() const {
    return isEmpty() ? 0 : plainHeader().height;
}

int FCDib::depth() const {
    return plainHeader().depth();
}

int FCDib::stride() const {
    // Below 8 bits a pixel is less than a byte, so there is no stride in whole bytes to give.
    return isEmpty() || depth() < 8 ? 0 : plainHeader().rowBytes();
}

bool FCDib::hasPlainRows() const {
    return plainHeader().hasPlainRows();
}

const std::uint8_t* FCDib::pixelAddress(int x, int y) const {
    const DibHeader header = plainHeader();
    // At 24 bits, x = 5 lies 15 bytes into the row. Below 8 bits the division gives 0 and the
    // result is the start of the row. Neither coordinate is checked against the picture.
    return bits_.data() + header.rowOffset(y) + x * (header.depth() / 8);
}

bool FCDib::hasColorTable() const {
    // Above 8 bits a table is optional and counts only when colorsUsed says so.
    return header() && (depth() <= 8 || plainHeader().colorsUsed != 0);
}

int FCDib::maskCount() const {
    return plainHeader().compression == kDibBitFields ? kDibMaskCount : 0;
}

int FCDib::paletteSize() const {
    // A BI_BITFIELDS DIB with just its three masks has 3 - 3 = 0 colours.
    return std::max(colorCount() - maskCount(), 0);
}

int FCDib::colorCount() const {
    return tableEntries().size();
}

const RGBQUAD* FCDib::colorTable() const {
    // Steps over the masks, which stand before the colours.
    return hasColorTable() ? reinterpret_cast<const RGBQUAD*>(tableEntries().data() + maskCount()) : nullptr;
}

std::span<const std::uint32_t> FCDib::tableEntries() const {
    // The minimum matters for an empty info_: taking a subspan from word 10 of an empty span is
    // undefined.
    return std::span(info_).subspan(std::min(info_.size(), kHeaderWords));
}

bool FCDib::correctHeaderImageSize(BITMAPINFOHEADER* header) {
    // Zero is a valid size for BI_RGB and stays. Compressed sizes cannot be worked out from width
    // and height, so they stay too.
    if (!header || header->biSizeImage == 0 || header->biCompression != BI_RGB)
        return false;
    // Rows are padded to four bytes: 10 x 5 pixels at 24 bits take 32 * 5 = 160 bytes, so a stored
    // 150 is replaced.
    const DWORD size = std::bit_cast<DibHeader>(*header).imageBytes();
    if (size == header->biSizeImage)
        return false;
    OutputDebugStringA(
        FCString::format("FCDib::correctHeaderImageSize: ORG:%lu CALC:%lu\n", header->biSizeImage, size).c_str());
    header->biSizeImage = size;
    return true;
}

void FCBitmapFileHeader::create(DWORD fileSize, DWORD bitsOffset) {
    header_ = {.bfType = kBmpMagic, .bfSize = fileSize, .bfReserved1 = 0, .bfReserved2 = 0, .bfOffBits = bitsOffset};
}

bool FCBitmapFileHeader::read(FCFile& file) {
    if (!file.isOpen() || file.readFromStart(&header_, sizeof header_) != sizeof header_ || header_.bfType != kBmpMagic)
        header_ = {};
    return get() != nullptr;
}

bool isBitmapFile(FCFile& file) {
    if (!file.isOpen())
        return false;
    // read() moves to the start of the file, but the caller may have a picture further in.
    const DWORD position = file.position();
    const bool isBitmap = FCBitmapFileHeader().read(file);
    file.seek(FILE_BEGIN, position);
    return isBitmap;
}
