// The simple effects that previews show on a picture.
#pragma once

class FCVSurface24;

enum PictureEffect : unsigned {
    kEffectFlip = 0x1,
    kEffectMirror = 0x2,
    kEffectGrey = 0x4,
    kEffectSepia = 0x8,  ///< grey wins
    kEffectBlur = 0x40,
    kEffectStrongBlur = 0x80,  ///< the weaker one wins
};

void applyEffects(FCVSurface24& surface, unsigned effects);

/// Averages each pixel over a square of `size` 3, 5, 7 or 9; any other size changes nothing.
void blur(FCVSurface24& surface, int size);
