#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "common/core/tooltips/tooltip_system.h"
#include "driver/eventually.h"
#include "driver/monkey.h"
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "play/restaurant_play.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/menus.h"
#include "players/restaurant/newcomer.h"
#include "players/restaurant/tutorial_pupil.h"
#include "players/restaurant/washing.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/map/map_area_button.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/today.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/tutorial/highlights/lone_arrow.h"
#include "restaurant/tutorial/highlights/tutorial_highlight.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "restaurant/tutorial/tutorial_panel.h"
#include "support/pixel_changes.h"
#include "support/test_length.h"
#include "support/window_pixels.h"

namespace game {
namespace {

/// The first day's lessons, in order.
constexpr int LESSONS[] = {9001,  90051, 9005,  90060, 90070, 90080, 90085,
                           90090, 90100, 90110, 90115, 90120, 90125, 90130};
constexpr int MIDDLE_LESSON[] = {90100};

class TutorialPlay : public RestaurantPlay {
protected:
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static int ActiveID() { return Tutorial().IsActive() ? Tutorial().ActiveStep()->stepID : 0; }

    void Begin(PointerDevice device = PointerDevice::Mouse) {
        Launch(device, {});
        StartNewGame();
    }

    /// Looks all the way left and then right, and so comes to the rice lesson with the view at the kitchen's right end.
    void LookAroundIntoTheRiceLesson() {
        ASSERT_TRUE(Follow([] { return ActiveID() == 90090 && Tutorial().IsWaitingForAction(); }));
        play->Hold(Key::A, 2);
        play->Hold(Key::D, 2);
        ASSERT_EQ(ActiveID(), 90100);
    }

    /// Does only what the tutorial asks for.
    [[nodiscard]] bool Follow(const std::function<bool()>& hasArrived) {
        for (int moves = 0; moves < 200 && !hasArrived(); ++moves) {
            if (!playtest::FollowTutorial(*play)) play->Wait(0.5f);
        }
        return hasArrived();
    }
};

class TutorialOnDevice : public TutorialPlay, public testing::WithParamInterface<PointerDevice> {};
INSTANTIATE_TEST_SUITE_P(, TutorialOnDevice, EveryDevice(), DeviceName);

TEST_P(TutorialOnDevice, TeachesTheFirstDayInOrder) {
    Begin(GetParam());
    std::vector<int> taught;
    Tutorial().OnStepCompleted.Subscribe([&taught](const TutorialStepData& step) { taught.push_back(step.stepID); });
    EXPECT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90130); }));
    EXPECT_THAT(taught, testing::ElementsAreArray(LESSONS));

    playtest::AutoPlayer player(*play);
    player.PlayUntilMorningOf(2);
    EXPECT_TRUE(Follow([] { return Tutorial().AreAllStepsCompleted(); }));
    EXPECT_THAT(std::span(taught).subspan(std::size(LESSONS)), testing::ElementsAre(9000, 90200));
}

/// When a lesson's text is closed, neither the panel nor the chef over it has hidden an arrow, or a place that the text
/// names; and no arrow lies over the sign that names a place. Both keep clear of the top bar, and at the sink of the
/// washing line and the belt.
TEST_F(TutorialPlay, ItsTextHidesNoArrowAndNoPlaceThatItNames) {
    Begin();
    struct Seen {
        float shownAt = 0;
        std::map<int, std::set<std::string>> hiddenAtLastLook;
    };
    const auto seen = std::make_shared<Seen>();
    Tutorial().OnStepStarted.Subscribe([seen](const TutorialStepData&) { seen->shownAt = Time::RealNow(); });
    play->OnFrame.Subscribe([seen] {
        const GameObject* sheet = GameObject::Find("TutorialPanel");
        const float sinceShown = Time::RealNow() - seen->shownAt;
        if (!Tutorial().IsBlocking() || !sheet || sinceShown < Tutorial().tutorialPanel->animDuration + 0.1f) return;
        const std::vector<Rect> covers = {*playtest::FindOnScreen(*sheet),
                                          *playtest::FindOnScreen(*sheet->FindChild("Chef"))};
        const auto isCovered = [&covers](const Rect& place) {
            return std::ranges::any_of(covers, [&place](const Rect& cover) { return cover.Overlaps(place); });
        };
        std::set<std::string>& hidden = seen->hiddenAtLastLook[ActiveID()];
        hidden.clear();
        for (GameObject* target : Tutorial().GlowingTargets()) {
            const GameObject* arrow = target->FindChild("TutorialMarker/Arrow");
            const std::optional<Rect> place = arrow ? playtest::FindOnScreen(*arrow) : std::nullopt;
            if (place && isCovered(*place)) hidden.insert(target->Name());
            for (const playtest::VisibleText& label : playtest::ListTexts()) {
                const bool isSign =
                    label.object && label.object->Parent() && label.object->Parent()->Name().ends_with(" Sign");
                if (isSign && (isCovered(label.place) || (place && place->Overlaps(label.place))))
                    hidden.insert(label.text);
            }
        }
        // The money and the plate that the lesson after the meal names glow only once its text is closed.
        for (const ServingPlate* plate : FindAll<ServingPlate>()) {
            const std::optional<Rect> place = playtest::FindOnScreen(plate->Object());
            if (ActiveID() == 90110 && plate->IsDirtyDish() && place && isCovered(*place)) hidden.insert("plate");
        }
        for (const MoneyDrop* money : FindAll<MoneyDrop>()) {
            const std::optional<Rect> place = playtest::FindOnScreen(money->Object());
            if (ActiveID() == 90110 && place && isCovered(*place)) hidden.insert("money");
        }
        for (const playtest::VisibleText& label : playtest::ListTexts()) {
            if (ActiveID() == 9000 && (label.text == "Home" || label.text == "Sushi Bar") && isCovered(label.place))
                hidden.insert(label.text);
        }
        constexpr float ROOM = 12;
        const Rect bar{{0, playtest::FindOnScreen(*GameObject::Find("InGameStatsCanvas/Date"))->min.y - ROOM},
                       Screen::FRAME.max};
        if (isCovered(bar)) hidden.insert("top bar");
        if (SushiAreaController::Instance()->CurrentArea() == SushiAreaType::Dish) {
            if (isCovered(TowelLineOnScreen())) hidden.insert("towels");
            const std::optional<Rect> belt = playtest::FindOnScreen(*GameObject::Find("ConveyorBelt/Bed"));
            if (belt && isCovered(*belt)) hidden.insert("belt");
        }
    });
    ASSERT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90130); }));
    playtest::AutoPlayer(*play).PlayUntilMorningOf(2);

    for (const int lesson : LESSONS) EXPECT_THAT(seen->hiddenAtLastLook, testing::Contains(testing::Key(lesson)));
    EXPECT_THAT(seen->hiddenAtLastLook, testing::Contains(testing::Key(9000)));
    for (const auto& [lesson, hidden] : seen->hiddenAtLastLook) EXPECT_THAT(hidden, testing::IsEmpty()) << lesson;
}

