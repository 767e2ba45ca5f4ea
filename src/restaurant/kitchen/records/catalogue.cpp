/*
 * Turns five JSON files into records linked by plain pointers, and checks them while they are
 * read. `Loader::Load` goes through the files in order of dependency: each record is created on
 * the heap, filled by its reader and then added to the catalogue, so the lookups a reader makes
 * see only earlier records. The link from a side dish to its tool is held back until the tools are
 * in. The `Find` methods serve both the loader and the finished catalogue, and scan linearly for
 * an exact match.
 */
#include "restaurant/kitchen/records/catalogue.h"

#include <algorithm>

#include "common/core/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/startup_error.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/asset_fields.h"
#include "engine/storage/record_reader.h"
#include "restaurant/kitchen/records/recipe_search.h"

namespace game {
namespace {

// The member pointer serves as the projection, so `key` is compared with that field of each record
// and the first equal one wins. The key may be of another type than the field, such as a
// `string_view` for a `std::string`, which spares the callers a copy.
template <class T, class Member, class Key>
const T* FindBy(const std::vector<const T*>& records, Member T::*member, const Key& key) {
    const auto found = std::ranges::find(records, key, member);
    return found == records.end() ? nullptr : *found;
}

/// Reads a field that must differ from that of every record read before.
template <class T, class Member>
void ReadUnique(RecordReader& in, std::string_view field, T& record, Member T::*member,
                const std::vector<const T*>& earlier, std::string T::*name) {
    in.Required(field, record.*member);
    if (const T* other = FindBy(earlier, member, record.*member)) {
        in.Check(false, field, "is already used by " + other->*name);
    }
}

void ReadSeasons(RecordReader& in, IngredientData& ingredient) {
    // The presence of the field decides, not its content. A list with only spring in it sets one
    // flag and leaves three false, and an empty list makes an ingredient that is seasonal yet
    // available in no season. Without the field the four flags don't matter, since
    // `IsAvailableInSeason` returns before it reads them.
    ingredient.isSeasonalIngredient = in.Has("seasons");
    if (!ingredient.isSeasonalIngredient) return;
    const auto seasons = in.Get<std::vector<Season>>("seasons");
    ingredient.availableInSpring = std::ranges::count(seasons, Season::Spring) > 0;
    ingredient.availableInSummer = std::ranges::count(seasons, Season::Summer) > 0;
    ingredient.availableInAutumn = std::ranges::count(seasons, Season::Autumn) > 0;
    ingredient.availableInWinter = std::ranges::count(seasons, Season::Winter) > 0;
}

void ReadLookAndSound(RecordReader& in, IngredientData& ingredient) {
    in.Optional("ingredientSprite", ingredient.ingredientSprite, AsArt);
    in.Optional("cursorSprite", ingredient.cursorSprite, AsArt);
    in.Optional("stationSprite", ingredient.stationSprite, AsArt);
    in.Optional("orderTicketSprite", ingredient.orderTicketSprite, AsArt);
    in.Optional("orderTicketScale", ingredient.orderTicketScale);
    in.Optional("placedScale", ingredient.placedScale);
    in.Optional("zOffset", ingredient.zOffset);
    in.Optional("colliderSize", ingredient.colliderSize);
    in.Optional("insideOutScale", ingredient.insideOutScale);
    in.Optional("insideOutColliderSize", ingredient.insideOutColliderSize);
    in.Optional("hoverSound", ingredient.hoverSound, AsSound);
    in.Optional("placeSound", ingredient.placeSound, AsSound);
    in.Optional("selectSound", ingredient.selectSound, AsSound);
}

void ReadUnlockTerms(RecordReader& in, auto& record) {
    in.Optional("unlockedByDefault", record.unlockedByDefault);
    in.Optional("unlockCost", record.unlockCost);
    in.Optional("requiredDay", record.requiredDay);
}

/// The assembler takes the first match, locked or not, so a recipe that another one shadows could never be made.
void CheckToldApart(const RecordReader& in, const SushiRecipeData& recipe, const SushiRecipeData& other) {
    const auto isCopiesOf = [](const SushiRecipeData& large, const SushiRecipeData& small) {
        return FindMultiMatch(std::array{&small}, large.slots).has_value();
    };
    const std::string pair = recipe.recipeName + " and " + other.recipeName;
    in.Check(!PatternsMatch(recipe.Pattern(), other.Pattern()), "layout", "lets one mat match both " + pair);
    // Tested both ways round, since either recipe may be the larger one, whichever was read first.
    in.Check(!isCopiesOf(recipe, other) && !isCopiesOf(other, recipe), "layout",
             "makes one of " + pair + " equal to copies of the other");
}

}  // namespace

/// A record may name only records that were read before it. The one exception is a side dish's tool, since tools name
/// side dishes in turn.
class Catalogue::Loader {
public:
    Loader(Catalogue& target, std::string_view assetFolder) : catalogue(target), folder(assetFolder) {}

