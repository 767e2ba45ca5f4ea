#pragma once

#include "common/core/actions/right_clickable.h"
#include "common/core/world/carry.h"
#include "restaurant/kitchen/mat/plate_pulse.h"

namespace game {

class ServerPlate;
struct SushiRecipeData;

/// One finished sushi. The player drags it from the mat onto a plate or into the bin.
class AssembledSushi : public Component, public IRightClickable {
public:
    static constexpr float TRASH_FLIGHT_DURATION = 0.5f;

    bool isMovable = true;
    float snapDistance = 6;   ///< To a plate, counting the depth at which the sushi is carried.
    float trashDistance = 3;  ///< To the bin, on screen.
    float plateHintPulseAmount = 0.03f;
    float plateHintPulseSpeed = 0.6f;  ///< Pulses a second.
    float dragZPosition = CARRY_DEPTH;
    int dragSortingOrder = 50;

    /// A plain sushi object with a picture and a collider of the picture's size.
    static AssembledSushi& Create(const SushiRecipeData& recipe, Vec3 localPosition, GameObject* parent = nullptr);

    void Initialize(const SushiRecipeData* recipe, ServerPlate* serverPlate = nullptr, bool orderCorrect = true);

    const SushiRecipeData* RecipeData() const { return recipeData; }
    int Price() const;
    /// False when it was laid out of order under the autumn rule.
    bool IsOrderCorrect() const { return isOrderCorrect; }
    bool IsDragging() const { return isDragging; }

    void StartDrag();
    /// Refused during the tutorial.
    void FlyToTrash(float duration);
    void TrashSushi() { FlyToTrash(TRASH_FLIGHT_DURATION); }
    /// Attaches the sushi without the plate's own say.
    void PlaceOnPlate(GameObject& plate, Vec2 offset, float scale);
    void MakeMovable() { isMovable = true; }

    std::vector<ActionMeta> GetAvailableActions() const override;
    void RegisterActions() override;
    void OnPointerDown() override { StartDrag(); }
    void OnPointerUp() override { EndDrag(); }

private:
    void OnStart() override { RegisterActions(); }
    void OnUpdate() override;
    void OnDestroy() override { StopCarrying(); }

    SpriteRenderer& Picture() const;
    void EndDrag();
    void StopCarrying();
    bool TryTrash();
    bool TryPlaceOnServingPlate();
    void LeaveMat();
    void FeedBin();
    Routine FlyIntoBin(Vec3 binPosition, float duration);
    Routine ShrinkAway(float duration);

    const SushiRecipeData* recipeData = nullptr;
    bool isOrderCorrect = true;
    bool isDragging = false;
    Ref<ServerPlate> sourceServerPlate;
    HomePose home;
    int preDragSortingOrder = 0;
    PlatePulse pulse;
};

}  // namespace game
