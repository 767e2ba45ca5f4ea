#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/dishwashing/dirty_stack.h"

namespace game {

class TeaCup;

/// Where dirty cups wait for the wash, in rows from the front to the back.
class DirtyCupStack : public DirtyStack, public SceneInstance<DirtyCupStack> {
public:
    int cupsPerRow = 3;
    float rowOffset = 0.6f;  ///< Upwards, from one row to the next.
    Template debugCupTemplate;
    Event<TeaCup*> OnCupAdded;

    DirtyCupStack();

    int CupCount() const { return DishCount(); }
    bool HasCups() const { return HasDishes(); }
    /// False for no cup or a full stack.
    bool AddCup(TeaCup* cup);
    /// The last cup, ready to be dragged, or null.
    TeaCup* TakeCup();

    std::string GetTooltipText() const override { return Tooltip("Dirty Cup Stack", "cups", "No cups"); }

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void Arrange(IDishwashable& dish, int index) const override;
    bool AddDishBack(IDishwashable& dish) override;
};

}  // namespace game
