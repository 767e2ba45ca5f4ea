#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/bitmap.h"

namespace engine {

/// How far two bitmaps of the same size are apart.
struct PixelChanges {
    int most = 0;    ///< The largest change of a colour channel, of 255.
    long count = 0;  ///< The pixels that changed at all.
    long large = 0;  ///< Those that changed by more than two steps.

    /// Texture coordinates computed another way, and quads cut into pieces, round a little differently, which may tip
    /// a filtered texel by a step or two, in at most one pixel of 200. The graphics card also rounds the pixels along
    /// the seam between a quad's two triangles its own way, by as much as a tenth of the range where the texture is
    /// sharp, so a quad cut into pieces moves its seam: at most one pixel of 50,000 changes further.
    bool AreRounding(long pixels) const { return count <= pixels / 200 && large <= pixels / 50'000; }
};

inline PixelChanges ChangesBetween(const Bitmap& a, const Bitmap& b) {
    PixelChanges changes;
    for (std::size_t i = 0; i < a.Data().size(); ++i) {
        const Pixel p = a.Data()[i], q = b.Data()[i];
        const int change = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        changes.most = std::max(changes.most, change);
        changes.count += change > 0;
        changes.large += change > 2;
    }
    return changes;
}

}  // namespace engine
