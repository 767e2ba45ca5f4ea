/*
 * Holds dishes in a list that runs from the bottom of the pile to the top. Push() and Remove()
 * change an object's parent and scale along with the list, and both end in UpdateStackVisuals(),
 * which drops entries without a dish and lays the rest out again by index.
 */
#include "restaurant/dishwashing/dish_stack.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/line/dish_handling.h"

namespace game {
namespace {

constexpr float EMPTY_ALPHA = 0.3f;
const Vec2 FALLBACK_SIZE{2, 2};
const Vec3 TOOLTIP_OFFSET{0, 1.5f, 0};

}  // namespace

void DishStack::OnStart() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (!GetComponent<Collider>()) AddTrigger(Object(), FALLBACK_SIZE);
    UpdateStackVisuals();
}

int DishStack::DishCount() const {
    // Counts only references that are still set, since an entry that lost its dish stays in the
    // list until the next UpdateStackVisuals().
    return static_cast<int>(std::ranges::count_if(dishStack, [](const Entry& entry) { return entry.dish != nullptr; }));
}

std::vector<IDishwashable*> DishStack::Dishes() const {
    std::vector<IDishwashable*> dishes;
    for (const Entry& entry : dishStack) {
        if (entry.dish) dishes.push_back(entry.dish);
    }
    return dishes;
}

IDishwashable* DishStack::Top() const {
    return HasDishes() ? Dishes().back() : nullptr;
}

void DishStack::Push(IDishwashable& dish) {
    GameObject& object = dish.DishObject();
    // The scale has to be noted before dishScale overwrites it, as Remove() restores it from here.
    dishStack.push_back({dish, object.LocalScale()});
    StopDish(dish);
    object.SetParent(&Object());
    object.SetLocalScale(dishScale);
    LockDish(dish);
    UpdateStackVisuals();
}

void DishStack::Remove(IDishwashable& dish) {
    // The dish must be on the stack, though not necessarily on top; those above it move down one
    // place.
    const auto entry = std::ranges::find_if(dishStack, [&dish](const Entry& held) { return held.dish == &dish; });
    dish.DishObject().SetParent(nullptr);
    dish.DishObject().SetLocalScale(entry->originalScale);
    dishStack.erase(entry);
    UpdateStackVisuals();
}

void DishStack::UpdateStackVisuals() {
    std::erase_if(dishStack, [](const Entry& entry) { return !entry.dish; });
    if (stackVisual) stackVisual->SetAlpha(HasDishes() ? 1 : EMPTY_ALPHA);
    for (int i = 0; i < Count(dishStack); ++i) Arrange(*dishStack[i].dish, i);
}

void DishStack::Arrange(IDishwashable& dish, int index) const {
    // With the default offset, the dish at index 3 lies 0.3 above Base().
    dish.DishObject().SetPosition(Base() + stackOffset * static_cast<float>(index));
}

void DishStack::PlaySound(Clip clip) const {
    PlaySfx(audioSource, clip);
}

Vec3 DishStack::GetTooltipPosition() const {
    return Position() + TOOLTIP_OFFSET;
}

}  // namespace game
