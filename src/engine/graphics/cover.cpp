#include "engine/graphics/cover.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

void Cover::Wait() {
    isWaiting = true;
    isViewReady = false;
}

bool Cover::IsViewReady() const {
    return isViewReady || painters == 0;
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
