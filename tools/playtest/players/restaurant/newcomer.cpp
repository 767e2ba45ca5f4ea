#include "players/restaurant/newcomer.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "players/restaurant/evening.h"
#include "players/restaurant/extras.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/shift.h"
#include "players/restaurant/washing.h"
#include "restaurant/areas/area_navigation_button_ui.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/customers/customer.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/status/new_recipe_popup.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"
#include "restaurant/stations/condiments/soy_sauce_bowl.h"
#include "restaurant/stations/condiments/wasabi_bowl.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "restaurant/tutorial/tutorial_panel.h"

namespace playtest {
namespace {

using namespace game;

constexpr float A_MOMENT = 0.25f;

const TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
}

GameObject* Named(const std::vector<GameObject*>& glowing, std::string_view name) {
    const auto found = std::ranges::find_if(glowing, [name](const GameObject* one) { return one->Name() == name; });
    return found == glowing.end() ? nullptr : *found;
}

bool StartsWith(const GameObject& object, std::string_view start) {
    return object.Name().starts_with(start);
}

/// The kitchen is wider than the screen; the player turns it to what glows, as the lesson on looking around taught.
void BringIntoView(Driver& driver, const GameObject& object) {
    if (CurrentSushiArea() != SushiAreaType::Kitchen) return;
    if (const auto parts = object.GetComponents<Component>(); !parts.empty()) PanTo(driver, *parts.front());
}

/// "Look around, all the way left and all the way right".
void LookAround(Driver& driver) {
    const CameraDragController& camera = *CameraDragController::Instance();
    for (const bool toTheRight : {false, true}) {
        for (int turn = 0; turn < 20 && !(toTheRight ? camera.IsAtRightEdge() : camera.IsAtLeftEdge()); ++turn)
            driver.Hold(toTheRight ? Key::D : Key::A, A_MOMENT);
    }
}

Target BeltBeside(const GameObject& dish) {
    return Target::InWorld(WithY(dish.Position(), 0));
}

int CountWords(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(Split(std::string(text), ' '), [](const std::string& word) { return !word.empty(); }));
}

/// While it lasts, the driver stops to think before each press.
class Hesitation {
public:
    explicit Hesitation(Driver& driver) : driver(driver) { driver.SetThinkingTime(Newcomer::THINKING_TIME); }
    ~Hesitation() { driver.SetThinkingTime(0); }
    Hesitation(const Hesitation&) = delete;
    Hesitation& operator=(const Hesitation&) = delete;

private:
    Driver& driver;
};

}  // namespace

bool Newcomer::WasShown(const GameObject& object) const {
    return shown.contains(object.Name());
}

void Newcomer::Press(GameObject& object) {
    if (!WasShown(object)) throw PlayError(Format("a newcomer would not know to press {0}", object.Name()));
    driver.Wait(THINKING_TIME);
    BringIntoView(driver, object);
    driver.Click(object);
}

void Newcomer::DragOnto(GameObject& object, const Target& place) {
    driver.Wait(THINKING_TIME);
    BringIntoView(driver, object);
    driver.Drag(object, place);
}

bool Newcomer::Move() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    if (CurtainController::Instance()->IsTransitioning()) return driver.Wait(A_MOMENT), true;

    const std::vector<GameObject*> glowing = Filter(tutorial->GlowingTargets(), std::mem_fn(&GameObject::IsActive));
    for (const GameObject* object : glowing) shown.insert(object->Name());
    bool moved = false;
    if (tutorial->IsBlocking() && tutorial->IsActive()) {
        moved = Answer(*tutorial->ActiveStep(), glowing);
    } else if (tutorial->IsBlocking()) {
        driver.Click("TutorialOK");
        moved = true;
    } else if (IsEvening()) {
        moved = SpendTheEvening();
    } else if (tutorial->IsWaitingForAction()) {
        moved = Do(glowing);
    } else {
        const bool areLessonsOver = !tutorial->IsActive() && tutorial->IsStepCompleted(LAST_SHIFT_LESSON);
        moved = TakeTheWaySaid(false) || (areLessonsOver ? Work() : Wash());
    }
    if (moved) driver.Wait(A_MOMENT);
    return moved;
}

