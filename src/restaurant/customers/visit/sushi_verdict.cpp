/*
 * Decides whether a plate is accepted, going from strict to lenient. A missing recipe or a failed
 * autumn check refuses it outright, and a full match costs nothing. Only what is left over can be
 * forgiven by winter.
 */
#include "restaurant/customers/visit/sushi_verdict.h"

#include "restaurant/customers/orders/customer_order.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/day/seasons/winter_mechanic.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {

// An answer of 0 is also an acceptance, so callers must test whether there is a value, not whether
// it is zero.
std::optional<int> JudgeSushi(const CustomerOrder& order, const ServingPlate& plate) {
    const AssembledSushi* sushi = plate.Sushi();
    const SushiRecipeData* recipe = sushi ? sushi->RecipeData() : nullptr;
    if (!recipe) {
        Log::Info("[Customer New] Tabakta sushi yok, reddedildi");
        return std::nullopt;
    }
    if (AutumnMechanic::Active() && !sushi->IsOrderCorrect()) {
        Log::Info("[Customer New] Sonbahar sıra kontrolü başarısız: {0}", recipe->recipeName);
        return std::nullopt;
    }
    if (order.CanAcceptPlate(recipe, plate.plateTier)) return 0;

    const int mistakes = order.CurrentRequest()->CountMistakes(*recipe, plate.plateTier);
    const auto* winter = WinterMechanic::Instance();
    // Two mistakes give 2 if winter can correct two. This only asks; nothing is spent here.
    if (mistakes > 0 && winter && winter->CanAutoCorrectMistakes(mistakes)) return mistakes;
    Log::Info("[Customer New] Sushi eşleşme başarısız: {0} / {1}", recipe->recipeName, plate.plateTier);
    return std::nullopt;
}

}  // namespace game
