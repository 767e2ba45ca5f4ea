#include "restaurant/kitchen/mat/mat_tutorial.h"

#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game::mat_tutorial {
namespace {

bool IsTeachingSushi(const TutorialManager& tutorial) {
    const auto expected = tutorial.ActiveCompletionType();
    return expected == TutorialCompletion::AssembleSushi || expected == TutorialCompletion::PlateAndDeliver;
}

std::string NamesOfAllPlates() {
    std::vector<std::string> names;
    ForEach<ServingPlate>([&](const ServingPlate& plate) { names.push_back(plate.Name()); });
    return Join(names, ",");
}

}  // namespace

void ReportLaid(bool isSpread, GameObject* toppingSlotMarker, bool canAssemble) {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->IsWaitingForAction() || !IsTeachingSushi(*tutorial)) return;
    // Rice laid under a topping that is already there, wherever on the mat, lights the button: the salmon is not wanted
    // again, and its slot may not even be the one over the rice.
    const bool needsTopping = isSpread && !canAssemble;
    tutorial->SetTutorialHighlights(needsTopping ? "Salmon Station" : "Sushi Assembler Button");
    if (needsTopping) tutorial->AddHighlight(toppingSlotMarker);
}

void ReportAssembled(GameObject* sushi) {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    const bool wasExpected = IsTeachingSushi(*tutorial);
    tutorial->NotifyCompletion(TutorialCompletion::AssembleSushi);
    if (!wasExpected) {
        tutorial->FireTrigger(TutorialTrigger::FirstSushiAssembled);
    } else if (sushi && tutorial->IsWaitingForAction()) {
        tutorial->HighlightObject(sushi, NamesOfAllPlates());
    }
}

}  // namespace game::mat_tutorial
