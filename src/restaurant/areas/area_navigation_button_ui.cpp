/*
 * Runs a button that shows in one area, while the city map is closed, and leads to another on a
 * click or a shortcut. Area changes and the opening or closing of the map refresh its visibility,
 * which also switches its children and the read-ahead. Easing, pulses and resets all write the
 * scale as a factor of the one found at creation, so repeated changes do not build up.
 */
#include "restaurant/areas/area_navigation_button_ui.h"

#include "common/frontend/audio/ui_audio_manager.h"
#include "engine/graphics/read_ahead.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float SCALE_TOLERANCE = 0.01f;

std::string_view GetShortcutString(Key key) {
    switch (key) {
        case Key::None: return "";
        case Key::RightArrow: return "→";
        case Key::LeftArrow: return "←";
        default: return KeyName(key);
    }
}

}  // namespace

void AreaNavigationButtonUI::OnCreate() {
    if (!buttonImage) buttonImage = GetComponent<Image>();
    baseScale = Object().LocalScale();
    targetScaleValue = normalScale;
    for (GameObject* child : Object().Children()) {
        // Children that are inactive at creation stay out of the list, so showing the button does
        // not switch them on.
        if (child->IsActiveSelf()) managedChildren.emplace_back(child);
    }
}

void AreaNavigationButtonUI::OnEnable() {
    // The pause menu switches the button's canvas off, which ends the routine but not the hint.
    if (isPulsing) StartPulse();
}

void AreaNavigationButtonUI::OnStart() {
    if (auto* areas = SushiAreaController::Instance()) {
        areas->OnAreaChanged.Subscribe(this, &AreaNavigationButtonUI::UpdateVisibility);
        if (const SushiAreaData* there = areas->GetAreaData(targetArea)) {
            // The camera size is half the height of the view. A size of 9 on a 16:9 screen gives
            // half extents of 16 by 9, so the place is 32 by 18.
            const Vec2 half = Vec2(there->cameraSize * Screen::SIZE.x / Screen::SIZE.y, there->cameraSize);
            const Vec2 middle(there->cameraPosition);
            wayAhead = Object().AddComponent<ReadAhead>();
            wayAhead->SetPlaces({{middle - half, middle + half}});
        }
    }
    SetupIcon();
    UpdateVisibility();
}

void AreaNavigationButtonUI::OnUpdate() {
    // The map is polled each frame, and the refresh runs just in the frames where its state flips.
    if (std::exchange(wasMapOpen, IsCityMapOpen()) != IsCityMapOpen()) UpdateVisibility();

    // Reads the current scale back as a factor: 2.3 on a base of 2 is 1.15. A base of zero is
    // replaced by 1 to avoid dividing by it.
    const float factor = Object().LocalScale().x / (baseScale.x > 0 ? baseScale.x : 1);
    if (std::abs(factor - targetScaleValue) > SCALE_TOLERANCE) {
        // At a speed of 10, a frame of 0.02 seconds covers a fifth of the gap, so 1 moves to 1.03
        // on the way to 1.15.
        ApplyScale(Lerp(factor, targetScaleValue, Time::Delta() * scaleSpeed));
    }
    if (keyboardShortcut != Key::None && Input::Pressed(keyboardShortcut) && IsVisible()) Navigate();
}

void AreaNavigationButtonUI::SetupIcon() {
    hasIcon = iconImage && iconImage->GetSprite();
    if (Text* label = labelObject ? labelObject->GetComponent<Text>() : nullptr) {
        const std::string_view shortcut = GetShortcutString(keyboardShortcut);
        // A "Sushi Bar" label with the right arrow as shortcut reads "Sushi Bar (→)".
        label->SetText(shortcut.empty() ? buttonLabel : Format("{0} ({1})", buttonLabel, shortcut));
    }

    SetActive(labelObject, !hasIcon);
    if (iconImage) iconImage->SetEnabled(hasIcon);
    if (!hasIcon) return;
    iconImage->Object().SetAsLastSibling();
    // The icon is the last sibling, and so drawn over the others, but must not take the pointer
    // from the button.
    iconImage->raycastTarget = false;
    if (labelObject) return;
    for (Text* text : Object().GetComponentsInChildren<Text>(Include::Inactive)) text->SetEnabled(false);
}

bool AreaNavigationButtonUI::IsVisible() const {
    return SushiAreaController::Instance() && !IsCityMapOpen() && CurrentSushiArea() == visibleInArea;
}

