#pragma once

#include "common/core/prelude.h"

namespace game {

class ConveyorBelt;
class ServingPlate;

/// An opening that passes a loaded plate to the start of the belt. It lights up for a plate carried near it.
class Hatch : public Component {
public:
    Ref<ConveyorBelt> conveyorBelt;  ///< The scene's belt when unset.
    float acceptRadius = 1.5f;
    bool requireProducts = true;
    Ref<SpriteRenderer> hatchRenderer;
    Color normalColor;
    Color highlightColor = colors::GREEN;
    Color rejectColor = colors::RED;
    Clip acceptSound = nullptr;
    Clip rejectSound = nullptr;
    float soundVolume = 0.5f;
    Event<ServingPlate*> OnPlateAccepted;
    Event<> OnPlateRejected;

    bool IsActive() const { return conveyorBelt != nullptr; }
    void SendPlate(ServingPlate* plate);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    bool IsWithinReach(const ServingPlate& plate) const;
    bool WouldAccept(const ServingPlate& plate) const;
    void AcceptPlate(ServingPlate& plate);
    void RejectPlate();
    Routine FlashRejectColor();
    void UpdateVisual(Color color) const;
    void PlaySound(Clip clip) const;

    Ref<ServingPlate> nearbyPlate;
    RoutineHandle flash;
};

}  // namespace game
