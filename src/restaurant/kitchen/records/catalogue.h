#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/side_dish_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"
#include "restaurant/kitchen/records/tea_herb_data.h"
#include "restaurant/kitchen/records/tool_data.h"

namespace game {

/// Everything the restaurant can stock, cook and buy. It owns the records, which point at one another and never
/// change, so the rest of the game holds plain pointers to them and compares them by address.
class Catalogue {
public:
    /// The game's own catalogue, loaded when it is first asked for.
    static const Catalogue& Shipped();

    /// Reads the five files of an asset folder. Throws `StartupError`, naming the records, for a duplicate id or name,
    /// an unknown reference, or recipes that the mat could not tell apart.
    explicit Catalogue(std::string_view folder);

    const std::vector<const IngredientData*>& Ingredients() const { return ingredients; }
    const std::vector<const SushiRecipeData*>& Recipes() const { return recipes; }
    const std::vector<const SideDishData*>& SideDishes() const { return sideDishes; }
    const std::vector<const TeaHerbData*>& Herbs() const { return herbs; }
    const std::vector<const ToolData*>& Tools() const { return tools; }

    /// Each gives null when there is no such record.
    const IngredientData* FindIngredient(std::string_view name) const;
    const SushiRecipeData* FindRecipe(std::string_view name) const;
    const SideDishData* FindSideDish(std::string_view name) const;
    const TeaHerbData* FindHerb(std::string_view herbID) const;
    const ToolData* FindTool(std::string_view toolID) const;

private:
    class Loader;

    std::vector<std::shared_ptr<const void>> storage;
    std::vector<const IngredientData*> ingredients;
    std::vector<const SushiRecipeData*> recipes;
    std::vector<const SideDishData*> sideDishes;
    std::vector<const TeaHerbData*> herbs;
    std::vector<const ToolData*> tools;
};

}  // namespace game
