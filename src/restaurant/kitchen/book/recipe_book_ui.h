#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/kitchen/book/recipe_book_slot.h"

namespace game {

class SFXHelper;

/// The open recipe book: the learned recipes first, then silhouettes of those to come, filtered by season tabs.
/// Copying an entry lays it on the mat as a guide.
class RecipeBookUI : public Component, public SceneInstance<RecipeBookUI> {
public:
    Ref<GameObject> bookPanel;
    PerSeason<Ref<Button>> seasonTabs;
    Color activeTabColor = colors::WHITE;
    Color inactiveTabColor{0.7f, 0.7f, 0.7f, 1};
    std::vector<RecipeBookSlot> slots{4};  ///< The entries of one spread, left page first.
    RecipeBookStyle style;
    Ref<GameObject> rightBlankPage;
    /// The blank page's picture for the season the book lists, or the calendar's when it lists all seasons.
    PerSeason<SpritePtr> blankPagePictures;
    Ref<Button> prevPageButton;
    Ref<Button> nextPageButton;
    Ref<Label> pageText;
    Ref<Button> closeButton;
    Ref<SFXHelper> sfxHelper;
    Clip closeSound = nullptr;
    Clip turnPageSound = nullptr;
    /// Names the textures of the page that the next turn shows, or of the first while the book is shut, then those of
    /// every other page.
    Ref<ReadAhead> upcoming;

    /// The book closed on Escape in this frame, so that key should do nothing else.
    static bool IsEscConsumed();

    bool IsOpen() const { return bookPanel && bookPanel->IsActiveSelf(); }
    int TotalPages() const;

    void Open();
    void Close();
    void Toggle() { IsOpen() ? Close() : Open(); }
    /// Choosing the season that is chosen already lists all seasons.
    void SetSeasonFilter(Season season);
    void NextPage() { TurnTo(currentPage + 1); }
    void PrevPage() { TurnTo(currentPage - 1); }
    void OnCopyClicked(int slotIndex);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BindButtons();
    void SetShown(bool shown);
    void List(std::optional<Season> filter);
    void DressBlankPage();
    void RefreshFilteredRecipes();
    std::vector<const SushiRecipeData*> RecipesFor(std::optional<Season> filter) const;
    /// Lays out the spread that opening shows, with the book closed.
    void LayOutClosed();
    void NameUpcomingPages();
    void TurnTo(int page);
    void DisplayCurrentPage();
    void DisplayEntry(int entry, const SushiRecipeData* recipe);

    std::vector<const SushiRecipeData*> filteredRecipes;
    std::optional<Season> activeFilter;
    int currentPage = 0;
    std::optional<std::uint64_t> escConsumedFrame;
};

}  // namespace game