/// It is read as it is typed, but reading is the slower.
void Newcomer::Read(const std::string& text, float typing) {
    driver.Wait(std::max(typing, static_cast<float>(CountWords(text)) * 60 / wordsAMinute));
}

void Newcomer::ReadToTheEnd(const TutorialStepData& step) {
    read = &step;
    lastText = step.description;
    const TutorialPanel& panel = *Tutorial().tutorialPanel;
    Read(step.description, panel.animDuration + panel.typewriterSpeed * static_cast<float>(step.description.size()));
}

/// A text that asks for something is answered by doing it, and one that sends the player somewhere by going there,
/// with the text still up. Any other is answered by its OK.
bool Newcomer::Answer(const TutorialStepData& step, const std::vector<GameObject*>& glowing) {
    const TutorialManager& tutorial = Tutorial();
    if (read != &step) ReadToTheEnd(step);
    const bool wasUnderWay = tutorial.IsWaitingForAction();
    const bool asks = tutorial.ActiveCompletionType() != TutorialCompletion::Acknowledge;
    const bool did =
        asks ? Do(Filter(tutorial.GlowingTargets(), std::mem_fn(&GameObject::IsActive))) : TakeTheWaySaid(true);
    if (did && !wasUnderWay && tutorial.IsBlocking() && tutorial.ActiveStep() == &step &&
        !tutorial.IsWaitingForAction()) {
        throw PlayError(Format("lesson {0} asks for what was done, but its text took no notice", step.stepID));
    }
    if (did || (asks && (wasUnderWay || glowing.empty()))) return did;
    driver.Click("TutorialOK");
    return true;
}

/// "Pay the bill at home and buy what the task list asks for": the summary's OK, the map, the house and its Pay, the
/// shops, and the bar again. False once the bill is found out of reach.
bool Newcomer::SpendTheEvening() {
    const BillPanel& bill = *BillPanel::Instance();
    if (!BillManager::Instance()->IsBillPaid() && bill.IsOpen() && !bill.payButton->IsInteractable()) return false;
    const Hesitation hesitation(driver);
    DoEveningErrand(driver);
    return true;
}

bool Newcomer::Work() {
    if (ReadNewRecipeCard() || LookUpNewRecipe()) return true;
    const Hesitation hesitation(driver);
    try {
        DoShiftChore(driver, 1);
    } catch (const PlayError&) {
        // As when the guest leaves while the tea is on its way: the next look decides again.
        driver.Release();
    }
    return true;
}

/// "New Recipe!" and the recipe's name, and then a press anywhere.
bool Newcomer::ReadNewRecipeCard() {
    const NewRecipePopup* card = FindFirstWhere<NewRecipePopup>(&NewRecipePopup::IsShowing);
    if (!card) return false;
    Read(card->recipeUnlockHeaderText->PlainText() + " " + card->recipeUnlockNameText->PlainText());
    const Hesitation hesitation(driver);
    driver.Click(Target::Pixel(960, 20));
    return true;
}

/// "The recipe book in the kitchen shows how": to the kitchen, the book, through its pages to each recipe of the day
/// that is new, whose page is read, and the book closed again.
bool Newcomer::LookUpNewRecipe() {
    constexpr int MOST_PAGES = 20;
    const auto isNew = [this](const SushiRecipeData* recipe) { return !learnedRecipes.contains(recipe->recipeName); };
    const std::vector<const SushiRecipeData*> unlearned =
        Filter(ProgressionManager::Instance()->GetAvailableRecipes(), isNew);
    if (unlearned.empty()) return false;
    const Hesitation hesitation(driver);
    if (CurrentSushiArea() != SushiAreaType::Kitchen) {
        GoTo(driver, SushiAreaType::Kitchen);
        return true;
    }
    RecipeBookUI& book = *RecipeBookUI::Instance();
    if (!book.IsOpen()) driver.Click("RecipeBookButton");
    for (int page = 0; page < MOST_PAGES; ++page) {
        for (const RecipeBookSlot& entry : book.slots) {
            if (!entry.linkedRecipe || !isNew(entry.linkedRecipe)) continue;
            Read(entry.recipeName->PlainText() + " " + entry.authenticNameText->PlainText() + " " +
                 entry.descriptionText->PlainText());
            learnedRecipes.insert(entry.linkedRecipe->recipeName);
        }
        if (std::ranges::none_of(unlearned, isNew) || !book.nextPageButton->IsInteractable()) break;
        driver.Click(*book.nextPageButton);
    }
    driver.Click(*book.closeButton);
    // Whatever the book does not show cannot be looked up.
    for (const SushiRecipeData* recipe : unlearned) learnedRecipes.insert(recipe->recipeName);
    return true;
}

