#pragma once

#include "restaurant/day/seasons/season.h"
#include "restaurant/day/status/hover_popup.h"

namespace game {

/// Names the season and explains its rule, while the pointer rests on the date.
class SeasonDetailPopup : public HoverPopup {
public:
    Ref<Text> seasonNameText, mechanicNameText, mechanicDescriptionText, seasonProgressText;
    Ref<Image> seasonDetailIcon;
    PerSeason<SpritePtr> seasonIcons;

    void UpdateContent();
};

}  // namespace game
