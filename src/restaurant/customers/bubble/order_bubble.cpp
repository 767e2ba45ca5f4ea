/*
 * Draws what a customer wants at the moment and lets the player answer it. Initialize ties the
 * bubble to its customer, and RefreshItems then rebuilds the icons from the order: a current step
 * comes first, and a request is drawn only when there is no step. A request for a named recipe
 * also gets a hidden pattern pop-up, which OnUpdate shows under the pointer and whose recipe a
 * click sends to the mat. The icons live under one object that is replaced at each refresh, so
 * nothing should hold on to them.
 */
#include "restaurant/customers/bubble/order_bubble.h"

#include "common/core/extensions/ui_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "restaurant/customers/customer.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/side_dish_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"
#include "restaurant/kitchen/records/tea_herb_data.h"

namespace game {
namespace {

constexpr int ICON_SORTING_ORDER = 51;
constexpr int POPUP_SORTING_ORDER = 200;
constexpr int MOST_EXCLUSIONS_SHOWN = 2;
constexpr Color WASABI_TINT{0.5f, 0.8f, 0.3f, 1};
constexpr Color EXCLUDED_TINT{1, 0.4f, 0.4f, 1};

// The order of the list is the order of preference; null comes back when no sprite is set.
SpritePtr FirstOf(std::initializer_list<SpritePtr> sprites) {
    const auto first = std::ranges::find_if(sprites, [](const SpritePtr& sprite) { return sprite != nullptr; });
    return first == sprites.end() ? nullptr : *first;
}

}  // namespace

void OrderBubble::Initialize(Customer& owner) {
    // Must be set before RefreshItems, which reads the order through it without a check.
    customer = owner;
    if (bubbleBackground) {
        bubbleBackground->SetColor(owner.Order().Modifiers().isPremium ? premiumBubbleColor : normalBubbleColor);
    }
    RefreshItems();
    timeBar.Measure();
    if (timeBar.background) rushMark.Build(*timeBar.background);
    ShowTimeBar(false);
}

void OrderBubble::RefreshItems() {
    if (icons) icons->DestroyNow();
    if (ingredientPopup) ingredientPopup->DestroyNow();
    // Made before a caption is set, because SetCaption moves this object. Being new, it does not
    // carry over the offset that an earlier caption gave.
    icons = (itemsContainer ? *itemsContainer : Object()).AddChild("Icons");
    SetCaption("");

    const CustomerOrder& order = customer->Order();
    if (const OrderStep* step = order.CurrentStep()) {
        DrawStep(*step);
    } else if (const OrderRequest* request = order.CurrentRequest()) {
        DrawRequest(*request);
    }
}

void OrderBubble::DrawStep(const OrderStep& step) {
    if (step.stepType == OrderStepType::SoySauce) DrawSingle("soysauce", {soyaSauceSprite, extrasSize});
    if (step.stepType == OrderStepType::Wasabi) DrawSingle("wasabi", {wasabiSprite, extrasSize, WASABI_TINT});
    if (step.drinkData) DrawSingle("drink_0", {DrinkSprite(*step.drinkData), drinkSize});
    if (const SideDishData* dish = step.sideDishData) {
        DrawSingle("sidedish_0",
                   {FirstOf({dish->orderIcon, dish->sideDishSprite, defaultSideDishSprite}), sideDishSize});
    }
}

void OrderBubble::DrawRequest(const OrderRequest& request) {
    // The first match wins, so a request that names a recipe is drawn as that recipe even if it
    // also has an ingredient or a tier.
    if (request.specificRecipe) {
        DrawSingle("sushi_0", {request.specificRecipe->recipeSprite, sushiSize});
        BuildPopup(*request.specificRecipe);
    } else if (request.requiredIngredient) {
        SetCaption("Anything with");
        DrawSingle("ingredient_0", {request.requiredIngredient->TicketSprite(), ingredientSize});
    } else if (request.preferredTier) {
        SetCaption("Any sushi of this tier");
        DrawSingle("tier_main", TierIcon(*request.preferredTier, tierSprites, WhiteSprite(),
                                         tierSpriteScale > 0 ? tierSpriteScale : sushiSize));
    } else if (request.requestType == OrderRequestType::NegativePreference) {
        SetCaption("Anything but");
        DrawExclusions(request);
    }
}

void OrderBubble::DrawExclusions(const OrderRequest& request) {
    // A tinted dish or ingredient already reads as "not this"; a plate in its own colours needs the cross.
    struct Exclusion {
        OrderIcon icon;
        bool crossed = false;
    };
    std::vector<Exclusion> excluded;
    for (const SushiRecipeData* recipe : request.excludedRecipes) {
        if (recipe) excluded.push_back({{recipe->recipeSprite, exclusionSize, EXCLUDED_TINT}});
    }
    for (const IngredientData* ingredient : request.excludedIngredients) {
        if (ingredient) excluded.push_back({{ingredient->TicketSprite(), exclusionSize, EXCLUDED_TINT}});
    }
    for (const PlateTier tier : request.excludedTiers) {
        excluded.push_back({TierIcon(tier, tierSprites, WhiteSprite(), exclusionSize), true});
    }

    // Recipes come first, then ingredients, then tiers, and what is past the limit is not drawn.
    // With one recipe and two tiers excluded, the recipe stands left, the first tier right, and
    // the second tier is left out.
    const int shown = std::min(Count(excluded), MOST_EXCLUSIONS_SHOWN);
    for (int i = 0; i < shown; ++i) {
        const Vec2 position = shown == 1 ? sushiSinglePos : i == 0 ? sushiLeftPos : sushiRightPos;
        const std::string name = Format("exclude_{0}", i);
        SpriteRenderer& icon = AddIcon(*icons, name, excluded[i].icon, position, ICON_SORTING_ORDER);
        if (excluded[i].crossed && excludeXSprite) {
            // The cross is a child of its icon, at no offset, and sorts one step higher so that it
            // lies on top.
            AddIcon(icon.Object(), name + "_x", {excludeXSprite, exclusionSize, colors::RED}, {},
                    ICON_SORTING_ORDER + 1);
        }
    }
}

void OrderBubble::DrawSingle(std::string name, const OrderIcon& icon) const {
    AddIcon(*icons, std::move(name), icon, sushiSinglePos, ICON_SORTING_ORDER);
}

void OrderBubble::SetCaption(const std::string& english) {
    if (!caption) return;
    SetActive(caption, !english.empty());
    // An empty text only hides the caption and leaves the icons where they are.
    if (english.empty()) return;
    SetLocalizedText(caption, english);
    icons->SetLocalPosition({captionedOffset, 0});
}

SpritePtr OrderBubble::DrinkSprite(const TeaHerbData& drink) const {
    // Indexed by the tea's type, so this order must match that of the enum; a type beyond the four
    // makes at() throw. A type without a sprite falls back on the drink's own pictures, then on
    // the default.
    const std::array byType{matchaSprite, hibiscusSprite, chamomileSprite, exoticSprite};
    return FirstOf({byType.at(ToIndex(drink.teaType)), drink.teaSprite, drink.herbSprite, defaultDrinkSprite});
}

void OrderBubble::BuildPopup(const SushiRecipeData& recipe) {
    // Created inactive, so that the pattern stays hidden until OnUpdate finds the pointer over the
    // bubble.
    ingredientPopup = GameObject::CreateInactive("IngredientPopupCanvas", &Object(), {popupOffset, 0});
    AddSprite(*ingredientPopup, "Background", popupBackgroundSprite, {}, POPUP_SORTING_ORDER).size =
        Vec2(popupGrid.Width(1) + 2 * popupPadding);
    popupGrid.Draw(*ingredientPopup, {&recipe}, POPUP_SORTING_ORDER + 1);
}

void OrderBubble::UpdateDisplay() const {
    if (!customer) return;
    timeBar.SetShare(customer->TimePercent());
    rushMark.Refresh(*customer);
}

// The pop-up is not switched here, but hiding the background makes IsHovered false, so the next
// update hides it too.
void OrderBubble::ShowOrderContent(bool show) const {
    SetActive(bubbleBackground, show);
    SetActive(itemsContainer.Get(), show);
    SetActive(icons.Get(), show);
}

bool OrderBubble::IsHovered() const {
    return customer && bubbleBackground && bubbleBackground->Object().IsActive() &&
           bubbleBackground->Bounds().Contains(Input::PointerWorld()) && !UIHelper::IsPointerOverUI();
}

void OrderBubble::OnUpdate() {
    const bool isHovered = IsHovered();
    SetActive(ingredientPopup.Get(), isHovered);
    if (!isHovered || !Input::Pressed()) return;
    // Null when the order names no recipe, and then the click does nothing. Otherwise the guide is
    // toggled, so clicking is not limited to switching it on.
    const SushiRecipeData* recipe = customer->Order().RequestedRecipe();
    if (ServerPlate* mat = KitchenManager::Mat(); mat && recipe) mat->ToggleRecipeGuide(recipe);
}

void OrderBubble::OnAcceptClicked() const {
    if (customer) customer->AcceptOrder();
}

void OrderBubble::OnRejectClicked() const {
    if (customer) customer->RejectOrder();
}

}  // namespace game
