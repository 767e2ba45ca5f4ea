/*
 * Holds the nine slots as two parallel arrays, the ingredient records and the objects that picture
 * them, which are filled and emptied together. Presses lay ingredients or send them home, and
 * assembly replaces them with one or more sushi. Changes to the slots refresh the guide, and
 * changes to slots, sushi or lock end in RefreshButtons, whose lit state in turn decides whether
 * Space and the assemble button work. The hasAssembledSushi flag is set by hand, while
 * HasAssembledSushi() looks for sushi that still exist.
 */
#include "restaurant/kitchen/mat/server_plate.h"

#include "common/core/actions/action_registry.h"
#include "common/core/world/carry.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/kitchen/mat/mat_tutorial.h"
#include "restaurant/kitchen/mat/placed_ingredient.h"
#include "restaurant/kitchen/mat/sushi_assembler.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/recipe_search.h"

namespace game {
namespace {

// Counted from 1, as GetSlotMarker expects, so it means slot index 1.
constexpr int TOP_MIDDLE_MARKER = 2;
constexpr int FIRST_SLOT_ORDER = 10;
// Sets each further copy slightly in front of the last, so that no two share a depth.
constexpr float COPY_DEPTH_STEP = -0.01f;

std::vector<const SushiRecipeData*> LearnedRecipes() {
    const auto* kitchen = KitchenManager::Instance();
    return kitchen ? kitchen->UnlockedRecipes() : std::vector<const SushiRecipeData*>();
}

// Accepts null, so it can run over slot arrays with empty entries.
bool IsUnderPointer(const Component* thing) {
    const auto* collider = thing ? thing->GetComponent<Collider>() : nullptr;
    return collider && collider->Contains(Input::PointerWorld());
}

}  // namespace

void ServerPlate::OnCreate() {
    if (!ingredientContainer) ingredientContainer = Object();
    if (!sfxHelper) sfxHelper = GetComponent<SFXHelper>();
    grid = MatGrid(layout, Position());
    for (int slot = 0; slot < GRID_CELLS; ++slot) {
        // Marker names run from 1 to 9 while slots run from 0 to 8.
        slotMarkers[slot] = Object().AddChild(Format("SlotMarker_{0}", slot + 1));
        slotMarkers[slot]->SetPosition(grid.SlotPosition(slot));
    }
}

void ServerPlate::OnStart() {
    if (auto* kitchen = KitchenManager::Instance()) kitchen->currentPlate = this;
    RegisterActions();
    RefreshButtons();
}

void ServerPlate::OnUpdate() {
    // Space depends on the button too: with no assemble button, or an unlit one, it does nothing.
    const bool canAssemble = assembleButton && assembleButton->IsLit();
    if (canAssemble && (Input::Pressed(Key::Space) || assembleButton->WasClicked())) {
        StartRoutine(PressButton(assembleButton, &ServerPlate::DoAssemble));
    }
    // Clears at once, without the press animation that the clean button waits for.
    if (Input::Pressed(Key::Backspace)) DoClearPlate();
    brush.Update();
    if (cleanButton && cleanButton->WasClicked()) StartRoutine(PressButton(cleanButton, &ServerPlate::DoClearPlate));
    PollClick();
}

// A press goes first to a sushi under the pointer, or, with no sushi on the mat, to a laid
// ingredient. Only a press that hits neither tries to lay something. The frame is noted so that
// PollClick does not handle the same press again.
void ServerPlate::OnPointerDown() {
    lastMouseDownFrame = Time::Frame();
    if (HasAssembledSushi()) {
        const auto sushi = std::ranges::find_if(activeSushisOnMat, IsUnderPointer);
        if (sushi != activeSushisOnMat.end()) return (*sushi)->StartDrag();
    } else if (const auto laid = std::ranges::find_if(slotVisuals, IsUnderPointer); laid != slotVisuals.end()) {
        return SendHome(**laid);
    }
    KitchenManager::TryPlaceIngredientStatic(PointerAt());
}

// Catches the presses that the mat's collider missed, as when the tutorial has switched it off.
void ServerPlate::PollClick() {
    if (!Input::Pressed() || lastMouseDownFrame == Time::Frame() || EventSystem::IsPointerOverUI()) return;
    const auto* collider = GetComponent<Collider>();
    if (collider && !HasAssembledSushi() && collider->WorldShape().Contains(Input::PointerWorld())) {
        KitchenManager::TryPlaceIngredientStatic(PointerAt());
    }
}

// The action runs only after the press has been shown, and the mat may have changed by then. The
// actions therefore test the lock and the contents again, DoAssemble through the TryAssemble it
// calls.
Routine ServerPlate::PressButton(Ref<MatButton> button, void (ServerPlate::*action)()) {
    PlaySound(buttonClickSound);
    co_await button->ShowPress();
    (this->*action)();
}

// Call this after any change to the slots, the sushi or the lock, since OnUpdate relies on the lit
// state instead of searching the recipes each frame.
void ServerPlate::RefreshButtons() {
    if (assembleButton) assembleButton->SetLit(CanAssemble());
    if (cleanButton) cleanButton->SetLit(!locked && !IsEmpty());
}

// Runs the same two searches as TryAssemble, so the button lights only for a layout that the mat
// itself could assemble. Keep the two in step.
bool ServerPlate::CanAssemble() const {
    if (locked || hasAssembledSushi || FilledSlotCount() == 0) return false;
    const auto recipes = LearnedRecipes();
    return FindMatchingRecipe(recipes, slots) || FindMultiMatch(recipes, slots);
}

void ServerPlate::SetLocked(bool isLocked) {
    locked = isLocked;
    RefreshButtons();
}

// Returns a separate list, so callers can loop over it while the ingredients clear their own
// slots.
std::vector<PlacedIngredient*> ServerPlate::PlacedIngredients() const {
    std::vector<PlacedIngredient*> laid(slotVisuals.begin(), slotVisuals.end());
    std::erase(laid, nullptr);
    return laid;
}

int ServerPlate::FilledSlotCount() const {
    return GRID_CELLS - static_cast<int>(std::ranges::count(slots, nullptr));
}

// Checks the references themselves, so a sushi destroyed elsewhere no longer counts even if the
// flag is still set.
bool ServerPlate::HasAssembledSushi() const {
    return std::ranges::any_of(activeSushisOnMat, &Ref<AssembledSushi>::Get);
}

// Index 1 gives the first marker and 9 the last; 0 or 10 gives null.
GameObject* ServerPlate::GetSlotMarker(int displayIndex) const {
    return HasIndex(slotMarkers, displayIndex - 1) ? slotMarkers[displayIndex - 1].Get() : nullptr;
}

std::string ServerPlate::GetTooltipText() const {
    const std::string title = T("Sushi Mat");
    if (hasAssembledSushi && currentAssembledSushi) {
        const SushiRecipeData* recipe = currentAssembledSushi->RecipeData();
        const std::string name = recipe ? T(recipe->recipeName) : T("Sushi");
        return Format("{0}\n{1} {2}\n{3}", title, name, T("ready!"), T("Drag to serve"));
    }
    if (FilledSlotCount() > 0) {
        return Format("{0} ({1}/9 {2})\n{3}", title, FilledSlotCount(), T("slots"), T("Click ingredients to clear"));
    }
    return title + "\n" + T("Select ingredient & click to place");
}

// Only a sushi on the mat earns the error sound. A missing ingredient, a locked mat or no free
// slot under the pointer just returns false.
bool ServerPlate::TryAddIngredient(const IngredientData* ingredient) {
    if (HasAssembledSushi()) {
        PlaySound(errorSound);
        return false;
    }
    const int slot = brush.SlotUnderPointer();
    if (!ingredient || locked || slot == NO_SLOT) return false;
    brush.HidePreview();
    PlaceIngredientInSlot(slot, *ingredient);
    brush.BeginStroke(slot);
    return true;
}

void ServerPlate::PlaceIngredientInSlot(int slot, const IngredientData& ingredient) {
    // A filled slot is never overwritten, and the caller is not told that nothing was laid.
    if (!HasIndex(slots, slot) || slots[slot]) return;
    GameObject& object = ingredientTemplate ? Instantiate(ingredientTemplate, ingredientContainer)
                                            : ingredientContainer->AddChild("Ingredient");
    // Must come before Initialize, which records this position as the place to return to after a
    // drag.
    object.SetPosition(grid.SlotPosition(slot));
    auto& laid = object.GetOrAddComponent<PlacedIngredient>();
    laid.Initialize(ingredient, slot);
    // Replaces the order that Initialize chose: slot 0 draws at 10 and slot 8 at 18, so later
    // slots overlap earlier ones.
    object.GetComponent<SpriteRenderer>()->sortingOrder = FIRST_SLOT_ORDER + slot;
    const auto* kitchen = KitchenManager::Instance();
    // Decides where a refund goes: a grill product is offered to the grills before stock.
    laid.isGrillProduct = kitchen && kitchen->SelectedSkipsStock();
    // Both arrays are filled before the event is raised and before CanAssemble and the guide read
    // the slots.
    slots[slot] = &ingredient;
    slotVisuals[slot] = laid;

    PlaySound(PlaceSoundOf(ingredient));
    OnIngredientPlaced.Raise(&ingredient);
    mat_tutorial::ReportLaid(ingredient.ingredientType == IngredientType::Spread, GetSlotMarker(TOP_MIDDLE_MARKER),
                             CanAssemble());
    guide.Refresh();
    RefreshButtons();
}

// Tries the ingredient's own sound, then that of its type, then the general one.
Clip ServerPlate::PlaceSoundOf(const IngredientData& ingredient) const {
    if (ingredient.placeSound) return ingredient.placeSound;
    // Indexed by IngredientType, so the order here must follow that enum, and a new type needs an
    // entry.
    const std::array byType{placeBaseSound,      placeSpreadSound, placeFishSound,
                            placeVegetableSound, placeSauceSound,  placeGarnishSound};
    const Clip ofType = byType[ToIndex(ingredient.ingredientType)];
    return ofType ? ofType : placeSound;
}

void ServerPlate::SendHome(PlacedIngredient& ingredient) {
    // Noted even when the mat is locked, so PollClick does not treat the refused press as one that
    // lays an ingredient.
    lastMouseDownFrame = Time::Frame();
    if (!locked) ingredient.StartReturnToStation();
}

void ServerPlate::RemoveIngredientAtSlot(int slotIndex) {
    if (!HasIndex(slots, slotIndex)) return;
    if (slotVisuals[slotIndex]) slotVisuals[slotIndex]->Object().Destroy();
    Log::Info("[ServerPlate] Slot {0} temizlendi", slotIndex + 1);
    ClearSlotDataOnly(slotIndex);
}

void ServerPlate::ClearSlotDataOnly(int slotIndex) {
    if (!HasIndex(slots, slotIndex)) return;
    slots[slotIndex] = nullptr;
    slotVisuals[slotIndex] = nullptr;
    guide.Refresh();
    RefreshButtons();
}

void ServerPlate::DoClearPlate() {
    if (locked || IsEmpty()) return;
    KitchenManager::EmptyHand();
    // A finished sushi is thrown away without a refund, because its ingredients are already used
    // up.
    if (hasAssembledSushi) {
        ClearAssembledSushiAnimated();
        ClearSlots();
    } else {
        // Each ingredient clears its own slot as it takes off. ClearSlots would destroy it before
        // it could fly or refund.
        for (PlacedIngredient* laid : PlacedIngredients()) laid->StartReturnToStation();
    }
    AnnounceClear();
}

// Does not test the lock, because the assembler calls it while holding the lock. Other callers
// must test it themselves.
void ServerPlate::ClearPlate() {
    ClearSlots();
    ClearAssembledSushi();
    AnnounceClear();
    Log::Info("[ServerPlate] Mat temizlendi");
}

void ServerPlate::ClearPlateWithRefund() {
    if (locked) return;
    // Refunds come first, since ClearPlate destroys whatever is still laid without returning it to
    // stock.
    for (PlacedIngredient* laid : PlacedIngredients()) laid->RemoveAndRefundStock();
    ClearPlate();
    ClearRecipeGuide();
    Log::Info("[ServerPlate] Mat temizlendi ve stoklar iade edildi (gun sonu)");
}

// Leaves the buttons to its callers, which refresh them once the sushi state is settled too.
void ServerPlate::ClearSlots() {
    for (PlacedIngredient* laid : PlacedIngredients()) laid->Object().Destroy();
    slots = {};
    slotVisuals = {};
    brush.HidePreview();
    guide.Refresh();
}

// Drops references to destroyed sushi and lists each one once, even when it is both counted and a
// child of the mat.
std::vector<AssembledSushi*> ServerPlate::SushiOnMat() const {
    std::vector<AssembledSushi*> found;
    for (AssembledSushi* sushi : activeSushisOnMat) {
        if (sushi) found.push_back(sushi);
    }
    // Also those that lie under the mat without being counted.
    for (const GameObject* child : Object().Children()) {
        if (auto* sushi = child->GetComponent<AssembledSushi>()) AddUnique(found, sushi);
    }
    return found;
}

void ServerPlate::ClearAssembledSushi() {
    for (const AssembledSushi* sushi : SushiOnMat()) sushi->Object().Destroy();
    SetHasAssembledSushi(false);
}

void ServerPlate::ClearAssembledSushiAnimated() {
    for (AssembledSushi* sushi : SushiOnMat()) {
        // Detached first, so that SushiOnMat no longer finds it among the children while it is
        // being trashed.
        sushi->Object().SetParent(nullptr);
        sushi->TrashSushi();
    }
    SetHasAssembledSushi(false);
}

void ServerPlate::AnnounceClear() {
    PlaySound(clearSound);
    OnPlateCleared.Raise();
    RefreshButtons();
}

void ServerPlate::DoAssemble() {
    KitchenManager::EmptyHand();
    auto* assembler = SushiAssembler::Instance();
    // Without an assembler the guide stays until a recipe matches. With one, it goes before the
    // assembler has decided.
    if (!assembler) return TryAssemble();
    ClearRecipeGuide();
    assembler->TryAssemble();
}

void ServerPlate::TryAssemble() {
    if (locked) return;
    KitchenManager::EmptyHand();
    if (hasAssembledSushi) return Log::Info("[ServerPlate] Zaten bir sushi var!");
    if (FilledSlotCount() == 0) return Log::Info("[ServerPlate] Mat boş!");

    const auto recipes = LearnedRecipes();
    // The whole grid is tried as one recipe first; only if that fails is it read as several
    // copies.
    if (const SushiRecipeData* recipe = FindMatchingRecipe(recipes, slots)) {
        Log::Info("[ServerPlate] Recipe eşleşti: {0}", recipe->recipeName);
        CreateAssembledSushi(*recipe);
    } else if (const auto copies = FindMultiMatch(recipes, slots)) {
        Log::Info("[ServerPlate] Multi-sushi eşleşti: {0}x {1}", copies->count, copies->recipe->recipeName);
        CreateMultiAssembledSushi(*copies);
    } else {
        Log::Info("[ServerPlate] Hiçbir tarif eşleşmedi! Çöpe atın.");
        PlaySound(errorSound);
    }
}

void ServerPlate::CreateAssembledSushi(const SushiRecipeData& recipe) {
    ReplaceIngredientsWith(recipe, 1);
    if (auto* kitchen = KitchenManager::Instance()) kitchen->OnSushiAssembled.Raise(&recipe);
    // Relies on ReplaceIngredientsWith having set the current sushi.
    mat_tutorial::ReportAssembled(currentAssembledSushi ? &currentAssembledSushi->Object() : nullptr);
    Log::Info("[ServerPlate] Sushi oluşturuldu: {0}", recipe.recipeName);
}

void ServerPlate::CreateMultiAssembledSushi(const MultiMatchResult& match) {
    ReplaceIngredientsWith(*match.recipe, match.count);
    // No single sushi stands out here, so the tutorial is given none to glow on.
    mat_tutorial::ReportAssembled(nullptr);
    Log::Info("[ServerPlate] Multi-sushi oluşturuldu: {0}x {1}", match.count, match.recipe->recipeName);
}

void ServerPlate::ReplaceIngredientsWith(const SushiRecipeData& recipe, int copies) {
    ClearRecipeGuide();
    ClearSlots();
    const Vec3 step{multiSushiSpacing, 0, COPY_DEPTH_STEP};
    // Centres the row on the mat. Three copies at a spacing of 1.2 start at -1.2 and lie at -1.2,
    // 0 and 1.2, with depths -0.5, -0.51 and -0.52. A single copy lies at 0.
    Vec3 position{-multiSushiSpacing * static_cast<float>(copies - 1) / 2, 0, SUSHI_DEPTH};
    for (int copy = 0; copy < copies; ++copy, position += step) {
        AssembledSushi& sushi = AssembledSushi::Create(recipe, position, &Object());
        sushi.Initialize(&recipe, this);
        SetCurrentAssembledSushi(&sushi);
    }
    // The loop leaves the last copy as the current one. With several, none is current, but the
    // flag and the list still count them all.
    if (copies > 1) currentAssembledSushi = nullptr;
    PlaySound(assembleSound);
    OnSushiReady.Raise(&recipe);
}

void ServerPlate::SetCurrentAssembledSushi(AssembledSushi* sushi) {
    currentAssembledSushi = sushi;
    hasAssembledSushi = sushi != nullptr;
    // Adding only once makes a repeated call for the same sushi harmless to the count.
    if (sushi) AddUnique(activeSushisOnMat, sushi);
    RefreshButtons();
}

// False also forgets every counted sushi, but destroys none of them. True sets the flag alone.
void ServerPlate::SetHasAssembledSushi(bool value) {
    hasAssembledSushi = value;
    if (!value) {
        currentAssembledSushi = nullptr;
        activeSushisOnMat.clear();
    }
    RefreshButtons();
}

void ServerPlate::RemoveSushiFromMat(AssembledSushi* sushi) {
    std::erase(activeSushisOnMat, sushi);
    // Destroyed sushi must go before the emptiness test, or they would keep the mat occupied.
    // Taking one of three copies leaves two and the flag set; taking the last clears it.
    RemoveDead(activeSushisOnMat);
    if (currentAssembledSushi == sushi) currentAssembledSushi = nullptr;
    SetHasAssembledSushi(!activeSushisOnMat.empty());
    Log::Info("[ServerPlate] Sushi mat'tan kaldırıldı. Kalan: {0}", activeSushisOnMat.size());
}

void ServerPlate::ToggleRecipeGuide(const SushiRecipeData* recipe) {
    // Null is ignored here; ClearRecipeGuide is the way to remove whatever guide is shown.
    if (recipe) guide.Show(recipe == guide.Recipe() ? nullptr : recipe);
}

void ServerPlate::PlaySound(Clip clip) const {
    PlaySfx(sfxHelper, clip);
}

std::vector<ActionMeta> ServerPlate::GetAvailableActions() const {
    // Depends on laid ingredients, so a mat that holds only finished sushi offers no actions.
    if (locked || FilledSlotCount() == 0) return {};
    return {{ActionType::ClearPlate}, {ActionType::AssembleSushi}};
}

void ServerPlate::RegisterActions() {
    using Actions = ActionRegistry<ServerPlate>;
    // The handlers receive the mat they act on, so one registration under this name serves all
    // mats.
    Actions::RegisterOnce("ServerPlate", [] {
        Actions::Register(ActionType::ClearPlate, [](ServerPlate& mat) {
            // The lock is tested here because ClearPlate does not. Unlike the clean button, this
            // action gives no refund.
            if (!mat.IsLocked()) mat.ClearPlate();
        });
        Actions::Register(ActionType::AssembleSushi, &ServerPlate::TryAssemble);
    });
}

}  // namespace game
