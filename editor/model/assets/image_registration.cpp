#include "editor/model/assets/image_registration.h"

#include "editor/model/assets/tool_pictures.h"
#include "editor/model/project/project_folder.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_checks.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/handle.h"
#include "lib/core/system/progress.h"
#include "lib/media/image/zup_folder_job.h"
#include "lib/media/surface/surface24.h"

namespace {

/// The mask's name beside a copy of the picture: "_" in front of the extension.
constexpr char kMaskMark[] = "_";
constexpr char kTemporaryExtension[] = ".bmp";

/// Removes the files it was given, however the registration ends.
class TemporaryFiles {
public:
    TemporaryFiles() = default;
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;
    ~TemporaryFiles() {
        for (const FCString& path : paths_)
            DeleteFileA(path.c_str());
    }

    FCString add(FCString path) { return paths_.emplace_back(std::move(path)); }

private:
    std::vector<FCString> paths_;
};

/// "a.bmp" with another ending in place of ".bmp".
FCString withEnding(const FCString& temporary, TextView ending) {
    return FCString(temporary.view().substr(0, temporary.size() - std::size(kTemporaryExtension) + 1)) + ending;
}

/// The zup writer replaces the output in one step, so a failure leaves the old file or none.
bool convert(const Project& project, const FCString& source, TextView maskSuffix, const FCString& output) {
    try {
        return convertImageToZup(source, maskSuffix, kZupDefaultKey, output, zupWriterMode(project.settings())) &&
               isFile(output);
    } catch (const Diagnostic&) {
        return false;
    }
}

bool saveResampled(const FCVSurface24& picture, const FCRect& area, FCSize size, const FCString& path) {
    FCVSurface24 target(size.cx, size.cy);
    picture.resampleTo(target, FCRect(0, 0, size.cx, size.cy), area);
    try {
        target.save(path.c_str());
        return true;
    } catch (const Diagnostic&) {
        return false;
    }
}

class Registration {
public:
    Registration(const Project& project, const FCString& output, const ImageRegistration& request,
                 const OverwriteQuestion& mayOverwrite)
        : project_(project), output_(output), request_(request), mayOverwrite_(mayOverwrite) {}

    RegistrationResult copy() const {
        // A file that is its own target is in its place already.
        if (isSameEntry(FCPathName(output_), FCPathName(request_.source)))
            return RegistrationResult::Written;
        if (!mayOverwrite_(output_))
            return RegistrationResult::OverwriteRefused;
        const bool copied = FCFileUty::copy(output_, request_.source, FCFileUty::kOverwrite) && isFile(output_);
        return copied ? RegistrationResult::Written : RegistrationResult::NotWritten;
    }

    RegistrationResult convertPicture() {
        if (!loadToolPicture(picture_, request_.source))
            return RegistrationResult::NotWritten;
        const FCRect whole = picture_.bounds();
        area_ = request_.area.isEmpty() ? whole : request_.area;
        size_ = {request_.width > 0 ? request_.width : area_.width(),
                 request_.height > 0 ? request_.height : area_.height()};
        reshapes_ = size_ != area_.size() || area_ != whole;
        return request_.mask.empty() ? withoutMask() : withMask();
    }

private:
    RegistrationResult withMask() {
        if (!isFile(request_.mask))
            return RegistrationResult::NoMask;
        FCVSurface24 mask;
        if (!loadToolPicture(mask, request_.mask))
            return RegistrationResult::NotWritten;
        if (!mask.bounds().isSameSize(picture_.bounds()))
            return RegistrationResult::MaskSizeDiffers;
        if (!mayOverwrite_(output_))
            return RegistrationResult::OverwriteRefused;

        TemporaryFiles temporaries;
        const std::optional<FCString> name = makeTempImagePath(project_.paths(), kTemporaryExtension);
        if (!name)
            return RegistrationResult::NoTemporaryName;
        if (reshapes_) {
            const FCString maskSuffix = FCString(kMaskMark) + kTemporaryExtension;
            const FCString picture = temporaries.add(*name);
            const FCString maskCopy = temporaries.add(withEnding(*name, maskSuffix));
            if (!saveResampled(picture_, area_, size_, picture) || !saveResampled(mask, area_, size_, maskCopy))
                return RegistrationResult::NotWritten;
            return written(convert(project_, picture, maskSuffix, output_));
        }
        const FCString extension = extensionOf(request_.source);
        const FCString maskSuffix = kMaskMark + extension;
        const FCString picture = temporaries.add(withEnding(*name, extension));
        const FCString maskCopy = temporaries.add(withEnding(*name, maskSuffix));
        if (!FCFileUty::copy(picture, request_.source, FCFileUty::kOverwrite) ||
            !FCFileUty::copy(maskCopy, request_.mask, FCFileUty::kOverwrite))
            return RegistrationResult::NotWritten;
        return written(convert(project_, picture, maskSuffix, output_));
    }