    // The order is a rule: recipes and side dishes name ingredients, and tools name ingredients
    // and side dishes, so each file comes after those it refers to. Herbs name no other record.
    // The linking needs both the side dishes and the tools, so it stays last.
    void Load() {
        ReadFile("ingredients", catalogue.ingredients, &Loader::ReadIngredient);
        ReadFile("recipes", catalogue.recipes, &Loader::ReadRecipe);
        ReadFile("side_dishes", catalogue.sideDishes, &Loader::ReadSideDish);
        ReadFile("herbs", catalogue.herbs, &Loader::ReadHerb);
        ReadFile("tools", catalogue.tools, &Loader::ReadTool);
        LinkRequiredTools();
    }

private:
    template <class T>
    void ReadFile(std::string_view file, std::vector<const T*>& records, void (Loader::*read)(RecordReader&, T&)) {
        ReadRecords(Format("{0}/{1}.json", folder, file), [&](RecordReader& in) {
            // Each record gets an allocation of its own, so its address holds while the vectors
            // grow; other records and `awaitingTool` keep that address.
            const auto record = std::make_shared<T>();
            (this->*read)(in, *record);
            // Added only after reading, which keeps the record out of its own duplicate checks and
            // references. `storage` holds every type as `const void`, and the shared pointer still
            // destroys each record as its real type.
            catalogue.storage.push_back(record);
            records.push_back(record.get());
        });
    }

    auto AsIngredient() const {
        return ById<std::string>([this](const std::string& name) { return catalogue.FindIngredient(name); });
    }

    void ReadIngredient(RecordReader& in, IngredientData& ingredient) {
        constexpr auto NAME = &IngredientData::ingredientName;
        ReadUnique(in, "ingredientID", ingredient, &IngredientData::ingredientID, catalogue.ingredients, NAME);
        ReadUnique(in, "ingredientName", ingredient, NAME, catalogue.ingredients, NAME);
        in.Optional("ingredientType", ingredient.ingredientType);
        in.Optional("requiresSpread", ingredient.requiresSpread);
        in.Optional("spreadTime", ingredient.spreadTime);
        in.Optional("canBePurchased", ingredient.canBePurchased);
        in.Optional("canGoNegative", ingredient.canGoNegative);
        in.Optional("startingStock", ingredient.startingStock);
        in.Optional("startingMaxStock", ingredient.startingMaxStock);
        in.Optional("restockPrice", ingredient.restockPrice);
        in.Optional("shopDescription", ingredient.shopDescription);
        ReadCooking(in, ingredient);
        ReadLookAndSound(in, ingredient);
        ReadUnlockTerms(in, ingredient);
        ReadSeasons(in, ingredient);
    }

    void ReadCooking(RecordReader& in, IngredientData& ingredient) const {
        // A cooked version has to stand before the raw ingredient in the file. If a raw tuna names
        // a grilled tuna, the grilled record must already be in; in the reverse order it is an
        // unknown reference. It follows that the versions can't form a circle.
        in.Optional("grilledVersion", ingredient.grilledVersion, AsIngredient());
        in.Optional("grillTime", ingredient.grillTime);
        in.Optional("grillStageSprites", ingredient.grillStageSprites, AsArt);
        in.Optional("friedVersion", ingredient.friedVersion, AsIngredient());
        in.Optional("fryTime", ingredient.fryTime);
        in.Optional("fryStageSprites", ingredient.fryStageSprites, AsArt);
        // Derived from the links, so a flag can't be set without a version to turn into.
        ingredient.canBeGrilled = ingredient.grilledVersion != nullptr;
        ingredient.canBeFried = ingredient.friedVersion != nullptr;
    }

