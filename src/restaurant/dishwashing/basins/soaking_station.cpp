/*
 * Soaks dirty dishes for a fixed time and hands them to the scrubbing rack with their scrubbed
 * flag already set. TryAddDish starts a batch as soon as ShouldAutoStart allows it, and OnUpdate
 * tries again while dishes wait. TryStart checks the supplies before it spends them, and
 * CompleteBatch uses up the dose of soap, so the next batch needs a new one.
 */
#include "restaurant/dishwashing/basins/soaking_station.h"

#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/dishwashing/line/dish_settings.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/dishwashing/supplies/soap_controller.h"
#include "restaurant/dishwashing/supplies/water_tank_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int WATER_SORTING_ORDER = 1;
constexpr int SOAP_SORTING_ORDER = 2;
constexpr float SOAP_DEPTH = -0.01f;

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void SoakingStation::OnStart() {
    // The soap gets a depth offset of -0.01 and one sorting order more than the water. With the
    // default waterOffset the two layers lie at a depth of -0.01 and -0.02.
    const auto addLayer = [this](std::string name, const SpritePtr& sprite, Color color, float depth, int order) {
        SpriteRenderer& layer = AddSprite(Object(), std::move(name), sprite, {}, order);
        layer.Object().SetLocalPosition(waterOffset + Vec3(0, 0, depth));
        layer.SetColor(color);
        return &layer;
    };
    if (waterSprite) addLayer("WaterVisual", waterSprite, waterColor, 0, WATER_SORTING_ORDER);
    if (soapBubblesSprite) {
        soapVisual = addLayer("SoapVisual", soapBubblesSprite, soapColor, SOAP_DEPTH, SOAP_SORTING_ORDER);
    }
    Basin::OnStart();
}

bool SoakingStation::TryAddDish(IDishwashable* dish) {
    if (!dish || !IsDueFor(*dish) || Holds(*dish)) return false;
    // Only a dish that is due here gets a message when there is no room. One that does not belong
    // here is turned down silently.
    if (!CanAcceptDish()) {
        ShowRefusal();
        return false;
    }
    PlaceDish(*dish);
    ReportToTutorial(TutorialCompletion::StartDishwashing);
    if (ShouldAutoStart()) TryStart();
    return true;
}

void SoakingStation::PlaceDish(IDishwashable& dish) {
    Basin::PlaceDish(dish);
    LockDish(dish);
    // A new dish puts the next try in OnUpdate off by the full autoStartDelay.
    autoStartTimer = 0;
}

void SoakingStation::OnUpdate() {
    // The base update only matters for a running batch, and would do nothing for an idle basin.
    if (IsSoaking() || !HasDish()) return Basin::OnUpdate();
    autoStartTimer += Time::Delta();
    // The timer keeps its value while ShouldAutoStart says no, so once the delay has passed, the
    // start follows in the first frame that allows it. It is reset before TryStart, so a start
    // that fails for lack of supplies waits the whole delay again.
    if (autoStartTimer < autoStartDelay || !ShouldAutoStart()) return;
    autoStartTimer = 0;
    TryStart();
}

void SoakingStation::TryStart() {
    if (!HasDish()) return Log::Warning("[SoakingStation] TryStart FAIL: HasDish=false");
    if (IsSoaking()) return Log::Warning("[SoakingStation] TryStart FAIL: isSoaking=true");
    if (!HasSupplies()) return;

    if (auto* tanks = WaterTankManager::Instance()) tanks->UseColdWater();
    // TryAddSoap is true only if no dose was in the water, so one added beforehand spares the
    // bottle. The bottle exists at this point, because HasSupplies would otherwise have demanded
    // hasSoap.
    if (TryAddSoap()) SoapController::Instance()->UseSoap();
    StartBatch(CalculateMaxSoakDuration());
    PlaySound(soakStartSound);
}

/// Both are tested before either is spent, or every retry without soap would pour water away.
bool SoakingStation::HasSupplies() const {
    // The two supplies differ when their manager is absent: no tank manager counts as enough
    // water, but no bottle counts as no soap.
    const auto* tanks = WaterTankManager::Instance();
    if (tanks && !tanks->HasColdWaterForRefill()) {
        Log::Warning("[SoakingStation] TryStart FAIL: Su yok! cold={0}", tanks->currentColdWater);
        return false;
    }
    const auto* bottle = SoapController::Instance();
    if (hasSoap || (bottle && bottle->HasSoap())) return true;
    // A bottle that exists must be empty to get this far, hence the fixed "False" for it.
    Log::Warning("[SoakingStation] TryStart FAIL: Sabun yok! hasSoap=False, SoapCtrl={0}, SoapCtrlHas={1}",
                 TrueOrFalse(bottle), bottle ? "False" : "");
    return false;
}

bool SoakingStation::TryAddSoap() {
    // The exchange sets the flag and yields its old value in one step, so a second call returns
    // false without a sound.
    if (std::exchange(hasSoap, true)) return false;
    PlaySound(soapAddSound);
    UpdateVisuals();
    return true;
}

// The time is the same for every batch, whatever dishes are in it.
float SoakingStation::CalculateMaxSoakDuration() {
    return DishSettings::SoakDuration;
}

void SoakingStation::CompleteBatch(bool /*isReward*/) {
    for (IDishwashable* dish : GetCurrentDishesSnapshot()) {
        // The dish has to leave this basin's slots before the rack takes it. The loop runs over a
        // snapshot, so lifting is possible inside it.
        Lift(*dish);
        dish->SetSoaked(true);
        // With this flag set the dish is due at the rinse basin at once, since that one asks for
        // scrubbed dishes and not for soaked ones.
        dish->SetScrubbed(true);
        PassOn(*dish);
    }
    // The soap layer disappears with the UpdateVisuals that FinishBatch calls after this method.
    hasSoap = false;
    PlaySound(soakCompleteSound);
}

void SoakingStation::PassOn(IDishwashable& dish) {
    auto* rack = ScrubbingStation::Instance();
    if (!rack || rack->IsFull()) {
        // Lift gave the dish its original scale back, so one that finds no place in the rack is
        // shrunk to the station's size again.
        dish.DishObject().SetLocalScale(dishScaleInStation);
        return LeaveLoose(dish);
    }
    const Vec3 origin = dish.DishObject().Position();
    rack->AddDishFromSoaking(&dish, dishScaleInStation);
    ReplayArrival(dish, origin, transferDuration);
}

DishRack* SoakingStation::NextRack() const {
    return ScrubbingStation::Instance();
}

Color SoakingStation::Tint() const {
    return IsSoaking() ? soakingColor : HasDish() ? readyColor : waterOnlyColor;
}

void SoakingStation::UpdateVisuals() {
    Basin::UpdateVisuals();
    SetActive(soapVisual, hasSoap);
}

std::string SoakingStation::GetTooltipText() const {
    const std::string status = IsSoaking() ? Format("{0} {1:F1}s", T("Soaking..."), SecondsLeft())
                               : HasDish() ? T("Ready") + '\n' + T("Click button to start")
                                           : T("Add dish");
    return Tooltip("Soaking Station", status);
}

}  // namespace game
