#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/kitchen/belt/belt_hand_offs.h"
#include "restaurant/kitchen/belt/belt_motor.h"
#include "restaurant/kitchen/belt/belt_pointer.h"
#include "restaurant/kitchen/belt/belt_stripes.h"
#include "restaurant/kitchen/belt/ticket_reservations.h"

namespace game {

class SFXHelper;

/// The one belt through kitchen, counter and washing area. It carries food to the customers, dirty dishes to the sink
/// and washed ones back to their stacks. It owns none of them.
class ConveyorBelt : public Component, public StaticInstance<ConveyorBelt> {
public:
    Vec3 startOffset{-5, 0, 0};
    Vec3 endOffset{5, 0, 0};
    BeltMotor motor;
    BeltStripes stripes;

    bool allowDropAnywhere = true;
    float beltDropDistance = 1.5f;
    Ref<GameObject> dropZone;  ///< Where plates join if they may not join anywhere; the belt's start when unset.
    float dropZoneRadius = 2;
    float overlapPadding = 0.05f;
    float dropLerpDuration = 0.3f;
    float acceptRadius = 2;  ///< Of `TryGrabPlateFromBelt`.

    float deliveryRadius = 1.5f;
    Ref<GameObject> cleanReturnZone;
    float cleanReturnRadius = 2;
    Ref<GameObject> cupReturnZone;
    float cupReturnRadius = 2;
    Ref<GameObject> earlyTransferPoint;  ///< Where dirty dishes fly off to their stacks.
    float earlyTransferRadius = 0.6f;
    float earlyTransferDuration = 0.4f;
    bool allowDirtyDishPickup = true;
    float dirtyDishPickupRadius = 1.5f;
    float dirtyDishDropRadius = 2.5f;

    Ref<SpriteRenderer> beltRenderer;
    Color runningColor;
    Ref<AudioSource> audioSource;  ///< Plays the running loop; added when unset.
    Ref<SFXHelper> sfxHelper;
    Clip beltMovingSound = nullptr;
    Clip plateDropSound = nullptr;
    Clip deliverySound = nullptr;
    float soundVolume = 0.5f;
    Event<ServingPlate*> OnPlateDropped;
    Event<ServingPlate*> OnPlateDelivered;

    const BeltLine& Line() const { return line; }
    Vec3 StartPosition() const { return line.start; }
    Vec3 EndPosition() const { return line.end; }
    bool IsRunning() const { return motor.IsRunning(); }

    const std::vector<Ref<ServingPlate>>& Plates() const { return platesOnBelt; }
    const std::vector<Ref<TeaCup>>& Cups() const { return cupsOnBelt; }
    int PlateCount() const { return Count(platesOnBelt); }
    int CupCount() const { return Count(cupsOnBelt); }
    bool HasPlates() const { return !platesOnBelt.empty(); }
    bool HasCups() const { return !cupsOnBelt.empty(); }
    bool HasItems() const { return HasPlates() || HasCups(); }
    bool HasPlatesWithProducts() const;
    bool HasDirtyCups() const;
    /// Whether `incoming`, put at that point, would touch something else that rides.
    bool IsOverlappingBeltItem(Vec3 targetPosition, const GameObject& incoming) const;

    /// At its own x, or else at the start. False when the place is taken. A loaded plate spends one plate of stock.
    bool AddPlateToBelt(ServingPlate& plate, bool keepPosition);
    /// Puts a plate that is within reach of the drop zone on the start of the belt.
    bool TryAddAtDropZone(ServingPlate& plate);
    bool AddCupToBelt(TeaCup& cup);
    /// A washed dish on its way home, which is never refused.
    void AddCleanPlate(ServingPlate& plate);
    void AddCleanCup(TeaCup& cup);
    void RemovePlateFromBelt(ServingPlate& plate, const Customer* taker = nullptr);
    /// Hands a loaded plate back to the player, but only while the belt rests.
    bool TryGrabPlateFromBelt(Vec3 grabPosition);

    void SetSpeed(float newSpeed) { motor.beltSpeed = newSpeed; }
    /// Destroys all that rides.
    void ResetBelt();

private:
    friend class BeltHandOffs;
    friend class BeltPointer;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The bare entering and leaving of the lists. A dish that boards off the line settles onto it first.
    void Board(ServingPlate& plate, float x);
    void Board(TeaCup& cup, float x);
    void Unboard(ServingPlate& plate) { RemovePlateFromBelt(plate); }
    void Unboard(TeaCup& cup);
    Routine LerpDropToBelt(Ref<GameObject> item, float x);

    template <class Dish>
    void Move(std::vector<Ref<Dish>>& riders);
    bool HasLoad() const;
    void RefreshDrawOrder();
    void UpdateLoopSound();
    void PlaySound(Clip clip) const;

    BeltLine line;
    std::vector<Ref<ServingPlate>> platesOnBelt;  ///< In the order they were put on.
    std::vector<Ref<TeaCup>> cupsOnBelt;
    std::vector<Ref<GameObject>> settling;  ///< Riders that are still dropping onto the line.
    bool isSoundPlaying = false;
    TicketReservations reservations;
    BeltHandOffs handOffs{*this};
    BeltPointer pointer{*this};
};

}  // namespace game
