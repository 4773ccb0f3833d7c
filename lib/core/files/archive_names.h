// The names of an archive's files and of the files it is made from.
#pragma once

#include "lib/core/files/archive.h"

/// The index is named like a group with this id.
constexpr int kArchiveIndexGroup = 0;
constexpr int kArchiveMaxGroups = 0xFF;
constexpr DWORD kArchiveCopyChunk = 4 << 20;

FCString archiveGroupName(ArchiveKind kind, int groupId);
/// With its dot; empty for an unknown kind.
const char* archiveSourceExtension(ArchiveKind kind);
FCString archiveSourceName(ArchiveKind kind, int id, int width);
