/*
 * Sets the line and the colour before the banner is switched on, and switches it off after the
 * wait.
 */
#include "restaurant/platform/launch/notification.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace game {

Routine Notification::ShowFor(std::string text, Color color, float seconds) {
    label->SetText(std::move(text));
    background->SetColor(color);
    SetActive(background, true);
    co_await WaitReal(seconds);
    SetActive(background, false);
}

}  // namespace game