/// All along the first day, as each arrow bobs, none lies over another one or over the sign that names a station.
TEST_F(TutorialPlay, NoArrowLiesOnAnotherOrOnASign) {
    Begin();
    const auto crossed = std::make_shared<std::set<std::string>>();
    play->OnFrame.Subscribe([crossed] {
        std::vector<std::pair<std::string, Rect>> arrows;
        for (const SpriteRenderer* picture : FindAll<SpriteRenderer>()) {
            const GameObject* marker = picture->Object().Parent();
            if (picture->Object().Name() != "Arrow" || !marker || marker->Name() != "TutorialMarker") continue;
            const std::optional<Rect> place =
                picture->IsEnabled() ? playtest::FindOnScreen(picture->Object()) : std::nullopt;
            if (place) arrows.emplace_back(marker->Parent()->Name(), place->Expanded(-1));
        }
        if (arrows.empty()) return;
        const std::string lesson = Format("{0}: ", ActiveID());
        for (std::size_t one = 0; one < arrows.size(); ++one) {
            for (std::size_t other = one + 1; other < arrows.size(); ++other) {
                if (arrows[one].second.Overlaps(arrows[other].second))
                    crossed->insert(lesson + arrows[one].first + " and " + arrows[other].first);
            }
        }
        for (const playtest::VisibleText& label : playtest::ListTexts()) {
            if (!label.object || !label.object->Parent() || !label.object->Parent()->Name().ends_with(" Sign"))
                continue;
            for (const auto& [target, place] : arrows) {
                if (place.Overlaps(label.place)) crossed->insert(lesson + target + " over " + label.text);
            }
        }
    });
    ASSERT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90130); }));
    playtest::AutoPlayer(*play).PlayUntilMorningOf(2);
    EXPECT_THAT(*crossed, testing::IsEmpty());
}

/// How far a lesson's arrows and glows change what the frame shows just now: the largest step of a colour channel.
int MarksShowing() {
    std::vector<std::pair<SpriteRenderer*, bool>> marks;
    for (GameObject* target : TutorialManager::Instance()->GlowingTargets()) {
        const GameObject& marker = *target->FindChild("TutorialMarker");
        for (SpriteRenderer* part : marker.GetComponentsInChildren<SpriteRenderer>()) marks.emplace_back(part, false);
        if (const auto* highlight = marker.GetComponent<TutorialHighlight>(); highlight && highlight->glowRenderer)
            marks.emplace_back(highlight->glowRenderer.Get(), false);
    }
    const Bitmap shown = CaptureFrame();
    for (auto& [mark, wasEnabled] : marks) {
        wasEnabled = mark->IsEnabled();
        mark->SetEnabled(false);
    }
    const Bitmap hidden = CaptureFrame();
    for (const auto& [mark, wasEnabled] : marks) mark->SetEnabled(wasEnabled);
    return ChangesBetween(shown, hidden).most;
}

