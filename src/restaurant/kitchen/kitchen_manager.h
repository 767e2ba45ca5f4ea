#pragma once

#include <span>

#include "common/core/base/singletons.h"

namespace game {

class ServerPlate;
struct FormFilter;
struct IngredientData;
struct SushiRecipeData;

/// The kitchen's hub. It knows which ingredient the player has in hand, lays it on the mat and charges the stock.
class KitchenManager : public Component, public SceneInstance<KitchenManager> {
public:
    std::vector<const IngredientData*> allIngredients;
    std::vector<const SushiRecipeData*> allRecipes;
    Ref<ServerPlate> currentPlate;  ///< The mat, which enters itself here when it starts.

    float warningFontSize = 5;  ///< Tenths of a world unit.
    Color warningTextColor{0.9f, 0.2f, 0.2f, 1};
    float warningFloatY = 1.5f;
    float warningDuration = 1.5f;

    Event<const IngredientData*> OnIngredientSelected;
    Event<> OnIngredientDeselected;
    Event<const IngredientData*> OnIngredientPlaced;
    Event<const SushiRecipeData*> OnSushiAssembled;

    const IngredientData* SelectedIngredient() const { return selectedIngredient; }
    bool IsIngredientSelected() const { return selectedIngredient != nullptr; }
    /// The piece in hand came off the grill: it is already paid for, and there is only the one.
    bool SelectedSkipsStock() const { return selectedSkipsStock; }

    /// Selecting what is already in hand puts it away instead.
    void SelectIngredient(const IngredientData* ingredient, bool skipStockCheck = false);
    void DeselectIngredient();
    /// Lays the ingredient in hand into the cell that the mat previews. Notices appear at `worldPosition`.
    bool TryPlaceIngredient(Vec3 worldPosition);

    /// Whether the stock allows one more. Tells the player when it is only money that is lacking.
    bool CheckStockFor(const IngredientData& ingredient, Vec3 noticePosition) const;
    /// Spends one, and shows the penalty if it cost one.
    void SpendStockOf(const IngredientData& ingredient, Vec3 noticePosition) const;

    /// Shows `message` as it is, without translating it.
    void ShowFloatingWarning(Vec3 worldPos, const std::string& message) const;

    /// The recipes the player has learned, in catalogue order.
    std::vector<const SushiRecipeData*> UnlockedRecipes() const;
    /// The first learned recipe made of just these ingredients, however they lie.
    const SushiRecipeData* FindMatchingRecipe(std::span<const IngredientData* const> plateIngredients,
                                              const FormFilter& forms) const;

    /// Each does nothing in a scene without a kitchen.
    static void SelectIngredientStatic(const IngredientData* ingredient);
    static void DeselectIngredientStatic();
    static bool TryPlaceIngredientStatic(Vec3 worldPosition);
    /// Deselects, but raises nothing when the hand is empty already.
    static void EmptyHand();
    static const IngredientData* InHand();
    static ServerPlate* Mat();

private:
    void OnCreate() override;
    void OnUpdate() override;

    const IngredientData* selectedIngredient = nullptr;
    bool selectedSkipsStock = false;
};

}  // namespace game