/// An arrow is followed only where the last text said to go.
bool Newcomer::TakeTheWaySaid(bool isTextUp) {
    static const std::pair<SushiAreaType, std::string_view> NAMES[] = {{SushiAreaType::Kitchen, "[kitchen]"},
                                                                       {SushiAreaType::Order, "[counter]"},
                                                                       {SushiAreaType::Dish, "[washing up]"}};
    auto* way = FindFirstWhere<AreaNavigationButtonUI>([this, isTextUp](const AreaNavigationButtonUI& one) {
        const auto named = std::ranges::find(NAMES, one.targetArea, &std::pair<SushiAreaType, std::string_view>::first);
        return (isTextUp || one.IsPulsing()) && one.IsVisible() && named != std::end(NAMES) &&
               lastText.find(named->second) != std::string::npos;
    });
    if (!way) return false;
    driver.Wait(THINKING_TIME);
    const SushiAreaType from = CurrentSushiArea();
    const SushiAreaType to = way->targetArea;
    driver.Click(*way);
    if (!Await(
            driver, [from] { return CurrentSushiArea() != from; }, 2))
        throw PlayError(Format("the arrow to {0} took no notice", to));
    WaitForCurtain(driver);
    return true;
}

bool Newcomer::Do(const std::vector<GameObject*>& glowing) {
    using enum TutorialCompletion;
    const TutorialCompletion action = *Tutorial().ActiveCompletionType();
    if (action == CameraExplore) return LookAround(driver), true;
    if (glowing.empty()) return false;
    switch (action) {
        case RingBell:
        case StartDishwashing: return Press(*glowing.front()), true;
        case ServeTea:
        case ServeSoySauce:
        case ServeWasabi: return ServeExtra(glowing);
        case AssembleSushi:
        case PlateAndDeliver: return Cook(glowing);
        case PlaceDirtyOnConveyor:
        case StartNewDay: return ClearSeat(glowing);
        default: return false;
    }
}

bool Newcomer::ServeExtra(const std::vector<GameObject*>& glowing) {
    GameObject& first = *glowing.front();
    if (StartsWith(first, "WasabiRoot") && Named(glowing, "WasabiGrater")) {
        // "Drag the root to the grater and rub it."
        GrindWasabi(driver);
        return true;
    }
    // "...and then the full bowl to your guest": of bowls that glow, the one that is full.
    for (GameObject* bowl : glowing) {
        const auto* soy = bowl->GetComponent<SoySauceBowl>();
        const auto* wasabi = bowl->GetComponent<WasabiBowl>();
        Customer* guest = FindFirst<Customer>();
        if (guest && ((soy && soy->IsFilled()) || (wasabi && wasabi->HasWasabi()))) {
            DragOnto(*bowl, *guest);
            return true;
        }
    }
    const auto other =
        std::ranges::find_if(glowing, [&first](const GameObject* one) { return one->Name() != first.Name(); });
    if (other != glowing.end()) {
        // The thing to take glows first, and then where it goes.
        DragOnto(first, **other);
        return true;
    }
    if (StartsWith(first, "Teakettle")) return Press(first), true;
    return false;
}

