// A sheet of equally sized cells in one 8-bit surface.
#pragma once

#include "lib/media/surface/surface.h"

class FCVSurfaceGroup {
public:
    /// A count below 1 is taken as 1. What is left over at the right and bottom edges belongs to no cell.
    void load(const char* path, int columns, int rows, int key = 0);
    void release() { sheet_.reset(); }

    /// Null when nothing is loaded.
    FCVSurface* sheet() const { return sheet_.get(); }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellWidth() const { return sheet_ ? sheet_->width() / columns_ : 0; }
    int cellHeight() const { return sheet_ ? sheet_->height() / rows_ : 0; }

private:
    std::unique_ptr<FCVSurface> sheet_;
    int columns_ = 1;
    int rows_ = 1;
};