    void ReadRecipe(RecordReader& in, SushiRecipeData& recipe) {
        constexpr auto NAME = &SushiRecipeData::recipeName;
        ReadUnique(in, "recipeID", recipe, &SushiRecipeData::recipeID, catalogue.recipes, NAME);
        in.Check(recipe.recipeID != 0, "recipeID", "must not be 0");
        ReadUnique(in, "recipeName", recipe, NAME, catalogue.recipes, NAME);
        in.Optional("authenticName", recipe.authenticName);
        in.Optional("rollType", recipe.rollType);
        in.Optional("recipeSprite", recipe.recipeSprite, AsArt);
        in.Optional("uncutRollSprite", recipe.uncutRollSprite, AsArt);
        in.Optional("recipeDescription", recipe.recipeDescription);
        in.Optional("requiresExactOrder", recipe.requiresExactOrder);
        in.Optional("plateTier", recipe.plateTier);
        in.Optional("basePrice", recipe.basePrice);
        in.Optional("popularity", recipe.popularity);
        ReadLayout(in, recipe);
        // Comes last, because the comparison needs the layout that has just been read.
        // `catalogue.recipes` holds only the earlier recipes, so each pair is compared once: the
        // fourth recipe is checked against three, which makes six pairs for four recipes.
        for (const SushiRecipeData* other : catalogue.recipes) CheckToldApart(in, recipe, *other);
    }

    void ReadLayout(RecordReader& in, SushiRecipeData& recipe) const {
        std::vector<std::vector<const IngredientData*>> rows;
        in.Required("layout", rows, AsIngredient());
        const bool square = rows.size() == GRID_SIDE &&
                            std::ranges::all_of(rows, [](const auto& row) { return row.size() == GRID_SIDE; });
        // Has to precede the loop, which indexes the rows without looking at their sizes.
        in.Check(square, "layout", "must be three rows of three cells");
        // The rows are laid end to end: cell 5 is row 5 / 3 = 1 and column 5 % 3 = 2, the last
        // cell of the middle row.
        for (int cell = 0; cell < GRID_CELLS; ++cell) recipe.slots[cell] = rows[cell / GRID_SIDE][cell % GRID_SIDE];
        in.Check(recipe.IngredientCount() > 0, "layout", "is empty");
        recipe.flexibleRows = {in.Get("flexibleRow1", false), in.Get("flexibleRow2", false),
                               in.Get("flexibleRow3", false)};
    }

    void ReadSideDish(RecordReader& in, SideDishData& dish) {
        constexpr auto NAME = &SideDishData::sideDishName;
        ReadUnique(in, "sideDishID", dish, &SideDishData::sideDishID, catalogue.sideDishes, NAME);
        ReadUnique(in, "sideDishName", dish, NAME, catalogue.sideDishes, NAME);
        in.Optional("sideDishSprite", dish.sideDishSprite, AsArt);
        in.Optional("orderIcon", dish.orderIcon, AsArt);
        in.Optional("basePrice", dish.basePrice);
        in.Optional("bonusPrice", dish.bonusPrice);
        in.Optional("plateTier", dish.plateTier);
        in.Optional("sourceIngredient", dish.sourceIngredient, AsIngredient());
        in.Optional("preparationType", dish.preparationType);
        in.Optional("availableSeasons", dish.availableSeasons);
        // Here an empty list means no restriction, unlike the `seasons` of an ingredient, where an
        // empty list means never available.
        dish.hasSeasonRestriction = !dish.availableSeasons.empty();
        ReadUnlockTerms(in, dish);
        // The tools aren't read yet, so the id is noted together with the dish's address. A dish
        // without the field is not listed and keeps its default `requiredTool`.
        if (in.Has("requiredTool")) awaitingTool.emplace_back(&dish, in.Get<std::string>("requiredTool"));
    }

