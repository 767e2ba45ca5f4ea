/*
 * Shows the figures of the finished day and leads from them to the city map. Show fills the texts
 * from the tracker and then animates the rows in; OK fades everything out and sets isDismissed,
 * which stays set until ConfirmAndOpenMap or another Show clears it. Opening and closing share one
 * Sequence, which is killed before a new one is built, so the two never run against each other.
 * isUp covers the whole span from Show to HideImmediate, fade-out included.
 */
#include "restaurant/day/summary/day_summary_panel.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/panels/day_end_map_panel.h"
#include "restaurant/day/summary/closing_notice.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/day/summary/low_stock_list.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/platform/ad_manager.h"

namespace game {
namespace {

constexpr float CLOSED_SCALE = 0.9f;
/// A row has faded in by this share of its slide.
constexpr float HEADER_FADE_SHARE = 0.6f;
constexpr float ROW_FADE_SHARE = 0.65f;

void WriteFigure(Text* label, const std::string& caption, int value) {
    SetDynamicText(label, Format("{0}: {1}", caption, value));
}

// No plates give "caption: -"; 3 plates that earned 900 give "caption: x3  (¥900)".
std::string TierLine(const DaySummaryTracker& day, PlateTier tier) {
    const std::string caption = T(EnumName(tier)) + " " + T("Plates");
    const int plates = day.GetPlatesDelivered(tier);
    return plates == 0 ? caption + ": -" : Format("{0}: x{1}  (¥{2})", caption, plates, day.GetEarningsByTier(tier));
}

}  // namespace

void DaySummaryPanel::ShowSummary() {
    if (Instance()) {
        Instance()->Show();
    } else {
        DayEndMapPanel::OpenMap();
    }
}

// The flag is cleared before OnDayEnded is raised, so a listener that asks SummaryDismissed gets
// false. The event in turn comes before the map opens. All of this also works in a scene without a
// summary panel.
void DaySummaryPanel::ConfirmAndOpenMap() {
    KitchenManager::EmptyHand();
    if (Instance()) Instance()->isDismissed = false;
    if (auto* day = DayManager::Instance()) day->OnDayEnded.Raise();
    DayEndMapPanel::OpenMap();
}

void DaySummaryPanel::Show() {
    isDismissed = false;
    isUp = true;
    if (closingNotice) closingNotice->HideImmediate();
    KitchenManager::EmptyHand();

    blackPanel->SetActive(true);
    panelRoot->SetActive(true);
    // The figures must be filled before AnimateIn, since UpdateUI also decides whether the
    // low-stock section is active and thereby whether it gets a place in the animation.
    UpdateUI();
    PlaySfx(sfxHelper, openSound);
    AnimateIn();
    ADManager::ShowWhiteAd();
}

void DaySummaryPanel::Hide() {
    animation.Kill();
    // Input stops at once, so OK cannot be pressed again during the fade. isUp stays true until
    // HideImmediate runs at the end, which keeps IsBlockingInput true for the whole fade.
    panelCanvasGroup->SetTakesInput(false);
    animation = Sequence(*this)
                    .Append(TweenFade(*panelCanvasGroup, 0, panelFadeOutDuration).SetEase(Ease::InCubic))
                    .Join(TweenScale(*panelRoot, CLOSED_SCALE, panelFadeOutDuration).SetEase(Ease::InCubic))
                    .Join(TweenFade(*blackCanvasGroup, 0, panelFadeOutDuration).SetEase(Ease::InCubic));
    animation.InRealTime().OnComplete([this] { HideImmediate(); });
}

void DaySummaryPanel::HideImmediate() {
    animation.Kill();
    isUp = false;
    panelCanvasGroup->SetShown(false);
    // Undoes the shrink that Hide ends on; AnimateIn sets its own starting scale.
    panelRoot->SetLocalScale(1);
    panelRoot->SetActive(false);
    blackCanvasGroup->SetAlpha(0);
    blackPanel->SetActive(false);
}

bool DaySummaryPanel::IsNotificationShowing() const {
    return closingNotice && closingNotice->IsShowing();
}

void DaySummaryPanel::DismissNotification(Action onComplete) {
    if (closingNotice) {
        // With a closing notice set, the callback is handed to it even while it is hidden; without
        // one, it runs here.
        closingNotice->Dismiss(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void DaySummaryPanel::OnCreate() {
    ReplaceInstance();
    // Both groups have to exist before HideImmediate below uses them.
    panelCanvasGroup = panelRoot->GetOrAddComponent<CanvasGroup>();
    blackCanvasGroup = blackPanel->GetOrAddComponent<CanvasGroup>();
    if (okButton) okButton->OnClick.Subscribe(this, &DaySummaryPanel::OnOkClicked);
    HideImmediate();
}

void DaySummaryPanel::UpdateUI() {
    const auto* tracker = DaySummaryTracker::Instance();
    // Without a tracker the texts keep what they had, and the low-stock list is not refreshed
    // either.
    if (!tracker) return;
    if (const auto* day = DayManager::Instance()) {
        SetDynamicText(titleText, Format("{0} {1} {2}", T("Day"), day->CurrentDay(), T("Completed!")));
    }
    WriteFigure(ordersCompletedText, T("Orders Completed"), tracker->OrdersCompleted());
    WriteFigure(ordersFailedText, T("Orders Failed"), tracker->OrdersFailed());
    WriteFigure(totalOrdersText, T("Total Orders"), tracker->TotalOrdersReceived());
    SetDynamicText(moneyEarnedText, Format("{0}: ¥{1}", T("Money Earned"), tracker->MoneyEarned()));
    for (const PlateTier tier : ALL_PLATE_TIERS) SetDynamicText(tierTexts[tier], TierLine(*tracker, tier));
    WriteFigure(dirtsCleanedText, T("Stains Wiped"), tracker->DirtsCleanedCount());
    WriteFigure(platesWashedText, T("Plates Washed"), tracker->PlatesWashedCount());
    WriteFigure(cupsWashedText, T("Cups Washed"), tracker->CupsWashedCount());
    if (lowStockList) lowStockList->UpdateLowStockUI();
}

void DaySummaryPanel::AnimateIn() {
    animation.Kill();
    panelCanvasGroup->SetShown(false);
    blackCanvasGroup->SetAlpha(0);
    panelRoot->SetLocalScale(CLOSED_SCALE);
    animation = Sequence(*this)
                    .Append(TweenFade(*panelCanvasGroup, 1, panelFadeDuration))
                    .Join(TweenScale(*panelRoot, 1, panelFadeDuration).SetEase(Ease::OutCubic))
                    .Join(TweenFade(*blackCanvasGroup, 1, panelFadeDuration).SetEase(Ease::OutCubic));
    if (headerRect) SlideRowIn(*headerRect, panelFadeDuration, headerSlideDuration, Ease::OutBack, HEADER_FADE_SHARE);

    // Rows begin halfway through the header's slide. With the default times that is 0.45 + 0.6 / 2
    // = 0.75 s, and the following rows start at 0.93, 1.11, 1.29 and 1.47 s.
    float startTime = panelFadeDuration + headerSlideDuration / 2;
    const auto addRow = [&](RectTransform* row, Clip sound) {
        // A missing or inactive row takes up no time. When the low-stock list has hidden itself,
        // the button moves up from 1.47 to 1.29 s.
        if (!row || !row->Object().IsActiveSelf()) return;
        SlideRowIn(*row, startTime, rowSlideDuration, Ease::OutCubic, ROW_FADE_SHARE);
        animation.InsertCallback(startTime, [this, sound] { PlaySfx(sfxHelper, sound); });
        startTime += rowStagger;
    };
    for (RectTransform* figures : {orderStatsRow, tierStatsRow, cleanupRow}) addRow(figures, statRevealSound);
    if (lowStockList) addRow(&RectTransform::Of(*lowStockList), nullptr);
    addRow(buttonRect, nullptr);
    // Comes after the last row has settled: with the defaults and all rows present, at 1.47 + 0.5
    // = 1.97 s.
    animation.InRealTime().OnComplete([this] { panelCanvasGroup->SetShown(true); });
}

void DaySummaryPanel::SlideRowIn(RectTransform& row, float startTime, float duration, Ease ease, float fadeShare) {
    // try_emplace keeps the first position noted for a row. A row resting at 100 starts from 60;
    // if the summary is reopened while it is passing 80, the target is still 100. Moving a row
    // elsewhere after its first slide therefore has no lasting effect.
    const float restX = rowRestX.try_emplace(row, row.AnchoredPosition().x).first->second;
    row.SetAnchoredPosition({restX - rowSlideOffset, row.AnchoredPosition().y});
    auto& group = row.Object().GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(0);
    // The fade is shorter than the slide: 0.5 × 0.65 = 0.325 s for a default row, so it is fully
    // visible while still moving.
    animation.Insert(startTime, TweenAnchoredX(row, restX, duration).SetEase(ease))
        .Insert(startTime, TweenFade(group, 1, duration * fadeShare));
}

void DaySummaryPanel::OnOkClicked() {
    PlaySfx(sfxHelper, buttonSound);
    Hide();
    // Set while the fade-out is still running, so for that time IsBlockingInput and
    // SummaryDismissed are both true.
    isDismissed = true;
}

}  // namespace game