/// The washing line's arrows and glows stay in the room: the drying close-up's dimming and the pause menu's lie over
/// them as over the rest of it.
TEST_F(TutorialPlay, ItsMarksLieUnderTheDryingCloseUpAndThePause) {
    Begin();
    ASSERT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90130); }));
    const DryingStation& rack = *DryingStation::Instance();
    for (int chores = 0; chores < 200 && !rack.HasDish(); ++chores) {
        playtest::DoWashingChore(*play);
        play->Wait(0.1f);
    }
    ASSERT_TRUE(rack.HasDish());
    ASSERT_FALSE(Tutorial().GlowingTargets().empty());
    const int inTheRoom = MarksShowing();
    ASSERT_GT(inTheRoom, 100);

    play->Tap(Key::Escape);
    ASSERT_TRUE(play->WaitUntil(&PauseManager::IsGamePaused, 2));
    play->Wait(1);
    EXPECT_LE(MarksShowing(), inTheRoom / 2) << "under the pause menu";
    play->Tap(Key::Escape);
    ASSERT_TRUE(play->WaitUntil([] { return !PauseManager::IsGamePaused(); }, 2));

    play->Click(rack.GetCurrentDishesSnapshot().back()->DishObject());
    ASSERT_TRUE(play->WaitUntil([] { return DryingMinigame::Instance()->IsOpen(); }, 2));
    play->Wait(1);
    const float dimming = DryingMinigame::Instance()->dimAlpha;
    EXPECT_LE(MarksShowing(), inTheRoom * (1 - dimming) + 4) << "under the drying close-up";
}

/// The lesson of the washing line leaves its arrows over the stations while there is washing to do; once the day is
/// over there is none, and no arrow points into the restaurant until the next day.
TEST_F(TutorialPlay, NoArrowPointsIntoTheRestaurantOnceTheDayIsOver) {
    Begin();
    ASSERT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90130); }));
    ASSERT_FALSE(Tutorial().GlowingTargets().empty());
    const auto pointedAt = std::make_shared<std::set<std::string>>();
    const auto overSince = std::make_shared<std::optional<float>>();
    play->OnFrame.Subscribe([pointedAt, overSince] {
        const bool isOver = GameManager::Instance()->CurrentState() == GameState::DayEnd;
        if (!isOver) return overSince->reset();
        if (!*overSince) *overSince = Time::RealNow();
        if (Time::RealNow() - **overSince < 0.5f) return;
        for (const SpriteRenderer* picture : FindAll<SpriteRenderer>()) {
            const GameObject& arrow = picture->Object();
            const GameObject* marker = arrow.Parent();
            if (arrow.Name() != "Arrow" || !marker || marker->Name() != "TutorialMarker" || !marker->Parent()) continue;
            if (picture->IsEnabled() && !marker->Parent()->GetComponent<RectTransform>())
                pointedAt->insert(marker->Parent()->Name());
        }
    });
    playtest::AutoPlayer(*play).PlayUntilMorningOf(2);
    EXPECT_THAT(*pointedAt, testing::IsEmpty());
}

TEST_F(TutorialPlay, TheBellGlowsAsItsLessonSetsIt) {
    const LogCapture warnings(LogLevel::Warning);
    Begin();
    ASSERT_TRUE(Follow([] { return ActiveID() == 90051 && Tutorial().IsWaitingForAction(); }));
    EXPECT_THAT(Tutorial().GlowingTargets(), testing::Contains(GameObject::Find("Counter/Bell")));
    EXPECT_FALSE(warnings.Has("GlowOverride"));
}

/// Looking around leaves the kitchen's view at an end, from where the next lesson's rice lies out of sight. Once the
/// player lets go of the key, the view turns to show the rice, the mat and the order; and after that only the player
/// turns it.
TEST_F(TutorialPlay, TheRiceLessonTurnsTheViewToTheRiceOnceThePlayerLetsGo) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(LookAroundIntoTheRiceLesson());
    play->Wait(1.5f);
    const Rect view = Camera::Main()->WorldRect();
    for (const char* shown :
         {"Kitchen/Ingredient Rack/Rice Station", "Kitchen/Sushi Mat", "OrderTicketManager/OrderTicket_0"}) {
        for (const SpriteRenderer* part : GameObject::Find(shown)->GetComponentsInChildren<SpriteRenderer>()) {
            if (part->Object().GetComponentInParent<TutorialHighlight>()) continue;
            EXPECT_TRUE(view.Contains(part->Bounds().min) && view.Contains(part->Bounds().max))
                << part->Object().Name() << " of " << shown;
        }
    }

    play->Hold(Key::D, 2);
    play->Wait(1.5f);
    EXPECT_TRUE(CameraDragController::Instance()->IsAtRightEdge());
}

/// What a lesson asks for is taken while its text is still up, as a player who has read it but not pressed OK does it.
TEST_F(TutorialPlay, WhatALessonAsksIsTakenWhileItsTextIsUp) {
    using enum SushiAreaType;
    struct Case {
        int lesson;
        std::function<void(playtest::Driver&)> doIt;
        std::function<bool()> isTaken;
    };
    const auto inArea = [](SushiAreaType area) { return [area] { return CurrentSushiArea() == area; }; };
    const auto lookAround = [](playtest::Driver& driver) {
        driver.Hold(Key::A, 2);
        driver.Hold(Key::D, 2);
    };
    const auto clearThePlate = [](playtest::Driver& driver) {
        auto* plate = FindFirstWhere<ServingPlate>(&ServingPlate::IsDirtyDish);
        ASSERT_TRUE(plate);
        driver.Drag(plate->Object(), Target::InWorld(WithY(plate->Position(), 0)));
    };
    const Case cases[] = {
        {90085, [](playtest::Driver& driver) { driver.Click("OrderToKitchen"); }, inArea(Kitchen)},
        {90090, lookAround, [] { return ActiveID() == 90100 && Tutorial().IsBlocking(); }},
        {90110, clearThePlate, [] { return Tutorial().IsWaitingForAction() && Tutorial().IsBlocking(); }},
        {90115, [](playtest::Driver& driver) { driver.Click("OrderToDish"); }, inArea(Dish)},
    };
    Begin();
    for (const Case& lesson : cases) {
        playtest::FollowTutorialTo(*play, lesson.lesson);
        lesson.doIt(*play);
        EXPECT_TRUE(play->WaitUntil(lesson.isTaken, 1)) << lesson.lesson;
    }
}

