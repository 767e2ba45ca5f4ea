#pragma once

#include "common/core/prelude.h"
#include "restaurant/day/cleanup.h"

namespace game {

class SlidingNotice;

/// Tells the player what still keeps the closed shop open, and leads there when it is clicked. It stays away from a
/// player who is at that work already, or in the kitchen. It sits on an object that stays active, outside its panel.
class ClosingNotice : public Component {
public:
    Ref<SlidingNotice> notificationPanel;
    Ref<Text> notificationText;
    Ref<Button> notificationButton;
    std::string dishMessage = "Shop is closed!\nLet's wash the dishes and cups then go home.";
    std::string dirtMessage = "Shop is closed!\nLet's clean the dirts then go home.";
    std::string customersMessage = "Shop is closed!\nWaiting for customers to leave...";

    bool IsShowing() const;
    /// Slides away ahead of an area change, and stays away until that has happened.
    void Dismiss(Action onComplete);
    void HideImmediate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowNotification(CleanupType type);
    void OnNotificationClicked();
    void OnAreaChanged();

    CleanupType currentCleanupType = CleanupType::None;
    bool pendingNavigation = false;
};

}  // namespace game
