/*
 * Replaces the lists of what to read ahead, each whole, and raises the shared count even when the
 * new list equals the old.
 */
#include "engine/graphics/read_ahead.h"

namespace engine {

void ReadAhead::Set(std::vector<TexturePtr> soon, std::vector<TexturePtr> afterwards) {
    stepAway = std::move(soon);
    // A call that names only `soon` empties this list.
    later = std::move(afterwards);
    ++changes;
}

void ReadAhead::SetViews(std::vector<Ref<GameObject>> shown) {
    views = std::move(shown);
    ++changes;
}

void ReadAhead::SetPlaces(std::vector<Rect> shown) {
    places = std::move(shown);
    ++changes;
}

}  // namespace engine