void AreaNavigationButtonUI::UpdateVisibility() {
    const bool isVisible = IsVisible();
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetShown(isVisible);
    } else if (buttonImage) {
        buttonImage->SetEnabled(isVisible);
    }
    for (GameObject* child : managedChildren) SetActive(child, isVisible);
    if (wayAhead) wayAhead->SetEnabled(isVisible);
    if (isVisible) return;
    // A hidden button drops its hover state and jumps to normal size, so it does not come back
    // highlighted or enlarged.
    ShowHover(false);
    ApplyScale(normalScale);
}

void AreaNavigationButtonUI::ShowHover(bool isHovered) {
    targetScaleValue = isHovered ? hoverScale : normalScale;
    if (buttonImage) buttonImage->SetColor(isHovered ? hoverColor : normalColor);
    if (hasIcon) SetActive(labelObject, isHovered);
}

void AreaNavigationButtonUI::OnUiPointerEnter(const PointerEvent&) {
    if (IsVisible()) ShowHover(true);
}

void AreaNavigationButtonUI::OnUiPointerExit(const PointerEvent&) {
    ShowHover(false);
}

void AreaNavigationButtonUI::OnUiClick(const PointerEvent& event) {
    if (event.IsPrimary() && IsVisible()) Navigate();
}

void AreaNavigationButtonUI::Navigate() {
    auto* tutorial = TutorialManager::Instance();
    if (IsCityMapOpen()) return;
    // The tutorial hears of the attempt before it is asked whether to block it, so a blocked
    // attempt is reported too.
    if (tutorial) tutorial->NotifyWayTaken(targetArea);
    if (tutorial && tutorial->ShouldBlockAreaNavigation()) return;

    StopPulse();
    if (auto* sounds = UIAudioManager::Instance()) sounds->PlayClip(navigateSound, 1);
    KitchenManager::EmptyHand();

    // Captures a copy of the destination and not the button, so the move does not depend on the
    // button when it runs.
    const Action move = [destination = targetArea] {
        if (auto* areas = SushiAreaController::Instance()) areas->ChangeArea(destination);
    };
    auto* summary = DaySummaryPanel::Instance();
    summary && summary->IsNotificationShowing() ? summary->DismissNotification(move) : move();
}

void AreaNavigationButtonUI::PulseButtonForArea(SushiAreaType area) {
    StopAllPulses();
    const auto leadsThere = [area](const AreaNavigationButtonUI& button) {
        return button.targetArea == area && button.IsVisible();
    };
    if (auto* button = FindFirstWhere<AreaNavigationButtonUI>(leadsThere, Include::Inactive)) button->StartPulse();
}

void AreaNavigationButtonUI::StopAllPulses() {
    ForEach<AreaNavigationButtonUI>([](AreaNavigationButtonUI& button) { button.StopPulse(); }, Include::Inactive);
}

void AreaNavigationButtonUI::StartPulse() {
    isPulsing = true;
    RestartRoutine(pulseRoutine, Pulse());
}

// Clearing the flag keeps OnEnable from starting the pulse again. The scale is reset because the
// routine may have been stopped halfway through growing.
void AreaNavigationButtonUI::StopPulse() {
    isPulsing = false;
    pulseRoutine.Stop();
    ApplyScale(normalScale);
}

Routine AreaNavigationButtonUI::Pulse() {
    const auto grow = [this](float t) { ApplyScale(Lerp(normalScale, pulseScale, t)); };
    const auto shrink = [this](float t) { ApplyScale(Lerp(pulseScale, normalScale, t)); };
    // Visibility is checked between pulses, so one that has begun is not cut short here. Once the
    // button is hidden, the loop ends and the flag is cleared.
    for (int pulse = 1; IsVisible(); ++pulse) {
        co_await Animate(pulseDuration / 2, Ease::Smooth, grow);
        co_await Animate(pulseDuration / 2, Ease::Smooth, shrink);
        // With a count of 3, the long wait follows pulses 3, 6, 9 and so on. A count of 0 is
        // treated as 1, since the remainder by zero is undefined.
        const bool endsGroup = pulse % std::max(pulseCount, 1) == 0;
        co_await Wait(endsGroup ? pulseRepeat : pulseInterval);
    }
    isPulsing = false;
}

}  // namespace game
