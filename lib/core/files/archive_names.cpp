#include "lib/core/files/archive_names.h"

#include <algorithm>

FCString archiveGroupName(ArchiveKind kind, int groupId) {
    return FCString::format("res%02x%02x.grp", static_cast<unsigned>(kind), static_cast<unsigned>(groupId));
}

const char* archiveSourceExtension(ArchiveKind kind) {
    switch (kind) {
        case ArchiveKind::Image: return ".zup";
        case ArchiveKind::Dialog: return ".dlg";
        case ArchiveKind::Movie: return ".mpg";
        case ArchiveKind::Voice: return ".v";
        case ArchiveKind::Ogg: return ".ogg";
        case ArchiveKind::Wave: return ".wav";
        case ArchiveKind::Scenario: return ".sce";
    }
    return "";
}

FCString archiveSourceName(ArchiveKind kind, int id, int width) {
    return FCString::format("%0*d%s", std::max(width, 0), id, archiveSourceExtension(kind));
}