/// A lesson that only explains, and names a press on what it marks, lets that press do what it names while its text is
/// up, whether or not the text has finished typing, and takes it for its OK.
TEST_F(TutorialPlay, APressThatALessonNamesDoesWhatItNamesTheFirstTime) {
    for (const bool isTyped : {false, true}) {
        Begin();
        ASSERT_TRUE(Follow([] { return ActiveID() == 90125 && Tutorial().IsBlocking(); }));
        const SoakingStation& soaking = *SoakingStation::Instance();
        ASSERT_TRUE(soaking.HasDish() && !soaking.IsSoaking());
        if (isTyped) play->Wait(4);
        ASSERT_EQ(play->Shows("bubbles soak, drops rinse"), isTyped);

        play->Click("SoakingButton");
        EXPECT_TRUE(soaking.IsSoaking()) << (isTyped ? "typed" : "typing");
        EXPECT_TRUE(Tutorial().IsStepCompleted(90125)) << (isTyped ? "typed" : "typing");
    }
}

/// Wherever the player turns the kitchen while the rice lesson's text is up, the text leaves the rice and the salmon in
/// view; and where the lesson turns the view, and at the right end where looking around may have left it, it leaves the
/// mat and its green button, the green plates and the order too.
TEST_F(TutorialPlay, TheRiceLessonsTextLeavesItsShelfInView) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(LookAroundIntoTheRiceLesson());
    play->Wait(1);

    const auto hidden = [](const std::vector<std::string>& names) {
        const GameObject* sheet = GameObject::Find("TutorialPanel");
        std::vector<std::string> found;
        if (!sheet || !Tutorial().IsBlocking()) return found;
        const std::vector<Rect> covers = {*playtest::FindOnScreen(*sheet),
                                          *playtest::FindOnScreen(*sheet->FindChild("Chef"))};
        for (const std::string& name : names) {
            const std::optional<Rect> place = playtest::FindOnScreen(*GameObject::Find(name));
            const auto hides = [&place](const Rect& cover) { return place && cover.Overlaps(*place); };
            if (std::ranges::any_of(covers, hides)) found.push_back(name);
        }
        return found;
    };
    const std::vector<std::string> shelf = {"Kitchen/Ingredient Rack/Rice Station",
                                            "Kitchen/Ingredient Rack/Salmon Station"};
    const std::vector<std::string> tools = {"Kitchen/Sushi Mat", "Kitchen/Sushi Assembler Button",
                                            "Kitchen/Clean Button", "ServingPlate_Green",
                                            "OrderTicketManager/OrderTicket_0"};
    const CameraDragController& camera = *CameraDragController::Instance();
    EXPECT_THAT(hidden(tools), testing::IsEmpty()) << "where the lesson turned the view";
    const auto shelfHidden = std::make_shared<std::set<std::string>>();
    play->OnFrame.Subscribe([shelfHidden, hidden, shelf] {
        std::ranges::copy(hidden(shelf), std::inserter(*shelfHidden, shelfHidden->end()));
    });
    play->Hold(Key::A, 4);
    ASSERT_TRUE(camera.IsAtLeftEdge());
    play->Hold(Key::D, 4);
    ASSERT_TRUE(camera.IsAtRightEdge());
    EXPECT_THAT(hidden(tools), testing::IsEmpty()) << "at the right end";
    EXPECT_THAT(*shelfHidden, testing::IsEmpty());
    EXPECT_TRUE(Tutorial().IsBlocking());
}