    void ReadHerb(RecordReader& in, TeaHerbData& herb) {
        // Only the id has to be unique, since `FindHerb` looks by it; two herbs may share a name.
        ReadUnique(in, "herbID", herb, &TeaHerbData::herbID, catalogue.herbs, &TeaHerbData::herbName);
        in.Optional("herbName", herb.herbName);
        in.Optional("teaType", herb.teaType);
        in.Optional("herbSprite", herb.herbSprite, AsArt);
        in.Optional("teaSprite", herb.teaSprite, AsArt);
        in.Optional("herbColor", herb.herbColor);
        in.Optional("teaColor", herb.teaColor);
        in.Optional("basePrice", herb.basePrice);
        in.Optional("startingStock", herb.startingStock);
        in.Optional("maxStock", herb.maxStock);
        in.Optional("restockPrice", herb.restockPrice);
        in.Optional("restockAmount", herb.restockAmount);
        in.Optional("canGoNegative", herb.canGoNegative);
        in.Optional("shopDescription", herb.shopDescription);
        in.Optional("pickupSound", herb.pickupSound, AsSound);
        in.Optional("dropSound", herb.dropSound, AsSound);
        ReadUnlockTerms(in, herb);
    }

    void ReadTool(RecordReader& in, ToolData& tool) {
        ReadUnique(in, "toolID", tool, &ToolData::toolID, catalogue.tools, &ToolData::toolName);
        in.Required("toolName", tool.toolName);
        in.Optional("toolSprite", tool.toolSprite, AsArt);
        in.Optional("toolColor", tool.toolColor);
        in.Optional("shopDescription", tool.shopDescription);
        in.Optional("requiredIngredients", tool.requiredIngredients, AsIngredient());
        in.Optional("unlocksIngredients", tool.unlocksIngredients, AsIngredient());
        in.Optional("unlocksSideDishes", tool.unlocksSideDishes,
                    ById<std::string>([this](const std::string& name) { return catalogue.FindSideDish(name); }));
        // Null entries are dropped from the three lists, so that their users can dereference each
        // entry without a test.
        std::erase(tool.requiredIngredients, nullptr);
        std::erase(tool.unlocksIngredients, nullptr);
        std::erase(tool.unlocksSideDishes, nullptr);
        ReadUnlockTerms(in, tool);
    }

    void LinkRequiredTools() {
        for (const auto& [dish, toolID] : awaitingTool) {
            dish->requiredTool = catalogue.FindTool(toolID);
            if (dish->requiredTool) continue;
            // The reader of the side dish file is gone by now, so the message puts the path
            // together itself and names the dish.
            throw StartupError(Format("{0}/side_dishes.json: {1} requires the unknown tool \"{2}\"", folder,
                                      dish->sideDishName, toolID));
        }
    }

    Catalogue& catalogue;
    std::string_view folder;
    std::vector<std::pair<SideDishData*, std::string>> awaitingTool;
};

const Catalogue& Catalogue::Shipped() {
    // Built on the first call and kept until the program ends, so pointers taken from it stay
    // valid. If loading throws, nothing is kept and the next call tries again.
    static const Catalogue shipped("data");
    return shipped;
}

Catalogue::Catalogue(std::string_view folder) {
    // The loader lives for this statement only, and both `folder` and the catalogue being filled
    // outlast it. An exception leaves the constructor, so no partly loaded catalogue can be used.
    Loader(*this, folder).Load();
}

const IngredientData* Catalogue::FindIngredient(std::string_view name) const {
    return FindBy(ingredients, &IngredientData::ingredientName, name);
}

const SushiRecipeData* Catalogue::FindRecipe(std::string_view name) const {
    return FindBy(recipes, &SushiRecipeData::recipeName, name);
}

const SideDishData* Catalogue::FindSideDish(std::string_view name) const {
    return FindBy(sideDishes, &SideDishData::sideDishName, name);
}

// Herbs and tools are found by id, whereas ingredients, recipes and side dishes are found by name.
const TeaHerbData* Catalogue::FindHerb(std::string_view herbID) const {
    return FindBy(herbs, &TeaHerbData::herbID, herbID);
}

const ToolData* Catalogue::FindTool(std::string_view toolID) const {
    return FindBy(tools, &ToolData::toolID, toolID);
}

}  // namespace game
