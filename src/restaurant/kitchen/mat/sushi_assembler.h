#pragma once

#include "common/core/base/singletons.h"

namespace game {

class ServerPlate;
struct SushiRecipeData;

/// Turns the ingredients on the mat into one sushi, with a short flourish and the autumn rule's verdict on their order.
/// It knows every recipe, learned or not. Several copies at once are left to the mat.
class SushiAssembler : public Component, public StaticInstance<SushiAssembler> {
public:
    Ref<ServerPlate> targetPlate;
    Ref<GameObject> assembledSushiContainer;
    Template assembledSushiTemplate;
    Template assemblyEffectTemplate;
    float assemblyAnimationDuration = 0.5f;
    bool spawnAtPlateCenter = true;
    Vec3 assembledSushiOffset{};  ///< From the mat, when not at its centre.
    Ref<AudioSource> audioSource;
    Clip assembleSound = nullptr;
    Clip failSound = nullptr;

    Event<const SushiRecipeData*> OnSushiAssembled;
    Event<> OnAssemblyFailed;

    /// Does nothing in a scene without an assembler.
    static void Assemble();

    bool IsAssembling() const { return isAssembling; }
    void TryAssemble();
    /// Assembles the recipe only once the player has sliced it.
    void StartMinigame(const SushiRecipeData& recipe);
    void CreateAssembledSushi(const SushiRecipeData& recipe, bool isOrderCorrect = true);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    const SushiRecipeData* FindRecipe() const;
    bool IsLaidInOrder(const SushiRecipeData& recipe) const;
    void SetAssembling(bool assembling);
    Routine AssembleRoutine(const SushiRecipeData* recipe);
    void OnMinigameFail();

    bool isAssembling = false;
};

}  // namespace game
