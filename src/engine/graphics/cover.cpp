/*
 * Tracks whether the view behind a covering renderer has been painted whole. Wait clears the ready
 * flag; the first whole frame reported to Tell sets it and ends the wait. While no painter exists,
 * every view counts as ready.
 */
#include "engine/graphics/cover.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/search.h"

namespace engine {

void Cover::Wait() {
    isWaiting = true;
    isViewReady = false;
}

bool Cover::IsViewReady() const {
    return isViewReady || painters == 0;
}

bool Cover::IsAnyWaiting() {
    bool isWaiting = false;
    ForEach<Cover>([&isWaiting](const Cover& cover) {
        const Renderer* covering = cover.Covering();
        // A cover whose renderer is missing or inactive hides nothing, so it does not count.
        isWaiting = isWaiting || (cover.IsWaiting() && !cover.IsViewReady() && covering &&
                                  covering->AsComponent().IsActiveAndEnabled());
    });
    return isWaiting;
}

const Renderer* Cover::Covering() const {
    return Object().GetComponentInParent<Renderer>();
}

void Cover::Tell(bool isViewWhole) {
    if (!isWaiting || !isViewWhole) return;
    isViewReady = true;
    isWaiting = false;
}

}  // namespace engine
