#pragma once

#include "common/core/actions/right_clickable.h"
#include "restaurant/kitchen/mat/mat_brush.h"
#include "restaurant/kitchen/mat/recipe_guide.h"

namespace game {

class AssembledSushi;
class MatButton;
class PlacedIngredient;
class SFXHelper;
struct MultiMatchResult;

/// The assembly mat: three by three slots in which the player lays ingredients, and on which the sushi made of them
/// waits to be plated. It must not be moved or scaled.
class ServerPlate : public Component, public IRightClickable {
public:
    static constexpr float SUSHI_DEPTH = -0.5f;  ///< Sushi lies this far in front of the mat, to win the pointer.

    MatLayout layout;
    Ref<GameObject> ingredientContainer;  ///< Parent of laid ingredients and guide ghosts; the mat itself if unset.
    Template ingredientTemplate;
    Ref<MatButton> assembleButton;
    Ref<MatButton> cleanButton;
    bool showPenaltyText = true;
    Color previewTint = colors::WHITE;
    float previewAlpha = 0.5f;
    Color guideColor{0, 0, 0, 0.35f};
    float multiSushiSpacing = 1.2f;

    Ref<SFXHelper> sfxHelper;
    Clip placeSound = nullptr;  ///< For an ingredient with no sound of its own or of its type.
    Clip placeBaseSound = nullptr;
    Clip placeSpreadSound = nullptr;
    Clip placeFishSound = nullptr;
    Clip placeVegetableSound = nullptr;
    Clip placeSauceSound = nullptr;
    Clip placeGarnishSound = nullptr;
    Clip errorSound = nullptr;
    Clip clearSound = nullptr;
    Clip assembleSound = nullptr;
    Clip buttonClickSound = nullptr;
    Clip gridHoverSound = nullptr;

    Event<const IngredientData*> OnIngredientPlaced;
    Event<> OnPlateCleared;
    Event<const SushiRecipeData*> OnSushiReady;

    const MatGrid& Grid() const { return grid; }
    const IngredientGrid& Slots() const { return slots; }
    std::vector<const IngredientData*> GetIngredientDataList() const { return FilledCells(slots); }
    std::vector<PlacedIngredient*> PlacedIngredients() const;
    int FilledSlotCount() const;
    bool IsEmpty() const { return FilledSlotCount() == 0 && !hasAssembledSushi; }
    bool HasAssembledSushi() const;
    /// An empty object at the slot numbered 1 to 9, for the tutorial to point at.
    GameObject* GetSlotMarker(int displayIndex) const;
    std::string GetTooltipText() const;

    /// Lays into the empty slot nearest the pointer. Stock is the caller's business.
    bool TryAddIngredient(const IngredientData* ingredient);
    void PlaceIngredientInSlot(int slot, const IngredientData& ingredient);
    void RemoveIngredientAtSlot(int slotIndex);
    /// Empties the slot but spares its picture, which is flying home.
    void ClearSlotDataOnly(int slotIndex);
    /// The player pressed on a laid ingredient. That press lays nothing in its place.
    void SendHome(PlacedIngredient& ingredient);

    /// The player's clear: ingredients fly home for a refund, sushi flies to the bin.
    void DoClearPlate();
    /// Everything vanishes at once, with no refund.
    void ClearPlate();
    void ClearPlateWithRefund();
    void ClearAssembledSushi();

    /// Hands the request to the assembler, if the scene has one.
    void DoAssemble();
    /// The mat's own, instant assembly: one learned recipe, or several copies of one.
    void TryAssemble();
    /// While the assembler works on the ingredients, the player cannot touch them.
    void SetLocked(bool isLocked);
    bool IsLocked() const { return locked; }

    void SetCurrentAssembledSushi(AssembledSushi* sushi);
    void SetHasAssembledSushi(bool value);
    void RemoveSushiFromMat(AssembledSushi* sushi);
    void OnSushiDelivered() { SetHasAssembledSushi(false); }

    /// Shows the recipe's guide, or removes it when it is the one shown.
    void ToggleRecipeGuide(const SushiRecipeData* recipe);
    void ClearRecipeGuide() { guide.Show(nullptr); }
    bool HasActiveGuide() const { return guide.Recipe() != nullptr; }

    void PlaySound(Clip clip) const;

    std::vector<ActionMeta> GetAvailableActions() const override;
    void RegisterActions() override;
    void OnPointerDown() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { ClearRecipeGuide(); }

    void PollClick();
    Routine PressButton(Ref<MatButton> button, void (ServerPlate::*action)());
    void RefreshButtons();
    bool CanAssemble() const;
    Clip PlaceSoundOf(const IngredientData& ingredient) const;
    void ClearSlots();
    void ClearAssembledSushiAnimated();
    /// Counted or not.
    std::vector<AssembledSushi*> SushiOnMat() const;
    void AnnounceClear();
    void CreateAssembledSushi(const SushiRecipeData& recipe);
    void CreateMultiAssembledSushi(const MultiMatchResult& match);
    void ReplaceIngredientsWith(const SushiRecipeData& recipe, int copies);

    MatGrid grid;
    MatBrush brush{*this};
    RecipeGuide guide{*this};
    IngredientGrid slots{};
    std::array<Ref<PlacedIngredient>, GRID_CELLS> slotVisuals;
    std::array<Ref<GameObject>, GRID_CELLS> slotMarkers;
    std::vector<Ref<AssembledSushi>> activeSushisOnMat;
    Ref<AssembledSushi> currentAssembledSushi;  ///< Empty when several were made at once.
    bool hasAssembledSushi = false;
    bool locked = false;
    std::optional<std::uint64_t> lastMouseDownFrame;
};

}  // namespace game
