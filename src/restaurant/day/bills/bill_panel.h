#pragma once

#include "common/core/base/singletons.h"

namespace game {

class SFXHelper;
class SlidingNotice;

/// The bill window on the city map. It also tells the player why the next day cannot start yet. It sits on an object
/// that stays active, outside `panelRoot`.
class BillPanel : public Component, public StaticInstance<BillPanel> {
public:
    Ref<GameObject> panelRoot;
    Ref<Text> billAmountText, currentMoneyText, statusText, payButtonText;
    Ref<Button> payButton, closeButton;
    /// While the bill cannot be paid, how to go on: play the day again.
    Ref<GameObject> howToGoOn;
    Color canAffordColor{0.2f, 0.8f, 0.2f};
    Color cantAffordColor{0.9f, 0.3f, 0.3f};
    Color paidColor{0.4f, 0.7f, 1};
    float panelAnimDuration = 0.45f;  ///< Seconds of real time.
    float panelScaleFrom = 0.85f;

    Ref<SlidingNotice> warningBox;  ///< Within `panelRoot`, so that it follows the camera too.
    Ref<Text> warningText;
    std::string billWarningMessage = "You must pay your bill before starting a new day!";
    std::string ingredientWarningMessage = "You must unlock required ingredients before starting a new day!";
    Color warningColor{1, 0.6f, 0.1f};
    float warningDisplayDuration = 2.5f;  ///< Seconds of real time.

    Ref<Image> backdrop;
    float backdropAlpha = 0.5f;
    Ref<Camera> followCamera;  ///< The main camera when unset.

    Ref<SFXHelper> sfxHelper;
    Clip openSound = nullptr;
    Clip paySound = nullptr;

    bool IsOpen() const { return isOpen; }
    void Open();
    /// Says that the bill is unpaid.
    void OpenWithWarning();
    /// Lists what the next day still needs.
    void OpenWithIngredientWarning();
    /// Does nothing while the window is opening or closing.
    void Close();
    void HideImmediate();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdateUI();
    void Warn(const std::string& message);
    void AnimateWarningIn(const std::string& message);
    void AnimateOpen(Action onComplete);
    void AnimateClose();
    void OnPayClicked();

    Ref<CanvasGroup> panelCanvasGroup;
    Sequence currentPanelSequence;
    bool isOpen = false;
    bool isAnimating = false;
    bool showingWarning = false;
};

}  // namespace game
