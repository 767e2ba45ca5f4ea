#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/world/carry.h"
#include "restaurant/kitchen/plates/dishwashable.h"
#include "restaurant/stations/shared/pour_preview.h"

namespace game {

class Customer;
class RisingSteam;
class SFXHelper;
class TeaKettle;
struct TeaHerbData;

/// What each new cup takes over from the first one.
struct TeaCupSettings : PourPreviewSettings {
    float dropRadius = 1.5f;  ///< A herb released this near falls in.
    float snapDistance = 6;   ///< The reach of a customer, depth included.
    float dragZPosition = CARRY_DEPTH;
    float fillDuration = 2;

    TeaCupSettings()
        : PourPreviewSettings{.pourPreviewOffset = {0, 0.8f, 0},
                              .pourPreviewScale = 1.5f,
                              .pourPreviewColor = {0.7f, 0.9f, 1, 1},
                              .pourPreviewAlphaTransparent = 0.4f,
                              .pourPreviewAlphaOpaque = 0.95f} {}
};

/// A cup: it takes a herb, then hot water, and is carried to a customer. What they leave behind is the same cup,
/// dirty, which goes by the belt to be washed.
class TeaCup : public Component, public TeaCupSettings, public ITooltipInteractable, public IDishwashable {
public:
    enum class CupState { Empty, HasHerb, Ready };

    Template teaCupTemplate;
    Ref<SpriteRenderer> cupRenderer;
    Ref<SpriteRenderer> contentRenderer;
    int pourPreviewSortingOrder = 68;
    SpritePtr customSteamSprite;
    Vec3 steamOffset{0, 0.5f, 0};
    Color steamColor{1, 1, 1, 0.6f};
    float steamSize = 0.5f;
    float steamRiseSpeed = 0.5f;  ///< World units over a puff's life.
    int steamParticleCount = 3;
    Color emptyColor;
    float contentFillStartY = 0.16f;
    float contentFillEndY = 0.38f;
    Ref<SFXHelper> sfxHelper;
    Clip addHerbSound = nullptr;
    Clip addWaterSound = nullptr;
    Clip teaReadySound = nullptr;
    Clip pickupSound = nullptr;
    Clip dropSound = nullptr;
    Event<const TeaHerbData*> OnHerbAdded;
    Event<> OnWaterAdded;
    Event<const TeaHerbData*> OnTeaReady;
    Event<> OnCupCleared;

    bool isCleanReturn = false;  ///< Washed, and riding the belt back to the spawner.

    CupState State() const { return currentState; }
    const TeaHerbData* CurrentHerb() const { return currentHerb; }
    bool IsEmpty() const { return currentState == CupState::Empty; }
    bool HasHerb() const { return currentState == CupState::HasHerb; }
    bool IsReady() const { return currentState == CupState::Ready; }
    bool IsDragging() const { return isDragging; }
    bool IsFilling() const { return isFilling; }
    /// Clean, and neither with a customer nor on its way back from the wash.
    bool IsInService() const { return !dirty && !isCleanReturn && IsEnabled(); }
    bool CanAddHerb() const { return IsEmpty() && IsInService(); }
    bool CanAddWater() const { return HasHerb() && IsInService(); }

    /// Whether the cup took it.
    bool AddHerb(const TeaHerbData* herb);
    void StartFilling(TeaKettle* kettle);
    void CancelFilling();
    /// Makes the tea at once, without a kettle.
    void AddWater();
    /// Pours finished tea away. Null when there is none.
    const TeaHerbData* TakeTea();
    void ClearCup();
    /// Makes a new clone empty, clean and ready for use, whatever its template said.
    void MakeFresh(const TeaCupSettings& settings, Template cupTemplate);
    void SpawnNewCupAtOriginalPosition();

    void ShowPourPreview(bool opaque);
    void HidePourPreview(bool cancelFilling);
    Vec3 GetPourPreviewWorldPosition() const { return pourPreview.PourPoint(Object(), *this); }
    SpritePtr GetPourPreviewSprite() const;

    void ConvertToDirtyCup();
    void ResetSortingOrders();

    bool IsDirtyDish() const override { return dirty; }
    void SetDirtyDish(bool isDirty) override;
    bool IsDraggable() const override { return draggable; }
    void SetDraggable(bool isDraggable) override;
    bool IsSoaked() const override { return soaked; }
    bool IsScrubbed() const override { return scrubbed; }
    bool IsRinsed() const override { return rinsed; }
    bool IsDried() const override { return dried; }
    GameObject& DishObject() const override { return Object(); }
    void SetSoaked(bool isSoaked) override { soaked = isSoaked; }
    void SetScrubbed(bool isScrubbed) override { scrubbed = isScrubbed; }
    void SetRinsed(bool isRinsed) override { rinsed = isRinsed; }
    void SetDried(bool isDried) override;
    void ResetDishState() override;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    void UpdateVisuals();
    void Fill();
    void ShowContent(const SpritePtr& sprite, float level);
    void CompleteFilling();
    void AnnounceTea();
    void DestroyPourPreviewAndSteam();

    void StartDragging();
    Customer* FindTargetCustomer() const;
    bool TryDeliverToCustomer();
    void HandOver(Customer* customer);
    bool TryDropDirty();
    bool TryDropOnConveyorBelt();
    void ReturnHome();

    CupState currentState = CupState::Empty;
    const TeaHerbData* currentHerb = nullptr;
    bool isDragging = false;
    HomePose home;

    bool dirty = false;
    bool draggable = true;
    bool soaked = false;
    bool scrubbed = false;
    bool rinsed = false;
    bool dried = false;

    SpritePtr unfilledContent;
    PourPreview pourPreview;
    bool isFilling = false;
    float fillProgress = 0;  ///< Seconds.
    Ref<TeaKettle> fillingKettle;
    Ref<RisingSteam> steam;
};

}  // namespace game