/// The glow of the rice lesson moves on to what the mat still lacks, in whatever order the player lays the two pieces,
/// and points at nothing that already lies there. The pieces go down while the lesson's text is still being typed, or
/// once its OK has been pressed.
/// Wherever on the mat the salmon lies over the rice, the green button is lit and the glow goes there; salmon laid
/// first, or apart from the rice, lights nothing, and the glow stays on what the mat still lacks, off the dark button.
TEST_F(TutorialPlay, TheRiceLessonPointsAtWhatTheMatStillLacks) {
    constexpr int TOP_LEFT = 0;
    constexpr int TOP_MIDDLE = 1;
    constexpr int LEFT = 3;
    constexpr int MIDDLE = 4;
    constexpr int BOTTOM_LEFT = 6;
    constexpr int BOTTOM_MIDDLE = 7;
    struct Laying {
        const char* ingredient;
        int cell;
    };
    struct Case {
        std::vector<Laying> laid;
        std::vector<std::string> glowing;
        bool isTextRead = false;  ///< Its OK pressed before the first piece, once the text has typed itself out.
    };
    const Case cases[] = {
        {{{"Rice", MIDDLE}}, {"Salmon Station", "SlotMarker_2"}},
        {{{"Rice", MIDDLE}, {"Salmon", TOP_MIDDLE}}, {"Sushi Assembler Button"}},
        {{{"Salmon", TOP_MIDDLE}, {"Rice", MIDDLE}}, {"Sushi Assembler Button"}},
        {{{"Salmon", MIDDLE}, {"Rice", BOTTOM_MIDDLE}}, {"Sushi Assembler Button"}},
        {{{"Salmon", TOP_LEFT}, {"Rice", LEFT}}, {"Sushi Assembler Button"}},
        {{{"Salmon", TOP_MIDDLE}, {"Rice", BOTTOM_MIDDLE}}, {"Salmon Station", "SlotMarker_2"}},
        {{{"Salmon", MIDDLE}}, {"Rice Station", "OrderTicket_0"}, true},
        {{{"Salmon", MIDDLE}, {"Rice", BOTTOM_MIDDLE}}, {"Sushi Assembler Button"}, true},
        {{{"Rice", MIDDLE}, {"Salmon", BOTTOM_LEFT}}, {"SlotMarker_2"}, true},
    };
    for (const Case& order : cases) {
        Begin();
        ASSERT_TRUE(Follow([] { return ActiveID() == 90100; }));
        const ServerPlate& mat = *KitchenManager::Mat();
        std::string said = order.isTextRead ? "read, " : "";
        for (int tries = 0; order.isTextRead && Tutorial().IsBlocking() && tries < 5; ++tries) {
            play->Wait(2);
            play->Click("TutorialOK");
        }
        for (const auto& [ingredient, cell] : order.laid) {
            GameObject& tub = *GameObject::Find(Format("Kitchen/Ingredient Rack/{0} Station", ingredient));
            playtest::PanTo(*play, *tub.GetComponent<IngredientStation>(), mat);
            play->Click(tub);
            play->Click(Target::InWorld(mat.Grid().SlotPosition(cell)));
            said += Format("{0} in {1}, ", ingredient, cell);
        }
        ASSERT_FALSE(order.isTextRead && Tutorial().IsBlocking()) << said;
        EXPECT_EQ(play->Shows("Pick rice"), !order.isTextRead) << said;
        EXPECT_FALSE(play->Shows("back to the counter!")) << said;
        std::vector<std::string> glowing;
        for (const GameObject* target : Tutorial().GlowingTargets()) glowing.push_back(target->Name());
        EXPECT_THAT(glowing, testing::UnorderedElementsAreArray(order.glowing)) << said;
    }
}

/// A long lesson's text stays up while the player works through it, lets presses through to what lies under it, and
/// goes once its step is done.
TEST_F(TutorialPlay, ALongLessonStaysReadableUntilItsStepIsDone) {
    Begin();
    playtest::FollowTutorialTo(*play, 90100);
    playtest::Newcomer newcomer(*play);
    ASSERT_TRUE(newcomer.Move());
    EXPECT_EQ(ActiveID(), 90100);
    EXPECT_TRUE(Tutorial().IsBlocking());
    EXPECT_TRUE(play->Shows("Pick"));
    for (int move = 0; move < 40 && ActiveID() == 90100; ++move) {
        EXPECT_TRUE(Tutorial().IsBlocking());
        if (!newcomer.Move()) play->Wait(0.5f);
    }
    EXPECT_TRUE(Tutorial().IsStepCompleted(90100));
    EXPECT_TRUE(play->WaitUntil([this] { return !play->Shows("Pick"); }, 1));
}

enum class Upset { SaveAndContinue, Reread, RandomPresses, ClockRunsOut };

class TutorialUpset : public TutorialPlay, public testing::WithParamInterface<std::tuple<Upset, int>> {
protected:
    void Cause(Upset upset) {
        switch (upset) {
            case Upset::SaveAndContinue: return playtest::SaveAndQuit(*play), playtest::ContinueGame(*play);
            case Upset::Reread: return Tutorial().IsWaitingForAction() ? play->Click("Reread") : void();
            case Upset::RandomPresses: return playtest::PlayLikeAMonkey(*play, 20, ActiveID());
            case Upset::ClockRunsOut: return play->Wait(DayManager::Instance()->DayDuration());
        }
    }
};
INSTANTIATE_TEST_SUITE_P(
    , TutorialUpset,
    testing::Combine(testing::Values(Upset::SaveAndContinue, Upset::Reread, Upset::RandomPresses, Upset::ClockRunsOut),
                     testing::ValuesIn(LongOrShort<std::span<const int>>(LESSONS, MIDDLE_LESSON))),
    [](const auto& info) { return Format("{0}At{1}", std::get<Upset>(info.param), std::get<int>(info.param)); });

TEST_P(TutorialUpset, LeavesItFinishable) {
    const int lesson = std::get<int>(GetParam());
    Begin();
    ASSERT_TRUE(Follow([lesson] { return ActiveID() == lesson; }));
    play->Wait(1);
    if (Tutorial().ActiveCompletionType() != TutorialCompletion::Acknowledge) play->Click("TutorialOK");
    play->Wait(1);

    Cause(std::get<Upset>(GetParam()));
    playtest::AutoPlayer player(*play);
    player.PlayDay();
    player.PlayFor(10);
    EXPECT_EQ(Today(), 2);
    EXPECT_TRUE(Tutorial().AreAllStepsCompleted());
}

class TutorialContinued : public TutorialPlay, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, TutorialContinued, testing::Values(9005, 90060, 90100),
                         [](const auto& info) { return Format("At{0}", info.param); });

