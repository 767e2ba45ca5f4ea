#pragma once

#include "common/core/base/singletons.h"
#include "common/core/world/carry.h"
#include "restaurant/dishwashing/drying/sparkles.h"
#include "restaurant/dishwashing/drying/wet_film.h"
#include "restaurant/kitchen/plates/dishwashable.h"

namespace game {

class DryingCloth;
class ITooltipInteractable;
class LoopingSound;
class PieTimer;
class SFXHelper;

/// The close-up in which the player rubs a rinsed dish dry with the matching cloth. Escape puts it back, still wet.
class DryingMinigame : public Component,
                       public WetFilmStyle,
                       public SparkleStyle,
                       public StaticInstance<DryingMinigame> {
public:
    /// The order of the dish in the close-up. The dimming lies below it, and the cloths above.
    static constexpr int FOCUS_SORTING_ORDER = 100;

    Ref<GameObject> focusPosition;  ///< Its own object unless set.
    float focusScale = 2.5f;
    float transitionDuration = 0.4f;
    Ref<SpriteRenderer> dimOverlay;
    float dimAlpha = 0.8f;
    float brushRadius = 0.25f;
    float completionThreshold = 0.85f;  ///< The share of the water that has to go.
    float minMovement = 0.005f;         ///< A cloth that moves less in a frame wipes nothing.
    Ref<SFXHelper> sfxHelper;
    Clip wipeSound = nullptr;
    Clip completeSound = nullptr;
    float wipeSoundFadeOutDuration = 0.3f;  ///< Seconds of real time.
    float wipeStopDelay = 0.15f;
    float pieTimerSize = 0.8f;
    Vec3 pieTimerOffset{1.5f, 1.5f, 0};
    Color pieTimerBgColor = colors::WHITE;
    Color pieTimerFillColor{0.3f, 0.7f, 1, 1};
    float pieTimerLerpSpeed = 5;  ///< Rate of approach, per second.

    /// Ignored unless the view is closed.
    void Open(IDishwashable* dish);
    /// Ignored unless the view is open and at rest.
    void Close(bool completed);
    /// Closes as completed: at once, or as soon as a running zoom has ended.
    void Skip();
    /// One frame of wiping. `movement` is how far the cloth came since the last.
    void OnClothMoved(Vec2 worldPos, float movement);
    void UpdatePieTimer(float progress) { pieTimerTarget = Clamp01(progress); }

    bool IsOpen() const { return state == State::Open || state == State::Completing; }
    /// From the moment it opens until it has closed, only the cloths explain themselves.
    static bool HidesTooltipOf(const ITooltipInteractable& target);
    bool IsCurrentDishPlate() const;
    bool IsCurrentDishCup() const;
    /// The cloth that dries the open dish, or null.
    DryingCloth* MatchingCloth() const;

private:
    enum class State { Closed, Opening, Open, Completing, Closing };

    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;

    Routine TransitionIn();
    Routine TransitionOut(bool completed);
    Routine CompleteMinigame();
    void ReturnDishToRack(bool completed);
    void SetupErasableTexture();
    void CleanupErasableTexture();
    void ShowPieTimer();
    void KeepWipeSoundAlive();
    void FadeOutWipeSound();

    State state = State::Closed;
    bool isSkipped = false;
    RoutineHandle completion;
    Ref<IDishwashable> currentPlate;
    HomePose home;
    int originalSortingOrder = 0;

    std::optional<WetFilm> film;
    Ref<SpriteRenderer> wetOverlay;
    bool createdWetOverlay = false;

    Ref<PieTimer> pieTimer;
    float pieTimerTarget = 0;

    Ref<LoopingSound> wipeLoop;
    bool wipeIsPlaying = false;
    float lastWipeActivityTime = 0;
};

}  // namespace game