bool Newcomer::Cook(const std::vector<GameObject*>& glowing) {
    // What the lesson teaches to make needs no looking up.
    for (const SushiRecipeData* recipe : ProgressionManager::Instance()->GetAvailableRecipes())
        learnedRecipes.insert(recipe->recipeName);
    if (GameObject* rice = Named(glowing, "Rice Station")) {
        // "Pick rice, left of the mat, and click the mat's middle."
        Press(*rice);
        Press(*Named(glowing, "Sushi Mat"));
    } else if (GameObject* salmon = Named(glowing, "Salmon Station")) {
        // "Lay salmon just above it..."
        Press(*salmon);
        const auto place =
            std::ranges::find_if(glowing, [](const GameObject* one) { return StartsWith(*one, "SlotMarker"); });
        if (place == glowing.end()) return false;
        Press(**place);
    } else if (GameObject* button = Named(glowing, "Sushi Assembler Button")) {
        Press(*button);  // "...and press the green button."
    } else if (StartsWith(*glowing.front(), "Sushi_")) {
        // "Drag the sushi onto a green plate..."
        const ServingPlate* plate = ServingPlateSpawner::GetSpawnerByTier(PlateTier::Green)->TopPlate();
        if (!plate) return false;
        DragOnto(*glowing.front(), Target::InWorld(plate->Position()));
    } else if (Named(glowing, "ConveyorBelt")) {
        // "...and the plate onto the belt."
        auto* plate = FindFirstWhere<ServingPlate>([](const ServingPlate& one) { return one.HasProducts(); });
        if (!plate) return false;
        DragOnto(plate->Object(), BeltBeside(plate->Object()));
    } else {
        return false;
    }
    return true;
}

bool Newcomer::ClearSeat(const std::vector<GameObject*>& glowing) {
    constexpr float REACH = 1.5f;
    constexpr int MOST_STROKES = 12;
    if (GameObject* money = Named(glowing, "MoneyDrop")) {
        // "Click the money..."
        Press(*money);
        return true;
    }
    if (GameObject* cloth = Named(glowing, "TableCloth")) {
        // "...wipe across each stain with the cloth."
        // Wiping one stain away may take others with it, so each is held by a handle before the first stroke.
        const std::vector<Ref<GameObject>> stains(glowing.begin(), glowing.end());
        driver.Press(*cloth);
        for (const Ref<GameObject>& left : stains) {
            if (!left) continue;
            const Vec2 middle(left->Position());
            for (int stroke = 0; left && stroke < MOST_STROKES; ++stroke)
                driver.Move(Target::InWorld(middle + Vec2(stroke % 2 ? REACH : -REACH, 0)), Driver::CARRY_TIME);
        }
        driver.Release();
        return true;
    }
    // "Drag the dirty plate and cup onto the belt."
    DragOnto(*glowing.front(), BeltBeside(*glowing.front()));
    return true;
}

bool Newcomer::Wash() {
    if (CurrentSushiArea() != SushiAreaType::Dish) return false;
    const SoakingStation& soaking = *SoakingStation::Instance();
    const ScrubbingStation& rack = *ScrubbingStation::Instance();
    const RinseStation& rinse = *RinseStation::Instance();
    const DryingStation& drying = *DryingStation::Instance();
    const auto pressIn = [this](IDishwashable* dish) { return dish && (driver.Click(dish->DishObject()), true); };
    const auto pressButton = [this](const Basin& basin) {
        Press(*basin.actionButton);
        return true;
    };
    const auto stackToSoak = [&]() -> GameObject* {
        for (DishStack* stack :
             std::initializer_list<DishStack*>{DirtyCupStack::Instance(), DirtyDishStack::Instance()})
            if (stack->HasDishes()) return &stack->Object();
        return nullptr;
    };

    if (DryingMinigame::Instance()->IsOpen()) return DryOpenDish(driver);
    if (drying.HasDish() && WasShown(drying.Object())) return pressIn(drying.GetCurrentDishesSnapshot().back());
    if (rinse.GetRinsedDish() && WasShown(rinse.Object())) return pressIn(rinse.GetRinsedDish());
    if (rack.HasDish() && rinse.CanAcceptDish() && WasShown(rack.Object()))
        return pressIn(rack.GetCurrentDishesSnapshot().back());
    if (rinse.HasDish() && !rinse.IsRinsing()) return pressButton(rinse);
    if (soaking.HasDish() && !soaking.IsSoaking()) return pressButton(soaking);
    if (GameObject* stack = stackToSoak(); stack && soaking.CanAcceptDish()) return Press(*stack), true;
    return false;
}

}  // namespace playtest
