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
    // The glow goes to the button once it is lit, whichever piece went down last and wherever on the mat the two lie,
    // and never while it is dark: a press there would do nothing.
    if (canAssemble) {
        tutorial->SetTutorialHighlights("Sushi Assembler Button");
    } else if (isSpread) {
        tutorial->SetTutorialHighlights("Salmon Station");
        tutorial->AddHighlight(toppingSlotMarker);
    }
    // Salmon laid before the rice, or apart from it, leaves the glow on what the mat still lacks.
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
