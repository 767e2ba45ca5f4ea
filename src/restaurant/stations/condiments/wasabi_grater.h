#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class MainWasabiBowl;
class SFXHelper;

/// The grater. Given a root, it opens the grinding pop-up, and fills its bowl when the player sees that through.
class WasabiGrater : public Component, public ITooltipInteractable {
public:
    Ref<MainWasabiBowl> linkedMainBowl;  ///< The scene's first when there is none.
    Template grindingPopupTemplate;
    Ref<SpriteRenderer> spriteRenderer;
    Color normalColor;
    Color highlightColor{0.8f, 1, 0.8f, 1};
    Color busyColor{1, 0.8f, 0.8f, 1};
    Ref<SFXHelper> sfxHelper;
    Clip clickSound = nullptr;
    Clip startGrindingSound = nullptr;
    Clip completeSound = nullptr;

    bool IsGrinding() const { return isGrinding; }
    bool CanAcceptWasabi() const;
    void StartGrinding();
    void OnGrindingComplete(bool success);
    void SetHighlight(bool highlight);

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.5f, 0); }

private:
    void OnStart() override;
    void OnPointerDown() override;

    bool TryOpenPopUp();

    bool isGrinding = false;
};

}  // namespace game