/// A save keeps no guest, so the lesson that calls one comes up again, and the day's lessons go on from there.
TEST_P(TutorialContinued, AsksForTheBellAgainAndGoesOnToTheLessonItLeft) {
    const int lesson = GetParam();
    Begin();
    ASSERT_TRUE(Follow([lesson] { return ActiveID() == lesson; }));
    SaveAndQuit();
    ContinueGame();
    play->Wait(2);
    EXPECT_TRUE(play->Shows("Ring the bell to call in a guest."));
    EXPECT_THAT(Tutorial().GlowingTargets(), testing::Contains(GameObject::Find("Counter/Bell")));

    play->Click("TutorialOK");
    play->Click("Bell");
    EXPECT_TRUE(Follow([lesson] { return ActiveID() == lesson; }));
}

/// A slot keeps only the lessons done, and one from a later day may have been written before the first day had all of
/// today's lessons: the second morning's lesson still closes the tutorial.
TEST_F(TutorialPlay, ASaveFromALaterDayLoadsWithEveryLessonDone) {
    Begin();
    Tutorial().LoadCompletedStepIDs(
        {9001, 90051, 9005, 90060, 90070, 90080, 90085, 90090, 90100, 90110, 90115, 90120, 90125, 90130, 9000, 90200});
    EXPECT_TRUE(Tutorial().AreAllStepsCompleted());
    EXPECT_FALSE(Tutorial().IsTutorialCustomerMode());
}

TEST_F(TutorialPlay, ItsCustomerHasOneSushiWithEveryExtraWhateverTheDaysOdds) {
    Begin();
    static DayProgressionData lavish = *ProgressionManager::Instance()->GetCurrentDayConfig();
    lavish.premiumChance = 1;
    lavish.minContinueCount = 2;
    ProgressionManager::Instance()->dayConfigs.front() = &lavish;

    const CustomerManager& counter = *CustomerManager::Instance();
    ASSERT_TRUE(Follow([&] { return counter.ActiveCustomerCount() > 0; }));
    const CustomerOrder& order = counter.ActiveCustomers().front()->Order();
    EXPECT_TRUE(order.Drinks().Total() == 1 && order.SoySaucePending() && order.WasabiPending());
    OrderModifiers afterOnePlate = order.Modifiers();
    afterOnePlate.OnOrderDelivered(100, true);
    EXPECT_FALSE(afterOnePlate.ShouldContinue());
}

TEST_F(TutorialPlay, BlocksTheWorldTravelAndASecondCustomerUntilItIsSkipped) {
    Begin();
    play->Click("Bell");
    EXPECT_EQ(CustomerManager::Instance()->ActiveCustomerCount(), 0);

    ASSERT_TRUE(Follow([] { return ActiveID() == 90060 && Tutorial().IsWaitingForAction(); }));
    play->Tap(Key::Q);
    play->Click("Bell");
    play->Wait(200);
    EXPECT_EQ(CurrentSushiArea(), SushiAreaType::Order);
    EXPECT_EQ(CustomerManager::Instance()->ActiveCustomerCount(), 1);
    EXPECT_FALSE(Target("OverBusiness").Find()) << "the day cannot be closed in the middle of a lesson";

    play->KeyDown(Key::LeftAlt);
    play->Tap(Key::Digit3);
    EXPECT_TRUE(Tutorial().AreAllStepsCompleted());
    EXPECT_TRUE(Tutorial().GlowingTargets().empty());
    play->Wait(0.5f);
    EXPECT_TRUE(Target("OverBusiness").Find());
    GoTo(SushiAreaType::Kitchen);
}

TEST_F(TutorialPlay, TheRereadButtonLiesOnNeitherTheBooksTabsNorTheWashingLine) {
    Begin();
    ASSERT_TRUE(Follow([] { return ActiveID() == 90090 && Tutorial().IsWaitingForAction(); }));
    play->Wait(1);
    const auto reread = [] { return playtest::FindOnScreen(*GameObject::Find("Reread")); };
    ASSERT_TRUE(reread());
    RecipeBookUI::Instance()->Open();
    play->Wait(0.5f);
    for (const Ref<Button>& tab : RecipeBookUI::Instance()->seasonTabs.values) {
        EXPECT_FALSE(RectTransform::Of(*tab).ScreenRect().Overlaps(*reread())) << tab->Object().Name();
    }
    RecipeBookUI::Instance()->Close();

    ASSERT_TRUE(Follow([] {
        return SushiAreaController::Instance()->CurrentArea() == SushiAreaType::Dish && Tutorial().IsWaitingForAction();
    }));
    play->Wait(1);
    ASSERT_TRUE(reread());
    EXPECT_FALSE(TowelLineOnScreen().Overlaps(*reread()));
}

/// A text read again stays up when its step is done meanwhile, as the player is reading it, and its OK leads on.
TEST_F(TutorialPlay, AStepFinishedDuringASecondReadingStillLeadsOn) {
    Begin();
    ASSERT_TRUE(Follow([] { return ActiveID() == 90090 && Tutorial().IsWaitingForAction(); }));
    play->Wait(1);
    play->Click("Reread");
    play->Hold(Key::A, 2);
    play->Hold(Key::D, 3);
    ASSERT_TRUE(Tutorial().IsStepCompleted(90090));
    play->Wait(1);
    EXPECT_TRUE(play->Shows("Look around")) << "the text read again, still up";
    EXPECT_FALSE(play->Shows("Pick")) << "the next lesson's, before the OK";
    play->Click("TutorialPanel");
    EXPECT_TRUE(play->WaitUntil([this] { return play->Shows("Pick"); }, 5));
    EXPECT_EQ(ActiveID(), 90100);
}

