/*
 * Undoes the press scaling on release, then passes the yes or no to the enclosing bubble, if any.
 */
#include "restaurant/customers/bubble/order_bubble_button.h"

#include "restaurant/customers/bubble/order_bubble.h"

namespace game {

void OrderBubbleButton::OnPointerUp() {
    ScaleBy(1);
    const auto* bubble = Object().GetComponentInParent<OrderBubble>();
    if (bubble) isAcceptButton ? bubble->OnAcceptClicked() : bubble->OnRejectClicked();
}

}  // namespace game
