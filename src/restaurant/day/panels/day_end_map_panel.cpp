/*
 * Runs a small loop around the end of a day: OpenMap finds the panel, Show fills in its texts, and
 * the sushi bar button hides it and starts the next day. The buttons are wired in OnCreate, and
 * OnStart then hides the panel. Each stage raises its own event.
 */
#include "restaurant/day/panels/day_end_map_panel.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/day/day_manager.h"

namespace game {

void DayEndMapPanel::OpenMap() {
    if (Instance()) {
        Instance()->Show();
    } else {
        Log::Warning("DayEndMapPanel instance bulunamadı!");
    }
}

void DayEndMapPanel::Show() {
    panelRoot->SetActive(true);
    if (const auto* day = DayManager::Instance())
        SetDynamicText(dayText, Format("Gün {0} Tamamlandı!", day->CurrentDay()));
    if (const auto* game = GameManager::Instance()) SetDynamicText(moneyText, Format("${0}", game->GetCurrentMoney()));
    PlaySfx(audioSource, openSound);
    OnMapOpened.Raise();
}

void DayEndMapPanel::Hide() {
    CloseShopPanel();
    panelRoot->SetActive(false);
    OnMapClosed.Raise();
}

void DayEndMapPanel::StartNewDay() {
    // The time scale is global, so a pause or speed-up left from the old day would run on into the
    // new one.
    Time::SetScale(1);
    if (auto* day = DayManager::Instance()) day->StartNewDay();
    OnNewDayStarted.Raise();
}

void DayEndMapPanel::OnCreate() {
    ReplaceInstance();
    // This must be settled before OnStart, whose Hide uses the root without a check.
    if (!panelRoot) panelRoot = Object();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (sushiBarButton) sushiBarButton->OnClick.Subscribe(this, &DayEndMapPanel::OnSushiBarClicked);
    if (shopButton) shopButton->OnClick.Subscribe(this, &DayEndMapPanel::OnShopClicked);
}

void DayEndMapPanel::OnSushiBarClicked() {
    PlaySfx(audioSource, buttonSound);
    // Hiding first means that OnMapClosed is raised before OnNewDayStarted.
    Hide();
    StartNewDay();
}

void DayEndMapPanel::OnShopClicked() {
    PlaySfx(audioSource, buttonSound);
    SetActive(shopPanel, true);
}

}  // namespace game
