/*
 * Shows the bill, lets the player pay it, and explains why the next day can't start. The open
 * calls refresh the texts and then run AnimateOpen; a warning slides in once the window is up, or
 * at once if it is open already. Closing ends in HideImmediate, which resets the state for the
 * next opening. One sequence drives the window, and AnimateOpen and AnimateClose kill it before
 * starting their own.
 */
#include "restaurant/day/bills/bill_panel.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/camera.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/panels/sliding_notice.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {
namespace {

/// Shares of the opening time.
constexpr float FADE_IN_SHARE = 0.7f;
// With the default 0.45 seconds, closing takes 0.36 and the fade on opening 0.315.
constexpr float CLOSING_SHARE = 0.8f;
/// Seconds for which a paid bill stays to be read.
constexpr float PAID_PAUSE = 0.4f;

// `name` picks the field to print, since each kind of record keeps its name in a different member.
template <class Record>
std::string BulletList(const std::string& heading, const std::vector<const Record*>& records,
                       std::string Record::*name) {
    // No heading without entries. The caller relies on this: if all three lists are empty, the
    // joined text is empty too.
    if (records.empty()) return {};
    std::string list = "\n\n" + heading;
    for (const Record* record : records) list += "\n  • " + T(record->*name);
    return list;
}

std::string ListMissingUnlocks() {
    const auto* progression = ProgressionManager::Instance();
    if (!progression) return {};
    return BulletList(T("Ingredients:"), progression->GetNextDayMissingIngredients(), &IngredientData::ingredientName) +
           BulletList(T("Tools:"), progression->GetNextDayMissingTools(), &ToolData::toolName) +
           BulletList(T("Side Dishes:"), progression->GetNextDayMissingSideDishes(), &SideDishData::sideDishName);
}

}  // namespace

void BillPanel::Open() {
    // A window that is already open is left alone, unless it shows a warning; then it opens afresh
    // without it.
    if (isOpen && !showingWarning) return;
    showingWarning = false;
    UpdateUI();
    warningBox->HideImmediate();
    AnimateOpen({});
}

void BillPanel::OpenWithWarning() {
    Warn(T(billWarningMessage));
}

void BillPanel::OpenWithIngredientWarning() {
    const std::string missing = ListMissingUnlocks();
    // The general message serves when no list can be given, either because nothing is reported
    // missing or because there is no progression manager.
    Warn(missing.empty() ? T(ingredientWarningMessage) : T("To start the next day you need to unlock:") + missing);
}

void BillPanel::Close() {
    // Closing halfway through the opening would kill the sequence whose end switches on input and
    // brings in a pending warning.
    if (isOpen && !isAnimating) AnimateClose();
}

void BillPanel::HideImmediate() {
    currentPanelSequence.Kill();
    // Also the last step of closing: `isOpen` stays true until the animation has run out, so the
    // window follows the camera to the end.
    showingWarning = isAnimating = isOpen = false;
    panelCanvasGroup->SetShown(false);
    panelRoot->SetLocalScale(1);
    panelRoot->SetActive(false);
    backdrop->SetAlpha(0);
    SetActive(backdrop, false);
    warningBox->HideImmediate();
}

void BillPanel::OnCreate() {
    ReplaceInstance();
    payButton->OnClick.Subscribe(this, &BillPanel::OnPayClicked);
    closeButton->OnClick.Subscribe(this, &BillPanel::Close);
    // Must come before HideImmediate, which already uses the group.
    panelCanvasGroup = panelRoot->GetOrAddComponent<CanvasGroup>();
    HideImmediate();
}

void BillPanel::OnLateUpdate() {
    if (!isOpen) return;
    if (const Camera* camera = followCamera ? followCamera.Get() : Camera::Main()) {
        // Done late in the frame, after the camera has moved, so that the window doesn't trail
        // behind it. It keeps its own depth.
        panelRoot->SetPosition(WithZ(camera->Position(), panelRoot->Position().z));
    }
}

