/*
 * Turns picture files of several types into zup files, for one file, a pattern or a tree of
 * folders. The entry functions fill a ZupFolderJob, and convertFolderToZup() makes sure that it
 * has a random generator before a FolderConverter runs it. The converter handles subfolders first,
 * each through a nested converter with an adapted copy of the job, and then the matching files of
 * its own folder. Each file is probed, then either skipped, with an optional copy, or decoded,
 * encoded in memory and saved. The converter refers to its job instead of copying it, so the job
 * must outlive the run.
 */
#include "lib/media/image/zup_folder_job.h"

#include <cstdio>

#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/peek.h"
#include "lib/media/image/png_codec.h"

namespace {

constexpr char kZupExtension[] = ".zup";
constexpr unsigned kKeyDrawRange = 256;

struct SourcePicture {
    FCDib colors;
    FCDib mask;
    // Holds for a PNG's alpha channel; a zup source replaces it with what its own header says.
    bool maskIsAlpha = true;
};

/// `colors` stays empty when the file is no picture, or a zup picture whose key is not in it.
SourcePicture loadSource(const FCPathName& path) {
    SourcePicture picture;
    FCFile file;
    if (!file.tryOpenRead(path))
        return picture;

    const ImageType type = probeImageType(file);
    if (type == ImageType::Zup) {
        ZupImage image;
        // The result of decodeWithMask() can be ignored, since a failure leaves both DIBs empty
        // and the empty colours make the later encoding fail.
        if (image.read(file) && !image.header().usedDefaultKey())
            image.decodeWithMask(picture.colors, picture.mask);
        picture.maskIsAlpha = image.header().hasAlpha();
    } else if (type != ImageType::Png) {
        picture.colors.create(file);
    } else if (std::optional<DecodedPicture> png = decodePng(peekBytes(file))) {
        picture.colors.create(std::move(png->colors));
        if (png->alpha)
            picture.mask.create(std::move(*png->alpha));
    }
    return picture;
}

RGBQUAD colorAt(const FCDib& dib, int x, int y) {
    const int depth = dib.depth();
    // Direct colours are read as blue, green and red bytes, which fits depths 24 and 32;
    // brightnessOf() lets no other depth above 8 through.
    if (depth > 8) {
        const std::uint8_t* pixel = dib.pixelAddress(x, y);
        return {pixel[0], pixel[1], pixel[2], 0};
    }
    const int bit = x * depth;
    // The leftmost pixel sits in the highest bits. At depth 4, x = 3 starts at bit 12: byte 1,
    // shifted by 8 - 4 - 4 = 0, so the low half. At depth 1, x = 10 is byte 1 shifted by 5.
    const int index = dib.pixelAddress(0, y)[bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1);
    return index < dib.paletteSize() ? dib.colorTable()[index] : RGBQUAD{};
}

/// Empty for a picture whose pixels cannot be read one by one.
FCDib brightnessOf(const FCDib& dib) {
    const int depth = dib.depth();
    // The test for an empty DIB comes first, so that its depth is not used as a divisor. The last
    // test admits depths 1, 2, 4 and 8 and turns down 16, as 8 % 16 is 8.
    if (dib.isEmpty() || !dib.hasPlainRows() || (depth != 24 && depth != 32 && 8 % depth != 0))
        return {};
    RawDib plane = *RawDib::blank(dib.width(), std::abs(dib.height()), 8);
    for (int y = 0; y < plane.header.height; ++y) {
        std::uint8_t* row = plane.row(y);
        for (int x = 0; x < plane.header.width; ++x) {
            const RGBQUAD color = colorAt(dib, x, y);
            // The weights add up to 100, so white gives 25500 / 100 = 255 and the result always
            // fits a byte; pure red gives 76.
            row[x] = (30 * color.rgbRed + 59 * color.rgbGreen + 11 * color.rgbBlue) / 100;
        }
    }
    return FCDib(std::move(plane));
}

/// Runs a job whose generator is set.
class FolderConverter {
public:
    // Without an output the results go beside the source. An output without a file name leaves
    // outputName_ empty, and each result is then named after its source.
    explicit FolderConverter(const ZupFolderJob& job) : job_(job), source_(job.source) {
        const FCPathName output(job.output);
        outputFolder_ = job.output.empty() ? source_.getFolder() : output.getFolder();
        if (!job.output.empty())
            outputName_ = output.getFileName();
    }

    bool run() const {
        bool hasWritten = has(ZupFolderJob::Subfolders) && convertSubfolders();
        // Listed first, so that the files written here are not found and converted again.
        for (const FCPathName& path : listFolder(source_.getFolder(), source_.getFileName())) {
            // The |= runs handle() for every file; a short-circuiting || would stop converting
            // after the first success.
            if (path.hasFileName())
                hasWritten |= handle(path);
        }
        return hasWritten;
    }

private:
    bool has(ZupFolderJob::Option option) const { return (job_.options & option) != 0; }

    void print(const FCString& text) const {
        if (!has(ZupFolderJob::Report))
            return;
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }

    bool convertSubfolders() const {
        bool hasWritten = false;
        for (const FCPathName& folder : listFolder(source_.getFolder())) {
            // The listing has no pattern, so it also returns files, which are passed over here. An
            // output folder directly inside the source folder is left out too, so that results are
            // not taken for sources.
            if (folder.hasFileName() || folder.path() == outputFolder_)
                continue;
            ZupFolderJob job = job_;
            job.source = folder.path() + source_.getFileName();
            // Mirrors the source tree under the output folder. When the output is the source
            // folder itself, this yields the subfolder, and its results again lie beside their
            // sources.
            job.output = outputFolder_ + folder.lastComponent() + outputName_;
            hasWritten |= FolderConverter(job).run();
        }
        return hasWritten;
    }

