/*
 * Decides every update whether the marker's pictures and glow are drawn, from the game state and
 * from what the marker hangs under.
 */
#include "restaurant/tutorial/highlights/day_end_rest.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/tutorial/highlights/tutorial_highlight.h"

namespace game {

void DayEndRest::OnUpdate() {
    const GameObject* target = Object().Parent();
    const auto* game = GameManager::Instance();
    const bool isOver = game && game->CurrentState() == GameState::DayEnd;
    const bool shown = !isOver || !target || target->GetComponent<RectTransform>();
    // Only renderers are switched, so an arrow that LoneArrow has deactivated stays away. Inactive
    // children are set too and are right once activated.
    for (SpriteRenderer* picture : Object().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
        picture->SetEnabled(shown);
    }
    // An outline glow hangs under the target's picture rather than under the marker.
    if (const auto* highlight = GetComponent<TutorialHighlight>(); highlight && highlight->glowRenderer)
        highlight->glowRenderer->SetEnabled(shown);
}

}  // namespace game
