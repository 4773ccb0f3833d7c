/*
 * Stores and restores wrappers as the signature followed by the held object; read must keep the
 * order of write, or the data would be taken for the wrong part.
 */
#include "mod006/lib/scenario/scenario_wrappers.h"

#include "lib/core/files/file.h"

void FCSCSurface::set(const FCString& file) {
    surface.loadFile(file.c_str());
}

void FCSCSurface::write(FCFile& file) const {
    FCSignature::write(file);
    surface.store(file);
}

void FCSCSurface::read(FCFile& file) {
    FCSignature::read(file);
    surface.restore(file);
}

void FCSCClickMap::write(FCFile& file) const {
    FCSignature::write(file);
    map.store(file);
}

void FCSCClickMap::read(FCFile& file) {
    FCSignature::read(file);
    map.restore(file);
}

void FCSCAnimationSurface::write(FCFile& file) const {
    // With a closed file nothing is written, not even the signature.
    if (!file.isOpen())
        return;
    FCSignature::write(file);
    frames.store(file);
}

void FCSCAnimationSurface::read(FCFile& file) {
    if (!file.isOpen())
        return;
    FCSignature::read(file);
    frames.restore(file);
}