TEST_F(TutorialPlay, AMarkedDishThatWasPutBackCanBeTakenAgainAfterASecondReading) {
    Begin();
    ASSERT_TRUE(Follow([] { return ActiveID() == 90110 && Tutorial().IsWaitingForAction(); }));
    play->Wait(1);
    for (GameObject* dish : Tutorial().GlowingTargets()) play->Click(*dish);
    play->Wait(1);
    EXPECT_TRUE(Tutorial().GlowingTargets().empty());
    play->Click("Reread");
    EXPECT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90110); }));
}

/// The first guest has had their sushi, and is about to leave.
class TutorialAfterTheMeal : public TutorialPlay {
protected:
    void SetUp() override {
        Begin();
        Tutorial().SkipAllTutorial();
        Tutorial().LoadCompletedStepIDs({9001, 90051, 9005, 90090, 90100});
        play->Wait(1);
    }
};

TEST_F(TutorialAfterTheMeal, AGuestWhoLeavesBehindTheCurtainDoesNotStrandThePlayerNextDoor) {
    SushiAreaController::MoveLeft();
    Tutorial().NotifyDirtyDish();
    WaitForCurtain();
    ASSERT_FALSE(Tutorial().IsActive());
    GoTo(SushiAreaType::Order);
    play->Step();
    EXPECT_EQ(ActiveID(), 90110);
}

TEST_F(TutorialAfterTheMeal, ADayThatEndsUnderTheAreaLockStillLetsThePlayerIntoTown) {
    Tutorial().NotifyDirtyDish();
    play->Step();
    ASSERT_TRUE(Follow([] { return Tutorial().LockedToArea() == SushiAreaType::Dish; }));
    SushiBarMapPanel::Open();
    ASSERT_TRUE(Follow([] { return Tutorial().IsStepCompleted(9000); }));
    SushiBarMapPanel::Instance()->groceryButton->OnButtonClicked.Raise();
    WaitForCurtain();
    EXPECT_EQ(CurrentSushiArea(), SushiAreaType::Grocery);
}

TEST_F(TutorialPlay, SwitchedOffItShowsAndBlocksNothing) {
    Launch();
    for (int rings = 0; rings < 2; ++rings) {
        play->Click("Bell");
        play->Wait(1);
    }
    EXPECT_EQ(CustomerManager::Instance()->ActiveCustomerCount(), 2);
    GoTo(SushiAreaType::Kitchen);
    EXPECT_FALSE(Target("TutorialPanel").Find());
}

/// The washing lesson's arrows point at the basins, the racks and the basins' buttons while dishes wait for them, and
/// leave with the last dirty dish, however the dishes went along the line.
class WashingLessonsArrows : public TutorialPlay, public testing::WithParamInterface<playtest::Pass> {};
INSTANTIATE_TEST_SUITE_P(, WashingLessonsArrows, testing::Values(playtest::Pass::ByClick, playtest::Pass::ByDrag),
                         [](const auto& pass) { return std::string(EnumName(pass.param)); });

TEST_P(WashingLessonsArrows, GoWhenEverythingIsClean) {
    Begin();
    ASSERT_TRUE(Follow([] { return Tutorial().IsStepCompleted(90130); }));
    const auto pointedAt = [] {
        std::set<std::string> names;
        for (const GameObject* target : Tutorial().GlowingTargets()) names.insert(target->Name());
        return names;
    };
    ASSERT_GT(playtest::CountDishesToWash(), 0);
    EXPECT_THAT(pointedAt(), testing::Contains("RinseStation"));
    for (int chores = 0; chores < 300 && playtest::CountDishesToWash() > 0; ++chores) {
        if (!playtest::DoWashingChore(*play, GetParam())) play->Wait(0.5f);
    }
    ASSERT_EQ(playtest::CountDishesToWash(), 0);
    play->Wait(0.1f);
    EXPECT_THAT(pointedAt(), testing::IsEmpty());
}

/// At every lesson of the first day, the pointer rests on each thing in turn: no tooltip's card lies over an arrow of
/// the lesson or over the mat's buttons.
TEST_F(TutorialPlay, TooltipsLeaveTheLessonsArrowsAndTheMatsButtonsInView) {
    Begin();
    const auto covered = std::make_shared<std::set<std::string>>();
    const auto cards = std::make_shared<int>(0);
    play->OnFrame.Subscribe([covered, cards] {
        const ToolTipInfoPopUp* popup = TooltipSystem::Instance()->ActivePopup();
        if (!popup || !popup->backgroundRect) return;
        ++*cards;
        const Rect card = popup->backgroundRect->ScreenRect().Expanded(-1);
        const std::string lesson = Format("{0}: ", ActiveID());
        ForEach<LoneArrow>([&](const LoneArrow& marker) {
            const std::optional<Rect> arrow = marker.arrow ? playtest::FindOnScreen(*marker.arrow) : std::nullopt;
            if (arrow && arrow->Overlaps(card))
                covered->insert(lesson + "the arrow at " + marker.Object().Parent()->Name());
        });
        ForEach<MatButton>([&](const MatButton& button) {
            const std::optional<Rect> place = playtest::FindOnScreen(button.Object());
            if (place && place->Overlaps(card)) covered->insert(lesson + button.Name());
        });
    });
    for (const int lesson : LESSONS) {
        ASSERT_TRUE(Follow([lesson] { return ActiveID() == lesson; })) << lesson;
        for (const playtest::Pressable& thing : playtest::ListPressables()) {
            if (thing.object && thing.object->GetComponent<RectTransform>()) continue;
            play->Move(Target::OnScreen(thing.point));
            play->Wait(0.3f);
        }
    }
    EXPECT_GT(*cards, 0);
    EXPECT_THAT(*covered, testing::IsEmpty());
}

