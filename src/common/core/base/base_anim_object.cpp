/*
 * Builds the test piece at the pointer and steps it every frame: the drag first, then the two
 * animation steps, of which at most one acts in a frame.
 */
#include "common/core/base/base_anim_object.h"

#include "common/core/boot/game_assets.h"
#include "engine/input/input.h"

namespace game {
namespace {

constexpr float SPAWN_DEPTH = -1;

}  // namespace

BaseAnimObject* BaseAnimObject::CreateTest() {
    auto* piece = GameAssets::Build<BaseAnimObject>(&GameAssets::TestBaseAnimObject);
    if (!piece) return nullptr;
    piece->SetPosition({Input::PointerWorld(), SPAWN_DEPTH});
    // The copy arrives inactive, so it is placed before it can be seen.
    piece->Object().SetActive(true);
    return piece;
}

void BaseAnimObject::OnUpdate() {
    BaseDraggble::OnUpdate();
    StartAnim();
    EndAnim();
}

}  // namespace game