    bool handle(const FCPathName& path) const {
        UxImageInfo info;
        info.read(path.c_str());
        const FCString reasons = skipReasons(info);
        if (reasons.empty())
            return convert(path, info);

        print(reasons);
        if (!has(ZupFolderJob::CopySkipped)) {
            print(path.path() + "\n");
            return false;
        }
        const FCPathName destination = prepareDestination(path);
        print(FCString("COPY: ") + path.getFileName() + "->" + destination.path() + " ...\n");
        if (destination.path() != path.path())
            FCFileUty::copy(destination, path, FCFileUty::kAskOverwrite | FCFileUty::kOverwriteOlder);
        // A copy does not count, because the job's result tells only whether a zup file was
        // written.
        return false;
    }

    FCString skipReasons(const UxImageInfo& info) const {
        const bool explains = has(ZupFolderJob::ReportReasons);
        FCString reasons;
        if (has(ZupFolderJob::SkipMasked) && info.maskKind() != 0)
            reasons += explains ? "SKIP MASK: " : "SKIP: ";
        // Multiplied in 64 bits, as 50000 x 50000 is already too large for an int. A picture can
        // collect this reason on top of the one for its mask.
        if (has(ZupFolderJob::SkipSmall) && std::int64_t{info.width} * info.height < job_.minimumPixels)
            reasons += explains ? FCString::format("SKIP (%dx%d) : ", info.width, info.height) : FCString("SKIP: ");
        return reasons;
    }

    bool convert(const FCPathName& path, const UxImageInfo& info) const {
        print(path.getFileName());
        const bool keepsKey = has(ZupFolderJob::KeepZupKey) && info.type == ImageType::Zup;
        ZupImage image;
        // Each ZupImage starts its key generator from the same seed, so without this skip every
        // picture would draw the same key. A draw of 200 skips 200 / 2 + 1 = 101 keys.
        image.seed(job_.random->next(kKeyDrawRange) / 2 + 1);
        // Encoding is finished in memory before the destination is touched, so a source that fails
        // neither creates a folder nor harms an existing file.
        if (!encode(image, path, keepsKey ? info.key : job_.key)) {
            print(": cannot be converted.\n");
            return false;
        }
        const FCPathName destination = prepareDestination(path);
        print(FCString("->") + destination.path() + " ...");
        image.save(destination.c_str());
        print("completed.\n");
        return true;
    }

    bool encode(ZupImage& image, const FCPathName& path, int key) const {
        const SourcePicture picture = loadSource(path);
        if (!image.encode(picture.colors, key, job_.storage))
            return false;
        // Has to follow encode(), which frees the extra block and resets the header's class bits.
        if (job_.extra)
            image.applyExtra(*job_.extra);

        // With the suffix "_m.bmp", a.png looks for a_m.bmp in the same folder. Such a file takes
        // precedence over the source's own mask, and if it is unreadable or differs in size, the
        // whole conversion fails. A source that is its own mask file is left to its own mask.
        const FCPathName maskPath(path.getFolder() + path.getBaseName() + job_.maskSuffix);
        if (!job_.maskSuffix.empty() && maskPath.path() != path.path() && isFile(maskPath))
            return image.encodeMask(brightnessOf(loadSource(maskPath).colors), true);
        return picture.mask.isEmpty() || image.encodeMask(picture.mask, picture.maskIsAlpha);
    }

    FCPathName prepareDestination(const FCPathName& path) const {
        ensureFolder(outputFolder_);
        return FCPathName(outputFolder_ + (outputName_.empty() ? path.getBaseName() + kZupExtension : outputName_));
    }

    const ZupFolderJob& job_;
    FCPathName source_;
    FCString outputFolder_;
    FCString outputName_;
};

}  // namespace

bool convertFolderToZup(const ZupFolderJob& job) {
    // Lives on between calls, so that a later call continues the sequence instead of repeating it.
    static FCRandom ownGenerator;
    ZupFolderJob seeded = job;
    if (!seeded.random)
        seeded.random = &ownGenerator;
    return FolderConverter(seeded).run();
}

bool convertImageToZup(TextView source, TextView maskSuffix, int key, TextView destination, int writerMode) {
    // Folders and patterns are turned away here, so the job below deals with a single file.
    if (!isFile(source))
        return false;
    ZupFolderJob job;
    job.source = source;
    job.maskSuffix = maskSuffix;
    job.key = key;
    job.output = destination;
    // Only the 0x100 bit decides: 0x101 selects the large window, and 0x1 selects kZupStoreLzss.
    job.storage = writerMode & kZupWriterLargeWindow ? kZupStoreLargeWindow : kZupStoreLzss;
    return convertFolderToZup(job);
}

bool runZupFolderJob(TextView source, TextView maskSuffix, int key, TextView output, unsigned options,
                     const ZupExtraItem* extra) {
    ZupFolderJob job;
    job.source = source;
    job.maskSuffix = maskSuffix;
    job.key = key;
    job.output = output;
    job.options = options;
    if (extra)
        job.extra = *extra;
    return convertFolderToZup(job);
}
