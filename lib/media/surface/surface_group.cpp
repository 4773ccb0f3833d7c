/*
 * Loads a sheet with counts of at least 1, because the cell sizes divide by them.
 */
#include "lib/media/surface/surface_group.h"

void FCVSurfaceGroup::load(const char* path, int columns, int rows, int key) {
    release();
    sheet_ = std::make_unique<FCVSurface>(path, key);
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
}
