#pragma once

#include <map>

#include "common/core/base/singletons.h"

namespace game {

class Customer;
class OrderTicket;

/// The kitchen's ticket rail, with a place for each seat.
class OrderTicketManager : public Component, public SceneInstance<OrderTicketManager> {
public:
    Template ticketTemplate;
    Ref<GameObject> ticketSpawnPoint;  ///< The first place; the manager itself when unset.
    float ticketSpacing = 0.8f;
    int maxTicketsPerRow = 5;
    float rowSpacing = 1.2f;

    /// The customer's ticket, made now unless it has one. Null when there is no template for it.
    OrderTicket* CreateTicket(Customer& customer);
    OrderTicket* GetTicket(Customer& customer) const;
    void RemoveTicket(Customer& customer);
    void ClearAllTickets();
    Vec3 CalculateTicketPosition(int seatIndex) const;

private:
    void OnCreate() override;

    std::map<Ref<Customer>, Ref<OrderTicket>> activeTickets;
};

}  // namespace game
