#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/kitchen/plates/dishwashable.h"

namespace game {

/// Dishes set down on or beside each other. A press anywhere on them goes to the stack.
class DishStack : public Component, public ITooltipInteractable {
public:
    int maxDishes = 10;
    Vec3 stackOffset{0, 0.1f, 0};  ///< From one dish to the next.
    float dishScale = 0.65f;
    Ref<GameObject> stackPoint;       ///< Where the first dish lies; the stack itself unless set.
    Ref<SpriteRenderer> stackVisual;  ///< The base, faint while the stack is empty.
    Ref<AudioSource> audioSource;     ///< Its own unless set.
    Clip stackSound = nullptr;
    Clip pickupSound = nullptr;

    int DishCount() const;
    bool HasDishes() const { return DishCount() > 0; }
    bool IsFull() const { return DishCount() >= maxDishes; }
    /// From the bottom up.
    std::vector<IDishwashable*> Dishes() const;

    Vec3 GetTooltipPosition() const override;

protected:
    void OnStart() override;

    /// Null when the stack is empty.
    IDishwashable* Top() const;
    void Push(IDishwashable& dish);
    /// Gives the dish back the scale it came with.
    void Remove(IDishwashable& dish);
    void PlaySound(Clip clip) const;
    /// Puts a dish where the one at `index` belongs.
    virtual void Arrange(IDishwashable& dish, int index) const;
    Vec3 Base() const { return stackPoint ? stackPoint->Position() : Position(); }

private:
    struct Entry {
        Ref<IDishwashable> dish;
        Vec3 originalScale;
    };

    void UpdateStackVisuals();

    std::vector<Entry> dishStack;
};

}  // namespace game
