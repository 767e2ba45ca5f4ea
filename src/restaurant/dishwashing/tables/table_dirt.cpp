/*
 * Turns wipes into progress through a stain's pictures. The stage counts up from 0, and the stain
 * is clean once it equals the number of sprites. Until then a wipe swaps the picture and springs
 * the size; the last one reports to the zone and destroys the object.
 */
#include "restaurant/dishwashing/tables/table_dirt.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/time/tween.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"

namespace game {
namespace {

constexpr int DEFAULT_STAGES = 4;

}  // namespace

void TableDirt::OnCreate() {
    Object().SetLayer(Layer::IgnoreRaycast);
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->sortingOrder = dirtSortingOrder;
    ShowStage();
}

int TableDirt::TotalStages() const {
    return stageSprites.empty() ? DEFAULT_STAGES : Count(stageSprites);
}

void TableDirt::SetParentZone(TableDirtZone* zone) {
    parentZone = zone;
}

void TableDirt::Wipe() {
    if (IsClean()) return;
    ++currentStage;
    // With four stages, the first three wipes lead to stages 1, 2 and 3, and the fourth removes
    // the stain.
    if (!IsClean()) {
        ShowStage();
        return ShowWipe();
    }
    if (parentZone) parentZone->OnDirtCleaned(*this);
    Object().Destroy();
}

/// Each wipe that counts shows at once, while the cloth is still over the stain.
void TableDirt::ShowWipe() {
    // Kept from the first wipe on, since a later one may catch the spring halfway and would take a
    // squashed size for the full one.
    if (!settledScale) settledScale = Object().LocalScale();
    Object().SetLocalScale(*settledScale * wipeSquash);
    TweenScale(Object(), *settledScale, wipeSpringDuration).SetEase(Ease::OutBack);
}

void TableDirt::ShowStage() {
    auto* picture = GetComponent<SpriteRenderer>();
    if (picture && HasIndex(stageSprites, currentStage) && stageSprites[currentStage]) {
        picture->sprite = stageSprites[currentStage];
    }
}

}  // namespace game
