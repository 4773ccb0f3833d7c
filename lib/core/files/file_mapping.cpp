#include "lib/core/files/file_mapping.h"

#include <algorithm>

#include "lib/core/files/path_name.h"

namespace {

DWORD allocationGranularity() {
    static const DWORD granularity = [] {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return info.dwAllocationGranularity;
    }();
    return granularity;
}

}  // namespace

bool FCFileMapping::open(TextView path, DWORD protect) {
    close();
    mapUnit_ = 1;
    const bool writable = (protect & (PAGE_READWRITE | PAGE_WRITECOPY)) != 0;
    access_ = protect & PAGE_WRITECOPY ? FILE_MAP_COPY : writable ? FILE_MAP_ALL_ACCESS : FILE_MAP_READ;
    const UniqueFileHandle file(CreateFileA(FCPathName(path).c_str(), GENERIC_READ | (writable ? GENERIC_WRITE : 0),
                                            writable ? 0 : FILE_SHARE_READ, nullptr,
                                            writable ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size))
        return false;
    mapping_.reset(CreateFileMappingA(file.get(), nullptr, protect, 0, 0, nullptr));
    if (!mapping_)
        return false;
    fileSize_ = size.QuadPart;
    view(0, allocationGranularity());
    return true;
}

void FCFileMapping::close() {
    unmap();
    mapping_.reset();
    fileSize_ = 0;
}

std::span<std::uint8_t> FCFileMapping::view(std::uint64_t offset, DWORD length) {
    if (offset >= fileSize_)
        return {};
    const std::uint64_t end = std::min(offset + length, fileSize_);
    if (!view_ || offset < viewOffset_ || end > viewOffset_ + viewSize_) {
        const std::uint64_t start = offset - offset % allocationGranularity();
        std::uint64_t size = end - start;
        if (mapUnit_ > 1)
            size = std::min(mapUnit_ * (size / mapUnit_ + 1), fileSize_ - start);
        if (!map(start, size))
            return {};
    }
    return {static_cast<std::uint8_t*>(view_.get()) + (offset - viewOffset_), static_cast<std::size_t>(end - offset)};
}

std::span<std::uint8_t> FCFileMapping::mapAll() {
    if (!map(0, fileSize_))
        return {};
    return {static_cast<std::uint8_t*>(view_.get()), viewSize_};
}

void FCFileMapping::unmap() {
    view_.reset();
    viewOffset_ = 0;
    viewSize_ = 0;
}

bool FCFileMapping::map(std::uint64_t offset, std::uint64_t length) {
    unmap();
    if (length == 0 || length > SIZE_MAX)
        return false;
    view_.reset(MapViewOfFile(mapping_.get(), access_, static_cast<DWORD>(offset >> 32), static_cast<DWORD>(offset),
                              static_cast<SIZE_T>(length)));
    if (!view_)
        return false;
    viewOffset_ = offset;
    viewSize_ = static_cast<std::size_t>(length);
    return true;
}
