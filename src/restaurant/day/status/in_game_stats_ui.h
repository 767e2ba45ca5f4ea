#pragma once

#include <map>

#include "common/core/base/singletons.h"
#include "engine/text/text_style.h"
#include "restaurant/day/seasons/season.h"

namespace game {

class RecipeBookButton;
class SeasonDetailPopup;
enum class SushiAreaType;

/// The bar along the top of the screen: the date, the clock and the balance. It makes room on the map and in the
/// shops, and shows short notices at the pointer for whoever has one.
class InGameStatsUI : public Component, public StaticInstance<InGameStatsUI> {
public:
    /// An element that has another place on the map and in the shops.
    struct MapOverride {
        Ref<RectTransform> target;
        Vec2 mapPosition{};
        Vec2 originalPosition{};  ///< Taken at the start.
    };

    Ref<Text> dayTextMesh;
    Ref<Text> moneyTextMesh;
    Ref<Image> dayTextBackground;  ///< Hovering it opens the season's details.
    Ref<Image> seasonIcon;
    PerSeason<SpritePtr> seasonIcons;
    Ref<SeasonDetailPopup> seasonDetail;
    Ref<RecipeBookButton> recipeBookButton;
    std::vector<Ref<GameObject>> hideOnMapOpen;  ///< Never the display's own object.
    std::vector<MapOverride> mapOverrides;

    float dishNotifFontSize = 32;
    TextOutline dishNotifOutline;
    Color dishNotifStationFullColor{1, 0.4f, 0.4f};
    Color dishNotifNoSpaceColor{1, 0.72f, 0.15f};
    float dishNotifFloatY = 80;
    float dishNotifDuration = 1.5f;  ///< Seconds of real time.
    float dishNotifCooldown = 1.2f;  ///< Seconds of game time before the same message shows again.

    /// `message` is English, and is shown translated.
    void SpawnDishNotification(const std::string& message, Color color);
    void RefreshLocalization();
    void ShowSeasonDetail();
    void HideSeasonDetail();

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override;
    void OnUpdate() override;

    void UpdateDate();
    void UpdateMoney();
    void OnAreaChanged(SushiAreaType area);
    void UpdateLayout();

    std::map<std::string, float> dishNotifLastShown;
    bool isMapOpen = false;
    bool isInShopArea = false;
    bool hasMapLayout = false;
};

}  // namespace game