/// With the text of each lesson of the first day up, the pointer rests on each thing in turn: no tooltip's card lies
/// under the text's panel or under the chef, which are drawn over it.
TEST_F(TutorialPlay, TooltipsLieClearOfTheLessonsTextAndItsChef) {
    Begin();
    struct Seen {
        std::string hovered;
        int cards = 0;
        std::set<std::string> hidden;
    };
    const auto seen = std::make_shared<Seen>();
    play->OnFrame.Subscribe([seen] {
        const ToolTipInfoPopUp* popup = TooltipSystem::Instance()->ActivePopup();
        const GameObject* sheet = GameObject::Find("TutorialPanel");
        if (!popup || !popup->backgroundRect || !Tutorial().IsBlocking() || !sheet) return;
        ++seen->cards;
        const Rect card = popup->backgroundRect->ScreenRect().Expanded(-1);
        const std::string at = Format("{0}: the card of {1} under ", ActiveID(), seen->hovered);
        for (const char* part : {"TutorialPanel", "Chef"}) {
            const GameObject* drawn = part == std::string_view("Chef") ? sheet->FindChild("Chef") : sheet;
            const std::optional<Rect> place = drawn ? playtest::FindOnScreen(*drawn) : std::nullopt;
            if (place && place->Overlaps(card)) seen->hidden.insert(at + part);
        }
    });
    for (const int lesson : LESSONS) {
        playtest::FollowTutorialTo(*play, lesson);
        for (const playtest::Pressable& thing : playtest::ListPressables()) {
            if (!thing.object || thing.object->GetComponent<RectTransform>()) continue;
            seen->hovered = thing.object->Name();
            play->Move(Target::OnScreen(thing.point));
            play->Wait(0.3f);
        }
    }
    EXPECT_GT(seen->cards, 0);
    EXPECT_THAT(seen->hidden, testing::IsEmpty());
}

/// Paused, nothing under the pause menu moves, whatever a lesson shows: its text may finish typing, but its glows and
/// arrows wait with the game. So a window comes to rest once the menu has opened and draws no frame, on a clock that
/// moves on by a frame's length between frames.
TEST_F(TutorialPlay, APauseOverALessonComesToRestAndDrawsNothing) {
    const auto restsWhilePaused = [this](const std::string& over) {
        play->Tap(Key::Escape);
        ASSERT_TRUE(play->WaitUntil(&PauseManager::IsGamePaused, 2)) << over;
        DrivenClock clock;
        const WindowPixels framebuffer;
        ScenePainter window;
        constexpr int SECOND_OF_FRAMES = 60;
        int frames = 0;
        int atRest = 0;
        const bool rests = playtest::Eventually([&] {
            clock.Advance(std::chrono::milliseconds(16));
            play->Step();
            const int resting = window.Painted().restingFrames;
            window.Paint(192, 108);
            ++frames;
            atRest = window.Painted().restingFrames > resting ? atRest + 1 : 0;
            return atRest >= SECOND_OF_FRAMES;
        });
        const ScenePainter::Tally& painted = window.Painted();
        EXPECT_TRUE(rests) << over << ": of " << frames << " frames, " << painted.heldFrames << " held, "
                           << painted.restingFrames << " not drawn, and the rest drawn";
        EXPECT_TRUE(PauseManager::IsGamePaused()) << over;
        play->Tap(Key::Escape);
        ASSERT_TRUE(play->WaitUntil([] { return !PauseManager::IsGamePaused(); }, 2)) << over;
    };
    Begin();
    ASSERT_TRUE(play->WaitUntil([] { return ActiveID() == 9001 && Tutorial().IsBlocking(); }, 10));
    restsWhilePaused("the first text, as it types");

    ASSERT_TRUE(Follow([] { return ActiveID() == 90051 && Tutorial().IsWaitingForAction(); }));
    ASSERT_THAT(Tutorial().GlowingTargets(), testing::Contains(GameObject::Find("Counter/Bell")));
    restsWhilePaused("the bell lit");
    EXPECT_THAT(Tutorial().GlowingTargets(), testing::Contains(GameObject::Find("Counter/Bell")));

    LookAroundIntoTheRiceLesson();
    ASSERT_TRUE(Follow([] { return Tutorial().IsWaitingForAction() && !Tutorial().GlowingTargets().empty(); }));
    restsWhilePaused(Format("the kitchen's lesson {0}", ActiveID()));
}

}  // namespace
}  // namespace game