    RegistrationResult withoutMask() {
        if (!mayOverwrite_(output_))
            return RegistrationResult::OverwriteRefused;
        if (!reshapes_)
            return written(convert(project_, request_.source, {}, output_));
        TemporaryFiles temporaries;
        const std::optional<FCString> name = makeTempImagePath(project_.paths(), kTemporaryExtension);
        if (!name)
            return RegistrationResult::NoTemporaryName;
        const FCString picture = temporaries.add(*name);
        if (!saveResampled(picture_, area_, size_, picture))
            return RegistrationResult::NotWritten;
        return written(convert(project_, picture, {}, output_));
    }

    static RegistrationResult written(bool converted) {
        return converted ? RegistrationResult::Written : RegistrationResult::NotWritten;
    }

    const Project& project_;
    const FCString& output_;
    const ImageRegistration& request_;
    const OverwriteQuestion& mayOverwrite_;
    FCVSurface24 picture_;
    FCRect area_;
    FCSize size_;
    bool reshapes_ = false;
};

}  // namespace

const char* registrationFailureText(RegistrationResult result) {
    switch (result) {
        case RegistrationResult::Written: return "";
        case RegistrationResult::NoSource: return "ソースファイルが存在しません";
        case RegistrationResult::NoMask: return "マスクファイルが存在しません";
        case RegistrationResult::OverwriteRefused: return "ファイルＩＤを変更してください";
        case RegistrationResult::MaskSizeDiffers: return "マスクとソースの大きさが異なります";
        case RegistrationResult::FolderRefused: return "出力先フォルダの作成が許可されませんでした";
        case RegistrationResult::NoTemporaryName: return "テンポラリフォルダが作成されませんでした";
        case RegistrationResult::NotWritten:
            return "画像を出力できませんでした。ソースが画像として読めないか、出力先に書き込めません";
    }
    return "";
}

int zupWriterMode(const ProjectSettings& settings) {
    // The top four bits of the project's word ask for the plain compression.
    constexpr std::uint32_t kPlainCompressionBits = 0xF0000000;
    return settings.flags & kPlainCompressionBits ? kZupWriterCompressed : kZupWriterCompressed | kZupWriterLargeWindow;
}

bool setDummyFileDate(const FCString& path) {
    const SYSTEMTIME day{.wYear = 2000, .wMonth = 1, .wDayOfWeek = 6, .wDay = 1};
    FILETIME local, universal;
    if (!SystemTimeToFileTime(&day, &local) || !LocalFileTimeToFileTime(&local, &universal))
        return false;
    const UniqueFileHandle file(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, OPEN_EXISTING, 0, nullptr));
    return file && SetFileTime(file.get(), &universal, &universal, &universal);
}

RegistrationResult registerImage(const Project& project, const FCString& output, const ImageRegistration& request,
                                 const OverwriteQuestion& mayOverwrite, Progress& progress) {
    if (!isFile(request.source))
        return RegistrationResult::NoSource;
    Registration registration(project, output, request, mayOverwrite);
    if (request.flags & ImageRegistration::Copy)
        return registration.copy();

    const ProgressScope stage(progress, {"画像の登録", "画像を登録しています"});
    const RegistrationResult result = registration.convertPicture();
    if (result == RegistrationResult::Written && (request.flags & ImageRegistration::Dummy))
        setDummyFileDate(output);
    return result;
}

int registerCgById(const Project& project, int cgId, const ImageRegistration& request,
                   const OverwriteQuestion& mayOverwrite, Progress& progress) {
    if (!isFile(request.source))
        return static_cast<int>(RegistrationResult::NoSource);
    const ProjectPaths& paths = project.paths();
    if (!confirmCreateFolder(paths.getCgFolder(cgId), FolderPurpose::Output))
        return static_cast<int>(RegistrationResult::FolderRefused);
    const RegistrationResult result = registerImage(project, paths.getCgPath(cgId), request, mayOverwrite, progress);
    return result == RegistrationResult::Written ? cgId : static_cast<int>(result);
}
