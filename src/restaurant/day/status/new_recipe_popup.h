#pragma once

#include "common/core/prelude.h"

namespace game {

class SFXHelper;
struct SushiRecipeData;

/// Presents each recipe that a new day brings, until the player presses. The press still reaches what lies beneath.
/// It sits on an object that stays active, outside its panel.
class NewRecipePopup : public Component {
public:
    Ref<RectTransform> recipeUnlockPanel;
    Ref<Image> recipeUnlockIcon;
    Ref<Text> recipeUnlockHeaderText;
    Ref<Text> recipeUnlockNameText;
    Ref<GameObject> recipeUnlockTitleImage;  ///< The plates that bounce in, each with its text on it.
    Ref<GameObject> recipeUnlockNameImage;
    Ref<Image> recipePopupBG;
    float recipePopupBGSpins = 1.5f;       ///< Turns of the background in the opening, a hold and the closing.
    float recipePopupHoldDuration = 2.5f;  ///< The hold that the spin is measured by.
    Ref<SFXHelper> sfxHelper;
    Clip recipeUnlockSound = nullptr;

    bool IsShowing() const;

private:
    void OnStart() override;
    void OnNewDayStarted();

    Routine PresentAll(std::vector<const SushiRecipeData*> recipes);
    void SetUp(const SushiRecipeData& recipe);
    Routine Open();
    Routine HoldUntilPressed();
    Routine Close();
    void Pose(float rise, float alpha, float titleScale, float nameScale);
    void SpinBackground();

    Ref<CanvasGroup> group;
    Vec2 restPosition{};
    float openedAt = 0;
    RoutineHandle sequence;
};

}  // namespace game
