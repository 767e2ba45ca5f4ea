#pragma once

#include "common/core/prelude.h"

namespace game {

class IngredientStation;

/// Marks the station whose ingredient is in hand: an indicator bobs above it and small drips fall from that.
class IngredientDripEffect : public Component {
public:
    enum class DripPosition { Center, Left, Right, Random };

    Ref<IngredientStation> station;
    SpritePtr topIndicatorSprite;
    float topIndicatorHeight = 1.5f;
    float floatAmount = 0.15f;
    float floatSpeed = 2;  ///< Radians a second.
    bool enableDripping = true;
    SpritePtr drippingSprite;
    float drippingStartHeight = 0.8f;
    float drippingSpeed = 2;
    float drippingDistance = 1.5f;
    float drippingInterval = 0.5f;
    DripPosition dripPosition = DripPosition::Center;
    float dripXRange = 0.3f;
    int sortingOrderOffset = 2;

    /// Hides the marker. Drips that are on their way finish their fall.
    void Cleanup();

private:
    void OnStart() override;
    void OnDestroy() override { Cleanup(); }

    void Activate();
    Routine Bob();
    Routine KeepDripping();
    Routine Drip();
    float DripX() const;
    SpriteRenderer& AddPicture(std::string name, const SpritePtr& sprite, Vec2 position, int orderAboveStation);

    bool isActive = false;
    Ref<GameObject> topIndicator;
    RoutineHandle floatRoutine;
    RoutineHandle dripRoutine;
};

}  // namespace game
