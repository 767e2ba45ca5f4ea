#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// A simple end of the day for scenes without a city map: one button starts the next day, with no regard for the bill
/// or for missing unlocks, and another opens a shop.
class DayEndMapPanel : public Component, public StaticInstance<DayEndMapPanel> {
public:
    Ref<GameObject> panelRoot;  ///< The component's own object when unset.
    Ref<Button> sushiBarButton, shopButton;
    Ref<GameObject> shopPanel;
    Ref<Text> dayText, moneyText;
    Ref<AudioSource> audioSource;  ///< The object's own when unset.
    Clip openSound = nullptr;
    Clip buttonSound = nullptr;
    Event<> OnMapOpened;
    Event<> OnMapClosed;
    Event<> OnNewDayStarted;

    /// Logs a warning in a scene without this panel.
    static void OpenMap();

    void Show();
    void Hide();
    void StartNewDay();
    void CloseShopPanel() { SetActive(shopPanel, false); }

private:
    void OnCreate() override;
    void OnStart() override { Hide(); }
    void OnSushiBarClicked();
    void OnShopClicked();
};

}  // namespace game
