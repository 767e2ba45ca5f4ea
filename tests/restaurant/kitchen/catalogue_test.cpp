/*
 * Checks the loading of the kitchen's records from two sides. Small catalogues written to a
 * temporary folder show which faulty records are refused and what the message names, and the
 * shipped catalogue is searched for dishes that lack a picture, a season or a source of
 * ingredients.
 */
#include "restaurant/kitchen/records/catalogue.h"

#include <fstream>
#include <map>
#include <set>

#include "common/core/prelude.h"
#include "engine/base/startup_error.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class CatalogueTest : public EngineTest {
protected:
    /// Why a small catalogue with this one file replaced is refused.
    std::string Refusal(const std::string& file, const std::string& records) {
        // R and S are the only ingredients that the layouts below can name. The other files hold
        // empty lists, so a refusal can come only from the file under test.
        std::map<std::string, std::string> files{
            {"ingredients",
             R"({"ingredientID": 1, "ingredientName": "R"}, {"ingredientID": 2, "ingredientName": "S"})"},
            {"recipes", ""},
            {"side_dishes", ""},
            {"herbs", ""},
            {"tools", ""}};
        files[file] = records;
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the catalogue reads them.
        for (const auto& [name, text] : files)
            std::ofstream(dataFolder.Path() + "/" + name + ".json") << '[' << text << ']';
        try {
            // Building the object is the whole test. An exception of another type is not caught
            // here and fails the calling test.
            Catalogue{dataFolder.Path()};
        } catch (const StartupError& error) {
            return error.what();
        }
        return "accepted";
    }

    /// A recipe that fills the two upper rows of the grid.
    static std::string Recipe(int id, const std::string& name, const std::string& rows, const std::string& more = "") {
        // Doubled braces come out as single ones. The text in more follows the layout directly, so
        // it has to begin with its own comma.
        return Format(R"({{"recipeID": {0}, "recipeName": "{1}", "layout": [{2}, [null, null, null]]{3}}})", id, name,
                      rows, more);
    }
};

TEST_F(CatalogueTest, RefusesBadRecordsByName) {
    // The trailing comma lets a second recipe be appended to form a list of two.
    const std::string nigiri = Recipe(1, "Nigiri", R"(["S", null, null], ["R", null, null])") + ",";
    const std::string mixed = Recipe(1, "Mixed", R"(["S", "R", null], ["R", "R", null])") + ",";
    // Differs from Mixed only in the order of the top row, R S instead of S R. The two clash once
    // flexibleRow1 frees that order, and are both accepted without it, as the last check shows.
    const std::string mirrored = R"(["R", "S", null], ["R", "R", null])";
    // The message must contain the file name, the culprit and the other text. Shifted is Nigiri
    // moved two columns to the right, and Double is Nigiri laid twice side by side, so both count
    // as the same dish as Nigiri.
    const struct {
        std::string file, records, culprit, other;
    } cases[] = {
        {"ingredients", R"({"ingredientID": 1, "ingredientName": "Eel"}, {"ingredientID": 1, "ingredientName": "Roe"})",
         "record 2", "Eel"},
        {"recipes", Recipe(0, "Nought", mirrored), "record 1", "must not be 0"},
        {"recipes", Recipe(1, "Odd", R"(["Kelp", null, null], ["R", null, null])"), "recipeID 1", "Kelp"},
        {"recipes", nigiri + Recipe(2, "Shifted", R"([null, null, "S"], [null, null, "R"])"), "Shifted", "Nigiri"},
        {"recipes", nigiri + Recipe(2, "Double", R"(["S", "S", null], ["R", "R", null])"), "Double", "Nigiri"},
        {"recipes", mixed + Recipe(2, "Loose", mirrored, R"(, "flexibleRow1": true)"), "Loose", "Mixed"},
        {"side_dishes", R"({"sideDishID": 1, "sideDishName": "Chips", "requiredTool": "wok"})", "Chips", "wok"},
    };
    for (const auto& [file, records, culprit, other] : cases) {
        EXPECT_THAT(Refusal(file, records), AllOf(HasSubstr(file), HasSubstr(culprit), HasSubstr(other)));
    }
    EXPECT_EQ(Refusal("recipes", mixed + Recipe(2, "Mirrored", mirrored)), "accepted");
}

TEST_F(CatalogueTest, EveryShippedDishHasItsOwnPictureAndASourceForEachIngredient) {
    const Catalogue& catalogue = Catalogue::Shipped();
    std::set<const IngredientData*> layable;
    std::set<const IngredientData*> fried;
    for (const IngredientData* ingredient : catalogue.Ingredients()) {
        // An ingredient without a grilled version adds null to the set, which also lets empty
        // cells held as null pass the superset check.
        if (ingredient->stationSprite) layable.insert({ingredient, ingredient->grilledVersion});
        fried.insert(ingredient->friedVersion);
    }
    // Starting with null makes a missing picture fail like a repeated one, since insert reports
    // false for both. Recipes and side dishes share the set, so a picture used by one of each is
    // caught too.
    std::set<SpritePtr> pictures{nullptr};
    for (const SushiRecipeData* recipe : catalogue.Recipes()) {
        EXPECT_TRUE(pictures.insert(recipe->recipeSprite).second) << recipe->recipeName;
        EXPECT_THAT(layable, testing::IsSupersetOf(std::set(recipe->slots.begin(), recipe->slots.end())))
            << recipe->recipeName;
        EXPECT_FALSE(recipe->GetAvailableSeasons().empty()) << recipe->recipeName;
    }
    for (const SideDishData* dish : catalogue.SideDishes()) {
        EXPECT_TRUE(pictures.insert(dish->sideDishSprite).second) << dish->sideDishName;
        // The fried set can hold null as well, so the source is tested for null before it is
        // looked up.
        EXPECT_TRUE(dish->sourceIngredient && fried.contains(dish->sourceIngredient)) << dish->sideDishName;
    }
}

}  // namespace
}  // namespace game
