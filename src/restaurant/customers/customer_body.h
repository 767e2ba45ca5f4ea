#pragma once

#include "common/core/prelude.h"

namespace game {

class Customer;

/// Acts out a customer's state: it breathes, chews, frets and beams. It sits on the body's own object.
class CustomerBody : public Component {
public:
    float fretBelow = 0.25f;  ///< Share of the patience.

private:
    void OnStart() override;
    void OnUpdate() override;
    bool IsUpset() const;

    Ref<Customer> customer;
    Vec3 restingScale{1};
    float beats = 0;
};

}  // namespace game
