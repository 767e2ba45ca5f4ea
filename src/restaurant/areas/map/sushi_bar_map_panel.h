#pragma once

#include "common/core/base/singletons.h"
#include "common/core/widgets/screen_element.h"
#include "restaurant/areas/sushi_area_type.h"

namespace game {

class DailyTaskPanel;
class MapAreaButton;

/// The city map between two working days. From here the player pays the bill, goes shopping, and opens the bar again
/// once nothing that the next day needs is missing. Its own object stays active.
class SushiBarMapPanel : public ScreenElement, public StaticInstance<SushiBarMapPanel> {
public:
    Ref<Image> backgroundOverlay;  ///< Dims and shields the restaurant behind the map.
    float overlayAlpha = 0.8f;
    Ref<GameObject> mapContainer;
    Ref<Camera> uiCamera;  ///< Active only while the map is open.
    Ref<Text> dayText, moneyText, dailyEarningsText;
    Ref<MapAreaButton> sushiBarButton, groceryButton, proteinShopButton, blackMarketButton, casinoButton, houseButton,
        toolShopButton, fishingButton;
    Ref<DailyTaskPanel> dailyTaskPanel;
    Ref<Image> mapImage;
    SpritePtr springMapSprite, summerMapSprite, autumnMapSprite, winterMapSprite;

    Event<> OnMapOpened;
    Event<> OnMapClosed;
    Event<> OnNewDayStarted;

    /// Both do nothing in a scene without a map.
    static void Open();
    static void Close();

    /// The picture of the city in the present season, which the map shows once it opens.
    SpritePtr SeasonalPicture() const;
    /// False until the curtain has closed over the restaurant.
    bool IsOpen() const { return isOpen; }
    /// Behind the long curtain. Dropped while the curtain is busy.
    void OpenMap();
    void ShowMapImmediate();
    void CloseMap(const Action& onComplete = {});
    void CloseMapInstant() { CloseMap(); }

    void OnSushiBarClicked();
    void OnHouseClicked();

private:
    void OnCreate() override;
    void OnStart() override;

    void BindDestinations();
    void HideImmediate();
    void SetOverlayShown(bool shown);
    void UpdateUI();
    void UpdateSeasonalMap();
    void UpdateSushiBarLock();
    /// Closes the map behind the curtain and runs `onClosed` before the camera moves.
    void TravelTo(SushiAreaType area, Action onClosed = {});
    void StartNewDay();

    bool isOpen = false;
};

/// False in a scene without a map.
bool IsCityMapOpen();

}  // namespace game
