// Surfaces to and from PNG, JPEG and zup files.
#pragma once

#include "lib/core/files/byte_reader.h"

class FCFile;
class FCVSurface;
class FCVSurface24;

/// Decodes the whole file, with its alpha plane. On failure the surface is unchanged.
bool loadPngFromFile(FCVSurface24& surface, FCFile& file);
bool loadJpegFromFile(FCVSurface24& surface, FCFile& file);
/// False also when the file does not exist.
bool loadJpegFile(FCVSurface24& surface, const char* path);

enum class PngWriteResult { Written = 0, Exists = -1, Failed = -2 };

/// Writes the colours only.
PngWriteResult writePngFile(const char* path, const FCVSurface24& surface, bool overwrite);

/// The colours as a packed 24-bit DIB.
Bytes packSurface(const FCVSurface24& surface);

/// The indices and the palette as a packed 8-bit DIB.
Bytes packSurface(const FCVSurface& surface);

/// Writes the colours, scrambled with a key of the writer's choice. False when `path` names a folder.
bool saveSurfaceAsZup(const FCVSurface24& surface, const char* path);
/// The same with the indices and the palette, for a picture that goes onto an 8-bit layer as it is.
bool saveSurfaceAsZup(const FCVSurface& surface, const char* path);
