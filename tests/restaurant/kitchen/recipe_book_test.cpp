/*
 * Opens the recipe book in a full kitchen and checks what its entries, tabs and pages show and
 * what its buttons do to the mat. The book lays the recipes of the chosen season out over a fixed
 * set of entry slots, which it refills on each page turn or tab choice. Hence the tests read the
 * slots again after every click. A chosen recipe leaves the book as a guide on the mat, and
 * closing by Escape leaves a mark that lasts for one frame.
 */
#include "engine/graphics/read_ahead.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen_fixture.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"

namespace game {
namespace {

using RecipeBookTest = KitchenFixture;

RecipeBookUI& Book() {
    return *RecipeBookUI::Instance();
}

TEST_F(RecipeBookTest, ListsLearnedRecipesFirstAndCopiesOneToTheMat) {
    // Gives one recipe a known unlock day, so that the list holds all three kinds: learned, due on
    // a day, and without a day.
    DayProgressionData secondDay;
    secondDay.dayNumber = 2;
    secondDay.unlockRecipes = {Catalogue::Shipped().FindRecipe("Wasabi Salmon")};
    ProgressionManager::Instance()->dayConfigs = {&secondDay};
    Learn("Tuna Maki");
    Click(At("Recipe Book"));

    const auto& entries = Book().slots;
    // Tuna Maki was learned and stands before the recipe due on day 2, which in turn stands before
    // one that has no day.
    EXPECT_EQ(entries[1].recipeName->GetText(), "Tuna Maki");
    EXPECT_EQ(entries[2].descriptionText->GetText(), "This recipe is unlocked on day 2");
    EXPECT_EQ(entries[3].descriptionText->GetText(), "This recipe is not yet unlocked");
    // Copying a recipe that is not learned does nothing, so the book stays open. The learned one
    // below closes it and puts its ghosts on the mat.
    Click(*entries[2].copyButton);
    EXPECT_TRUE(Book().IsOpen());

    Click(*entries[1].copyButton);
    EXPECT_FALSE(Book().IsOpen());
    EXPECT_TRUE(GameObject::Find("Guide_1_Tuna"));
}

TEST_F(RecipeBookTest, OpensAtTheCurrentSeasonAndPagesToTheLastRecipe) {
    Book().Open();
    Step();
    const int springPages = Book().TotalPages();
    // Spring is already active, so this click switches the filter off and the page count grows.
    Click(*Book().seasonTabs[Season::Spring]);
    EXPECT_GT(Book().TotalPages(), springPages) << "the active tab, chosen again, lists all seasons";

    int shown = 0;
    for (int page = 0; page < Book().TotalPages(); ++page) {
        // Adds 1 for each entry in use, so a last page that is partly filled counts for what it
        // holds.
        for (const RecipeBookSlot& entry : Book().slots) shown += entry.root->IsActive();
        Click(*Book().nextPageButton);
    }
    // The sum over all pages equals the catalogue's size, so paging neither drops a recipe nor
    // repeats one. The click on the last page had nowhere to go.
    EXPECT_EQ(shown, Count(Catalogue::Shipped().Recipes()));
    EXPECT_FALSE(Book().nextPageButton->IsInteractable());
    // Slot 2 is the first entry of the right-hand page; if it is unused, that whole page is free
    // for the blank art.
    EXPECT_EQ(Book().rightBlankPage->IsActive(), !Book().slots[2].root->IsActive());
}

/// The calendar's season stands in when the book lists all seasons.
TEST_F(RecipeBookTest, TheBlankPageShowsTheSeasonOfTheTab) {
    const auto page = [] { return Book().rightBlankPage->GetComponent<Image>()->GetSprite(); };
    Book().Open();
    EXPECT_EQ(page(), Art("kitchen/book_doodle_spring"));
    // The second Summer click switches the tab off, which is why it expects spring again. The
    // order of the pairs matters, as each click acts on the tab left by the one before.
    for (const auto& [tab, season] : {std::pair(Season::Summer, "summer"),
                                      {Season::Summer, "spring"},
                                      {Season::Autumn, "autumn"},
                                      {Season::Winter, "winter"},
                                      {Season::Spring, "spring"}}) {
        Click(*Book().seasonTabs[tab]);
        EXPECT_EQ(page(), Art(Format("kitchen/book_doodle_{0}", season)))
            << "after the " << SeasonManager::GetSeasonName(tab) << " tab";
    }
}

/// So that a window can read them ahead, the book names the textures that opening it, turning a page or choosing a tab
/// will show before they show.
TEST_F(RecipeBookTest, NamesTheTexturesOfAPageBeforeItShows) {
    // Collects what is really visible. Hidden images are skipped, since they may still hold the
    // sprite of an earlier page.
    const auto shownTextures = [] {
        std::vector<TexturePtr> shown;
        for (const RecipeBookSlot& entry : Book().slots) {
            if (entry.root->IsActive() && entry.sushiImage->Object().IsActive())
                shown.push_back(entry.sushiImage->GetSprite()->texture);
            for (const Ref<Image>& cell : entry.ingredientSlots) {
                if (cell->Object().IsActive()) shown.push_back(cell->GetSprite()->texture);
            }
        }
        return shown;
    };
    // The moves build on one another: the book has to be open before a page can turn or a tab be
    // chosen.
    const std::vector<std::function<void()>> moves = {
        [] { Book().Open(); }, [this] { Click(*Book().nextPageButton); }, [this] { Click(*Book().nextPageButton); },
        [this] { Click(*Book().seasonTabs[Season::Winter]); }, [this] { Click(*Book().prevPageButton); }};
    for (std::size_t move = 0; move < moves.size(); ++move) {
        // Copies the names before the move is made, because the move changes what comes next.
        // Textures one step away and later ones both count as named.
        std::vector<TexturePtr> named = Book().upcoming->StepAway();
        named.insert(named.end(), Book().upcoming->Later().begin(), Book().upcoming->Later().end());
        moves[move]();
        // The check for an empty list is needed because Each would also pass if nothing were
        // shown.
        EXPECT_THAT(shownTextures(),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::AnyOfArray(named))))
            << "move " << move;
    }
}

TEST_F(RecipeBookTest, EscapeClosesItAndIsSpentForThatFrameOnly) {
    Book().Open();
    Send(device::KeyChanged{Key::Escape, true});
    EXPECT_FALSE(Book().IsOpen());
    // The mark lets other code see, within the same frame, that this key press has already been
    // used. The next frame drops it.
    EXPECT_TRUE(RecipeBookUI::IsEscConsumed());
    Step();
    EXPECT_FALSE(RecipeBookUI::IsEscConsumed());
}

}  // namespace
}  // namespace game
