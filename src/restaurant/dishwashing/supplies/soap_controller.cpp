/*
 * Keeps the amount of soap, charges for doses and refills, and shows the level in the bottle and
 * its bar. Payments go through the ledger, and without one nothing can be paid. The display polls
 * the amount in OnLateUpdate: a drop drains smoothly with a flash, while a rise shows at once.
 */
#include "restaurant/dishwashing/supplies/soap_controller.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/money/spend_money_text.h"

namespace game {
namespace {

bool CanPay(int price) {
    const auto* ledger = EventDataManager::Instance();
    return ledger && ledger->HasEnoughMoney(static_cast<float>(price));
}

bool TryPay(int price) {
    if (!CanPay(price)) return false;
    // CanPay has already found the ledger, so the instance is not null here.
    EventDataManager::Instance()->SpendMoney(static_cast<float>(price));
    return true;
}

}  // namespace

void SoapController::OnStart() {
    bar.Build(Object());
    if (liquidMaskSprite) BuildLiquid();
    ShowAmountAtOnce();
}

void SoapController::BuildLiquid() {
    GameObject& root = Object().AddChild("LiquidFill");
    auto& mask = root.AddChild("BottleMask", liquidMaskOffset).AddComponent<SpriteMask>();
    mask.sprite = liquidMaskSprite;
    // The scale is set on the mask alone; the liquid is its sibling and keeps its own measures.
    mask.Object().SetLocalScale(liquidMaskScale);
    liquid = AddSprite(root, "LiquidSprite", WhiteSprite(), {}, liquidSortingOrder);
    liquid->SetColor(liquidColor);
    liquid->mask = mask;
}

bool SoapController::HasSoap() const {
    // Same order as in UseSoap, which returns nothing, so callers must ask here first.
    return currentSoapCapacity > 0 || IsDoseFree() || CanPay(GetPenaltyCost());
}

/// After closing time no money can come in, and the day cannot end before the dishes are done.
bool SoapController::IsDoseFree() const {
    const auto* day = DayManager::Instance();
    // With a refill at 15 and a penalty of 30, a player holding 20 gets no free dose and must
    // refill; one holding 10 does.
    return day && day->IsWaitingForCleanup() && !CanAffordRefill();
}

void SoapController::UseSoap() {
    if (currentSoapCapacity > 0) {
        // A remainder smaller than a dose still counts as a full one: 5 left goes to 0 without a
        // penalty.
        currentSoapCapacity = std::max(0.f, currentSoapCapacity - soapUsedPerDrop);
    } else if (!IsDoseFree() && TryPay(GetPenaltyCost())) {
        SpendMoneyText::Spawn(GetPenaltyCost(), Position());
    }
}

bool SoapController::CanAffordRefill() const {
    return CanPay(refillPrice);
}

bool SoapController::TryRestock() {
    // Fullness is tested first, so a full bottle is never charged.
    if (IsFull() || !TryPay(refillPrice)) return false;
    RefillSoap();
    return true;
}

void SoapController::RefillSoap() {
    currentSoapCapacity = maxSoapCapacity;
    ShowAmountAtOnce();
}

void SoapController::OnLateUpdate() {
    if (!Approximately(currentSoapCapacity, lastSoapCapacity)) FollowAmount();
    UpdateLiquidLevel();
    bar.Update(displayedRatio, isHovered);
}

void SoapController::FollowAmount() {
    if (currentSoapCapacity > lastSoapCapacity) return ShowAmountAtOnce();
    lastSoapCapacity = currentSoapCapacity;
    // Starts from the level on display, not the last amount, so a dose during a drain goes on
    // without a jump.
    StartDrainAnimation(displayedRatio, Ratio());
    StartFlash();
}

void SoapController::ShowAmountAtOnce() {
    // A drain still running would overwrite the level set below.
    drain.Kill();
    lastSoapCapacity = currentSoapCapacity;
    displayedRatio = Ratio();
}

void SoapController::StartDrainAnimation(float from, float to) {
    const auto show = [this](float ratio) { displayedRatio = Clamp01(ratio); };
    const auto start = [from] { return from; };
    drain.Kill();
    drain = TweenValue(*this, start, show, to, drainAnimDuration).SetEase(Ease::Smooth);
}

void SoapController::UpdateLiquidLevel() {
    if (!liquid) return;
    const float height = displayedRatio * liquidHeight;
    liquid->size = Vec2(liquidWidth, height);
    // The sprite grows from its centre, so it is raised by half its height to keep the bottom
    // still. At half full the height is 1 and the centre -0.7, which spans -1.2 to -0.2.
    liquid->Object().SetLocalPosition({0, liquidBottomY + height / 2, 0});
}

std::string SoapController::GetTooltipText() const {
    if (currentSoapCapacity > 0) return tooltip::Card(T("Soap"), Format("{0:F0}%", Percent()));
    return tooltip::Card(T("Soap"), Format("{0} {1}: ¥{2}/{3}", T("Empty!"), T("Penalty"), GetPenaltyCost(), T("use")),
                         Format("{0} (¥{1})", T("Buy from shop"), refillPrice));
}

}  // namespace game
