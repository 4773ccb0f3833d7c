/*
 * Decodes a file with the first plug-in library that manages it, out of one or two folders. Each
 * library is loaded, checked for its kind, shown a sample of the file and then asked for the
 * picture, and it is freed before the next one is tried. The private methods share dll_ and rely
 * on loadFromFolder() having loaded it. A plug-in gets the file by name; the open file supplies
 * that name and the sample.
 */
#include "lib/media/image/viewer_plug_in.h"

#include "lib/core/files/file_enumeration.h"
#include "lib/core/system/registry.h"
#include "lib/media/image/bmp_format.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/peek.h"

namespace {

constexpr char kViewerKey[] = R"(Software\Pellwick\Susie\Plug-in)";
constexpr char kPlugInWildcard[] = "*.spi";
constexpr DWORD kSampleBytes = 2048;
constexpr unsigned kReadNamedFile = 0;

using ProgressProc = int(WINAPI*)(int done, int total, LONG data);
using GetPluginInfoProc = int(WINAPI*)(int item, char* buffer, int size);
using IsSupportedProc = int(WINAPI*)(const char* name, const void* sample);
using GetPictureProc = int(WINAPI*)(const char* name, LONG offset, unsigned flags, HLOCAL* info, HLOCAL* bits,
                                    ProgressProc progress, LONG data);

// Returns 0 for 50 of 100 and 1 for 100 of 100.
int WINAPI stopWhenDone(int done, int total, LONG) {
    return done == total;
}

/// Plug-ins may hand their memory over still locked.
void releaseLocalMemory(HLOCAL memory) {
    if (LocalFlags(memory) & LMEM_INVALID_HANDLE)
        return;
    // LocalUnlock() returns non-zero while locks remain, so this takes them all off, including the
    // one from lockBytes().
    while (LocalUnlock(memory)) {
    }
    LocalFree(memory);
}

using PlugInMemory = UniqueHandle<HLOCAL, releaseLocalMemory>;

// The block stays locked, and the view holds only as long as `memory` does. A failed lock gives an
// empty view.
ByteView lockBytes(const PlugInMemory& memory) {
    const void* bytes = LocalLock(memory.get());
    return bytes ? ByteView(static_cast<const std::uint8_t*>(bytes), LocalSize(memory.get())) : ByteView();
}

}  // namespace

FCSusiePlugIn::FCSusiePlugIn() : programPattern_(FCPathName(FCPathName::ProgramFolder).path() + kPlugInWildcard) {
    // Only opened: a volatile key made here would keep the viewer's installer from making lasting ones below it.
    FCRegistry viewer;
    viewer.open(HKEY_CURRENT_USER, kViewerKey);
    if (const FCString folder = viewer.getString("Path"); !folder.empty())
        viewerPattern_ = folderPath(folder) + kPlugInWildcard;
}

bool FCSusiePlugIn::loadImage(FCFile& file, FCDib& dib) {
    if (loadFromFolder(programPattern_, file, dib))
        return true;
    // Equal patterns are skipped, so that the same plug-ins are not tried twice.
    return !viewerPattern_.empty() && viewerPattern_ != programPattern_ && loadFromFolder(viewerPattern_, file, dib);
}

bool FCSusiePlugIn::loadImageFile(TextView path, FCDib& dib) {
    FCFile file;
    file.openRead(path);
    return loadImage(file, dib);
}

bool FCSusiePlugIn::loadFromFolder(TextView pattern, FCFile& file, FCDib& dib) {
    for (FCFileEnumeration plugIns(pattern); file.isOpen() && plugIns.findNext();) {
        const bool isDecoded = dll_.load(plugIns.foundPath()) && isImportFilter() && decodeWithLoaded(file, dib);
        // Freed on success too. By now the picture is in `dib`, and the plug-in's memory was
        // released when decodeWithLoaded() returned, while the library was still loaded.
        dll_.free();
        if (isDecoded)
            return true;
    }
    return false;
}

bool FCSusiePlugIn::isImportFilter() const {
    // Room for four characters and a NUL. The zeros make the test below fail when the function is
    // missing; a text such as "00IN" passes.
    char version[5] = {};
    if (const auto getPluginInfo = dll_.getProc<GetPluginInfoProc>("GetPluginInfo"))
        getPluginInfo(0, version, sizeof version);
    return version[2] == 'I' && version[3] == 'N';
}

bool FCSusiePlugIn::isSupported(const char* name, FCFile& file) const {
    const auto ask = dll_.getProc<IsSupportedProc>("IsSupported");
    if (!ask)
        return false;
    Bytes sample = peekBytes(file, kSampleBytes);
    // Pads a short file with zeros, since the plug-in is not told the length and may read the full
    // 2048 bytes.
    sample.resize(kSampleBytes);
    return ask(name, sample.data()) != 0;
}

bool FCSusiePlugIn::decodeWithLoaded(FCFile& file, FCDib& dib) const {
    const FCPathName name(file.name());
    const auto getPicture = dll_.getProc<GetPictureProc>("GetPicture");
    if (!getPicture || !isSupported(name.c_str(), file))
        return false;

    // After a failure the two handles mean nothing, and are not ours to free.
    HLOCAL infoHandle = nullptr;
    HLOCAL bitsHandle = nullptr;
    if (getPicture(name.c_str(), 0, kReadNamedFile, &infoHandle, &bitsHandle, stopWhenDone, 0) != 0)
        return false;
    // From here on both blocks are owned and get released on every way out. They are declared
    // before the readers, which look into them.
    const PlugInMemory info(infoHandle);
    const PlugInMemory bits(bitsHandle);

    ByteReader infoReader(lockBytes(info));
    ByteReader bitsReader(lockBytes(bits));
    // The header is read first, as it determines how the pixel block is understood. The result has
    // vectors of its own and can outlive the plug-in's memory.
    std::optional<RawDib> picture = readDibBits(readBitmapInfo(infoReader), bitsReader);
    if (picture)
        dib.create(std::move(*picture));
    return picture.has_value();
}