void BillPanel::UpdateUI() {
    const auto* bills = BillManager::Instance();
    if (!bills) return;
    SetDynamicText(payButtonText, T("Pay"));
    SetDynamicText(billAmountText, Format("{0}: ¥{1:F0}", T("Bill Amount"), bills->GetCurrentBill()));
    if (const auto* ledger = EventDataManager::Instance()) {
        SetDynamicText(currentMoneyText, Format("{0}: ¥{1}", T("Your Money"), ledger->GetTotalMoneyInt()));
    }

    const bool isPaid = bills->IsBillPaid();
    // Three cases follow: paid, payable, or too little money. A bill of 0 counts as payable, so
    // the button stays active and the player still has to press it.
    const bool canPay = !isPaid && bills->CanAffordBill();
    SetDynamicText(statusText, isPaid ? T("Paid!") : canPay ? T("Ready to pay") : T("Not enough money!"));
    statusText->SetColor(isPaid ? paidColor : canPay ? canAffordColor : cantAffordColor);
    payButton->SetInteractable(canPay);
    SetActive(howToGoOn, !isPaid && !canPay);
}

void BillPanel::Warn(const std::string& message) {
    showingWarning = true;
    UpdateUI();
    if (isOpen) {
        AnimateWarningIn(message);
    } else {
        // The warning box lies within the window, so its slide waits until the window has opened.
        AnimateOpen([this, message] { AnimateWarningIn(message); });
    }
}

void BillPanel::AnimateWarningIn(const std::string& message) {
    SetDynamicText(warningText, message);
    warningText->SetColor(warningColor);
    warningBox->SlideIn(warningDisplayDuration);
}

void BillPanel::AnimateOpen(Action onComplete) {
    currentPanelSequence.Kill();
    isAnimating = isOpen = true;
    PlaySfx(sfxHelper, openSound);
    SetActive(backdrop, true);
    backdrop->SetAlpha(0);
    panelRoot->SetActive(true);
    panelRoot->SetLocalScale(panelScaleFrom);
    panelCanvasGroup->SetShown(false);
    // From the first frame the window catches clicks meant for what lies behind it, although its
    // own buttons only react once it is fully open.
    panelCanvasGroup->blocksRaycasts = true;

    currentPanelSequence =
        Sequence(*this)
            .Append(TweenFade(*backdrop, backdropAlpha, panelAnimDuration).SetEase(Ease::OutCubic))
            .Join(TweenScale(*panelRoot, 1, panelAnimDuration).SetEase(Ease::OutQuart))
            .Join(TweenFade(*panelCanvasGroup, 1, panelAnimDuration * FADE_IN_SHARE).SetEase(Ease::OutCubic));
    // Real time keeps the window moving when game time is slowed or stopped.
    currentPanelSequence.InRealTime().OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that whatever it starts finds the window at rest.
        isAnimating = false;
        panelCanvasGroup->SetTakesInput(true);
        if (onComplete) onComplete();
    });
}

void BillPanel::AnimateClose() {
    currentPanelSequence.Kill();
    isAnimating = true;
    // Buttons go dead at once, so nothing can be pressed in the fading window.
    panelCanvasGroup->interactable = false;
    const float duration = panelAnimDuration * CLOSING_SHARE;
    currentPanelSequence = Sequence(*this)
                               .Append(TweenScale(*panelRoot, panelScaleFrom, duration).SetEase(Ease::InCubic))
                               .Join(TweenFade(*panelCanvasGroup, 0, duration).SetEase(Ease::InCubic))
                               .Join(TweenFade(*backdrop, 0, duration).SetEase(Ease::InCubic));
    currentPanelSequence.InRealTime().OnComplete([this] { HideImmediate(); });
}

void BillPanel::OnPayClicked() {
    auto* bills = BillManager::Instance();
    // A refused payment changes nothing: no sound, and the window stays open.
    if (!bills || !bills->TryPayBill()) return;
    PlaySfx(sfxHelper, paySound);
    UpdateUI();
    if (showingWarning) {
        // The warning leaves first, then the window. The notice holds this callback, so it checks
        // that the panel still exists.
        warningBox->SlideOut([self = Ref(*this)] {
            if (self) self->AnimateClose();
        });
    } else {
        currentPanelSequence = Sequence(*this).AppendInterval(PAID_PAUSE);
        currentPanelSequence.InRealTime().OnComplete([this] { AnimateClose(); });
    }
}

}  // namespace game
