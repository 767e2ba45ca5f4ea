/*
 * Turns the laid ingredients into one sushi over a short animation. TryAssemble finds a learned
 * recipe and starts AssembleRoutine, which locks the mat, fades the ingredients, waits, then
 * clears the mat and creates the sushi. A layout that matches no single recipe is handed to the
 * mat's own instant assembly. Whatever sets SetAssembling(true) must reach SetAssembling(false),
 * or the mat stays locked and further requests are ignored.
 */
#include "restaurant/kitchen/mat/sushi_assembler.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/mat_tutorial.h"
#include "restaurant/kitchen/mat/placed_ingredient.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/recipe_search.h"
#include "restaurant/kitchen/slicing/sushi_slice_minigame.h"

namespace game {
namespace {

constexpr float EFFECT_LIFETIME = 2;

}  // namespace

void SushiAssembler::OnCreate() {
    if (!ClaimInstance()) return;
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void SushiAssembler::OnStart() {
    if (!targetPlate) targetPlate = KitchenManager::Mat();
}

void SushiAssembler::OnUpdate() {
    if (Input::Pressed(Key::P)) TryAssemble();
}

void SushiAssembler::Assemble() {
    if (auto* assembler = Instance()) assembler->TryAssemble();
}

void SushiAssembler::TryAssemble() {
    // A request during a running assembly is dropped without a sound.
    if (isAssembling || !targetPlate) return;
    if (targetPlate->HasAssembledSushi() || targetPlate->FilledSlotCount() == 0) return PlaySfx(audioSource, failSound);

    const SushiRecipeData* recipe = FindRecipe();
    // The mat may still read the layout as several copies of a recipe, and it plays its own error
    // sound if nothing fits.
    if (!recipe) return targetPlate->TryAssemble();
    Log::Info("[SushiAssembler] Recipe eşleşti: {0} (RollType: {1})", recipe->recipeName, recipe->rollType);
    Log::Info("[SushiAssembler] Minigame atlanıyor: {0}", recipe->recipeName);
    StartRoutine(AssembleRoutine(recipe));
}

/// Only among the recipes already learned: the P key comes here without the lit button's check.
const SushiRecipeData* SushiAssembler::FindRecipe() const {
    const auto* progression = ProgressionManager::Instance();
    const auto learned = [progression](const std::vector<const SushiRecipeData*>& recipes) {
        // With no progression manager every recipe counts as learned.
        if (!progression) return recipes;
        return Filter(recipes, [progression](const auto* recipe) { return progression->IsRecipeUnlocked(recipe); });
    };
    // The progression's list is searched first and the kitchen's only if that finds nothing. Both
    // pass through the same filter.
    if (progression) {
        if (const auto* recipe = FindMatchingRecipe(learned(progression->allRecipes), targetPlate->Slots()))
            return recipe;
    }
    const auto* kitchen = KitchenManager::Instance();
    return kitchen ? FindMatchingRecipe(learned(kitchen->allRecipes), targetPlate->Slots()) : nullptr;
}

bool SushiAssembler::IsLaidInOrder(const SushiRecipeData& recipe) const {
    auto* autumn = AutumnMechanic::Instance();
    // Without the autumn mechanic any order is accepted.
    return !autumn || autumn->CheckIngredientOrder(&recipe, targetPlate->GetIngredientDataList());
}

// Keeps the assembler's flag and the mat's lock in step. The mat may be gone by the time of
// release, hence the test.
void SushiAssembler::SetAssembling(bool assembling) {
    isAssembling = assembling;
    if (targetPlate) targetPlate->SetLocked(assembling);
}

Routine SushiAssembler::AssembleRoutine(const SushiRecipeData* recipe) {
    SetAssembling(true);
    PlaySfx(audioSource, assembleSound);
    if (assemblyEffectTemplate) {
        Instantiate(assemblyEffectTemplate, targetPlate->Position()).DestroyAfter(EFFECT_LIFETIME);
    }
    // Judged now, because ClearPlate below empties the slots that it reads.
    const bool isOrderCorrect = IsLaidInOrder(*recipe);
    for (const PlacedIngredient* laid : targetPlate->PlacedIngredients()) {
        // The fade takes half the wait: with a duration of 1 second the ingredients are gone after
        // 0.5, and the mat looks bare until the sushi appears.
        TweenFade(*laid->GetComponent<SpriteRenderer>(), 0, assemblyAnimationDuration / 2).SetEase(Ease::Linear);
    }
    co_await Wait(assemblyAnimationDuration);

    // The mat can be destroyed during the wait.
    if (targetPlate) {
        // Must come before the sushi is created, since it also destroys any sushi on the mat. It
        // works despite the lock held here.
        targetPlate->ClearPlate();
        CreateAssembledSushi(*recipe, isOrderCorrect);
        if (auto* kitchen = KitchenManager::Instance()) kitchen->OnSushiAssembled.Raise(recipe);
        OnSushiAssembled.Raise(recipe);
    }
    // Stands outside the test so that the assembler is freed even when the mat is gone.
    SetAssembling(false);
}

void SushiAssembler::CreateAssembledSushi(const SushiRecipeData& recipe, bool isOrderCorrect) {
    if (!targetPlate) return;
    // For a mat at (3, 1, 0), the centre option puts the sushi at (3, 1, -0.5), in front of the
    // mat.
    const Vec3 offset = spawnAtPlateCenter ? Vec3(0, 0, ServerPlate::SUSHI_DEPTH) : assembledSushiOffset;
    const Vec3 position = targetPlate->Position() + offset;
    AssembledSushi& sushi = assembledSushiTemplate
                                ? Instantiate(assembledSushiTemplate, position).GetOrAddComponent<AssembledSushi>()
                                : AssembledSushi::Create(recipe, position);
    if (assembledSushiContainer) sushi.Object().SetParent(assembledSushiContainer);
    // The sushi is not made a child of the mat here, so this call is what makes the mat count it.
    targetPlate->SetCurrentAssembledSushi(&sushi);
    sushi.Initialize(&recipe, targetPlate, isOrderCorrect);
    mat_tutorial::ReportAssembled(&sushi.Object());
    Log::Info("[SushiAssembler] Sushi oluşturuldu: {0} (OrderCorrect: {1})", recipe.recipeName, isOrderCorrect);
}

// Locks the mat for the whole minigame. Success goes straight to AssembleRoutine, since
// TryAssemble would refuse while isAssembling is set; failure unlocks in OnMinigameFail. The
// recipe is captured by reference and must outlive the minigame.
void SushiAssembler::StartMinigame(const SushiRecipeData& recipe) {
    auto* minigame = SushiSliceMinigame::Instance();
    if (isAssembling || !targetPlate || !minigame) return;
    SetAssembling(true);
    // Lets the callbacks do nothing if the assembler has been destroyed before the minigame ends.
    const Ref<SushiAssembler> self = this;
    const auto onSuccess = [self, &recipe] {
        if (self) self->StartRoutine(self->AssembleRoutine(&recipe));
    };
    const auto onFail = [self] {
        if (self) self->OnMinigameFail();
    };
    minigame->StartMinigame(recipe.uncutRollSprite ? recipe.uncutRollSprite : recipe.recipeSprite, onSuccess, onFail);
}

// The ingredients stay laid, so once the mat is unlocked the player can try again or clear them.
void SushiAssembler::OnMinigameFail() {
    PlaySfx(audioSource, failSound);
    OnAssemblyFailed.Raise();
    SetAssembling(false);
}

}  // namespace game
