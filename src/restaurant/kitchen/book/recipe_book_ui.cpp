/*
 * Lists the recipes of one season or of all, shows them a spread at a time and hands a chosen one
 * to the mat as a guide. Opening, closing and the season tabs all go through List, which stores
 * the filter, returns to page 0, rebuilds filteredRecipes and draws; a page turn changes only
 * currentPage and draws again. Each draw ends by telling the read-ahead which textures may come
 * next. Slots are filled while the book is hidden too, so a closed book already holds a spread.
 */
#include "restaurant/kitchen/book/recipe_book_ui.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/audio/ui_audio_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/read_ahead.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

// Without a progression manager every recipe counts as learned.
bool IsLearned(const SushiRecipeData* recipe) {
    const auto* progression = ProgressionManager::Instance();
    return !progression || progression->IsRecipeUnlocked(recipe);
}

}  // namespace

void RecipeBookUI::OnCreate() {
    static_cast<void>(ClaimInstance());
}

void RecipeBookUI::OnStart() {
    BindButtons();
    // Hidden before the layout, because NameUpcomingPages asks IsOpen: a panel still active would
    // make it name the second spread instead of the first.
    SetShown(false);
    LayOutClosed();
}

void RecipeBookUI::LayOutClosed() {
    // The first spread that opening shows, laid out while the book is closed, so that its texts' glyphs are made ahead.
    const auto* seasons = SeasonManager::Instance();
    List(seasons ? std::optional(seasons->CurrentSeason()) : std::nullopt);
}

void RecipeBookUI::OnUpdate() {
    if (!IsOpen() || !Input::Pressed(Key::Escape)) return;
    Close();
    // Stamps the frame rather than setting a flag, so IsEscConsumed turns false by itself in the
    // next frame and nothing has to reset it.
    escConsumedFrame = Time::Frame();
}

bool RecipeBookUI::IsEscConsumed() {
    const auto* book = Instance();
    return book && book->escConsumedFrame == Time::Frame();
}

void RecipeBookUI::BindButtons() {
    // Buttons that are not assigned are skipped. The tab and slot lambdas capture their season or
    // index by value, so each keeps its own after the loop moves on.
    const auto bind = [this](Button* button, auto action) {
        if (button) button->OnClick.Subscribe(this, action);
    };
    bind(prevPageButton, &RecipeBookUI::PrevPage);
    bind(nextPageButton, &RecipeBookUI::NextPage);
    bind(closeButton, &RecipeBookUI::Close);
    for (Season season : ALL_SEASONS) bind(seasonTabs[season], [this, season] { SetSeasonFilter(season); });
    for (int i = 0; i < Count(slots); ++i) bind(slots[i].copyButton, [this, i] { OnCopyClicked(i); });
}

void RecipeBookUI::SetShown(bool shown) {
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(shown);
    SetActive(bookPanel, shown);
}

void RecipeBookUI::Open() {
    // IsOpen reads the panel alone, so without one the book could never count as open.
    if (!bookPanel) return;
    SetShown(true);
    const auto* seasons = SeasonManager::Instance();
    // Listed again although closing did the same, since the season or the unlocks may have changed
    // in the meantime.
    List(seasons ? std::optional(seasons->CurrentSeason()) : std::nullopt);
}

void RecipeBookUI::Close() {
    if (const auto* audio = UIAudioManager::Instance()) audio->PlayClip(closeSound);
    SetShown(false);
    // This drops the chosen tab and page, so the next opening starts at the first spread of the
    // calendar's season. It must follow SetShown, as in OnStart.
    LayOutClosed();
}

void RecipeBookUI::SetSeasonFilter(Season season) {
    PlaySfx(sfxHelper, turnPageSound);
    List(activeFilter == season ? std::nullopt : std::optional(season));
}

void RecipeBookUI::List(std::optional<Season> filter) {
    activeFilter = filter;
    currentPage = 0;
    RefreshFilteredRecipes();
    DisplayCurrentPage();
    for (Season season : ALL_SEASONS) {
        auto* tab = seasonTabs[season] ? seasonTabs[season]->GetComponent<Image>() : nullptr;
        // An empty filter equals no season, so all tabs take the inactive colour while all seasons
        // are listed.
        if (tab) tab->SetColor(filter == season ? activeTabColor : inactiveTabColor);
    }
    DressBlankPage();
}

void RecipeBookUI::DressBlankPage() {
    auto* page = rightBlankPage ? rightBlankPage->GetComponent<Image>() : nullptr;
    const auto* seasons = SeasonManager::Instance();
    // Past this line there is a filter or a calendar, which the choice below relies on. A filter
    // takes precedence over the calendar.
    if (!page || (!activeFilter && !seasons)) return;
    const Season season = activeFilter ? *activeFilter : seasons->CurrentSeason();
    // A season without a picture leaves the one shown before.
    if (const SpritePtr& picture = blankPagePictures[season]) page->SetSprite(picture);
}

void RecipeBookUI::RefreshFilteredRecipes() {
    filteredRecipes = RecipesFor(activeFilter);
}

