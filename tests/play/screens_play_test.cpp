#include <set>

#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "common/core/tooltips/tooltip_system.h"
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/stored_language.h"
#include "common/frontend/localization/translate.h"
#include "driver/screen_survey.h"
#include "engine/graphics/screen.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "play/restaurant_play.h"
#include "players/restaurant/menus.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/frontend/settings.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {
namespace {

/// In every language, on the screens where a long word or a long caption is most likely to crowd its room.
class ScreensInLanguage : public RestaurantPlay, public testing::WithParamInterface<std::string_view> {
protected:
    ScreensInLanguage() { StoreLanguage(GetParam()); }

    /// The grocery on the evening of a day late in the year, with every ingredient of the shelves for sale.
    void OpenTheGrocery() {
        StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
        play->Wait(0.2f);
        SushiSaveManager::SetActiveSlot(0);
        DayManager::Instance()->SetDay(38);
        ProgressionManager::Instance()->ForceUnlockUpToDay(38);
        EventDataManager::Instance()->SetMoney(12345);
        DayManager::Instance()->ForceEndDay();
        play->Wait(3);
        play->Click("OK");
        play->Wait(1);
        play->Click("OpenMapButton");
        WaitForCurtain();
        play->Click("Grocery");
        WaitForCurtain();
    }
};
INSTANTIATE_TEST_SUITE_P(, ScreensInLanguage, testing::ValuesIn(language::LangIntToCode),
                         [](const auto& language) { return std::string(language.param); });

/// Whether the object stands under one of that name, however far up.
bool IsUnder(const GameObject& object, std::string_view name) {
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) {
        if (up->Name() == name) return true;
    }
    return false;
}

/// A long name on a shelf's sign breaks at the hyphen that its translation marks, rather than shrink out of reach.
TEST_P(ScreensInLanguage, EveryNameOnTheGroceryShelvesIsWrittenAtTheSizeOfTheOthers) {
    constexpr float READABLE_SHARE = 0.78f;
    OpenTheGrocery();
    int names = 0;
    for (const playtest::VisibleText& shown : playtest::ListTexts()) {
        if (shown.object->Name() != "Text" || !IsUnder(*shown.object, "GroceryShop")) continue;
        const Text& name = *shown.object->GetComponent<Text>();
        ++names;
        EXPECT_FALSE(shown.overflows) << shown.text;
        EXPECT_GE(name.Layout().FontSize(), READABLE_SHARE * name.FontSize())
            << shown.text << " is written at " << name.Layout().FontSize() << " of " << name.FontSize();
    }
    EXPECT_GE(names, 20);
}

/// A script names what it looks for and presses as the game writes it, whatever marks its translation carries for
/// breaking a long word.
TEST_P(ScreensInLanguage, TheShelvesAreFoundByTheNamesThatTheGameGivesThem) {
    OpenTheGrocery();
    for (const char* ingredient : {"Wasabi Root", "Scallop", "Yellowtail"}) {
        const std::string name = T(ingredient);
        EXPECT_TRUE(play->Shows(name)) << ingredient;
        EXPECT_TRUE(Target(name).Find()) << ingredient;
    }
}

/// Each caption of the buttons shown, with the room it leaves above and below itself within its button.
std::vector<std::pair<std::string, float>> CaptionRoom() {
    std::vector<std::pair<std::string, float>> captions;
    for (const playtest::VisibleText& shown : playtest::ListTexts()) {
        const GameObject* button = shown.object->Parent();
        while (button && !button->GetComponent<Button>()) button = button->Parent();
        if (shown.object->Name() != "Caption" || !button) continue;
        const std::optional<Rect> face = playtest::FindOnScreen(*button);
        if (!face) continue;
        const float room = std::min(face->max.y - shown.place.max.y, shown.place.min.y - face->min.y);
        captions.emplace_back(shown.text, room);
    }
    return captions;
}

