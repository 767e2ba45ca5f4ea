#include "restaurant/areas/map/map_area_button.h"

#include "common/core/tooltips/tooltip_trigger.h"
#include "common/frontend/audio/ui_audio_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/image.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/map/map_tooltips.h"

namespace game {
namespace {

/// The hint of a place may be shown by either tooltip: the map's own, or the overlay that the place's trigger feeds.
/// A click goes on to a window or to another area while the pointer still rests on the place, so both are hidden.
void HideMapTooltip() {
    if (auto* tooltip = MapUITooltip::Instance()) tooltip->Hide();
    HideOverlayTooltip();
}

}  // namespace

void MapAreaButton::SetInteractable(bool interactable) {
    if (buttonImage) buttonImage->raycastTarget = interactable;
}

void MapAreaButton::Setup(std::string name, SpritePtr icon) {
    areaName = std::move(name);
    SetLocalizedText(nameText, areaName);
    if (icon && buttonImage) buttonImage->SetSprite(std::move(icon));
}

void MapAreaButton::OnStart() {
    originalScale = Object().LocalScale();
    if (buttonImage && buttonImage->GetSprite()) {
        buttonImage->alphaHitThreshold = alphaThreshold;
        if (!normalSprite) normalSprite = buttonImage->GetSprite();
    }
    SetLocalizedText(nameText, areaName);
}

void MapAreaButton::OnDisable() {
    HideMapTooltip();
}

void MapAreaButton::OnUiClick(const PointerEvent& event) {
    const auto* drag = CameraDragController::Instance();
    if (!event.IsPrimary() || (drag && drag->WasLeftDragging())) return;

    HideMapTooltip();
    if (auto* sounds = UIAudioManager::Instance()) sounds->PlayClip(enterSound, 1);
    ResetVisual();
    OnButtonClicked.Raise();
}

void MapAreaButton::ResetVisual() {
    if (buttonImage && normalSprite) buttonImage->SetSprite(normalSprite);
    if (originalScale) Object().SetLocalScale(*originalScale);
}

}  // namespace game
