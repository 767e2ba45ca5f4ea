#pragma once

#include <map>

#include "common/core/base/singletons.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

class ClosingNotice;
class LowStockList;
class SFXHelper;

/// The figures of the finished day, which the player confirms before going to the city map. It sits on an object that
/// stays active, outside `panelRoot`.
class DaySummaryPanel : public Component, public StaticInstance<DaySummaryPanel> {
public:
    Ref<GameObject> panelRoot;
    Ref<GameObject> blackPanel;
    /// The rows slide in by their anchored positions, so no layout group may place them.
    Ref<RectTransform> headerRect, orderStatsRow, tierStatsRow, cleanupRow, buttonRect;
    Ref<Text> titleText;
    Ref<Text> ordersCompletedText, ordersFailedText, totalOrdersText, moneyEarnedText;
    PerTier<Ref<Text>> tierTexts;
    Ref<Text> dirtsCleanedText, platesWashedText, cupsWashedText;
    Ref<LowStockList> lowStockList;
    Ref<Button> okButton;
    Ref<ClosingNotice> closingNotice;

    float panelFadeDuration = 0.45f;   ///< Seconds of real time.
    float headerSlideDuration = 0.6f;  ///< Seconds of real time.
    float rowSlideDuration = 0.5f;     ///< Seconds of real time.
    float rowSlideOffset = 40;
    float rowStagger = 0.18f;           ///< Seconds of real time.
    float panelFadeOutDuration = 0.5f;  ///< Seconds of real time.

    Ref<SFXHelper> sfxHelper;
    Clip openSound = nullptr;
    Clip buttonSound = nullptr;
    Clip statRevealSound = nullptr;

    /// The summary is up.
    static bool IsBlockingInput() { return Instance() && Instance()->isUp; }
    /// OK was pressed, and the map has not been opened since.
    static bool SummaryDismissed() { return Instance() && Instance()->isDismissed; }
    /// In a scene without a summary, the simple end-of-day panel opens instead.
    static void ShowSummary();
    /// Hands the finished day over to the city map.
    static void ConfirmAndOpenMap();

    void Show();
    void Hide();
    void HideImmediate();

    bool IsNotificationShowing() const;
    /// Slides the closing notice away ahead of an area change. `onComplete` runs at once when it is not showing.
    void DismissNotification(Action onComplete);

private:
    void OnCreate() override;

    void UpdateUI();
    void AnimateIn();
    void SlideRowIn(RectTransform& row, float startTime, float duration, Ease ease, float fadeShare);
    void OnOkClicked();

    Ref<CanvasGroup> panelCanvasGroup;
    Ref<CanvasGroup> blackCanvasGroup;
    std::map<Ref<RectTransform>, float> rowRestX;  ///< Noted once, so that a summary reopened mid-slide cannot drift.
    Sequence animation;
    bool isUp = false;
    bool isDismissed = false;
};

}  // namespace game
