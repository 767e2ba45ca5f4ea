#include "restaurant/stations/grill/grill.h"

#include "common/core/world/pie_timer.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "restaurant/frontend/looping_sound.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/grill/grill_button.h"
#include "restaurant/stations/grill/grilled_meat.h"

namespace game {

void Grill::OnCreate() {
    if (!grillRenderer) grillRenderer = GetComponent<SpriteRenderer>();
    home.Record(Object());
    loop = LoopingSound::AddTo(Object(), "SizzleLoopAudio");
}

void Grill::OnStart() {
    for (int i = 0; i < Count(slots); ++i) SetUpSlot(i);
    if (auto* kitchen = KitchenManager::Instance()) {
        kitchen->OnIngredientPlaced.Subscribe(this, &Grill::OnIngredientPlaced);
    }
    FollowUnlock();
    RefreshBodyColor();
}

void Grill::SetUpSlot(int slotIndex) {
    GrillSlot& slot = slots[slotIndex];
    const Vec3 anchor = slot.meatPosition ? slot.meatPosition->LocalPosition() : Vec3();
    const PieStyle pie{.size = pieTimerSize, .background = pieTimerBgColor, .fill = pieTimerFillColor};
    slot.pieTimer = PieTimer::Create(Object(), Format("PieTimer_{0}", slotIndex), anchor + pieTimerOffset, pie);
    if (slot.button) slot.button->Initialize(*this, slotIndex);
    if (slot.meatObject) {
        slot.meatObject->Initialize(*this, slotIndex);
        slot.meatObject->SetScale(meatScale);
        if (slot.meatPosition) slot.meatObject->SetPosition(slot.meatPosition->Position());
        if (grillRenderer) slot.meatObject->SetSortingOrder(grillRenderer->sortingOrder + 1 + slotIndex);
    }
    slot.Reset();
}

void Grill::OnBought() {
    Log::Info("Grill: {0} unlock oldu!", toolID);
}

void Grill::OnUpdate() {
    if (IsGrilling()) {
        sizzle.Apply(Object(), home);
    } else if (grillRenderer) {
        const Color target = isHovered ? hoverColor : StateColor();
        grillRenderer->SetColor(Lerp(grillRenderer->GetColor(), target, Time::Delta() * hoverAnimationSpeed));
    }
}

const GrillSlot& Grill::SlotOrEmpty(int slotIndex) const {
    static const GrillSlot empty;
    return HasIndex(slots, slotIndex) ? slots[slotIndex] : empty;
}

bool Grill::AnySlotIs(GrillState state) const {
    return std::ranges::find(slots, state, &GrillSlot::state) != slots.end();
}

int Grill::NearestEmptySlot(Vec3 point) const {
    const auto distanceTo = [&](int i) {
        return Distance(point, slots[i].meatPosition ? slots[i].meatPosition->Position() : Position());
    };
    int nearest = -1;
    for (int i = 0; i < Count(slots); ++i) {
        if (slots[i].state == GrillState::Idle && (nearest < 0 || distanceTo(i) < distanceTo(nearest))) nearest = i;
    }
    return nearest;
}

void Grill::OnPointerDown() {
    if (!IsUnlocked()) {
        PlaySfx(sfxHelper, errorSound);
        return Log::Info("Grill kilitli! Tools Shop'tan satın alın.");
    }
    const Vec2 point = Input::PointerWorld();
    if (Physics::FindAt<GrilledMeat>(point) || Physics::FindAt<GrillButton>(point)) return;

    const IngredientData* raw = KitchenManager::InHand();
    if (!raw) return Log::Info("Önce pişirilebilir bir malzeme seç!");
    if (!CheckCanLay(*raw)) return PlaySfx(sfxHelper, errorSound);
    LayMeat(NearestEmptySlot({point, 0}), *raw);
}

/// Unlike the mat, the grill takes nothing against a penalty.
bool Grill::CheckCanLay(const IngredientData& raw) const {
    auto* stock = StockManager::Instance();
    if (!raw.canBeGrilled) {
        Log::Info("{0} ızgarada pişirilemez!", raw.ingredientName);
    } else if (!raw.grilledVersion) {
        Log::Warning("{0} için pişmiş versiyon ayarlanmamış!", raw.ingredientName);
    } else if (!HasEmptySlot()) {
        Log::Info("Tüm grill bölmeleri dolu!");
    } else if (stock && !stock->HasStock(&raw)) {
        Log::Info("{0} stoğu yok!", raw.ingredientName);
    } else {
        return true;
    }
    return false;
}

void Grill::LayMeat(int slotIndex, const IngredientData& raw) {
    if (auto* stock = StockManager::Instance()) {
        stock->UseStock(&raw);
        Log::Info("{0} stoğu 1 azaltıldı.", raw.ingredientName);
    }
    GrillSlot& slot = slots[slotIndex];
    slot.currentRawIngredient = &raw;
    slot.currentGrilledIngredient = raw.grilledVersion;
    slot.currentGrillTime = raw.grillTime > 0 ? raw.grillTime : defaultGrillTime;
    slot.state = GrillState::HasMeat;
    slot.ShowMeat();

    KitchenManager::DeselectIngredientStatic();
    PlaySfx(sfxHelper, placeMeatSound);
    RefreshBodyColor();
    OnMeatPlaced.Raise();
    Log::Info("[Slot {0}] {1} ızgaraya konuldu.", slotIndex, raw.ingredientName);
}

void Grill::OnButtonPressed(int slotIndex) {
    if (GetSlotState(slotIndex) != GrillState::HasMeat) return;
    GrillSlot& slot = slots[slotIndex];
    PlaySfx(sfxHelper, startGrillingSound);
    if (!IsGrilling()) loop->Play(sizzleLoopSound);
    slot.state = GrillState::Grilling;
    slot.SwitchLightOn(lightGrillingColor);
    slot.pieTimer->Show();
    RestartRoutine(slot.grilling, GrillingProcess(slotIndex));
    RefreshBodyColor();
    OnGrillingStarted.Raise();
    Log::Info("[Slot {0}] {1} pişiriliyor...", slotIndex, slot.currentRawIngredient->ingredientName);
}

Routine Grill::GrillingProcess(int slotIndex) {
    GrillSlot& slot = slots[slotIndex];
    while (slot.grillTimer < slot.currentGrillTime) {
        slot.grillTimer += Time::Delta();
        slot.pieTimer->SetProgress(slot.grillTimer / slot.currentGrillTime);
        slot.ShowMeat();
        co_await NextFrame();
    }
    FinishGrilling(slotIndex);
}

void Grill::FinishGrilling(int slotIndex) {
    GrillSlot& slot = slots[slotIndex];
    MakeReady(slot);
    slot.pieTimer->Hide();
    if (!IsGrilling()) {
        loop->Stop();
        home.SendHome(Object());
    }
    PlaySfx(sfxHelper, finishedSound);
    OnGrillingFinished.Raise();
    Log::Info("[Slot {0}] {1} pişti! {2} kullanım.", slotIndex, slot.currentRawIngredient->ingredientName,
              slot.remainingUses);
}

void Grill::MakeReady(GrillSlot& slot) {
    slot.state = GrillState::Ready;
    slot.remainingUses = usesPerCook;
    slot.ShowMeat();
    slot.SwitchLightOn(lightReadyColor);
    RefreshBodyColor();
}

void Grill::CollectMeat(int slotIndex) {
    const GrillSlot& slot = SlotOrEmpty(slotIndex);
    if (slot.state != GrillState::Ready) return;
    if (slot.remainingUses <= 0) return Log::Info("[Slot {0}] Kullanım hakkı kalmadı!", slotIndex);

    lastSelectedSlotIndex = slotIndex;
    auto* kitchen = KitchenManager::Instance();
    if (!kitchen) return;
    KitchenManager::EmptyHand();
    kitchen->SelectIngredient(slot.currentGrilledIngredient, true);
    PlaySfx(sfxHelper, collectSound);
    Log::Info("[Slot {0}] {1} seçildi! Kalan: {2}", slotIndex, slot.currentGrilledIngredient->ingredientName,
              slot.remainingUses);
}

void Grill::OnIngredientPlaced(const IngredientData* placedIngredient) {
    const int slotIndex = lastSelectedSlotIndex;
    Log::Info("[Grill] OnIngredientPlaced: {0}, lastSelectedSlot: {1}", placedIngredient->ingredientName, slotIndex);
    if (!HasIndex(slots, slotIndex)) return Log::Info("[Grill] No slot selected, ignoring");

    GrillSlot& slot = slots[slotIndex];
    const int grilledID = slot.currentGrilledIngredient->ingredientID;
    const bool matches = placedIngredient->ingredientID == grilledID;
    Log::Info("[Grill] Slot {0}: state={1}, match={2}, placedID={3}, grilledID={4}", slotIndex, slot.state, matches,
              placedIngredient->ingredientID, grilledID);
    if (!matches) return;

    --slot.remainingUses;
    Log::Info("[Grill] Kullanıldı! Kalan: {0}", slot.remainingUses);
    KitchenManager::DeselectIngredientStatic();
    lastSelectedSlotIndex = -1;
    if (slot.remainingUses > 0) return;
    Log::Info("[Grill] Slot {0} sıfırlanıyor.", slotIndex);
    OnMeatCollected.Raise();
    slot.Reset();
    RefreshBodyColor();
}

bool Grill::TryReturnGrilledMeat(const IngredientData* grilledIngredient) {
    if (!grilledIngredient) return false;
    const auto slot = std::ranges::find(slots, GrillState::Idle, &GrillSlot::state);
    if (slot == slots.end()) {
        Log::Info("[Grill] Bos slot yok, {0} geri yerlestirilemedi!", grilledIngredient->ingredientName);
        return false;
    }
    slot->currentGrilledIngredient = grilledIngredient;
    MakeReady(*slot);
    Log::Info("[Grill] Slot {0}: {1} geri yerlestirildi (Ready)", slot - slots.begin(),
              grilledIngredient->ingredientName);
    return true;
}

void Grill::SetButtonHovered(int slotIndex, bool hovered) {
    isHovered = hovered;
    const GrillSlot& slot = SlotOrEmpty(slotIndex);
    if (slot.state >= GrillState::Grilling) return;
    if (hovered) {
        slot.SwitchLightOn(lightGrillingColor);
    } else {
        slot.SwitchLightOff();
    }
}

Color Grill::StateColor() const {
    GrillState highest = GrillState::Idle;
    for (const GrillSlot& slot : slots) highest = std::max(highest, slot.state);
    return std::array{idleColor, hasMeatColor, grillingColor, readyColor}[ToIndex(highest)];
}

void Grill::RefreshBodyColor() {
    SetTint(grillRenderer, StateColor());
}

std::string Grill::GetTooltipText() const {
    std::string text = T("Grill");
    for (int i = 0; i < Count(slots); ++i) text += Format("\n{0} {1}: {2}", T("Slot"), i + 1, slots[i].Describe());
    return text;
}

}  // namespace game
