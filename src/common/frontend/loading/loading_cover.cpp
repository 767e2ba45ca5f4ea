#include "common/frontend/loading/loading_cover.h"

namespace game {

void LoadingCover::OnStart() {
    cover = Object().GetOrAddComponent<engine::Cover>();
    cover->Wait();
    since = Time::RealNow();
    // Where no window paints, nothing is on its way.
    if (cover->IsViewReady()) Object().SetActive(false);
}

void LoadingCover::OnUpdate() {
    if (!cover->IsViewReady() && Time::RealNow() - since < LONGEST_WAIT) return;
    cover->StopWaiting();
    Object().SetActive(false);
}

}  // namespace game
