/*
 * Keeps at most one ticket per customer and places it by seat. Tickets can also destroy
 * themselves, so an entry may outlive its ticket until CreateTicket sweeps it out or the entry is
 * removed.
 */
#include "restaurant/customers/tickets/order_ticket_manager.h"

#include "restaurant/customers/customer.h"
#include "restaurant/customers/tickets/order_ticket.h"

namespace game {
namespace {

constexpr float DEPTH_STEP = 0.01f;

}  // namespace

void OrderTicketManager::OnCreate() {
    if (!ClaimInstance()) SetEnabled(false);
}

OrderTicket* OrderTicketManager::CreateTicket(Customer& customer) {
    if (OrderTicket* existing = GetTicket(customer)) return existing;
    if (!ticketTemplate) return nullptr;

    GameObject& object = Instantiate(ticketTemplate, CalculateTicketPosition(customer.SeatIndex()), &Object());
    object.SetName(Format("OrderTicket_{0}", customer.SeatIndex()));
    auto* ticket = object.GetComponent<OrderTicket>();
    if (!ticket) {
        // A template without an OrderTicket would leave a stray object in the scene.
        object.Destroy();
        return nullptr;
    }
    ticket->Initialize(customer);
    std::erase_if(activeTickets, [](const auto& entry) { return !entry.second; });
    activeTickets[customer] = ticket;
    return ticket;
}

OrderTicket* OrderTicketManager::GetTicket(Customer& customer) const {
    const auto found = activeTickets.find(customer);
    return found == activeTickets.end() ? nullptr : found->second.Get();
}

void OrderTicketManager::RemoveTicket(Customer& customer) {
    if (const OrderTicket* ticket = GetTicket(customer)) ticket->Object().Destroy();
    activeTickets.erase(customer);
}

void OrderTicketManager::ClearAllTickets() {
    // The map is emptied before the loop, which then walks a copy that no other call can alter.
    for (const auto& [customer, ticket] : std::exchange(activeTickets, {})) {
        if (ticket) ticket->Object().Destroy();
    }
}

Vec3 OrderTicketManager::CalculateTicketPosition(int seatIndex) const {
    const Vec3 origin = ticketSpawnPoint ? ticketSpawnPoint->Position() : Position();
    // Whole-number division gives the row. With five to a row, seat 7 lands in column 2 of row 1,
    // and its depth shifts by -0.07 so that neighbours don't share a plane.
    const Vec3 place(seatIndex % maxTicketsPerRow, seatIndex / maxTicketsPerRow, seatIndex);
    return origin + place * Vec3(ticketSpacing, -rowSpacing, -DEPTH_STEP);
}

}  // namespace game
