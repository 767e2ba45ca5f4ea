#pragma once

#include <map>

#include "common/core/prelude.h"
#include "restaurant/customers/orders/order_step.h"

namespace game {

class TeaCup;

/// Where the served extras stand, from the customer, and how large.
struct ExtrasVisualConfig {
    struct Spot {
        Vec3 offset;
        float scale = 0.5f;
    };

    Spot wasabi{{-0.8f, -1, 0}};
    Spot soySauce{{0.8f, -1, 0}};
    Spot drink{{-0.8f, -1.5f, 0}};
    Spot sideDish{{0.8f, -1.5f, 0}};

    const Spot& SpotFor(OrderStepType type) const;
};

/// The tea and condiments that stand beside one customer.
class PlaceSetting {
public:
    PlaceSetting(Component& customer, const ExtrasVisualConfig& layout) : customer(customer), layout(layout) {}

    GameObject* Visual(OrderStepType type) const;
    /// An empty renderer, which the bowl that was served gives its picture.
    void AddVisual(OrderStepType type);
    void PlaceCup(TeaCup& cup);

    bool HasTeaLeft() const;
    void DrinkUp() const;
    /// The cup stays behind, dirty; the rest goes.
    void Clear();

private:
    void Put(GameObject& visual, OrderStepType type);

    Component& customer;
    const ExtrasVisualConfig& layout;
    std::map<OrderStepType, Ref<GameObject>> visuals;
    Ref<GameObject> tea;
};

}  // namespace game