std::vector<const SushiRecipeData*> RecipeBookUI::RecipesFor(std::optional<Season> filter) const {
    const auto* kitchen = KitchenManager::Instance();
    if (!kitchen) return {};
    std::vector<const SushiRecipeData*> recipes = Filter(kitchen->allRecipes, [filter](const SushiRecipeData* recipe) {
        return !filter || recipe->IsAvailableInSeason(*filter);
    });
    // Sorts downwards by the pair, so being learned outweighs popularity: a learned recipe of
    // popularity 3 comes before an unlearned one of 9. Ties keep their order in allRecipes, so
    // entries do not swap places between listings.
    std::ranges::stable_sort(recipes, std::greater(), [](const SushiRecipeData* recipe) {
        return std::pair(IsLearned(recipe), recipe->popularity);
    });
    return recipes;
}

void RecipeBookUI::NameUpcomingPages() {
    if (!upcoming) return;
    const auto* seasons = SeasonManager::Instance();
    const bool isOpen = IsOpen();
    // While closed, this works out what Open would list now, rather than relying on the
    // filteredRecipes of the last listing.
    const std::vector<const SushiRecipeData*> opensAt =
        isOpen ? filteredRecipes : RecipesFor(seasons ? std::optional(seasons->CurrentSeason()) : std::nullopt);
    const int perSpread = Count(slots);
    // With 4 slots and the book open at page 1, this starts at entry 8 and the loop names entries
    // 8 to 11; closed, it names 0 to 3. On the last page the loop ends at once and next stays
    // empty.
    const int first = isOpen ? (currentPage + 1) * perSpread : 0;
    std::vector<TexturePtr> next, later;
    for (int entry = first; entry < first + perSpread && HasIndex(opensAt, entry); ++entry) {
        RecipeBookSlot::ListTextures(*opensAt[entry], style, next);
    }
    // Then every other page, which a tab or a few turns may show.
    for (const SushiRecipeData* recipe : RecipesFor(std::nullopt)) RecipeBookSlot::ListTextures(*recipe, style, later);
    upcoming->Set(std::move(next), std::move(later));
    // The book itself, closed, is a press of its button away.
    upcoming->SetViews({bookPanel});
}

int RecipeBookUI::TotalPages() const {
    const int perSpread = std::max(1, Count(slots));
    // Rounds up: 9 recipes on 4 slots give (9 + 3) / 4 = 3 pages. No recipes still give one page,
    // so the label reads 1 / 1, and the lower bound on perSpread prevents a division by zero.
    return std::max(1, (Count(filteredRecipes) + perSpread - 1) / perSpread);
}

void RecipeBookUI::TurnTo(int page) {
    // A turn past either end is ignored, without a sound.
    if (page < 0 || page >= TotalPages()) return;
    currentPage = page;
    PlaySfx(sfxHelper, turnPageSound);
    DisplayCurrentPage();
}

void RecipeBookUI::DisplayCurrentPage() {
    const int first = currentPage * Count(slots);
    Log::Info("[RecipeBook] DisplayCurrentPage | page:{0} | startIndex:{1} | slots.Length:{2} | filteredRecipes:{3}",
              currentPage, first, slots.size(), filteredRecipes.size());
    for (int entry = 0; entry < Count(slots); ++entry) {
        // Entries past the end of the list get null, which hides what the slot showed on the
        // previous page.
        DisplayEntry(entry, HasIndex(filteredRecipes, first + entry) ? filteredRecipes[first + entry] : nullptr);
    }
    if (prevPageButton) prevPageButton->SetInteractable(currentPage > 0);
    if (nextPageButton) nextPageButton->SetInteractable(currentPage < TotalPages() - 1);
    SetDynamicText(pageText, Format("{0} / {1}", currentPage + 1, TotalPages()));
    // The right page starts at the middle slot. With 4 slots on page 0 that is entry 2, so two
    // recipes leave the right page blank and three do not.
    SetActive(rightBlankPage, !HasIndex(filteredRecipes, first + Count(slots) / 2));
    NameUpcomingPages();
}

void RecipeBookUI::DisplayEntry(int entry, const SushiRecipeData* recipe) {
    RecipeBookSlot& slot = slots[entry];
    // Cleared before the early returns, so that a copy click on a slot left empty finds no recipe
    // from an earlier page.
    slot.linkedRecipe = nullptr;
    if (!slot.root) return Log::Info("[RecipeBook] Slot {0} → root NULL", entry);
    slot.root->SetActive(recipe != nullptr);
    if (!recipe) return Log::Info("[RecipeBook] Slot {0} → boş (tarif yok)", entry);
    slot.Show(*recipe, IsLearned(recipe), style);
}

void RecipeBookUI::OnCopyClicked(int slotIndex) {
    if (!HasIndex(slots, slotIndex) || !slots[slotIndex].linkedRecipe) return;
    if (ServerPlate* mat = KitchenManager::Mat()) mat->ToggleRecipeGuide(slots[slotIndex].linkedRecipe);
    // Comes last because closing lays out the slots anew, which replaces the linkedRecipe read
    // above. The book closes even when there is no mat.
    Close();
}

}  // namespace game
