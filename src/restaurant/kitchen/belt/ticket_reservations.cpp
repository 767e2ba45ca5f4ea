/*
 * Keeps a map from plates to the customers they are meant for and dims those customers' tickets.
 * TryReserveTicket adds an entry for a plate with suitable sushi, and ReleaseReservation takes it
 * out again. The map allows one customer per plate, and IsReserved keeps a customer from being
 * promised a second one.
 */
#include "restaurant/kitchen/belt/ticket_reservations.h"

#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/tickets/order_ticket.h"
#include "restaurant/customers/tickets/order_ticket_manager.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

OrderTicket* TicketOf(Customer* customer) {
    const auto* tickets = OrderTicketManager::Instance();
    return tickets && customer ? tickets->GetTicket(*customer) : nullptr;
}

}  // namespace

void TicketReservations::TryReserveTicket(ServingPlate& plate) {
    // Entries whose plate is gone are dropped first, which frees their customers for another
    // plate.
    std::erase_if(plateReservations, [](const auto& reservation) { return !reservation.first; });
    if (plateReservations.contains(plate)) return;

    const auto* counter = CustomerManager::Instance();
    const AssembledSushi* sushi = plate.Sushi();
    if (!counter || !OrderTicketManager::Instance() || !sushi || plate.IsDirtyDish()) return;
    if (AutumnMechanic::Active() && !sushi->IsOrderCorrect()) return;

    for (Customer* customer : counter->WaitingCustomers()) {
        // Customers are tried in list order. If the first already has a plate coming and the
        // second accepts this one, the second gets it.
        if (IsReserved(customer) || !customer->Order().CanAcceptPlate(sushi->RecipeData(), plate.plateTier)) continue;
        // Recorded even when the customer has no ticket to dim, so that customer still counts as
        // reserved.
        plateReservations[plate] = customer;
        if (OrderTicket* ticket = TicketOf(customer)) ticket->SetDimmed(true);
        Log::Info("[Belt] Ticket solduruldu: {0} <- {1}", customer->Name(), sushi->RecipeData()->recipeName);
        return;
    }
}

void TicketReservations::ReleaseReservation(ServingPlate& plate, const Customer* taker) {
    // Extracting removes the entry whoever the taker is. For a plate without one the result is
    // empty, so a repeated release does nothing.
    const auto reservation = plateReservations.extract(plate);
    if (!reservation || reservation.mapped().Get() == taker) return;
    if (OrderTicket* ticket = TicketOf(reservation.mapped())) {
        ticket->SetDimmed(false);
        Log::Info("[Belt] Ticket geri aydınlatıldı: {0}", reservation.mapped()->Name());
    }
}

bool TicketReservations::IsReserved(const Customer* customer) const {
    return std::ranges::any_of(plateReservations, [customer](const auto& entry) { return entry.second == customer; });
}

}  // namespace game
