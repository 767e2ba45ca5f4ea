/*
 * Keeps the status bar in step with the ledger, the calendar, the current area and the map. Money,
 * day and area arrive through events subscribed in OnStart, while the map's state is polled in
 * OnUpdate. Two flags, isMapOpen and isInShopArea, feed UpdateLayout, which moves or hides
 * elements when either is set and restores them when both are clear. Dish notices are separate:
 * they are spawned on the parent canvas and limited per message.
 */
#include "restaurant/day/status/in_game_stats_ui.h"

#include "common/core/floating_text/floating_text_animation.h"
#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/status/recipe_book_button.h"
#include "restaurant/day/status/season_detail_popup.h"

namespace game {
namespace {

// Whatever is not one of these three areas is treated as a shop by OnAreaChanged.
bool IsMainGameArea(SushiAreaType area) {
    return area == SushiAreaType::Order || area == SushiAreaType::Kitchen || area == SushiAreaType::Dish;
}

}  // namespace

void InGameStatsUI::SpawnDishNotification(const std::string& message, Color color) {
    // Keyed by the untranslated message, so a change of language does not affect the cooldown. A
    // suppressed repeat leaves the stored time alone: with the default 1.2 seconds, a message
    // shown at 10.0 is dropped at 11.0 and shown again at 11.3.
    const auto [lastShown, isFirst] = dishNotifLastShown.try_emplace(message);
    if (!isFirst && Time::Now() - lastShown->second < dishNotifCooldown) return;
    lastShown->second = Time::Now();

    const auto* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) return;
    GameObject& notice = canvas->Object().AddChild("DishNotifText");
    RectTransform::Of(notice).SetSize({600, 80});
    // The pointer is in screen coordinates and has to be converted through the canvas.
    notice.SetPosition(RectTransform::Of(*canvas).ScreenToWorld(Input::PointerPosition()));

    auto& label = notice.AddComponent<Label>();
    label.SetText(T(message));
    label.SetFontSize(dishNotifFontSize);
    label.outline = dishNotifOutline;
    notice.AddComponent<DemoFloatingTextUI>().Initialize(dishNotifDuration, dishNotifFloatY, color);
}

void InGameStatsUI::RefreshLocalization() {
    UpdateDate();
    if (seasonDetail) seasonDetail->UpdateContent();
}

void InGameStatsUI::ShowSeasonDetail() {
    if (!seasonDetail) return;
    // Filled in before the popup opens, because the day may have changed since it was last shown.
    seasonDetail->UpdateContent();
    seasonDetail->AnimatePopupOpen();
}

void InGameStatsUI::HideSeasonDetail() {
    if (seasonDetail) seasonDetail->AnimatePopupClose();
}

void InGameStatsUI::OnStart() {
    if (auto* ledger = EventDataManager::Instance()) {
        ledger->OnMoneyValueChanged.Subscribe(this, &InGameStatsUI::UpdateMoney);
        ledger->OnDayChanged.Subscribe(this, &InGameStatsUI::UpdateDate);
    }
    if (auto* areas = SushiAreaController::Instance())
        areas->OnAreaChanged.Subscribe(this, &InGameStatsUI::OnAreaChanged);
    if (dayTextBackground) {
        auto& hover = dayTextBackground->Object().GetOrAddComponent<PointerTrigger>();
        hover.OnEntered.Subscribe(this, &InGameStatsUI::ShowSeasonDetail);
        hover.OnExited.Subscribe(this, &InGameStatsUI::HideSeasonDetail);
    }
    // Must run before the first UpdateLayout that applies the map layout, or the map position
    // would be remembered as the original.
    for (MapOverride& element : mapOverrides) element.originalPosition = element.target->AnchoredPosition();
    UpdateDate();
    UpdateMoney();
    UpdateLayout();
}

void InGameStatsUI::OnUpdate() {
    const auto* map = SushiBarMapPanel::Instance();
    // Acts only when the stored flag and the map disagree, so the layout is not touched every
    // frame. A missing map counts as closed.
    if (isMapOpen == (map && map->IsOpen())) return;
    isMapOpen = !isMapOpen;
    UpdateLayout();
}

void InGameStatsUI::UpdateDate() {
    const auto* calendar = SeasonManager::Instance();
    if (!calendar) return;
    SetDynamicText(dayTextMesh, Format("{0} {1}", T(calendar->CurrentSeasonName()), calendar->DayInSeason()));
    if (seasonIcon) seasonIcon->SetSprite(seasonIcons[calendar->CurrentSeason()]);
}

void InGameStatsUI::UpdateMoney() {
    const auto* ledger = EventDataManager::Instance();
    SetDynamicText(moneyTextMesh, Format("{0:N0}", ledger ? ledger->GetTotalMoneyInt() : 0));
}

void InGameStatsUI::OnAreaChanged(SushiAreaType area) {
    isInShopArea = !IsMainGameArea(area);
    UpdateLayout();
}

void InGameStatsUI::UpdateLayout() {
    // Comes before the early return because the button depends on the exact area: going from Order
    // to Kitchen leaves the layout as it is but can change the button.
    if (recipeBookButton) recipeBookButton->UpdateVisibility(isMapOpen);
    // Going from a shop to the map keeps the combined condition true, so nothing is moved or
    // hidden again.
    if (hasMapLayout == (isMapOpen || isInShopArea)) return;
    hasMapLayout = !hasMapLayout;

    // Otherwise details opened by hovering would wait for the pointer to leave the date.
    if (hasMapLayout) HideSeasonDetail();
    for (GameObject* object : hideOnMapOpen) SetActive(object, !hasMapLayout);
    for (const MapOverride& element : mapOverrides) {
        element.target->SetAnchoredPosition(hasMapLayout ? element.mapPosition : element.originalPosition);
    }
}

}  // namespace game
