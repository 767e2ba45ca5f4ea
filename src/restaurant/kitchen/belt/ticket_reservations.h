#pragma once

#include <map>

#include "common/core/prelude.h"

namespace game {

class Customer;
class ServingPlate;

/// Dims a customer's kitchen ticket while a plate that would serve it rides the belt.
class TicketReservations {
public:
    /// For the first waiting customer who would take the plate and has none coming yet.
    void TryReserveTicket(ServingPlate& plate);
    /// The ticket lights up again, unless its own customer is the taker.
    void ReleaseReservation(ServingPlate& plate, const Customer* taker = nullptr);

private:
    bool IsReserved(const Customer* customer) const;

    std::map<Ref<ServingPlate>, Ref<Customer>> plateReservations;
};

}  // namespace game