TEST_P(ScreensInLanguage, TheMenusCaptionsKeepClearOfTheirButtonsRims) {
    constexpr float RIM = 10;
    StartRestaurant({.tutorialEnabled = false});
    play->Wait(0.5f);
    const auto onTheMainMenu = CaptionRoom();
    EXPECT_GE(onTheMainMenu.size(), 4u);
    playtest::StartNewGame(*play);
    play->Tap(Key::Escape);
    play->Wait(0.5f);
    const auto onThePauseMenu = CaptionRoom();
    EXPECT_GE(onThePauseMenu.size(), 3u);
    for (const auto& shown : {onTheMainMenu, onThePauseMenu}) {
        for (const auto& [caption, room] : shown) EXPECT_GE(room, RIM) << caption;
    }
}

/// Late in the year, with every shelf of the kitchen stocked, the pointer rests on each thing in the kitchen in turn:
/// no tooltip's card lies over the mat's buttons.
TEST_P(ScreensInLanguage, KitchenTooltipsLeaveTheMatsButtonsInView) {
    StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
    play->Wait(0.2f);
    SushiSaveManager::SetActiveSlot(0);
    DayManager::Instance()->SetDay(38);
    ProgressionManager::Instance()->ForceUnlockUpToDay(38);
    GoTo(SushiAreaType::Kitchen);
    std::set<std::string> covered;
    int cards = 0;
    for (const playtest::Pressable& thing : playtest::ListPressables()) {
        if (thing.object->GetComponent<RectTransform>()) continue;
        play->Move(Target::OnScreen(thing.point));
        play->Wait(0.3f);
        const ToolTipInfoPopUp* popup = TooltipSystem::Instance()->ActivePopup();
        if (!popup) continue;
        ++cards;
        const Rect card = popup->backgroundRect->ScreenRect().Expanded(-1);
        ForEach<MatButton>([&](const MatButton& button) {
            const std::optional<Rect> place = playtest::FindOnScreen(button.Object());
            if (place && place->Overlaps(card)) covered.insert(thing.object->Name() + " over " + button.Name());
        });
    }
    EXPECT_GT(cards, 10);
    EXPECT_THAT(covered, testing::IsEmpty());
}

class ResolutionList : public RestaurantPlay {};

/// The size of the window changes under the open panel, as a window manager, the player's hand or the end of a full
/// screen changes it, with the list folded or unfolded.
TEST_F(ResolutionList, FollowsTheWindowWhileThePanelIsOpen) {
    Launch(PointerDevice::Mouse, {.tutorialEnabled = false});
    play->Click("Settings");
    const Dropdown& list = *FindFirst<Settings>()->ResolutionDropdown;
    const struct {
        Vec2 size;
        bool unfolded;
    } cases[] = {{{1088, 612}, false}, {{1600, 900}, true}, {{1000, 700}, true}, {{1920, 1080}, false}};
    for (const auto& [size, unfolded] : cases) {
        const std::string name = Format("{0} × {1}", size.x, size.y);
        if (unfolded != list.IsOpen()) play->Click("ResolutionDropdown");
        Screen::SetWindowSize(size);
        play->Wait(0.2f);
        EXPECT_EQ(list.caption->GetText(), name);
        EXPECT_EQ(list.IsOpen(), unfolded) << name;
        EXPECT_TRUE(!unfolded || play->Shows(name)) << "The unfolded list lists " << name;
    }
    play->Click("ResolutionDropdown");
    play->Click("1920 × 1080");
    EXPECT_EQ(list.caption->GetText(), "1920 × 1080");

    // A choice that the display has no room for: the window keeps its size, and the list says so.
    auto& refusal = FindFirst<Settings>()->ResolutionDropdown->OnValueChanged;
    refusal.Subscribe([](int) { Screen::SetWindowSize({1088, 612}); });
    Screen::SetWindowSize({1088, 612});
    play->Wait(0.2f);
    play->Click("ResolutionDropdown");
    play->Click("2560 × 1440");
    play->Wait(0.2f);
    EXPECT_EQ(list.caption->GetText(), "1088 × 612");
}

}  // namespace
}  // namespace game
