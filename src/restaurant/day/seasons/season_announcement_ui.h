#pragma once

#include "common/core/prelude.h"
#include "restaurant/day/seasons/season.h"

namespace game {

/// Announces a new season and its rule for a few seconds. It sits on an object that stays active, outside its panel.
class SeasonAnnouncementUI : public Component {
public:
    Ref<GameObject> announcementPanel;
    Ref<Text> seasonNameText, mechanicNameText, mechanicDescriptionText;
    Ref<Image> seasonIcon;
    PerSeason<SpritePtr> seasonIcons;  ///< Pale pictures, since they are tinted.
    PerSeason<Color> seasonColors{Color{0.5f, 0.9f, 0.5f}, Color{1, 0.8f, 0.3f}, Color{0.9f, 0.5f, 0.2f},
                                  Color{0.7f, 0.85f, 1}};
    float displayDuration = 4;  ///< Seconds of game time, like the fades.
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;

    void ShowAnnouncement(Season season);

private:
    void OnStart() override;
    void UpdateMechanicInfo();
    Routine Display();

    RoutineHandle displayRoutine;
};

}  // namespace game
