#pragma once

#include "common/core/base/singletons.h"

namespace game {

class DirtSpot;
class ServingPlate;
class TeaCup;

/// A panel for scrubbing one dish by hand with a sponge, in real time. It is an alternative to the whole wash line. No
/// shipped scene opens it, because the cleaned dish is destroyed and does not return to stock.
class DishWashingUI : public Component, public SceneInstance<DishWashingUI> {
public:
    Ref<GameObject> washingPanel;
    Ref<Image> backgroundOverlay;
    Ref<Image> dishImage;
    Ref<GameObject> dishContainer;  ///< The parent of the spots, centred on the canvas like the sponge's.
    Ref<RectTransform> spongeTransform;
    Template dirtSpotTemplate;  ///< A plain smear unless set.
    int minDirtSpots = 3;
    int maxDirtSpots = 5;
    float dirtSpawnRadius = 150;  ///< Like the sizes below, in units of the canvas.
    float dirtSize = 50;
    float spongeSize = 80;
    float cleanRadius = 40;
    Vec2 spongeRestPosition{200, -150};
    float spongeReturnSpeed = 15;  ///< Rate of approach, per second of real time.
    Color overlayColor{0, 0, 0, 0.7f};
    float fadeInDuration = 0.3f;   ///< Seconds of real time.
    float fadeOutDuration = 0.2f;  ///< Seconds of real time.
    SpritePtr dirtyPlateSprite;    ///< Without these two, the dish is shown as it is.
    SpritePtr dirtyCupSprite;
    SpritePtr defaultDirtSprite;
    Ref<AudioSource> audioSource;  ///< Its own unless set.
    Clip openSound = nullptr;
    Clip closeSound = nullptr;
    Clip scrubSound = nullptr;
    Clip cleanSpotSound = nullptr;
    Clip dishCleanedSound = nullptr;
    Event<> OnWashingStarted;
    Event<> OnWashingCompleted;
    Event<int> OnDirtCleaned;  ///< With the number of spots left.

    void OpenWithPlate(ServingPlate* plate);
    void OpenWithCup(TeaCup* cup);
    void Close();
    void OnDirtSpotCleaned(DirtSpot& spot);

    bool IsOpen() const { return isOpen; }
    int RemainingDirt() const { return Count(activeDirtSpots); }
    bool IsDraggingSponge() const { return isDraggingSponge; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool IsBusy() const { return isOpen || isAnimating; }
    void Open(GameObject& dish, const SpritePtr& picture);
    Routine OpenRoutine();
    Routine CloseRoutine();
    Routine CloseAfterPraise();
    Routine FadeOverlay(float from, float to, float duration);

    GameObject& MakeDirtSpot() const;
    void SpawnDirtSpots();
    void ClearDirtSpots();

    void PresentSponge();
    void HoldSponge(bool isHeld);
    void Scrub(Vec2 point);
    void ReturnSponge();
    void SetScrubSound(bool isOn);

    Ref<Canvas> canvas;
    Ref<GameObject> currentDishObject;
    std::vector<Ref<DirtSpot>> activeDirtSpots;
    Ref<AudioSource> scrubSource;
    bool isOpen = false;
    bool isAnimating = false;
    bool isDraggingSponge = false;
};

}  // namespace game
